#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// Keeps one secret (the remembered password) in the system's secure store. The system
/// may take a long time to answer, so every operation returns at once and its answer
/// comes later on the main thread. Operations are carried out in the order they are
/// asked for, so a look-up after a store sees the stored secret. Answers still pending
/// when the store is destroyed are dropped. Where the system has no secure store nothing
/// is remembered: look-ups answer nothing and writes answer false.
class CredentialStore {
public:
    using SecretAnswer = std::function<void(std::optional<std::string> secret)>;
    using DoneAnswer = std::function<void(bool done)>;

    virtual ~CredentialStore() = default;

    /// Answers the secret, or nothing when none is kept.
    virtual void lookup(SecretAnswer answer) = 0;
    /// Replaces any earlier secret.
    virtual void store(std::string secret, DoneAnswer answer = {}) = 0;
    /// Forgets the secret; removing one that is not there counts as done.
    virtual void clear(DoneAnswer answer = {}) = 0;
};

}  // namespace platform
