#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <cstring>
#include <new>

#include "platform/codec/PngRows.h"
#include "platform/window/ImageDecoding.h"

namespace platform {

namespace {

// A picture that can be read a row at a time goes straight into the bitmap; the image
// library would first decode it into a surface of its own and so hold it twice.
std::optional<Bitmap> readRows(std::span<const std::uint8_t> bytes) {
    const std::unique_ptr<PngRows> reader = PngRows::open(bytes);
    if (reader == nullptr) {
        return std::nullopt;
    }
    Bitmap bitmap;
    bitmap.width = reader->width();
    bitmap.height = reader->height();
    // Reserved, not filled: a header that promises more than its data holds (a picture from the
    // server may) costs no memory beyond the rows that really come.
    try {
        bitmap.rgba.reserve(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height) *
                            4);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    const bool made = reader->eachRow([&bitmap](std::span<const std::uint8_t> row) {
        bitmap.rgba.insert(bitmap.rgba.end(), row.begin(), row.end());
    });
    if (!made) {
        return std::nullopt;
    }
    return bitmap;
}

class SdlImageDecoder final : public ImageDecoder {
public:
    std::optional<Bitmap> decode(std::span<const std::uint8_t> bytes) override {
        if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
            return std::nullopt;
        }
        if (std::optional<Bitmap> read = readRows(bytes)) {
            return read;
        }
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (source == nullptr) {
            return std::nullopt;
        }
        SDL_Surface* decoded = IMG_Load_RW(source, 1);
        if (decoded == nullptr) {
            return std::nullopt;
        }
        // PNG pictures with alpha usually arrive in this order already; converting them would
        // only copy every pixel once more.
        SDL_Surface* rgba = decoded;
        if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
            rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(decoded);
            if (rgba == nullptr) {
                return std::nullopt;
            }
        }
        Bitmap bitmap;
        bitmap.width = rgba->w;
        bitmap.height = rgba->h;
        bitmap.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(&bitmap.rgba[static_cast<std::size_t>(y) * rgba->w * 4],
                        row + static_cast<std::size_t>(y) * rgba->pitch,
                        static_cast<std::size_t>(rgba->w) * 4);
        }
        SDL_FreeSurface(rgba);
        return bitmap;
    }
};

}  // namespace

// A decoded picture is a buffer of megabytes that lives for one upload. After the first such
// buffer is freed, the C library would serve the next ones from its heaps instead of mapping
// them afresh, and keep each freed one there; a fixed bound gives them back to the system.
constexpr int kMappedFrom = 1024 * 1024;

std::unique_ptr<ImageDecoder> makeImageDecoder() {
    // The image library readies a format on its first use. Done once here, before the first
    // decoder exists, decoders on several threads only ever read that it is ready.
    static const int ready = [] {
        mallopt(M_MMAP_THRESHOLD, kMappedFrom);
        return IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    }();
    static_cast<void>(ready);
    return std::make_unique<SdlImageDecoder>();
}

}  // namespace platform
