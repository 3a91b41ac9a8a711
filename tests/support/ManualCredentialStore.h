#pragma once

#include <deque>
#include <optional>
#include <string>

#include "platform/storage/CredentialStore.h"

namespace testing_support {

/// A credential store that answers only when the test says so, in the order asked, as
/// the real one answers later on the main thread. Without a keyring (`available` false)
/// look-ups answer nothing and writes answer false.
class ManualCredentialStore final : public platform::CredentialStore {
public:
    void lookup(SecretAnswer answer) override;
    void store(std::string secret, DoneAnswer answer = {}) override;
    void clear(DoneAnswer answer = {}) override;

    /// Carries out the oldest pending operation and answers it; false when none waits.
    bool answerNext();
    /// Answers everything pending.
    void answerAll();
    std::size_t pending() const { return pending_.size(); }

    bool available = true;
    std::optional<std::string> secret;  ///< What the keyring holds.

private:
    std::deque<std::function<void()>> pending_;
};

}  // namespace testing_support
