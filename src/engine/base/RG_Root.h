#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/RG_BuildSettings.h"
#include "platform/base/Geometry.h"

class DX_MVC;
class DX_Webservice;
class DX_Request;
class DX_ThemeManager;
class DX_ShakeScreen;
class DX_WaitingMask;
class RG_ScreenManager;
class RG_Updater;
class RG_LayeredSprite;
class RG_Confirmation;
class RG_Logger;
class RG_ParticleManager;
class RG_Notification;
class RG_Tooltip;
class RG_SoundManager;
struct RG_Platform;

namespace platform {
class AssetManager;
class LocalStore;
class Sprite;
class Stage;
class Animation;
class Texture;
class InputListener;
}  // namespace platform

/// The files that start-up reads: the start-up atlas, the bitmap font "VerdanaBitmap" (its
/// glyph sheet is a region of the atlas) and the faces of the system font "Verdana".
struct RG_StartupFiles {
    std::span<const std::uint8_t> atlasPicture;
    std::string_view atlasXml;
    std::string_view bitmapFontXml;
    std::string_view bitmapFontRegion;  ///< The atlas region that holds the glyph sheet.
    std::span<const std::uint8_t> verdanaRegular, verdanaBold, verdanaItalic;
};

/// The engine root and the service registry of the whole client. Every service lives from
/// start-up until the root is destroyed, which empties the registry again, so that one
/// process can run several clients in turn (the tests do).
///
/// Start-up, in order: probe the GPU profiles through the window (100 ms apart), start the
/// scene with the splash over the viewport, register the fonts, create the services, load
/// the start-up atlas, create the banner, the dialogs and the mask, signal COMPLETE (the
/// application root builds itself inside that call), attach the layers and start the loop.
class RG_Root {
public:
    /// Makes the application root when the scene has its context. Its constructor only
    /// subscribes to COMPLETE on `RG_Root::stage`.
    using ApplicationRootFactory = std::function<std::unique_ptr<platform::Sprite>()>;

    /// The completion signal, dispatched once on `stage` when every start-up service exists.
    static constexpr const char* COMPLETE = "complete";
    /// Dispatched on `stage` when the player asks to close the window; with no listener the
    /// application exits.
    static constexpr const char* CLOSING = "closing";

    /// Starts the start-up; `platform` and everything it points to must outlive the root.
    /// `device` is the full-screen size in pixels, `splash` the encoded splash picture.
    RG_Root(const RG_Platform& platform, ApplicationRootFactory applicationRoot, const RG_StartupFiles& files,
            platform::Rect device, std::span<const std::uint8_t> splash);
    /// Destroys every service and sets every static back to its first value.
    ~RG_Root();
    RG_Root(const RG_Root&) = delete;
    RG_Root& operator=(const RG_Root&) = delete;

    /// One display frame, as the platform's loop calls it with the program clock: advances
    /// the tween ticker and the display list by the time since the previous display frame,
    /// runs the frame step while started, and draws when the picture changed. On a desktop
    /// build nothing is drawn while the window is inactive; everything else goes on.
    void displayFrame(std::int64_t nowMs);

    /// The frame loop.
    void start();
    void stop();
    bool started() const { return started_; }
    double timescale() const { return timeScale_; }
    /// A negative scale stores 0.
    void setTimescale(double scale);
    /// The last frame's elapsed milliseconds times the time scale, fraction cut off.
    std::uint32_t elapsedTime() const;

    /// Probes one GPU profile and answers once through `callback`.
    void supportsProfile(const std::string& profile,
                         const std::function<void(const std::string&, bool)>& callback);
    /// Refits the display to the device's present size; `viewPort` keeps the start-up fit.
    void resizeHandler();

    /// The profile the scene started with, or empty.
    const std::string& profile() const { return profile_; }
    /// Whether the start-up has run to the end.
    bool completed() const { return completed_; }
    /// The application root, once the scene has made it.
    platform::Sprite* applicationRoot() const { return applicationRoot_.get(); }

    /// Makes `tooltip` from the start-up texture "IMG_Tooltip" on the static foreground
    /// layer; start-up leaves it empty. Does nothing before the services exist.
    void setupTooltip();

    /// Takes the splash picture away, if it is shown.
    static void removeBackground();

    /// The largest rectangle of the stage's aspect that fits `device`, centred.
    static platform::Rect showAllFit(platform::Rect device);

    /// The display framework's stage: the logical 480 by 270 points, input and drawing.
    static inline platform::Stage* stage = nullptr;

    // Services, in the order in which start-up fills them. They are not owned here.
    static inline RG_Logger* logger = nullptr;
    static inline DX_MVC* MVC = nullptr;
    static inline DX_Webservice* webservice = nullptr;
    static inline RG_ParticleManager* particles = nullptr;
    static inline RG_LayeredSprite* layers = nullptr;
    static inline RG_LayeredSprite* ANIMATION_LAYER = nullptr;
    static inline RG_ScreenManager* screenManager = nullptr;
    static inline RG_Updater* updater = nullptr;
    static inline DX_Request* request = nullptr;
    static inline DX_ThemeManager* themeManager = nullptr;
    static inline DX_ShakeScreen* SHAKER = nullptr;
    static inline RG_Notification* notification = nullptr;
    static inline RG_Confirmation* popUp = nullptr;
    static inline RG_Confirmation* confirmation = nullptr;
    static inline DX_WaitingMask* waitingMask = nullptr;
    static inline RG_Tooltip* tooltip = nullptr;
    static inline platform::AssetManager* assets = nullptr;  ///< The start-up atlas.

    /// The outside world that the program (or a test) handed in: clocks, HTTP, stores, ...
    static inline const RG_Platform* platform = nullptr;

    static inline platform::Rect screen{0, 0, 480, 270};  ///< The logical stage, in points.
    static inline platform::Rect viewPort;                ///< The device area drawn into, as fitted at start.
    static inline int scaleFactor = 2;
    static inline int FULL_SCREEN_WITDH = 0;
    static inline int FULL_SCREEN_HEIGHT = 0;

    // Build flags and site settings. The constants are fixed by the build; IS_DEVELOPER and
    // USE_SSL are overwritten by the version check.
    static inline RG_BuildSettings settings;
    static inline std::string SITENAME;
    static inline std::string SITECODE;
    static inline platform::LocalStore* SO = nullptr;  ///< The per-site store "M77" or "QLN77".
    static inline bool IS_LIVE = false;
    static inline bool IS_MOBILE = true;
    static inline bool IS_DEVELOPER = true;
    static inline bool USE_SSL = false;
    static inline bool BUAT_RAVOL_TESTING = false;
    static constexpr bool REQUEST_LOG = false;
    static constexpr bool RESPONSE_LOG = false;
    static constexpr bool USE_LOCAL_CHAT = true;

    /// The sound managers of the current theme.
    static RG_SoundManager* SFX();
    static RG_SoundManager* BGM();

private:
    struct Services;

    void probe(std::size_t index);
    void onProfileAnswer(const std::string& profile, bool supported);
    void startScene();
    void onRootCreated();
    void createAssets();
    platform::Texture picture(std::string_view name, std::span<const std::uint8_t> bytes) const;
    void setStageCapture();
    void createServices();
    void loadStartupAssets();
    void advanceSkeletons();
    void onProgress(double loaded);
    void frameStep();
    void onClose();
    void onActivation(bool active);
    static void resetServiceStatics();
    static void resetRegistry();

    const RG_Platform& platform_;
    ApplicationRootFactory applicationRootFactory_;
    RG_StartupFiles files_;
    platform::Rect device_;
    std::span<const std::uint8_t> splash_;

    std::size_t probeIndex_ = 0;
    std::shared_ptr<platform::Animation> probeRetry_;
    std::string profile_;
    std::unique_ptr<platform::Stage> stage_;
    std::unique_ptr<RG_Logger> logger_;
    std::unique_ptr<platform::Sprite> applicationRoot_;
    std::unique_ptr<Services> services_;
    std::unique_ptr<platform::InputListener> input_;  ///< The window's input, handed to the stage.

    bool started_ = false;
    bool completed_ = false;
    // A desktop build stops drawing while another window has the focus; a mobile one never
    // does. Fixed when the scene starts.
    bool pausesWhenInactive_ = false;
    bool rendering_ = true;
    std::int64_t previousFrameMs_ = 0;  ///< Of the frame step; starts at 0, the clock's start.
    double elapsedMs_ = 0;
    double timeScale_ = 1;
    std::int64_t previousDisplayMs_ = 0;
    bool displayClockStarted_ = false;
};
