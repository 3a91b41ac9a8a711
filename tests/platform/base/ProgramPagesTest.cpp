/*
 * Checks that releaseProgramPages() drops resident pages of constant data in the program file
 * without changing what is read later, and leaves heap and writable data intact. The resident size
 * comes from /proc/self/smaps, so the test depends on Linux.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/ProgramPages.h"

namespace platform {
namespace {

constexpr std::size_t kBytes = 64 * 1024;

// Bytes of this program's file, as the files it carries inside it are.
constexpr std::array<std::uint8_t, kBytes> kCarried = [] {
    std::array<std::uint8_t, kBytes> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast wraps at 256, so index 37 gives 262 - 256 = 6. The varied pattern would expose
        // pages that came back as zeros.
        bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    return bytes;
}();

// The resident kilobytes of the mapping that holds `address`.
long residentKiB(const void* address) {
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    std::ifstream smaps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(smaps, line);) {
        std::uintptr_t begin = 0;
        std::uintptr_t end = 0;
        char dash = 0;
        std::istringstream range(line);
        // Only a mapping's header line parses as two hex numbers joined by a dash; the field lines
        // after it belong to that mapping until the next header.
        if (range >> std::hex >> begin >> dash >> end && dash == '-') {
            inside = at >= begin && at < end;
        } else if (inside && line.rfind("Rss:", 0) == 0) {
            return std::stol(line.substr(4));
        }
    }
    // Reached when no mapping holds the address.
    return -1;
}

// Read through a volatile pointer, so that the bytes are read from memory, not folded away.
unsigned sum(std::span<const std::uint8_t> bytes) {
    const volatile std::uint8_t* at = bytes.data();
    unsigned total = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        total += at[i];
    }
    return total;
}

TEST(ProgramPages, CarriedBytesLeaveMemoryAndReadTheSameAfterwards) {
    // Summing first also touches each page, so the bytes are resident before the first
    // measurement.
    const unsigned expected = sum(kCarried);
    const long before = residentKiB(kCarried.data());
    releaseProgramPages(kCarried);
    const long after = residentKiB(kCarried.data());
    // The array need not start on a page boundary, so its edge pages may stay. With 4 KiB pages at
    // least 15 whole ones, 60 KiB, lie inside the 64, and 48 leaves some room.
    EXPECT_LE(after, before - 48) << "the whole pages inside the bytes leave";
    EXPECT_EQ(sum(kCarried), expected);
}

TEST(ProgramPages, BytesOutsideTheProgramsFileStayAsTheyAre) {
    // Heap pages have no file to be read back from, so dropping them would lose their contents.
    std::vector<std::uint8_t> heap(kCarried.begin(), kCarried.end());
    static std::array<std::uint8_t, kBytes> writable = kCarried;
    releaseProgramPages(heap);
    releaseProgramPages(writable);
    EXPECT_EQ(heap, std::vector<std::uint8_t>(kCarried.begin(), kCarried.end()));
    EXPECT_EQ(writable, kCarried);
}

}  // namespace
}  // namespace platform
