/*
 * Queues each credential operation as a closure that runs when the test asks for it, oldest first.
 * Availability and the secret are read at that moment, so a test may change either between request
 * and answer.
 */
#include "support/ManualCredentialStore.h"

namespace testing_support {

void ManualCredentialStore::lookup(SecretAnswer answer) {
    pending_.push_back([this, answer = std::move(answer)] {
        if (answer) {
            answer(available ? secret : std::nullopt);
        }
    });
}

void ManualCredentialStore::store(std::string newSecret, DoneAnswer answer) {
    pending_.push_back([this, newSecret = std::move(newSecret), answer = std::move(answer)] {
        if (available) {
            secret = newSecret;
        }
        if (answer) {
            answer(available);
        }
    });
}

void ManualCredentialStore::clear(DoneAnswer answer) {
    pending_.push_back([this, answer = std::move(answer)] {
        if (available) {
            secret.reset();
        }
        if (answer) {
            answer(available);
        }
    });
}

bool ManualCredentialStore::answerNext() {
    if (pending_.empty()) {
        return false;
    }
    std::function<void()> next = std::move(pending_.front());
    // Removed before it runs, so an answer that starts another operation adds it behind the rest.
    pending_.pop_front();
    next();
    return true;
}

void ManualCredentialStore::answerAll() {
    // Also runs operations that the answers themselves queue.
    while (answerNext()) {
    }
}

}  // namespace testing_support
