#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/base/Geometry.h"

namespace platform {

/// A texture as the painter knows it: 0 is "none" (a plain coloured triangle).
using TextureId = std::uint32_t;

/// One corner of a textured triangle, in device pixels. `color` is straight-alpha
/// 0xAARRGGBB and multiplies the texel (white leaves the texture as it is).
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::uint32_t color = 0xFFFFFFFF;
};

enum class BlendMode : std::uint8_t {
    Normal,  ///< Straight alpha over what lies below.
    Add,     ///< Additive, for particles and glows.
};

/// A run of triangles that share a texture, a clip and a blend mode.
struct DrawCall {
    TextureId texture = 0;
    BlendMode blend = BlendMode::Normal;
    bool clipped = false;
    Rect clip;  ///< In device pixels; only when `clipped`.
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;  ///< A multiple of 3.
};

/// What one frame draws: the flattened display list. It is rebuilt into the same vectors
/// every frame, so a steady scene allocates nothing.
struct FrameList {
    std::uint32_t clearColor = 0xFF000000;
    std::vector<Vertex> vertices;
    std::vector<DrawCall> calls;

    void clear() {
        vertices.clear();
        calls.clear();
    }
    friend bool operator==(const FrameList&, const FrameList&);
};

/// Pixels in memory: straight-alpha RGBA, 4 bytes a pixel, rows top to bottom.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

/// Makes a texture's pixels anew, as often as asked: by decoding bytes that stay in memory,
/// so that nobody need keep a decoded copy. Empty when they cannot be made. It may be called
/// on another thread than the one that made it.
using PixelSource = std::function<std::optional<Bitmap>()>;

/// Takes one row of pixels: a texture's width times 4 bytes of straight-alpha RGBA.
using RowSink = std::function<void(std::span<const std::uint8_t> row)>;
/// The same pixels as a PixelSource makes, handed over a row at a time, top to bottom, as they
/// are decoded, so that the whole picture need never be in memory beside the texture; false
/// when they cannot all be made. As often as asked, on the thread that made it.
using PixelRows = std::function<bool(const RowSink& row)>;

/// The narrow surface that the display list draws through. The window implements it on
/// the GPU; tests record what a frame would draw.
class Painter {
public:
    virtual ~Painter() = default;

    /// Uploads pixels and answers the new texture's id (never 0). The painter keeps what it
    /// needs to bring the texture back after the GPU context is lost.
    virtual TextureId createTexture(const Bitmap& pixels, bool smooth) = 0;
    /// A texture of `width` by `height` pixels that `source` makes. A painter may wait with
    /// the pixels until the texture is first drawn, and make them again after a lost context
    /// instead of keeping them; this one makes them at once, transparent when the source fails.
    /// `rows`, when given, makes the same pixels a row at a time, for a painter that can take
    /// them so.
    virtual TextureId createDeferredTexture(int width, int height, PixelSource source, bool smooth,
                                            PixelRows rows);
    /// Replaces the pixels of a texture made from pixels with ones of the same size; false
    /// when this painter cannot, and a new texture must be made instead.
    virtual bool updateTexture(TextureId /*texture*/, const Bitmap& /*pixels*/) { return false; }
    virtual void destroyTexture(TextureId texture) = 0;
    /// Makes the pixels of one deferred texture that is not drawn yet, or carries on with
    /// that; for the frames in which nothing else is drawn. False when none is waiting.
    virtual bool prepareDeferred() { return false; }

    /// Draws a whole frame and presents it.
    virtual void draw(const FrameList& frame) = 0;

    /// The size of the drawing surface in device pixels.
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    /// The last presented frame as pixels, or an empty bitmap when it cannot be read back.
    virtual Bitmap captureBackBuffer() = 0;
    /// `frame` as pixels, drawn into the back buffer without presenting it, so that taking a
    /// picture never waits for the display's next refresh. A painter that cannot draw off the
    /// screen answers with what it presented last.
    virtual Bitmap captureFrame(const FrameList& /*frame*/) { return captureBackBuffer(); }
};

}  // namespace platform
