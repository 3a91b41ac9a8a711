/*
 * Finds embedded files in the sorted, generated table, one by its exact path or many by a prefix,
 * and hands out views of the table's own memory, so nothing is copied.
 */
#include "embedded/EmbeddedFiles.h"

#include <algorithm>

#include "embedded/EmbeddedTable.h"

namespace embedded {
namespace {

std::span<const detail::Entry> entries() {
    return {detail::kEntries, detail::kEntryCount};
}

}  // namespace

std::span<const unsigned char> file(std::string_view path) {
    const auto all = entries();
    // Lands on the first path not below the wanted one, which may be a different file, hence the
    // equality check.
    const auto found = std::lower_bound(
        all.begin(), all.end(), path,
        [](const detail::Entry& entry, std::string_view p) { return std::string_view(entry.path) < p; });
    if (found == all.end() || std::string_view(found->path) != path) {
        return {};
    }
    return {found->begin, static_cast<std::size_t>(found->end - found->begin)};
}

std::vector<std::string_view> list(std::string_view prefix) {
    std::vector<std::string_view> paths;
    for (const detail::Entry& entry : entries()) {
        const std::string_view path(entry.path);
        if (path.substr(0, prefix.size()) == prefix) {
            paths.push_back(path);
        }
    }
    return paths;
}

}  // namespace embedded
