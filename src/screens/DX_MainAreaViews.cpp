#include "screens/DX_MainAreaViews.h"

#include "engine/base/RG_Component.h"

namespace {

DX_MainAreaViewFactory& replacement() {
    static DX_MainAreaViewFactory factory;
    return factory;
}

// The working area's views join here, one key at a time.
std::unique_ptr<RG_Component> clientView(const std::string&) {
    return nullptr;
}

}  // namespace

std::unique_ptr<RG_Component> makeMainAreaView(const std::string& key) {
    return replacement() ? replacement()(key) : clientView(key);
}

void setMainAreaViewFactory(DX_MainAreaViewFactory factory) {
    replacement() = std::move(factory);
}
