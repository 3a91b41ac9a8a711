/*
 * Runs SecretCredentialStore twice over: against a real keyring session and with no session bus to
 * reach. Answers come back through the MainThreadQueue given to the store, so a test asks, then
 * drains that queue until its callback has run. The queue belongs to the fixture and the stores to
 * the test body, so the queue outlives every store that uses it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/base/MainThreadQueue.h"
#include "platform/storage/secret/SecretCredentialStore.h"

namespace platform {
namespace {

// The secret service answers in real time, so these tests wait for it, within a bound.
template <typename Done>
bool drainUntil(MainThreadQueue& queue, Done done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        // Draining on each pass is what lets the answers arrive; without it the loop would spin
        // until the deadline.
        queue.drain();
        std::this_thread::yield();
    }
    return true;
}

struct Answers {
    MainThreadQueue& queue;
    CredentialStore& store;

    // True needs both an answer in time and success; a timeout and a refusal both give false.
    bool store_(const std::string& secret) {
        std::optional<bool> done;
        store.store(secret, [&](bool ok) { done = ok; });
        return drainUntil(queue, [&] { return done.has_value(); }) && *done;
    }
    bool clear() {
        std::optional<bool> done;
        store.clear([&](bool ok) { done = ok; });
        return drainUntil(queue, [&] { return done.has_value(); }) && *done;
    }
    std::optional<std::string> lookup() {
        // An empty secret is a valid answer, so a separate flag tells "nothing stored" from "no
        // answer yet".
        bool answered = false;
        std::optional<std::string> secret;
        store.lookup([&](std::optional<std::string> s) {
            answered = true;
            secret = std::move(s);
        });
        EXPECT_TRUE(drainUntil(queue, [&] { return answered; }));
        return secret;
    }
};

// Runs only inside the private keyring session that the test script sets up.
class KeyringCredentialStore : public testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("VARNO_TEST_KEYRING") == nullptr) {
            // GTEST_SKIP returns from SetUp, and the test body is then not run.
            GTEST_SKIP() << "needs the private keyring session of with-test-keyring.sh";
        }
    }
    MainThreadQueue queue;
};

TEST_F(KeyringCredentialStore, RemembersReplacesAndForgetsOneSecretPerSite) {
    SecretCredentialStore morna(queue, "morna");
    SecretCredentialStore quellan(queue, "quellan");
    Answers a{queue, morna};
    Answers b{queue, quellan};

    EXPECT_EQ(a.lookup(), std::nullopt);
    ASSERT_TRUE(a.store_("kata sandi 1"));
    EXPECT_EQ(a.lookup(), "kata sandi 1");
    EXPECT_EQ(b.lookup(), std::nullopt);

    // Storing again under the same name replaces the secret, and the store for the other name in
    // between must not disturb it.
    ASSERT_TRUE(a.store_("lain"));
    ASSERT_TRUE(b.store_("quellan's"));
    EXPECT_EQ(a.lookup(), "lain");

    EXPECT_TRUE(a.clear());
    EXPECT_EQ(a.lookup(), std::nullopt);
    EXPECT_EQ(b.lookup(), "quellan's");
    EXPECT_TRUE(a.clear()) << "clearing what is not there is done too";
}

TEST_F(KeyringCredentialStore, OperationsRunInTheOrderAsked) {
    SecretCredentialStore secrets(queue, "order");
    CredentialStore& store = secrets;
    std::optional<std::string> seen;
    bool answered = false;
    store.store("first");
    store.clear();
    store.store("second");
    // Just the last request is waited for. "second" shows that the clear ran before the second
    // store: the other way round, nothing would be found.
    store.lookup([&](std::optional<std::string> secret) {
        seen = std::move(secret);
        answered = true;
    });
    ASSERT_TRUE(drainUntil(queue, [&] { return answered; }));
    EXPECT_EQ(seen, "second");
}

class NoKeyring : public testing::Test {
protected:
    void SetUp() override {
        // A bus address that leads nowhere, and no display to start a bus on.
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/varno-test-bus", 1);
        ::unsetenv("DISPLAY");
    }
    MainThreadQueue queue;
};

TEST_F(NoKeyring, NothingIsRememberedAndNothingThrows) {
    SecretCredentialStore store(queue, "morna");
    Answers answers{queue, store};
    // A timeout would give false here too; the lookup that follows also insists that its answer
    // arrives.
    EXPECT_FALSE(answers.store_("kata sandi"));
    EXPECT_EQ(answers.lookup(), std::nullopt);
    EXPECT_FALSE(answers.clear());
}

TEST_F(NoKeyring, AnswersPendingAtDestructionAreDropped) {
    bool answered = false;
    {
        // The inner scope destroys the store while both requests are unanswered, so draining
        // afterwards must not run callbacks for it.
        SecretCredentialStore store(queue, "morna");
        store.lookup([&](std::optional<std::string>) { answered = true; });
        store.store("x", [&](bool) { answered = true; });
    }
    queue.drain();
    EXPECT_FALSE(answered);
}

}  // namespace
}  // namespace platform
