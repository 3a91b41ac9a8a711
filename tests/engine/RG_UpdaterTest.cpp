/*
 * Checks that the updater calls each listed object once per pass with the elapsed time, and what
 * happens when the list changes in the middle of a pass.
 */
#include "engine/base/RG_Updater.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Probe : IUpdateable {
    std::string name;
    std::vector<std::string>* log;
    // Runs inside update, which lets a test change the updater's list while a pass is under way.
    std::function<void()> during;
    Probe(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
    void update(std::uint32_t elapsed) override {
        log->push_back(name + ":" + std::to_string(elapsed));
        if (during) {
            during();
        }
    }
};

TEST(RG_Updater, KeepsOneEntryForEachObjectAndIgnoresEmptyArguments) {
    std::vector<std::string> log;
    RG_Updater updater;
    Probe a("a", &log);
    updater.add(&a);
    updater.add(&a);
    updater.add(nullptr);
    updater.remove(nullptr);
    updater.update(16);
    EXPECT_EQ(log, (std::vector<std::string>{"a:16"}));
    updater.purge();
    EXPECT_FALSE(updater.contains(&a));
}

TEST(RG_Updater, ChangesDuringAPassFollowTheListAsItStands) {
    std::vector<std::string> log;
    RG_Updater updater;
    Probe first("first", &log), second("second", &log), third("third", &log), fourth("fourth", &log);
    first.during = [&] {
        updater.remove(&first);
        updater.add(&fourth);
    };
    updater.add(&first);
    updater.add(&second);
    updater.add(&third);

    updater.update(10000);
    // When first removes itself, second slides from index 1 to 0 and the pass goes on at index 1
    // with third, so second is missed this once. Added at the end, fourth is still reached.
    EXPECT_EQ(log, (std::vector<std::string>{"first:10000", "third:10000", "fourth:10000"}));
    log.clear();
    updater.update(5);
    EXPECT_EQ(log, (std::vector<std::string>{"second:5", "third:5", "fourth:5"}));
}

}  // namespace
