#pragma once

#include <string>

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
}  // namespace platform

/// The engine root and the service registry of the whole client. Every service lives from
/// start-up until the root is destroyed, which empties the registry again, so that one
/// process can run several clients in turn (the tests do).
class RG_Root {
public:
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

    /// Takes the splash picture away, if it is shown.
    static void removeBackground();

    /// The sound managers of the current theme.
    static RG_SoundManager* SFX();
    static RG_SoundManager* BGM();
};
