#pragma once

#include <string>

#include "mvc/models/DX_ModelMainComponent.h"

/// Registers the main screen's views by component key and makes one of them current.
class DX_ControllerMainComponent {
public:
    explicit DX_ControllerMainComponent(DX_ModelMainComponent& model) : model_(model) {}
    DX_ModelMainComponent& model() const { return model_; }

    /// A key that is taken keeps its first view; the view is named after its key.
    void registerComponent(RG_Component* view, const std::string& key);
    /// A key without a view changes nothing: the menus also name forms this client lacks.
    void changeComponent(const std::string& key);

private:
    DX_ModelMainComponent& model_;
};
