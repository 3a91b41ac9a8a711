// Replays every seed and every input that once failed through the same entry points that
// libFuzzer drives, so that a plain test run keeps each fixed finding fixed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace {

// A missing folder yields an empty list, so a target without regression cases needs no folder.
std::vector<std::filesystem::path> casesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().filename().string().front() != '.') {
                files.push_back(entry.path());
            }
        }
    }
    // Directory iteration has no specified order; sorting makes each run replay in the same one.
    std::sort(files.begin(), files.end());
    return files;
}

std::string contentOf(const std::filesystem::path& file) {
    // Binary mode keeps line-ending bytes as they are on every platform.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Replay : public ::testing::Test {
public:
    explicit Replay(fuzz::Target target) : target_(target) {}

    void TestBody() override {
        const std::filesystem::path root = VARNO_FUZZ_DIR;
        std::vector<std::filesystem::path> files = casesIn(root / "corpus" / target_.name);
        // EXPECT rather than ASSERT: a target without seeds fails but still replays its
        // regressions.
        EXPECT_FALSE(files.empty()) << "target " << target_.name << " has no seeds";
        for (const auto& file : casesIn(root / "regressions" / target_.name)) {
            files.push_back(file);
        }
        for (const auto& file : files) {
            SCOPED_TRACE(file.string());
            // The temporary string outlives the call, so the view `run` receives stays valid until
            // it returns. A failed fuzz::check aborts the whole program, not just this test.
            target_.run(contentOf(file));
        }
    }

private:
    fuzz::Target target_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Targets registered themselves before main, so the list is complete here; tests must be
    // registered before RUN_ALL_TESTS. GoogleTest deletes each Replay the factory returns.
    for (const fuzz::Target& target : fuzz::targets()) {
        ::testing::RegisterTest("FuzzReplay", target.name, nullptr, nullptr, __FILE__, __LINE__,
                                [target]() -> ::testing::Test* { return new Replay(target); });
    }
    return RUN_ALL_TESTS();
}
