#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/MainThreadQueue.h"
#include "platform/storage/CredentialStore.h"

namespace platform {

/// The credential store on the desktop's secret service, one entry per site. The calls
/// into the service run on a worker thread of this object; answers are posted to the
/// main-thread queue, which must outlive this object. Destroying the store does not wait
/// for a call that the service is still holding up: the worker then finishes on its own
/// and posts nothing. The secret is never written to any log.
class SecretCredentialStore final : public CredentialStore {
public:
    SecretCredentialStore(MainThreadQueue& queue, std::string site);
    ~SecretCredentialStore() override;
    SecretCredentialStore(const SecretCredentialStore&) = delete;
    SecretCredentialStore& operator=(const SecretCredentialStore&) = delete;

    void lookup(SecretAnswer answer) override;
    void store(std::string secret, DoneAnswer answer) override;
    void clear(DoneAnswer answer) override;

private:
    struct Worker;
    void enqueue(std::function<void()> job);

    std::shared_ptr<Worker> worker_;
    std::shared_ptr<int> alive_;  ///< Answers hold it weakly and run only while it lives.
    std::string site_;
};

}  // namespace platform
