#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

/// Creates the folder and any missing parents, each readable by the user only (0700),
/// and makes the folder itself 0700 if it already existed. False when it cannot.
bool makePrivateFolder(const std::filesystem::path& folder);

/// Replaces the file's content so that a crash at any moment leaves either the old or
/// the new content: the text goes to a temporary file beside the target (0600), is
/// synced, renamed over the target, and the folder is synced. False on any failure, in
/// which case the target is untouched and the temporary file removed.
bool replaceFileAtomically(const std::filesystem::path& target, std::string_view content);

}  // namespace platform
