#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <future>
#include <stdexcept>

#include "platform/window/sdl/SdlWindow.h"

namespace platform::sdl {

namespace {

SDL_Color colorOf(std::uint32_t argb) {
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
}

/// Gives each fully transparent texel the average colour of its visible neighbours, so that
/// bilinear filtering at the edge of a shape blends towards the shape's own colour instead
/// of towards the black that transparent texels usually carry. Alpha stays as it is, and only
/// visible texels are read, so the pixels can be changed in place. Of `h` rows of `w` texels,
/// only rows `from` to `to` change; the rows around them are read as their neighbours.
void bleedRows(std::uint8_t* in, int w, int h, int from, int to) {
    // Rows without a visible texel: a row between two such rows has nothing to bleed from,
    // which spares the scan of the padding that atlas pages carry.
    std::vector<bool> rowShows(static_cast<std::size_t>(std::max(h, 0)), false);
    for (int y = std::max(from - 1, 0); y < std::min(to + 1, h); ++y) {
        const std::uint8_t* row = in + static_cast<std::size_t>(y) * w * 4;
        for (int x = 0; x < w && !rowShows[y]; ++x) {
            rowShows[y] = row[x * 4 + 3] != 0;
        }
    }
    for (int y = from; y < to; ++y) {
        if (!rowShows[y] && (y == 0 || !rowShows[y - 1]) && (y + 1 == h || !rowShows[y + 1])) {
            continue;
        }
        for (int x = 0; x < w; ++x) {
            std::size_t at = (static_cast<std::size_t>(y) * w + x) * 4;
            if (in[at + 3] != 0) {
                continue;
            }
            int sum[3] = {0, 0, 0};
            int count = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx;
                    int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) {
                        continue;
                    }
                    std::size_t n = (static_cast<std::size_t>(ny) * w + nx) * 4;
                    if (in[n + 3] != 0) {
                        sum[0] += in[n];
                        sum[1] += in[n + 1];
                        sum[2] += in[n + 2];
                        ++count;
                    }
                }
            }
            if (count > 0) {
                for (int c = 0; c < 3; ++c) {
                    in[at + c] = static_cast<std::uint8_t>(sum[c] / count);
                }
            }
        }
    }
}

void bleedColour(Bitmap& pixels) {
    bleedRows(pixels.rgba.data(), pixels.width, pixels.height, 0, pixels.height);
}

// Rows of a picture taken in bands of this many, with room for a row on either side.
constexpr int kBandRows = 64;

/// Gathers the rows of a picture into bands and hands each band on, bled with the rows above
/// and below it in view, just as the whole picture would have been: the picture is never
/// whole in memory, only one band of it.
class RowBands {
public:
    using Send = std::function<void(int firstRow, int rows, const std::uint8_t* pixels)>;
    RowBands(int width, int height, bool bleed, Send send)
        : width_(width),
          height_(height),
          bleed_(bleed),
          send_(std::move(send)),
          rowBytes_(static_cast<std::size_t>(width) * 4),
          buffer_(rowBytes_ * (kBandRows + 2)) {}

    void add(std::span<const std::uint8_t> row) {
        if (row.size() != rowBytes_ || received_ == height_) {
            wrong_ = true;
        }
        if (wrong_) {
            return;
        }
        if (held_ == kBandRows + 2) {
            // The last row held waits for the one below it; the row above it stays as its neighbour.
            send(top_ + held_ - 1);
            const int keepFrom = sent_ - 1 - top_;
            std::memmove(buffer_.data(), buffer_.data() + rowBytes_ * keepFrom,
                         rowBytes_ * static_cast<std::size_t>(held_ - keepFrom));
            held_ -= keepFrom;
            top_ += keepFrom;
        }
        std::memcpy(buffer_.data() + rowBytes_ * held_, row.data(), rowBytes_);
        ++held_;
        ++received_;
    }

    /// Hands on the rows left; false when the rows were not those of the picture.
    bool finish() {
        if (wrong_ || received_ != height_) {
            return false;
        }
        send(top_ + held_);
        return true;
    }

private:
    void send(int upTo) {
        if (upTo <= sent_) {
            return;
        }
        if (bleed_) {
            bleedRows(buffer_.data(), width_, held_, sent_ - top_, upTo - top_);
        }
        send_(sent_, upTo - sent_, buffer_.data() + rowBytes_ * (sent_ - top_));
        sent_ = upTo;
    }

    int width_;
    int height_;
    bool bleed_;
    Send send_;
    std::size_t rowBytes_;
    std::vector<std::uint8_t> buffer_;  ///< Rows from `top_`, `held_` of them.
    int top_ = 0;
    int held_ = 0;
    int sent_ = 0;  ///< Rows handed on.
    int received_ = 0;
    bool wrong_ = false;
};

// A deferred texture's pixels as they are uploaded; run on a worker.
std::optional<Bitmap> makePixels(const PixelSource& source, bool smooth) {
    std::optional<Bitmap> pixels = source();
    if (pixels && smooth) {
        bleedColour(*pixels);
    }
    return pixels;
}

// On a worker, or, `here`, on the thread that waits for the result.
std::future<std::optional<Bitmap>> startMaking(PixelSource source, bool smooth, bool here = false) {
    return std::async(here ? std::launch::deferred : std::launch::async,
                      [source = std::move(source), smooth] { return makePixels(source, smooth); });
}

/// A clip rectangle in whole device pixels; edges round to the nearest pixel line.
SDL_Rect pixelRect(const Rect& r) {
    int left = static_cast<int>(std::lround(r.x));
    int top = static_cast<int>(std::lround(r.y));
    int right = static_cast<int>(std::lround(r.right()));
    int bottom = static_cast<int>(std::lround(r.bottom()));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

// How many deferred textures a frame makes side by side: each holds a decoded page or two
// until it is uploaded, while the pages it replaces may still be on the GPU.
constexpr std::size_t kMadeTogether = 2;
// How many begin at once before the first frame, when the GPU holds next to nothing.
constexpr std::size_t kBegunBeforeFirstFrame = 4;

bool sameVertex(const Vertex& a, const Vertex& b) {
    return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.color == b.color;
}

// Corners top-left, top-right, bottom-left, bottom-right of one colour that make a
// parallelogram in place and in the texture: cut along either diagonal, it draws the same.
bool parallelogram(const Vertex& tl, const Vertex& tr, const Vertex& bl, const Vertex& br) {
    return tl.x + br.x == tr.x + bl.x && tl.y + br.y == tr.y + bl.y && tl.u + br.u == tr.u + bl.u &&
           tl.v + br.v == tr.v + bl.v && tl.color == tr.color && tl.color == bl.color && tl.color == br.color;
}

bool sameName(const char* a, std::string_view b) {
    return a != nullptr && std::string_view(a) == b;
}

}  // namespace

bool SdlWindow::tryProfile(std::string_view profile) {
    dropRenderer();
    const GpuProfile* wanted = nullptr;
    for (const GpuProfile& p : kGpuProfiles) {
        if (p.name == profile) {
            wanted = &p;
        }
    }
    if (wanted == nullptr) {
        return false;
    }
    int index = -1;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && sameName(info.name, wanted->renderDriver)) {
            index = i;
        }
    }
    if (index < 0) {
        return false;
    }
    // Naming a driver turns SDL's batching of draw calls off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_ = SDL_CreateRenderer(window_, index, SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) {
        return false;
    }
    SDL_RendererInfo info;
    bool drawable = SDL_GetRendererInfo(renderer_, &info) == 0 && sameName(info.name, wanted->renderDriver);
    if (wanted->renderDriver != "software") {
        drawable = drawable && SDL_GL_GetCurrentContext() != nullptr;
    }
    int w = 0;
    int h = 0;
    drawable = drawable && SDL_GetRendererOutputSize(renderer_, &w, &h) == 0 && w > 0 && h > 0;
    if (!drawable) {
        dropRenderer();
        return false;
    }
    profile_ = std::string(wanted->name);
    reuploadAll();
    refit();
    return true;
}

void SdlWindow::dropRenderer() {
    for (auto& [id, texture] : textures_) {
        if (texture.gpu != nullptr) {
            SDL_DestroyTexture(texture.gpu);
            texture.gpu = nullptr;
        }
    }
    if (blank_ != nullptr) {
        SDL_DestroyTexture(blank_);
        blank_ = nullptr;
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    profile_.clear();
}

SDL_Texture* SdlWindow::upload(const Bitmap& pixels, bool smooth) {
    if (renderer_ == nullptr || pixels.width <= 0 || pixels.height <= 0) {
        return nullptr;
    }
    SDL_Texture* gpu = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         pixels.width, pixels.height);
    if (gpu == nullptr) {
        return nullptr;
    }
    SDL_UpdateTexture(gpu, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureScaleMode(gpu, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    return gpu;
}

void SdlWindow::reuploadAll() {
    if (blank_ != nullptr) {
        SDL_DestroyTexture(blank_);
        blank_ = nullptr;
    }
    for (auto& [id, texture] : textures_) {
        if (texture.gpu != nullptr) {
            SDL_DestroyTexture(texture.gpu);
        }
        texture.gpu = texture.source ? nullptr : upload(texture.pixels, texture.smooth);
    }
}

void SdlWindow::recreateTextures() {
    if (renderer_ == nullptr) {
        return;
    }
    reuploadAll();
    ++contextRestores_;
}

void SdlWindow::uploadDeferred(const std::vector<TextureId>& ids) {
    for (std::size_t first = 0; first < ids.size(); first += kMadeTogether) {
        uploadDeferred(std::span(ids).subspan(first, std::min(kMadeTogether, ids.size() - first)));
    }
}

void SdlWindow::uploadDeferred(std::span<const TextureId> ids) {
    releaseDestroyed();
    std::vector<TextureId> whole;
    for (TextureId id : ids) {
        // Rows go straight to the GPU, one texture after the other, unless a worker has begun
        // on the whole picture already.
        const bool begun =
            std::any_of(making_.begin(), making_.end(), [id](const Making& m) { return m.id == id; });
        if (begun || !uploadRows(textures_.at(id))) {
            whole.push_back(id);
        }
    }
    std::vector<std::future<std::optional<Bitmap>>> made;
    made.reserve(whole.size());
    bool madeHere = false;
    for (TextureId id : whole) {
        std::future<std::optional<Bitmap>> pixels = takeMaking(id);
        if (!pixels.valid()) {
            // One is made here while the workers make the others.
            const KeptTexture& texture = textures_.at(id);
            pixels = startMaking(texture.source, texture.smooth, !madeHere);
            madeHere = true;
        }
        made.push_back(std::move(pixels));
    }
    for (std::size_t i = 0; i < whole.size(); ++i) {
        std::optional<Bitmap> pixels = made[i].get();
        KeptTexture& texture = textures_.at(whole[i]);
        texture.gpu = pixels ? upload(*pixels, texture.smooth) : nullptr;
        // A source that fails once fails again, and a texture the GPU refused is refused
        // again this frame: rather than decoding either anew each frame, the texture keeps
        // what there is, as a texture made from pixels does.
        if (texture.gpu == nullptr) {
            texture.pixels = pixels ? std::move(*pixels) : Bitmap{};
            texture.source = nullptr;
            texture.rows = nullptr;
        }
    }
}

bool SdlWindow::uploadRows(KeptTexture& texture) {
    if (!texture.rows || renderer_ == nullptr || texture.width <= 0 || texture.height <= 0) {
        return false;
    }
    SDL_Texture* gpu = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         texture.width, texture.height);
    if (gpu == nullptr) {
        return false;
    }
    SDL_SetTextureScaleMode(gpu, texture.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    const int width = texture.width;
    RowBands bands(width, texture.height, texture.smooth,
                   [gpu, width](int firstRow, int rows, const std::uint8_t* pixels) {
                       const SDL_Rect band{0, firstRow, width, rows};
                       SDL_UpdateTexture(gpu, &band, pixels, width * 4);
                   });
    const bool made =
        texture.rows([&bands](std::span<const std::uint8_t> row) { bands.add(row); }) && bands.finish();
    if (!made) {
        SDL_DestroyTexture(gpu);
        texture.rows = nullptr;
        return false;
    }
    texture.gpu = gpu;
    return true;
}

std::future<std::optional<Bitmap>> SdlWindow::takeMaking(TextureId id) {
    auto found = std::find_if(making_.begin(), making_.end(), [id](const Making& m) { return m.id == id; });
    if (found == making_.end()) {
        return {};
    }
    std::future<std::optional<Bitmap>> pixels = std::move(found->pixels);
    making_.erase(found);
    return pixels;
}

bool SdlWindow::prepareDeferred() {
    if (renderer_ == nullptr) {
        return false;
    }
    for (const Making& m : making_) {
        if (m.pixels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            continue;
        }
        // Destroyed meanwhile, or drawn and so uploaded already: the pixels go unused.
        const TextureId id = m.id;
        auto found = textures_.find(id);
        if (found != textures_.end() && found->second.gpu == nullptr && found->second.source) {
            uploadDeferred(std::span(&id, 1));
        } else {
            takeMaking(id);
        }
        return true;
    }
    if (!making_.empty()) {
        return true;
    }
    // The oldest first: a theme makes its pages in the order it needs them.
    TextureId next = 0;
    for (const auto& [id, texture] : textures_) {
        if (texture.gpu == nullptr && texture.source && (next == 0 || id < next)) {
            next = id;
        }
    }
    if (next == 0) {
        return false;
    }
    KeptTexture& texture = textures_.at(next);
    releaseDestroyed();
    // Made from its rows here, a band at a time, rather than whole on a worker: a whole
    // picture waiting for its upload would be held twice for a moment.
    if (!uploadRows(texture)) {
        making_.push_back({next, startMaking(texture.source, texture.smooth)});
    }
    return true;
}

TextureId SdlWindow::createTexture(const Bitmap& pixels, bool smooth) {
    std::size_t expected = static_cast<std::size_t>(std::max(pixels.width, 0)) *
                           static_cast<std::size_t>(std::max(pixels.height, 0)) * 4;
    if (pixels.rgba.size() != expected) {
        throw std::invalid_argument("A bitmap's pixels do not match its size.");
    }
    KeptTexture kept{pixels, {}, smooth, nullptr, {}, pixels.width, pixels.height};
    if (smooth) {
        bleedColour(kept.pixels);
    }
    kept.gpu = upload(kept.pixels, smooth);
    TextureId id = nextTexture_++;
    textures_.emplace(id, std::move(kept));
    return id;
}

TextureId SdlWindow::createDeferredTexture(int width, int height, PixelSource source, bool smooth,
                                           PixelRows rows) {
    if (!source) {
        return Painter::createDeferredTexture(width, height, std::move(source), smooth, std::move(rows));
    }
    TextureId id = nextTexture_++;
    // Until the first frame the start-up has the cores to spare, and that frame draws most of
    // what it made: the first few begin at once.
    if (!drawn_ && making_.size() < kBegunBeforeFirstFrame) {
        making_.push_back({id, startMaking(source, smooth)});
    }
    textures_.emplace(id,
                      KeptTexture{{}, std::move(source), smooth, nullptr, std::move(rows), width, height});
    return id;
}

bool SdlWindow::updateTexture(TextureId texture, const Bitmap& pixels) {
    auto found = textures_.find(texture);
    if (found == textures_.end() || found->second.source || found->second.pixels.width != pixels.width ||
        found->second.pixels.height != pixels.height ||
        pixels.rgba.size() != found->second.pixels.rgba.size()) {
        return false;
    }
    KeptTexture& kept = found->second;
    kept.pixels.rgba = pixels.rgba;
    if (kept.smooth) {
        bleedColour(kept.pixels);
    }
    if (kept.gpu != nullptr) {
        SDL_UpdateTexture(kept.gpu, nullptr, kept.pixels.rgba.data(), kept.pixels.width * 4);
    }
    return true;
}

void SdlWindow::destroyTexture(TextureId texture) {
    auto found = textures_.find(texture);
    if (found == textures_.end()) {
        return;
    }
    if (found->second.gpu != nullptr) {
        SDL_DestroyTexture(found->second.gpu);
        destroyedSinceDrawn_ = true;
    }
    textures_.erase(found);
}

// A driver may hold the textures that the last frame drew until another frame has drawn with
// others, although they were destroyed since: a theme's new pages would then be made while the
// old theme's were still held. One texel drawn with a texture of its own, and a wait for it,
// let them go first; the frame's clear covers the texel.
void SdlWindow::releaseDestroyed() {
    if (!destroyedSinceDrawn_ || renderer_ == nullptr) {
        return;
    }
    destroyedSinceDrawn_ = false;
    if (blank_ == nullptr) {
        blank_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
        const std::uint32_t transparent = 0;
        SDL_UpdateTexture(blank_, nullptr, &transparent, 4);
    }
    const SDL_Rect texel{0, 0, 1, 1};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, blank_, nullptr, &texel);
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer_, &texel, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
}

std::size_t SdlWindow::residentTextureBytes() const {
    std::size_t bytes = 0;
    for (const auto& [id, texture] : textures_) {
        int w = 0;
        int h = 0;
        if (texture.gpu != nullptr && SDL_QueryTexture(texture.gpu, nullptr, nullptr, &w, &h) == 0) {
            bytes += static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        }
    }
    return bytes;
}

int SdlWindow::outputWidth() const {
    int w = 0;
    int h = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
    return w;
}

int SdlWindow::outputHeight() const {
    int w = 0;
    int h = 0;
    if (renderer_ == nullptr || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
        SDL_GetWindowSizeInPixels(window_, &w, &h);
    }
    return h;
}

void SdlWindow::indexVertices(const FrameList& frame) {
    scratch_.clear();
    indices_.clear();
    indexedCalls_.clear();
    auto corner = [this](const Vertex& v) {
        scratch_.push_back({{v.x, v.y}, colorOf(v.color), {v.u, v.v}});
    };
    for (const DrawCall& call : frame.calls) {
        IndexedCall indexed{scratch_.size(), 0, indices_.size(), 0};
        const bool inside = call.firstVertex <= frame.vertices.size() &&
                            call.vertexCount <= frame.vertices.size() - call.firstVertex;
        const Vertex* v = inside ? frame.vertices.data() + call.firstVertex : nullptr;
        const std::size_t count = inside ? call.vertexCount - call.vertexCount % 3 : 0;
        for (std::size_t i = 0; i < count;) {
            const int base = static_cast<int>(scratch_.size() - indexed.firstVertex);
            if (i + 6 <= count && sameVertex(v[i + 3], v[i + 1]) && sameVertex(v[i + 5], v[i + 2])) {
                for (std::size_t k : {0, 1, 2, 4}) {
                    corner(v[i + k]);
                }
                // Top-left, top-right, bottom-right, then top-left, bottom-right, bottom-left is
                // the order in which the software driver takes the two for one rectangle; only a
                // parallelogram may change its diagonal without changing what it draws. That
                // driver fills a plain rectangle without the blend mode asked for, so an added
                // plain quad stays two triangles.
                static constexpr int kAcross[6] = {0, 1, 3, 0, 3, 2};
                static constexpr int kAsGiven[6] = {0, 1, 2, 1, 3, 2};
                const bool across = (call.texture != 0 || call.blend == BlendMode::Normal) &&
                                    parallelogram(v[i], v[i + 1], v[i + 2], v[i + 4]);
                for (int k : across ? kAcross : kAsGiven) {
                    indices_.push_back(base + k);
                }
                i += 6;
            } else {
                for (int k : {0, 1, 2}) {
                    corner(v[i + static_cast<std::size_t>(k)]);
                    indices_.push_back(base + k);
                }
                i += 3;
            }
        }
        indexed.vertexCount = scratch_.size() - indexed.firstVertex;
        indexed.indexCount = indices_.size() - indexed.firstIndex;
        indexedCalls_.push_back(indexed);
    }
}

void SdlWindow::render(const FrameList& frame) {
    deferredScratch_.clear();
    for (const DrawCall& call : frame.calls) {
        auto found = textures_.find(call.texture);
        if (found != textures_.end() && found->second.gpu == nullptr && found->second.source &&
            std::find(deferredScratch_.begin(), deferredScratch_.end(), call.texture) ==
                deferredScratch_.end()) {
            deferredScratch_.push_back(call.texture);
        }
    }
    if (!deferredScratch_.empty()) {
        uploadDeferred(deferredScratch_);
    }

    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_Color clear = colorOf(frame.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);

    indexVertices(frame);
    for (std::size_t c = 0; c < frame.calls.size(); ++c) {
        const DrawCall& call = frame.calls[c];
        const IndexedCall& indexed = indexedCalls_[c];
        if (indexed.indexCount == 0) {
            continue;
        }
        SDL_Texture* texture = nullptr;
        if (call.texture != 0) {
            auto found = textures_.find(call.texture);
            if (found == textures_.end() || found->second.gpu == nullptr) {
                continue;
            }
            texture = found->second.gpu;
        }
        if (call.clipped) {
            SDL_Rect clip = pixelRect(call.clip);
            if (clip.w == 0 || clip.h == 0) {
                continue;
            }
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        // Textures hold straight alpha, so SDL's standard modes blend them correctly; they
        // are also the only ones the software driver has.
        SDL_BlendMode blend = call.blend == BlendMode::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (texture != nullptr) {
            SDL_SetTextureBlendMode(texture, blend);
        } else {
            SDL_SetRenderDrawBlendMode(renderer_, blend);
        }
        SDL_RenderGeometry(renderer_, texture, scratch_.data() + indexed.firstVertex,
                           static_cast<int>(indexed.vertexCount), indices_.data() + indexed.firstIndex,
                           static_cast<int>(indexed.indexCount));
    }
}

void SdlWindow::draw(const FrameList& frame) {
    if (renderer_ == nullptr) {
        return;
    }
    render(frame);
    SDL_RenderPresent(renderer_);
    drawn_ = true;
    destroyedSinceDrawn_ = false;
    lastFrame_.clearColor = frame.clearColor;
    lastFrame_.vertices = frame.vertices;
    lastFrame_.calls = frame.calls;
}

Bitmap SdlWindow::captureBackBuffer() {
    return readBack(lastFrame_);
}

Bitmap SdlWindow::captureFrame(const FrameList& frame) {
    return readBack(frame);
}

Bitmap SdlWindow::readBack(const FrameList& frame) {
    Bitmap shot;
    if (renderer_ == nullptr) {
        return shot;
    }
    render(frame);
    shot.width = outputWidth();
    shot.height = outputHeight();
    shot.rgba.resize(static_cast<std::size_t>(shot.width) * shot.height * 4);
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot.rgba.data(), shot.width * 4) !=
        0) {
        return {};
    }
    // What was presented is opaque, whatever the driver leaves in the alpha channel.
    for (std::size_t i = 3; i < shot.rgba.size(); i += 4) {
        shot.rgba[i] = 0xFF;
    }
    return shot;
}

}  // namespace platform::sdl
