#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <thread>

#include "platform/native/SystemNativeServices.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

using testing_support::ScratchFolder;

mode_t modeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

// A started program runs on its own; give it a few seconds to leave its answer.
std::string waitForFile(const std::filesystem::path& file) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return ScratchFolder::read(file);
}

// A program that writes each of its arguments on a line of "<its folder>/arguments".
std::filesystem::path writeRecorder(const std::filesystem::path& folder) {
    std::filesystem::path program = folder / "recorder";
    ScratchFolder::write(program,
                         "#!/bin/sh\n"
                         "out=$(dirname \"$0\")/arguments\n"
                         "printf '%s\\n' \"$@\" > \"$out.part\" && mv \"$out.part\" \"$out\"\n");
    ::chmod(program.c_str(), 0600);  // As a download arrives: not executable.
    return program;
}

TEST(NativeServices, ReportTheBuiltVersionAndExitThroughTheLoop) {
    int exits = 0;
    SystemNativeServices native([&] { ++exits; }, "1.0.7");
    EXPECT_EQ(native.applicationVersion(), "1.0.7");
    native.exit();
    EXPECT_EQ(exits, 1);
}

TEST(TemporaryFolders, ArePrivateNewAndHoldTheFilesWrittenThere) {
    std::unique_ptr<TemporaryFolder> folder = TemporaryFolder::create();
    std::unique_ptr<TemporaryFolder> other = TemporaryFolder::create();
    ASSERT_TRUE(folder && other);
    EXPECT_NE(folder->path(), other->path());
    EXPECT_EQ(modeOf(folder->path()), 0700u);

    const std::uint8_t first[] = {'a', 'b', 'c'};
    const std::uint8_t second[] = {0, 'd'};
    std::unique_ptr<FileWriter> file = folder->createFile("Quellan77.exe");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->append(first));
    EXPECT_TRUE(file->append(second));
    EXPECT_TRUE(file->close());
    EXPECT_FALSE(file->append(first)) << "closed";
    EXPECT_EQ(ScratchFolder::read(file->path()), std::string("abc\0d", 5));
    EXPECT_EQ(modeOf(file->path()), 0600u);

    ASSERT_TRUE(folder->createFile("Quellan77.exe")) << "creating again empties it";
    EXPECT_EQ(ScratchFolder::read(file->path()), "");

    for (const char* bad : {"", ".", "..", "../x", "a/b"}) {
        EXPECT_FALSE(folder->createFile(bad)) << bad;
    }
    EXPECT_TRUE(folder->removeFile("Quellan77.exe"));
    EXPECT_FALSE(std::filesystem::exists(file->path()));
    EXPECT_TRUE(folder->removeAll());
    EXPECT_TRUE(other->removeAll());
    EXPECT_FALSE(std::filesystem::exists(folder->path()));
}

TEST(Launching, StartsTheFileWithItsArgumentsUntouchedByAnyShell) {
    ScratchFolder scratch;
    SystemNativeServices native([] {}, "1");
    std::filesystem::path program = writeRecorder(scratch.path());
    ASSERT_TRUE(native.launch(program, {"two words", "$HOME; rm -rf x", "*"}));
    EXPECT_EQ(waitForFile(scratch.path() / "arguments"), "two words\n$HOME; rm -rf x\n*\n");
    EXPECT_TRUE(modeOf(program) & S_IXUSR);
}

TEST(Launching, RefusesWhatIsNotARegularFileNamedByItsFullPath) {
    ScratchFolder scratch;
    SystemNativeServices native([] {}, "1");
    EXPECT_FALSE(native.launch("recorder", {}));
    EXPECT_FALSE(native.launch(scratch.path() / "missing", {}));
    EXPECT_FALSE(native.launch(scratch.path(), {}));
}

TEST(OpeningAddresses, HandsOnlyWebAddressesToTheBrowserAsOneArgument) {
    ScratchFolder scratch;
    SystemNativeServices native([] {}, "1", writeRecorder(scratch.path()).string());
    ::chmod((scratch.path() / "recorder").c_str(), 0700);

    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://cdn.example.net/Varno.apk?x=1&y=2", true},
        {"HTTP://example.net", true},
        {"http://", false},
        {"http:///path", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.net/a", false},
        {"https://example.net/a b", false},
        {"https://example.net/\n--new-window", false},
        {std::string("https://example.net/\0x", 23), false},
        {"https://example.net/\x7f", false},
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isBrowsableUrl(c.url), c.opens) << c.url;
    }
    EXPECT_FALSE(native.openUrl("file:///etc/passwd"));
    ASSERT_TRUE(native.openUrl(cases[0].url));
    EXPECT_EQ(waitForFile(scratch.path() / "arguments"), cases[0].url + "\n");
}

TEST(OpeningAddresses, AMissingBrowserIsAFailureNotACrash) {
    SystemNativeServices native([] {}, "1", "varno-no-such-browser");
    EXPECT_FALSE(native.openUrl("https://example.net"));
}

}  // namespace
}  // namespace platform
