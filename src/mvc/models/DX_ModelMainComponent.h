#pragma once

#include <map>
#include <string>

#include "mvc/models/Model.h"

class RG_Component;

/// The main screen's views by component key, and the one shown now.
class DX_ModelMainComponent : public Model {
public:
    /// Filled only through the controller's `registerComponent`.
    const std::map<std::string, RG_Component*>& dictionary() const { return dictionary_; }

    /// The view shown now; none at first and whenever the login view shows.
    RG_Component* currentComponent() const { return currentComponent_; }
    /// Setting the view that is already current announces nothing. Otherwise the change
    /// event carries the previous view (an `RG_Component*`, null for none), not a name.
    void setCurrentComponent(RG_Component* view);

private:
    friend class DX_ControllerMainComponent;
    std::map<std::string, RG_Component*> dictionary_;
    RG_Component* currentComponent_ = nullptr;
};
