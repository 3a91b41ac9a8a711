#include "mvc/controllers/DX_ControllerMainComponent.h"

#include "engine/base/RG_Component.h"
#include "engine/tools/RG_DebugTrace.h"

void DX_ControllerMainComponent::registerComponent(RG_Component* view, const std::string& key) {
    if (model_.dictionary_.contains(key)) {
        rgTrace("key already exist");
        return;
    }
    if (view) {
        view->setName(key);
    }
    model_.dictionary_.emplace(key, view);
}

void DX_ControllerMainComponent::changeComponent(const std::string& key) {
    const auto found = model_.dictionary_.find(key);
    if (found == model_.dictionary_.end()) {
        rgTrace("key doesnt registered to any component " + key);
        return;
    }
    model_.setCurrentComponent(found->second);
}
