#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/Geometry.h"

class RG_Component;

/// Where the main screen shows its working area: the centre of the 480 by 240 area below
/// the menubar.
inline constexpr platform::Point MAIN_AREA_LOCATION{240, 150};

/// Builds the working-area view registered under a component key (`DX_MenubarMenu::VIEW_KEYS`),
/// shown and hidden at `location`; null for a key without a view, which then stays
/// unregistered. The location is given here because the view's show and hide tweens are made
/// with it.
std::unique_ptr<RG_Component> makeMainAreaView(const std::string& key,
                                               platform::Point location = MAIN_AREA_LOCATION);

/// Builds views in place of the client's own (tests stand simple views in); an empty
/// factory brings the client's back.
using DX_MainAreaViewFactory =
    std::function<std::unique_ptr<RG_Component>(const std::string& key, platform::Point location)>;
void setMainAreaViewFactory(DX_MainAreaViewFactory factory);
