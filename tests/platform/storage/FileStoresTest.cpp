/*
 * Checks key-value stores that are kept as one JSON file each in a folder. Several tests write
 * through one FileStores object and read through a second, so a value that comes back has passed
 * through the file. Damaged files, a stray temporary file, a folder that cannot be made and a
 * writer killed at work are set up on disk. Two more cases cover store names and the choice of the
 * default folder.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/storage/FileStores.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

using testing_support::ScratchFolder;

mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

class FileStoresTest : public testing::Test {
protected:
    ScratchFolder scratch;
    // The folder does not exist yet, nor does share, so a store that writes has to create both.
    // The initialiser uses scratch, which must stay declared before it.
    std::filesystem::path folder = scratch.path() / "share" / "varno";
};

TEST_F(FileStoresTest, ValuesComeBackWithTheirTypesInTheNextRun) {
    {
        FileStores stores(folder);
        LocalStore& store = stores.open("a");
        store.set("exist", true);
        store.set("theme", "sport");
        store.set("count", 42);
        store.set("ratio", 0.5);
        store.set("gone", "soon");
        store.remove("gone");
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(&stores.open("a"), &store);
    }
    FileStores stores(folder);
    const LocalStore& store = stores.open("a");
    EXPECT_EQ(store.flag("exist"), true);
    EXPECT_EQ(store.text("theme"), "sport");
    EXPECT_EQ(store.integer("count"), 42);
    EXPECT_EQ(store.real("ratio"), 0.5);
    EXPECT_EQ(store.real("count"), 42.0);
    EXPECT_EQ(store.get("gone"), std::nullopt);
    EXPECT_EQ(store.flag("theme"), std::nullopt) << "a text is not a flag";
    EXPECT_EQ(stores.open("M77").get("exist"), std::nullopt) << "stores are separate";

    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder / "a.json"), 0600u);
}

TEST_F(FileStoresTest, ADamagedFileReadsAsEmptyAndIsReplacedByTheNextWrite) {
    const std::string damaged[] = {"", "{", "[1, 2]", "\"text\"", "\xff\xfe\x00garbage", "{\"theme\": \"sp"};
    std::filesystem::create_directories(folder);
    for (const std::string& content : damaged) {
        ScratchFolder::write(folder / "a.json", content);
        FileStores stores(folder);
        LocalStore& store = stores.open("a");
        EXPECT_EQ(store.get("theme"), std::nullopt) << content;
        store.set("theme", "original");
        // The first FileStores is still alive and nothing was flushed by hand, so set() itself
        // must have replaced the file.
        FileStores again(folder);
        EXPECT_EQ(again.open("a").text("theme"), "original") << content;
    }
}

TEST_F(FileStoresTest, MembersOfForeignTypesAreDroppedAndTheRestKept) {
    std::filesystem::create_directories(folder);
    // The last number is 2 to the power 64 less 1, above the signed 64-bit limit; it is dropped
    // like the list and the null rather than wrapped or rounded.
    ScratchFolder::write(folder / "a.json",
                         R"({"exist": true, "list": [1], "none": null, "huge": 18446744073709551615})");
    FileStores stores(folder);
    const LocalStore& store = stores.open("a");
    EXPECT_EQ(store.flag("exist"), true);
    EXPECT_EQ(store.get("list"), std::nullopt);
    EXPECT_EQ(store.get("none"), std::nullopt);
    EXPECT_EQ(store.get("huge"), std::nullopt);
}

TEST_F(FileStoresTest, AnUnwritableFolderKeepsTheStoreInMemoryAndFlushSaysSo) {
    // A file where the folder should be defeats even a privileged user.
    ScratchFolder::write(scratch.path() / "share", "not a folder");
    FileStores stores(folder);
    LocalStore& store = stores.open("a");
    store.set("exist", true);
    EXPECT_EQ(store.flag("exist"), true);
    EXPECT_FALSE(store.flush());

    FileStores nowhere{std::filesystem::path()};
    nowhere.open("a").set("exist", true);
    EXPECT_EQ(nowhere.open("a").flag("exist"), true);
    EXPECT_FALSE(nowhere.open("a").flush());
}

TEST_F(FileStoresTest, AWriteCutShortLeavesTheOldContent) {
    {
        FileStores stores(folder);
        stores.open("a").set("theme", "sport");
    }
    // What a kill between writing and renaming leaves behind.
    ScratchFolder::write(folder / ".a.json.Xk3q9Z", "{\"theme\": \"orig");
    // The leftover has a name of its own, so opening the store reads a.json, with the last
    // complete content.
    FileStores stores(folder);
    EXPECT_EQ(stores.open("a").text("theme"), "sport");
}

TEST_F(FileStoresTest, AProcessKilledWhileWritingLeavesAWholeStore) {
    // A long value of one repeated letter makes a half-written or mixed file easy to tell.
    constexpr std::size_t kValueSize = 200000;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        FileStores stores(folder);
        LocalStore& store = stores.open("a");
        // The child never leaves this loop and so never returns into the test framework; the
        // parent's kill is its end.
        for (int round = 0;; ++round) {
            store.set("value", std::string(kValueSize, static_cast<char>('a' + round % 26)));
            store.set("round", round);
            if (round == 3) {
                (void)!::write(ready[1], "x", 1);
            }
        }
    }
    char signal = 0;
    // Blocks until the child has set round 3, so the kill comes while later rounds are being
    // written.
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);

    FileStores stores(folder);
    const LocalStore& store = stores.open("a");
    std::optional<std::string> value = store.text("value");
    ASSERT_TRUE(value.has_value());
    ASSERT_EQ(value->size(), kValueSize);
    EXPECT_EQ(value->find_first_not_of(value->front()), std::string::npos);
    // value is set before round, so a kill between them may leave value one round ahead; the two
    // are not compared. Round 3 was set before the signal, so 2 is a cautious lower bound.
    EXPECT_GE(store.integer("round").value_or(-1), 2);
}

TEST(StoreNames, OnlyPlainNamesOpen) {
    FileStores stores{std::filesystem::path()};
    for (const char* good : {"a", "M77", "QLN77", "mclog", "site_B-2"}) {
        EXPECT_NO_THROW(stores.open(good)) << good;
    }
    for (const char* bad : {"", ".", "..", "../a", "a/b", "/a", ".a", "a.json", "a b", "a\\b"}) {
        EXPECT_THROW(stores.open(bad), std::invalid_argument) << bad;
    }
    EXPECT_THROW(stores.open(std::string(65, 'a')), std::invalid_argument);
    // The explicit length keeps the zero byte inside the name; as a C string it would end after
    // the first letter and be accepted.
    EXPECT_THROW(stores.open(std::string_view("a\0b", 3)), std::invalid_argument);
}

TEST(StoreFolder, FollowsTheBaseDirectorySettings) {
    struct Case {
        const char* dataHome;
        const char* home;
        std::filesystem::path folder;
    };
    // The data directory counts just when it is an absolute path; if it is unset, relative or
    // empty, the folder falls back to .local/share below HOME.
    const Case cases[] = {
        {"/data", "/home/p", "/data/varno"},
        {nullptr, "/home/p", "/home/p/.local/share/varno"},
        {"relative/data", "/home/p", "/home/p/.local/share/varno"},
        {"", "/home/p", "/home/p/.local/share/varno"},
    };
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // Copied because later setenv calls may invalidate what getenv returned. An unset variable is
    // kept apart from an empty one, so that it is unset again afterwards.
    std::optional<std::string> savedDataHome = dataHome ? std::optional<std::string>(dataHome) : std::nullopt;
    std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    for (const Case& c : cases) {
        c.dataHome ? ::setenv("XDG_DATA_HOME", c.dataHome, 1) : ::unsetenv("XDG_DATA_HOME");
        ::setenv("HOME", c.home, 1);
        EXPECT_EQ(FileStores::defaultFolder(), c.folder) << (c.dataHome ? c.dataHome : "(unset)");
    }
    savedDataHome ? ::setenv("XDG_DATA_HOME", savedDataHome->c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", savedHome.c_str(), 1);
}

}  // namespace
}  // namespace platform
