#pragma once

#include <functional>
#include <memory>
#include <string>

class RG_Component;

/// Builds the working-area view registered under a component key (`DX_MenubarMenu::VIEW_KEYS`), not yet
/// placed; null for a key without a view, which then stays unregistered.
std::unique_ptr<RG_Component> makeMainAreaView(const std::string& key);

/// Builds views in place of the client's own (tests stand simple views in); an empty
/// factory brings the client's back.
using DX_MainAreaViewFactory = std::function<std::unique_ptr<RG_Component>(const std::string& key)>;
void setMainAreaViewFactory(DX_MainAreaViewFactory factory);
