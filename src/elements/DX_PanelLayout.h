#pragma once

#include <cstdint>

/// The layout that every view of the main screen's working area shares, in the view's own
/// points: the main screen centres each view on the 480 by 240 area below its menubar.
namespace panel_layout {

inline constexpr float kWidth = 480;
inline constexpr float kHeight = 240;
/// Between the view's edge and its background panel, and between the panel and its content.
inline constexpr float kMargin = 4;
inline constexpr float kInset = 6;

/// The title stands across the full width at the top, centred.
inline constexpr float kTitleY = 2;
inline constexpr float kTitleHeight = 32;
inline constexpr float kTitleSize = 28;
/// Where the content below the title begins.
inline constexpr float kBodyY = 36;

/// The translucent panel behind the whole view, and the darker bands and columns on it.
inline constexpr std::uint32_t kPanelColor = 0x000000;
inline constexpr float kPanelAlpha = 0.5f;
inline constexpr float kBandAlpha = 0.7f;

inline constexpr std::uint32_t kPaleYellow = 0xFFFF66;
inline constexpr std::uint32_t kWhite = 0xFFFFFF;
inline constexpr std::uint32_t kRed = 0xFF0000;

/// The bitmap font of lists and small print.
inline constexpr const char* kListFont = "VerdanaBitmap";

/// Every view pops in and out in this time, in seconds.
inline constexpr double kPopSeconds = 0.25;

/// A "Small" button's face.
inline constexpr float kSmallButtonWidth = 69;
inline constexpr float kSmallButtonHeight = 19;

}  // namespace panel_layout
