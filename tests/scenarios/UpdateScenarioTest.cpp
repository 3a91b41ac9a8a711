// The desktop build against a practice server that offers a newer version: the installer is
// downloaded from the addresses of the properties file, with its progress shown, checked
// against its digest and started only when that matches.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "scenarios/Player.h"
#include "tools/DX_Messages.h"

namespace scenario {
namespace {

constexpr std::int64_t kFrame = 20;
// Time enough for the quarter of a megabyte in slices of 16 KiB every 50 ms, twice.
constexpr std::int64_t kDownloadAtMost = 4000;

/// A desktop client whose server offers version 9.9.9, past "Update Now", with every
/// progress text that the update view showed on the way.
struct Updating {
    explicit Updating(bool wrongDigest)
        : player({}, desktopPracticeBuild(), [wrongDigest](practice::Options& options) {
              options.offeredVersion = "9.9.9";
              options.firstInstallerUrlFails = true;
              options.wrongInstallerDigest = wrongDigest;
          }) {
        player.step(Player::kSettle);
        EXPECT_EQ(player.currentScreen(), "screen_update");
        player.tap("Update Now");
        for (std::int64_t t = 0; t < kDownloadAtMost && player.client.native.exits == 0 && !refused();
             t += kFrame) {
            player.step(kFrame);
            for (const std::string& text : player.screen.texts()) {
                if (!text.empty() && text.back() == '%' && (progress.empty() || progress.back() != text)) {
                    progress.push_back(text);
                }
            }
        }
    }

    bool refused() const { return player.screen.shows(DX_Messages::ERROR_CONNECT_UPDATE_SERVER); }

    std::vector<std::string> installerRequests() const {
        std::vector<std::string> made;
        for (const auto& request : player.http.requests()) {
            if (request.name.rfind("/update/", 0) == 0) {
                made.push_back(request.name);
            }
        }
        return made;
    }

    Player player;
    std::vector<std::string> progress;
};

TEST(UpdateDownload, TheInstallerComesFromTheNextMirrorWithItsProgressAndIsStarted) {
    Updating run(false);
    EXPECT_EQ(run.installerRequests(),
              (std::vector<std::string>{"/update/one/varno-setup.sh", "/update/two/varno-setup.sh"}))
        << "the first mirror fails, so the second is asked";
    // Sixteen slices: the bar moves in many steps and ends full.
    EXPECT_GE(std::set<std::string>(run.progress.begin(), run.progress.end()).size(), 8u);
    ASSERT_FALSE(run.progress.empty());
    EXPECT_EQ(run.progress.back(), "100%");
    ASSERT_EQ(run.player.client.native.launches.size(), 1u);
    std::ifstream file(run.player.client.native.launches[0].file, std::ios::binary);
    const std::string started{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(started, run.player.server.installer()) << "the installer is started as it was served";
    EXPECT_EQ(run.player.client.native.exits, 1);
}

TEST(UpdateDownload, AnInstallerWhoseDigestDoesNotMatchIsDeletedAndNeverStarted) {
    Updating run(true);
    EXPECT_TRUE(run.refused());
    EXPECT_EQ(run.installerRequests(),
              (std::vector<std::string>{"/update/one/varno-setup.sh", "/update/two/varno-setup.sh"}));
    EXPECT_TRUE(run.player.client.native.launches.empty());
    for (const auto& folder : run.player.client.native.folders) {
        EXPECT_TRUE(!std::filesystem::exists(folder) || std::filesystem::is_empty(folder))
            << "the download is deleted";
    }
    EXPECT_EQ(run.player.client.native.exits, 0) << "the player reads why before the game closes";
    run.player.step(Player::kSettle);
    run.player.tap("OK");
    run.player.step(Player::kSettle);
    EXPECT_EQ(run.player.client.native.exits, 1);
}

}  // namespace
}  // namespace scenario
