#include "platform/codec/Jpeg.h"

// jpeglib.h needs the definitions of stdio.h before it.
#include <jpeglib.h>
#include <cstdio>

#include <algorithm>
#include <csetjmp>
#include <cstdlib>

namespace platform {
namespace {

// libjpeg's own error handler ends the process. This one jumps back into the encoder, which
// then gives up; nothing with a destructor lives between the setjmp and the jump.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf escape;
};

[[noreturn]] void onJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(errors->escape, 1);
}

void onJpegMessage(j_common_ptr) {}

bool inside(const Bitmap& image, PixelRect area) {
    return area.width > 0 && area.height > 0 && area.x >= 0 && area.y >= 0 &&
           area.x <= image.width - area.width && area.y <= image.height - area.height &&
           image.rgba.size() >=
               static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4;
}

// Kept free of C++ objects, because of the jump.
bool compress(const Bitmap& image, PixelRect area, int quality, unsigned char** output,
              unsigned long* outputBytes) {
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onJpegError;
    errors.base.output_message = onJpegMessage;
    if (setjmp(errors.escape)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, output, outputBytes);
    info.image_width = static_cast<JDIMENSION>(area.width);
    info.image_height = static_cast<JDIMENSION>(area.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    while (info.next_scanline < info.image_height) {
        std::size_t row = static_cast<std::size_t>(area.y) + info.next_scanline;
        // libjpeg reads the row and never writes it, though its type says otherwise.
        auto* pixels =
            const_cast<JSAMPLE*>(image.rgba.data() + row * stride + static_cast<std::size_t>(area.x) * 4);
        jpeg_write_scanlines(&info, &pixels, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

}  // namespace

std::optional<std::string> encodeJpeg(const Bitmap& image, PixelRect area, int quality) {
    if (!inside(image, area)) {
        return std::nullopt;
    }
    unsigned char* output = nullptr;
    unsigned long outputBytes = 0;
    bool ok = compress(image, area, std::clamp(quality, 1, 100), &output, &outputBytes);
    std::optional<std::string> file;
    if (ok && output != nullptr) {
        file.emplace(reinterpret_cast<const char*>(output), outputBytes);
    }
    std::free(output);
    return file;
}

}  // namespace platform
