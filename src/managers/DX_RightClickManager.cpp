/*
 * Passes the stage's right-button events to registered targets by testing the pointer against each
 * target's bounds. listenToStage hooks onDown and onUp to the stage that RG_Root holds, so that
 * stage must be set first. Targets are kept as plain pointers, so a target has to be dismissed
 * before it is destroyed.
 */
#include "managers/DX_RightClickManager.h"

#include <algorithm>

#include "engine/base/RG_Root.h"
#include "interfaces/IRightClickManagerCompatible.h"
#include "platform/display/Input.h"
#include "platform/display/Stage.h"

DX_RightClickManager& DX_RightClickManager::getInstance() {
    if (instance_ == nullptr) {
        instance_.reset(new DX_RightClickManager());
    }
    return *instance_;
}

void DX_RightClickManager::disposeInstance() {
    instance_.reset();
}

DX_RightClickManager::~DX_RightClickManager() {
    stopListeningToStage();
}

void DX_RightClickManager::listenToStage() {
    // A repeated call returns here, so the handlers are not added twice. With no stage set yet
    // nothing is hooked up, and the call has to be made again later.
    if (stage_ != nullptr || RG_Root::stage == nullptr) {
        return;
    }
    stage_ = RG_Root::stage;
    stageLife_ = stage_->life();
    stage_->addEventListener(platform::DisplayEvent::RightMouseDown, this, &DX_RightClickManager::onDown);
    stage_->addEventListener(platform::DisplayEvent::RightMouseUp, this, &DX_RightClickManager::onUp);
}

void DX_RightClickManager::stopListeningToStage() {
    // The raw pointer cannot tell whether the stage still exists; the weak handle can, and an
    // expired one means there is nothing left to unhook.
    if (stage_ != nullptr && !stageLife_.expired()) {
        stage_->removeEventListener(platform::DisplayEvent::RightMouseDown, this,
                                    &DX_RightClickManager::onDown);
        stage_->removeEventListener(platform::DisplayEvent::RightMouseUp, this, &DX_RightClickManager::onUp);
    }
    stage_ = nullptr;
}

void DX_RightClickManager::register_(IRightClickManagerCompatible* target) {
    if (target != nullptr) {
        targets_.push_back(target);
    }
}

void DX_RightClickManager::dismiss(IRightClickManagerCompatible* target) {
    std::erase(targets_, target);
}

// The targets are visited as they stood when the button moved, so that one may dismiss
// itself or another from its call; one dismissed during the pass gets no further call.
void DX_RightClickManager::onDown(platform::Event& event) {
    const platform::Point* at = platform::pointOf(event);
    if (at == nullptr) {
        return;
    }
    const auto targets = targets_;
    for (IRightClickManagerCompatible* target : targets) {
        // The lookup comes before any use of the pointer, because an earlier target's call may
        // have dismissed and destroyed this one.
        if (std::find(targets_.begin(), targets_.end(), target) != targets_.end() &&
            target->getRightClickBounds().contains(*at)) {
            target->rightDown();
        }
    }
}

void DX_RightClickManager::onUp(platform::Event& event) {
    const platform::Point* at = platform::pointOf(event);
    if (at == nullptr) {
        return;
    }
    const auto targets = targets_;
    for (IRightClickManagerCompatible* target : targets) {
        if (std::find(targets_.begin(), targets_.end(), target) == targets_.end()) {
            continue;
        }
        if (target->getRightClickBounds().contains(*at)) {
            target->rightUp();
        } else {
            // A release is reported even to a target that never got rightDown, for instance when
            // the press began elsewhere.
            target->rightReleaseOutside();
        }
    }
}
