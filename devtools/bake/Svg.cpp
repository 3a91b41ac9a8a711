/*
 * Turns SVG text into straight-alpha RGBA images: librsvg parses and draws, cairo holds the
 * bitmap. Both render functions open the document and pass it to one drawing routine; they differ
 * in whether the size in texels comes from the drawing or from the caller. A document that will
 * not open or draw becomes a std::runtime_error with its origin in front.
 */
#include "Svg.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// RsvgHandle is a GObject, so it is released by dropping the reference, not by delete.
struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

Handle openSvg(const std::string& document, const std::string& origin) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
    if (handle == nullptr) {
        // The text is copied out first, because error->message goes away with the GError.
        std::string message = origin + ": " + (error != nullptr ? error->message : "unreadable SVG");
        if (error != nullptr) {
            g_error_free(error);
        }
        throw std::runtime_error(message);
    }
    // Physical units turn into pixels through this value (1in gives 96), so it has to be set
    // before the size is asked for or anything is drawn.
    rsvg_handle_set_dpi(handle, 96.0);
    return Handle(handle);
}

// Cairo hands back premultiplied BGRA words; the atlas keeps straight RGBA bytes.
Image drawSvg(RsvgHandle* handle, int width, int height, const std::string& origin) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    if (!drawn) {
        std::string message = origin + ": " + (error != nullptr ? error->message : "cannot render");
        if (error != nullptr) {
            g_error_free(error);
        }
        cairo_surface_destroy(surface);
        throw std::runtime_error(message);
    }
    // Cairo may still hold pending drawing; the flush must come before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    Image image(width, height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        // The stride counts bytes and may exceed width * 4, so the row is found by byte offset
        // before the cast to words.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = row[x];
            const unsigned a = argb >> 24;
            std::uint8_t* p = image.at(x, y);
            p[3] = static_cast<std::uint8_t>(a);
            // Dividing by a zero alpha is impossible; the colour keeps the 0 that Image starts
            // with.
            if (a == 0) {
                continue;
            }
            const unsigned channel[3] = {(argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF};
            for (int c = 0; c < 3; ++c) {
                // Undoes the premultiplication, rounding to nearest: with a = 128, a stored 64
                // gives (16320 + 64) / 128 = 128.
                p[c] = static_cast<std::uint8_t>(std::min(255u, (channel[c] * 255 + a / 2) / a));
            }
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

}  // namespace

Image renderSvg(const std::string& document, double scale, const std::string& origin) {
    Handle handle = openSvg(document, origin);
    gdouble width = 0;
    gdouble height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) || width <= 0 ||
        height <= 0) {
        throw std::runtime_error(origin + ": the drawing needs a width and a height");
    }
    return drawSvg(handle.get(), static_cast<int>(std::lround(width * scale)),
                   static_cast<int>(std::lround(height * scale)), origin);
}

Image renderSvgToSize(const std::string& document, int width, int height, const std::string& origin) {
    Handle handle = openSvg(document, origin);
    return drawSvg(handle.get(), width, height, origin);
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace bake
