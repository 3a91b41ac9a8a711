/*
 * Replaces starting programs and browsers with entries in public vectors that a test reads
 * afterwards; only the temporary folders touch the disk, and their paths are kept for a final
 * removal.
 */
#include "support/RecordingNativeServices.h"

namespace testing_support {

std::unique_ptr<platform::TemporaryFolder> RecordingNativeServices::createTemporaryFolder() {
    std::unique_ptr<platform::TemporaryFolder> folder = platform::TemporaryFolder::create();
    if (folder) {
        folders.push_back(folder->path());
    }
    return folder;
}

bool RecordingNativeServices::launch(const std::filesystem::path& file,
                                     const std::vector<std::string>& arguments) {
    launches.push_back({file, arguments});
    return true;
}

bool RecordingNativeServices::openUrl(std::string_view url) {
    if (!platform::isBrowsableUrl(url)) {
        return false;
    }
    openedUrls.emplace_back(url);
    return true;
}

RecordingNativeServices::~RecordingNativeServices() {
    // A folder already gone is no trouble, since remove_all does nothing for a missing path, and
    // the error_code overload keeps a failed removal from throwing out of the destructor.
    for (const std::filesystem::path& folder : folders) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

}  // namespace testing_support
