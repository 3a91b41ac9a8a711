// Pictures from the server are read a row at a time where they are of that kind: whatever the
// bytes, every row has the picture's width, no more rows come than its height, and a reader
// that stopped stays stopped.
#include <cstdint>
#include <span>

#include "FuzzTarget.h"
#include "platform/codec/PngRows.h"

FUZZ_TARGET(png_rows) {
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    const auto reader = platform::PngRows::open(bytes);
    if (reader == nullptr) {
        return;
    }
    fuzz::check(reader->width() > 0 && reader->height() > 0, "a picture read has a size");
    const auto rowBytes = static_cast<std::size_t>(reader->width()) * 4;
    int rows = 0;
    for (auto row = reader->next(); !row.empty(); row = reader->next()) {
        fuzz::check(row.size() == rowBytes, "every row is as wide as the picture");
        ++rows;
        fuzz::check(rows <= reader->height(), "no more rows than the picture is high");
    }
    fuzz::check(reader->next().empty(), "a reader that stopped stays stopped");
}
