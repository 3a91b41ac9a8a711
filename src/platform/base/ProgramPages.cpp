#include "platform/base/ProgramPages.h"

#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

namespace platform {

namespace {

struct Range {
    std::uintptr_t begin = 0;
    std::uintptr_t end = 0;
    bool inReadOnlySegment = false;
};

// The program itself is the first object that the dynamic linker lists.
int findSegment(dl_phdr_info* info, std::size_t /*size*/, void* data) {
    auto* range = static_cast<Range*>(data);
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || (segment.p_flags & PF_W) != 0) {
            continue;
        }
        const std::uintptr_t first = info->dlpi_addr + segment.p_vaddr;
        if (range->begin >= first && range->end <= first + segment.p_filesz) {
            range->inReadOnlySegment = true;
        }
    }
    return 1;
}

}  // namespace

void releaseProgramPages(std::span<const std::uint8_t> bytes) {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    Range range{reinterpret_cast<std::uintptr_t>(bytes.data()),
                reinterpret_cast<std::uintptr_t>(bytes.data()) + bytes.size()};
    const std::uintptr_t first = (range.begin + page - 1) / page * page;
    const std::uintptr_t last = range.end / page * page;
    if (bytes.empty() || last <= first) {
        return;
    }
    ::dl_iterate_phdr(findSegment, &range);
    // Pages of a private mapping of a file that were never written are the file's own: dropped,
    // they are read from it again. Any other memory would come back as zeros.
    if (range.inReadOnlySegment) {
        auto* pages = const_cast<std::uint8_t*>(bytes.data() + (first - range.begin));
        ::madvise(pages, last - first, MADV_DONTNEED);
    }
}

}  // namespace platform
