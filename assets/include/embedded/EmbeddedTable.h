#pragma once

#include <cstddef>

// The generated table behind embedded::file. Entries are sorted by path.
namespace embedded::detail {

struct Entry {
    const char* path;
    const unsigned char* begin;
    const unsigned char* end;
};

extern const Entry kEntries[];
extern const std::size_t kEntryCount;

}  // namespace embedded::detail
