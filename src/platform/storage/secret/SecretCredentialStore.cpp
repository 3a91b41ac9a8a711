#include "platform/storage/secret/SecretCredentialStore.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

namespace {

const SecretSchema& passwordSchema() {
    static const SecretSchema schema = {
        "net.varno.client.Password",
        SECRET_SCHEMA_NONE,
        {{"site", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return schema;
}

// Each call blocks until the service answers, which can take minutes (a locked keyring
// waits for its unlock prompt). Errors are swallowed: their messages could only say that
// there is no service, and the client goes on without remembering.
std::optional<std::string> lookupSecret(const std::string& site) {
    GError* error = nullptr;
    gchar* secret =
        secret_password_lookup_sync(&passwordSchema(), nullptr, &error, "site", site.c_str(), nullptr);
    if (error != nullptr) {
        g_error_free(error);
    }
    if (secret == nullptr) {
        return std::nullopt;
    }
    std::string copy(secret);
    secret_password_free(secret);  // Wipes the service's copy before freeing it.
    return copy;
}

bool storeSecret(const std::string& site, const std::string& secret) {
    GError* error = nullptr;
    std::string label = "Varno password (" + site + ")";
    gboolean stored =
        secret_password_store_sync(&passwordSchema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                   secret.c_str(), nullptr, &error, "site", site.c_str(), nullptr);
    if (error != nullptr) {
        g_error_free(error);
        return false;
    }
    return stored != FALSE;
}

bool clearSecret(const std::string& site) {
    GError* error = nullptr;
    secret_password_clear_sync(&passwordSchema(), nullptr, &error, "site", site.c_str(), nullptr);
    if (error != nullptr) {
        g_error_free(error);
        return false;
    }
    return true;
}

}  // namespace

// Shared between the store and its thread, so that a thread left running after the store
// is gone still has somewhere to look.
struct SecretCredentialStore::Worker {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> jobs;
    MainThreadQueue* queue = nullptr;  ///< Null once the store is destroyed.
    bool stopping = false;
    bool busy = false;  ///< A job is inside the service.
    std::thread thread;

    void run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !jobs.empty(); });
            if (stopping) {
                return;
            }
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            lock.unlock();
            job();
            lock.lock();
            busy = false;
        }
    }

    void post(std::function<void()> answer) {
        std::lock_guard lock(mutex);
        if (queue != nullptr) {
            queue->post(std::move(answer));
        }
    }
};

SecretCredentialStore::SecretCredentialStore(MainThreadQueue& queue, std::string site)
    : worker_(std::make_shared<Worker>()), alive_(std::make_shared<int>(0)), site_(std::move(site)) {
    worker_->queue = &queue;
    worker_->thread = std::thread([worker = worker_] { worker->run(); });
}

SecretCredentialStore::~SecretCredentialStore() {
    bool busy = false;
    {
        std::lock_guard lock(worker_->mutex);
        worker_->stopping = true;
        worker_->queue = nullptr;
        worker_->jobs.clear();
        busy = worker_->busy;
    }
    worker_->wake.notify_all();
    // A job stuck in the service could hold the exit up for minutes; let it finish alone.
    if (busy) {
        worker_->thread.detach();
    } else {
        worker_->thread.join();
    }
}

void SecretCredentialStore::enqueue(std::function<void()> job) {
    {
        std::lock_guard lock(worker_->mutex);
        worker_->jobs.push_back(std::move(job));
    }
    worker_->wake.notify_one();
}

// Each job runs the service call on the worker and posts its answer; the answer runs on
// the main thread only while this store lives.
void SecretCredentialStore::lookup(SecretAnswer answer) {
    enqueue(
        [worker = worker_.get(), site = site_, alive = std::weak_ptr(alive_), answer = std::move(answer)] {
            worker->post([alive, answer, secret = lookupSecret(site)] {
                if (!alive.expired() && answer) {
                    answer(secret);
                }
            });
        });
}

void SecretCredentialStore::store(std::string secret, DoneAnswer answer) {
    enqueue([worker = worker_.get(), site = site_, secret = std::move(secret), alive = std::weak_ptr(alive_),
             answer = std::move(answer)] {
        worker->post([alive, answer, done = storeSecret(site, secret)] {
            if (!alive.expired() && answer) {
                answer(done);
            }
        });
    });
}

void SecretCredentialStore::clear(DoneAnswer answer) {
    enqueue(
        [worker = worker_.get(), site = site_, alive = std::weak_ptr(alive_), answer = std::move(answer)] {
            worker->post([alive, answer, done = clearSecret(site)] {
                if (!alive.expired() && answer) {
                    answer(done);
                }
            });
        });
}

}  // namespace platform
