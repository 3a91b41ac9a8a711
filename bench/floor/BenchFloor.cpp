// The bare loop: a 960 by 540 window that draws three full-stage blended layers and 400
// glyph-sized quads each frame, waits until the GPU has finished, and presents. It prints
// one "name value" line a figure:
//   first_frame_s     process start to the first frame presented, in seconds
//   frame_ms          mean time of an unpaced frame, in milliseconds
//   idle_cpu_percent  CPU time over wall time while paced at 60 frames a second
//   peak_rss_mb       the largest resident set of the run, in MiB
//   draw_calls        geometry calls a frame
// With --driver NAME it draws on that one of SDL's render drivers ("software" for the weakest
// devices) instead of the accelerated one that SDL picks.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/ProcessFigures.h"

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
constexpr int kLayers = 3;
constexpr int kGlyphs = 400;
// A glyph of 12-point text at scale 2, as the client's bitmap fonts draw it.
constexpr int kGlyphWidth = 16;
constexpr int kGlyphHeight = 24;
constexpr int kGlyphSheet = 256;
constexpr int kWarmUpFrames = 30;

struct Options {
    int frames = 600;
    double idleSeconds = 5;
    std::string driver;  ///< Empty: the accelerated driver that SDL picks.
};

Options readOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--frames") == 0) {
            options.frames = std::max(1, std::atoi(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--idle-seconds") == 0) {
            options.idleSeconds = std::max(0.5, std::atof(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--driver") == 0) {
            options.driver = argv[i + 1];
        }
    }
    return options;
}

// A full-stage picture with straight alpha that varies across it, so blending does real work.
SDL_Texture* makeLayer(SDL_Renderer* renderer, int index) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const auto alpha = static_cast<std::uint32_t>(96 + (x + y * (index + 1)) % 160);
            const auto red = static_cast<std::uint32_t>((x * 255) / kWidth);
            const auto green = static_cast<std::uint32_t>((y * 255) / kHeight);
            const auto blue = static_cast<std::uint32_t>(80 * index);
            pixels[static_cast<std::size_t>(y) * kWidth + x] = alpha << 24 | red << 16 | green << 8 | blue;
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWidth, kHeight, 32, kWidth * 4,
                                                              SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

// A sheet of white glyph-like cells with soft edges, as a bitmap font's page is.
SDL_Texture* makeGlyphSheet(SDL_Renderer* renderer) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kGlyphSheet) * kGlyphSheet);
    for (int y = 0; y < kGlyphSheet; ++y) {
        for (int x = 0; x < kGlyphSheet; ++x) {
            const int cx = x % kGlyphWidth;
            const int cy = y % kGlyphHeight;
            const bool ink = (cx > 2 && cx < kGlyphWidth - 3 && (cy % 6 < 3 || cx % 5 < 2)) && cy > 2;
            pixels[static_cast<std::size_t>(y) * kGlyphSheet + x] = ink ? 0xFFFFFFFF : 0x00FFFFFF;
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kGlyphSheet, kGlyphSheet, 32,
                                                              kGlyphSheet * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    return texture;
}

struct Scene {
    SDL_Texture* layers[kLayers] = {};
    SDL_Texture* glyphs = nullptr;
    std::vector<SDL_Vertex> layerVertices;
    std::vector<SDL_Vertex> glyphVertices;
    std::vector<int> glyphIndices;
};

SDL_Vertex vertex(float x, float y, float u, float v, SDL_Color color) {
    return SDL_Vertex{{x, y}, color, {u, v}};
}

Scene makeScene(SDL_Renderer* renderer) {
    Scene scene;
    for (int i = 0; i < kLayers; ++i) {
        scene.layers[i] = makeLayer(renderer, i);
        SDL_SetTextureBlendMode(scene.layers[i], SDL_BLENDMODE_BLEND);
    }
    scene.glyphs = makeGlyphSheet(renderer);
    SDL_SetTextureBlendMode(scene.glyphs, SDL_BLENDMODE_BLEND);
    const SDL_Color white{255, 255, 255, 255};
    scene.layerVertices = {vertex(0, 0, 0, 0, white), vertex(kWidth, 0, 1, 0, white),
                           vertex(kWidth, kHeight, 1, 1, white), vertex(0, kHeight, 0, 1, white)};
    const int perRow = kWidth / kGlyphWidth - 4;
    const int cellsPerRow = kGlyphSheet / kGlyphWidth;
    const int cellRows = kGlyphSheet / kGlyphHeight;
    for (int i = 0; i < kGlyphs; ++i) {
        const float x = static_cast<float>(32 + (i % perRow) * kGlyphWidth);
        const float y = static_cast<float>(40 + (i / perRow) * (kGlyphHeight + 8));
        const int cell = (i * 7) % (cellsPerRow * cellRows);
        const float u0 = static_cast<float>((cell % cellsPerRow) * kGlyphWidth) / kGlyphSheet;
        const float v0 = static_cast<float>((cell / cellsPerRow) * kGlyphHeight) / kGlyphSheet;
        const float u1 = u0 + static_cast<float>(kGlyphWidth) / kGlyphSheet;
        const float v1 = v0 + static_cast<float>(kGlyphHeight) / kGlyphSheet;
        const SDL_Color tint{static_cast<Uint8>(128 + i % 128), 230, static_cast<Uint8>(255 - i % 100), 255};
        const int base = static_cast<int>(scene.glyphVertices.size());
        scene.glyphVertices.push_back(vertex(x, y, u0, v0, tint));
        scene.glyphVertices.push_back(vertex(x + kGlyphWidth, y, u1, v0, tint));
        scene.glyphVertices.push_back(vertex(x + kGlyphWidth, y + kGlyphHeight, u1, v1, tint));
        scene.glyphVertices.push_back(vertex(x, y + kGlyphHeight, u0, v1, tint));
        for (int corner : {0, 1, 2, 0, 2, 3}) {
            scene.glyphIndices.push_back(base + corner);
        }
    }
    return scene;
}

constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// The renderer on the named driver, or on the accelerated one that SDL picks.
SDL_Renderer* makeRenderer(SDL_Window* window, const std::string& driver) {
    if (driver.empty()) {
        return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && driver == info.name) {
            return SDL_CreateRenderer(window, i, 0);
        }
    }
    SDL_SetError("no render driver is called %s", driver.c_str());
    return nullptr;
}
constexpr int kDrawCalls = kLayers + 1;

// One frame, finished on the GPU: reading a pixel back waits for every command before it.
void drawFrame(SDL_Renderer* renderer, const Scene& scene) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (SDL_Texture* layer : scene.layers) {
        SDL_RenderGeometry(renderer, layer, scene.layerVertices.data(), 4, kQuadIndices, 6);
    }
    SDL_RenderGeometry(renderer, scene.glyphs, scene.glyphVertices.data(),
                       static_cast<int>(scene.glyphVertices.size()), scene.glyphIndices.data(),
                       static_cast<int>(scene.glyphIndices.size()));
    std::uint32_t pixel = 0;
    const SDL_Rect one{kWidth / 2, kHeight / 2, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    SDL_RenderPresent(renderer);
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = readOptions(argc, argv);
    // As the client does: naming a driver turns SDL's batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "varno-bench-floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("varno-bench-floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          kWidth, kHeight, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer = window ? makeRenderer(window, options.driver) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "varno-bench-floor: %s\n", SDL_GetError());
        return 1;
    }
    const Scene scene = makeScene(renderer);
    drawFrame(renderer, scene);
    const double firstFrame = bench::secondsSinceProcessStart();

    for (int i = 0; i < kWarmUpFrames; ++i) {
        drawFrame(renderer, scene);
    }
    using Clock = std::chrono::steady_clock;
    const Clock::time_point started = Clock::now();
    for (int i = 0; i < options.frames; ++i) {
        drawFrame(renderer, scene);
    }
    const double frameMs =
        std::chrono::duration<double, std::milli>(Clock::now() - started).count() / options.frames;

    // Paced as the client paces itself where there is no vsync: sleep to each frame's deadline.
    const auto period = std::chrono::microseconds(1000000 / 60);
    const double cpuBefore = bench::cpuSeconds();
    const Clock::time_point idleStart = Clock::now();
    Clock::time_point deadline = idleStart;
    while (std::chrono::duration<double>(Clock::now() - idleStart).count() < options.idleSeconds) {
        drawFrame(renderer, scene);
        deadline += period;
        std::this_thread::sleep_until(deadline);
    }
    const double idleWall = std::chrono::duration<double>(Clock::now() - idleStart).count();
    const double idleCpu = (bench::cpuSeconds() - cpuBefore) / idleWall * 100;

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("renderer %s\n", info.name);
    std::printf("first_frame_s %.3f\n", firstFrame);
    std::printf("frame_ms %.3f\n", frameMs);
    std::printf("idle_cpu_percent %.1f\n", idleCpu);
    std::printf("peak_rss_mb %.1f\n", bench::peakResidentMiB());
    std::printf("draw_calls %d\n", kDrawCalls);

    for (SDL_Texture* layer : scene.layers) {
        SDL_DestroyTexture(layer);
    }
    SDL_DestroyTexture(scene.glyphs);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
