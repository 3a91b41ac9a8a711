#include "platform/controls/Focus.h"

#include <memory>
#include <string>

#include "platform/display/Stage.h"

namespace platform {

void moveFocus(Stage& stage, DisplayObject* object) {
    DisplayObject* old = stage.focus();
    if (old == object) {
        return;
    }
    // The listeners of the one losing the focus may destroy the one gaining it.
    std::weak_ptr<void> gaining = object != nullptr ? object->life() : std::weak_ptr<void>();
    stage.setFocus(object);
    if (old != nullptr) {
        old->dispatchEventWith(std::string(FocusEvent::FocusOut));
    }
    if (object != nullptr && !gaining.expired() && stage.focus() == object) {
        object->dispatchEventWith(std::string(FocusEvent::FocusIn));
    }
}

}  // namespace platform
