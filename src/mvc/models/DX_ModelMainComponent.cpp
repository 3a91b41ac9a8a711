#include "mvc/models/DX_ModelMainComponent.h"

void DX_ModelMainComponent::setCurrentComponent(RG_Component* view) {
    if (view == currentComponent_) {
        return;
    }
    RG_Component* previous = currentComponent_;
    currentComponent_ = view;
    dispatchEventWith(CHANGE, false, previous);
}
