#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/storage/LocalStore.h"

namespace platform {

/// Local stores kept as one JSON file each, "<name>.json", in a folder private to the
/// user. A missing or damaged file reads as an empty store. The stores write through on
/// every change and once more, if still needed, when this object is destroyed.
class FileStores final : public LocalStores {
public:
    /// An empty folder keeps every store in memory only (flush then reports false).
    explicit FileStores(std::filesystem::path folder);
    ~FileStores() override;

    /// $XDG_DATA_HOME/varno, or ~/.local/share/varno when that is unset or not an
    /// absolute path; empty when neither the variable nor a home folder is known.
    static std::filesystem::path defaultFolder();

    LocalStore& open(std::string_view name) override;

private:
    std::filesystem::path folder_;
    std::map<std::string, std::unique_ptr<LocalStore>, std::less<>> stores_;
};

}  // namespace platform
