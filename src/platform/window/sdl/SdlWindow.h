#pragma once

#include <SDL.h>

#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/window/Window.h"

namespace platform::sdl {

/// The window on SDL's video and renderer. Events are handled in SdlWindow.cpp, the GPU
/// side (textures, drawing, read-back) in SdlRendering.cpp.
class SdlWindow final : public Window {
public:
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Painter
    TextureId createTexture(const Bitmap& pixels, bool smooth) override;
    TextureId createDeferredTexture(int width, int height, PixelSource source, bool smooth,
                                    PixelRows rows) override;
    bool updateTexture(TextureId texture, const Bitmap& pixels) override;
    void destroyTexture(TextureId texture) override;
    bool prepareDeferred() override;
    void draw(const FrameList& frame) override;
    int outputWidth() const override;
    int outputHeight() const override;
    Bitmap captureBackBuffer() override;
    Bitmap captureFrame(const FrameList& frame) override;

    // Window
    bool tryProfile(std::string_view profile) override;
    std::string_view profile() const override { return profile_; }
    std::string videoDriver() const override;
    Size fullScreenSize() const override { return fullScreenSize_; }
    Size windowSize() const override;
    float pixelScale() const override;
    void setWindowSize(Size points) override;
    void setFullScreen(bool on) override;
    bool isFullScreen() const override;
    Rect viewport() const override { return viewport_; }
    void setInputListener(InputListener* listener) override { listener_ = listener; }
    void setCursorVisible(bool visible) override;
    std::string clipboardText() const override;
    void setClipboardText(const std::string& utf8) override;
    void pumpEvents() override;
    void waitForEvent(int timeoutMs) override;
    void wake() override;
    bool isResting() const override;
    int contextRestores() const override { return contextRestores_; }
    std::size_t residentTextureBytes() const override;
    void simulateContextLoss() override;

private:
    /// A texture's pixels are kept to bring it back after a lost context, unless it has a
    /// source that makes them again; such a texture is made on the GPU when first drawn.
    struct KeptTexture {
        Bitmap pixels;
        PixelSource source;
        bool smooth = false;
        SDL_Texture* gpu = nullptr;
        PixelRows rows;  ///< The source's pixels a row at a time, when it can hand them so.
        int width = 0;   ///< A deferred texture's, in pixels.
        int height = 0;
    };
    /// Pixels that a worker makes for a deferred texture, to be uploaded when drawn or when
    /// a quiet frame finds them ready. Kept after the texture goes, until they are ready.
    struct Making {
        TextureId id = 0;
        std::future<std::optional<Bitmap>> pixels;
    };

    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleMouseButton(const SDL_MouseButtonEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    /// Delivers the release of every held finger that SDL no longer counts as down, before
    /// `arriving` (a finger coming down) or, when null, the mouse's button begins a touch.
    void releaseLiftedFingers(const SDL_TouchFingerEvent* arriving);
    void handleKey(const SDL_KeyboardEvent& event);
    Point deviceFromWindow(float x, float y) const;
    void refit();

    SDL_Texture* upload(const Bitmap& pixels, bool smooth);
    /// Makes a deferred texture on the GPU from its rows, a band at a time; false when they
    /// fail, and then the texture takes its pixels whole from now on.
    bool uploadRows(KeptTexture& texture);
    /// Lets the driver free the textures destroyed since the last frame drawn.
    void releaseDestroyed();
    /// Makes the deferred textures among these on the GPU, their pixels made side by side.
    void uploadDeferred(const std::vector<TextureId>& ids);
    void uploadDeferred(std::span<const TextureId> ids);
    /// The pixels that a worker makes for this texture, taken from `making_`; none when not.
    std::future<std::optional<Bitmap>> takeMaking(TextureId id);
    /// Drops what the GPU holds: kept textures come back at once, deferred ones when drawn.
    void reuploadAll();
    void recreateTextures();
    void dropRenderer();
    /// Writes the frame's vertices for SDL: a quad as its four corners and six indices, so that
    /// fewer vertices go to the GPU, and the software driver copies an upright quad given so
    /// as one rectangle instead of filling two triangles pixel by pixel.
    void indexVertices(const FrameList& frame);
    void render(const FrameList& frame);
    /// Renders `frame` and reads the back buffer, without presenting.
    Bitmap readBack(const FrameList& frame);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string profile_;
    Size fullScreenSize_;
    Rect viewport_;
    InputListener* listener_ = nullptr;
    std::uint32_t wakeEvent_ = 0;
    bool mouseDown_ = false;
    struct HeldFinger {
        SDL_TouchID device = 0;
        int id = 0;  ///< Our touch id.
        Point at;    ///< Where it was last, in device pixels.
    };
    std::map<SDL_FingerID, HeldFinger> fingers_;  ///< The fingers down, by SDL's finger id.

    std::unordered_map<TextureId, KeptTexture> textures_;
    TextureId nextTexture_ = 1;
    int contextRestores_ = 0;
    FrameList lastFrame_;  ///< Drawn again for a read-back, since SDL leaves the presented buffer undefined.
    /// A draw call's share of `scratch_` and `indices_`.
    struct IndexedCall {
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };
    std::vector<SDL_Vertex> scratch_;
    std::vector<int> indices_;
    std::vector<IndexedCall> indexedCalls_;  ///< One for each call of the frame drawn.

    std::vector<TextureId> deferredScratch_;
    std::vector<Making> making_;
    bool drawn_ = false;  ///< A frame was drawn.
    bool destroyedSinceDrawn_ = false;
    SDL_Texture* blank_ = nullptr;  ///< One transparent texel, for releaseDestroyed.
};

}  // namespace platform::sdl
