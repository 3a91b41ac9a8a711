#include "platform/native/SystemNativeServices.h"

#include <sys/stat.h>

#include <utility>

#include "platform/native/Spawn.h"

namespace platform {

SystemNativeServices::SystemNativeServices(std::function<void()> exitApplication, std::string version,
                                           std::string browser)
    : exitApplication_(std::move(exitApplication)),
      version_(std::move(version)),
      browser_(std::move(browser)) {}

void SystemNativeServices::exit() {
    if (exitApplication_) {
        exitApplication_();
    }
}

bool SystemNativeServices::launch(const std::filesystem::path& file,
                                  const std::vector<std::string>& arguments) {
    // Only a regular file, named by its full path, is started: a relative name would
    // depend on the current folder, and a folder or device cannot run.
    struct stat info {};
    if (!file.is_absolute() || ::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    // A download arrives without the execute permission.
    if ((info.st_mode & S_IXUSR) == 0 && ::chmod(file.c_str(), (info.st_mode & 07777) | S_IXUSR) != 0) {
        return false;
    }
    return spawnDetached(file.string(), arguments, /*searchPath=*/false);
}

bool SystemNativeServices::openUrl(std::string_view url) {
    if (!isBrowsableUrl(url)) {
        return false;
    }
    return spawnDetached(browser_, {std::string(url)}, /*searchPath=*/true);
}

}  // namespace platform
