#pragma once

#include <memory>
#include <vector>

#include "platform/base/Events.h"

class IRightClickManagerCompatible;

namespace platform {
class Stage;
}

/// Hands the right mouse button, caught apart from touches, to the registered targets by
/// whether their bounds hold the pointer. One instance, made on first use.
class DX_RightClickManager {
public:
    static DX_RightClickManager& getInstance();
    /// Drops the instance (when the root goes), so that the next run starts afresh.
    static void disposeInstance();
    ~DX_RightClickManager();
    DX_RightClickManager(const DX_RightClickManager&) = delete;
    DX_RightClickManager& operator=(const DX_RightClickManager&) = delete;

    /// Listens on the registry's stage, whose events carry the pointer in stage points.
    void listenToStage();
    void stopListeningToStage();
    /// A target registered twice gets every call twice. Targets are not owned.
    void register_(IRightClickManagerCompatible* target);
    /// Removes every registration of the target.
    void dismiss(IRightClickManagerCompatible* target);

private:
    DX_RightClickManager() = default;
    void onDown(platform::Event& event);
    void onUp(platform::Event& event);

    std::vector<IRightClickManagerCompatible*> targets_;
    platform::Stage* stage_ = nullptr;
    std::weak_ptr<void> stageLife_;
    static inline std::unique_ptr<DX_RightClickManager> instance_;
};
