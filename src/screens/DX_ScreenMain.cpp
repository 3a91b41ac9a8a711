/*
 * Keeps the working area in step with the component model. The constructor builds the views and
 * registers them with the controller; when a screen timeline completes, the screen starts
 * listening and applies the model once. From then on a model change runs through
 * modelChangeHandler, which adds or swaps the view, and then setCurrentComponent, which moves the
 * listeners and the background. The views belong to views_, while currentComponent_ is a plain
 * pointer to one of them or null.
 */
#include "screens/DX_ScreenMain.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "components/DX_ViewInGame.h"
#include "components/DX_ViewMenubar.h"
#include "core/DX_CoreMobile.h"
#include "core/DX_MVC.h"
#include "elements/DX_MenubarMenu.h"
#include "engine/base/RG_Component.h"
#include "engine/base/RG_Root.h"
#include "engine/transition/RG_ScreenTransitionStandard.h"
#include "platform/tween/Timeline.h"
#include "screens/DX_MainAreaViews.h"

namespace {

// The working-area views pivot on the centre of the 480 by 240 area under the 30-point bar.
constexpr platform::Point kViewPivot{240, 120};

// The order in which a theme change reaches the views.
constexpr std::array<const char*, DX_MenubarMenu::VIEW_KEYS.size()> kThemeOrder{
    DX_MenubarMenu::NAME_CHOOSE_TABLE,
    DX_MenubarMenu::NAME_TABLE_LIST,
    DX_MenubarMenu::NAME_LOBBY,
    DX_MenubarMenu::NAME_USER_AWARD_HISTORY,
    DX_MenubarMenu::NAME_GLOBAL_AWARD_HISTORY,
    DX_MenubarMenu::NAME_USER_DAILY_STATS,
    DX_MenubarMenu::NAME_ABOUT,
    DX_MenubarMenu::NAME_PROMO,
    DX_MenubarMenu::NAME_GET_EXTRA_BONUS,
    DX_MenubarMenu::NAME_IN_GAME,
    DX_MenubarMenu::NAME_TABLE_HISTORY,
    DX_MenubarMenu::NAME_GAME_SETTING,
};

// Each view once: a view left out would keep the old theme.
constexpr bool themesEveryViewOnce() {
    // A missing key counts 0 and a doubled one 2, and either stops the build. The null test is
    // needed because an array with too few initialisers is filled up with null pointers, from
    // which no string_view may be made.
    for (const char* key : DX_MenubarMenu::VIEW_KEYS) {
        if (std::count_if(kThemeOrder.begin(), kThemeOrder.end(), [key](const char* themed) {
                return themed != nullptr && std::string_view(themed) == key;
            }) != 1) {
            return false;
        }
    }
    return true;
}
static_assert(themesEveryViewOnce());

}  // namespace

DX_ScreenMain::DX_ScreenMain() {
    addChild(layerBottom_);
    addChild(layerAmbientBottom_);
    addChild(layerFront_);
    addChild(layerAmbientFront_);
    DX_ControllerMainComponent& controller = RG_Root::MVC->controllerComponent;
    for (const char* key : DX_MenubarMenu::VIEW_KEYS) {
        std::unique_ptr<RG_Component> view = makeMainAreaView(key, MAIN_AREA_LOCATION);
        // A skipped key is in neither the controller nor views_, so view(key) later gives null for
        // it.
        if (!view) {
            continue;
        }
        view->setPivot(kViewPivot.x, kViewPivot.y);
        // Registered before the move below, after which view.get() would be null. The object
        // itself stays where it is, so the registered pointer holds for as long as views_ keeps
        // the view.
        controller.registerComponent(view.get(), key);
        views_.emplace(key, std::move(view));
    }
    menubar_ = std::make_unique<DX_ViewMenubar>(DX_ViewMenubarDetails{}, DX_MenubarMenuDetails{},
                                                historySubmenuDetails(), optionSubmenuDetails());
    addComponent(*menubar_, false, false, &layerFront_);
    // The game table switches the bar off while a round's result plays, and shows its own
    // background when its show completes.
    if (auto* table = dynamic_cast<DX_ViewInGame*>(view(DX_MenubarMenu::NAME_IN_GAME))) {
        // Reached only when the view is a DX_ViewInGame; a simple view from a replacement factory
        // fails the cast and gets neither hook.
        table->setMenuBar(menubar_.get());
        table->setShowBackground([] { DX_CoreMobile::setCurrentBG(DX_CoreMobile::BACKGROUND_ALT3); });
    }
    setTransition(std::make_unique<RG_ScreenTransitionStandard>(0, 0));
}

DX_ScreenMain::~DX_ScreenMain() {
    // The MVC object may already be gone when the screen is destroyed. If it is still there, the
    // model must not keep a listener that points to this screen.
    if (RG_Root::MVC != nullptr) {
        RG_Root::MVC->modelComponent.removeListenersOf(this);
    }
}

RG_Component* DX_ScreenMain::view(const std::string& key) const {
    auto found = views_.find(key);
    return found == views_.end() ? nullptr : found->second.get();
}

// The old view stops listening before the new one starts, so the slot never has two listening at
// once. Only the null case takes the old view off the screen here; in a change from view to view,
// modelChangeHandler has already called swapComponents.
void DX_ScreenMain::setCurrentComponent(RG_Component* view) {
    if (view == currentComponent_) {
        return;
    }
    RG_Component* previous = currentComponent_;
    if (previous != nullptr) {
        previous->removeListeners();
    }
    if (view == nullptr) {
        currentComponent_ = nullptr;
        if (previous != nullptr) {
            removeComponent(*previous);
        }
        return;
    }
    currentComponent_ = view;
    if (view->name() != DX_MenubarMenu::NAME_IN_GAME) {
        // The game table sets its own background when its show completes.
        DX_CoreMobile::setCurrentBG(DX_CoreMobile::BACKGROUND_ALT2);
    }
    view->addListeners();
}

void DX_ScreenMain::modelChangeHandler(platform::Event*) {
    RG_Component* wanted = RG_Root::MVC->modelComponent.currentComponent();
    if (wanted == currentComponent_) {
        return;
    }
    if (wanted == nullptr) {
        setCurrentComponent(nullptr);
        return;
    }
    if (currentComponent_ != nullptr) {
        // The slot moves only if the swap is accepted. With A in the slot and B refused, A stays
        // current; if the model names C by the next call, A is compared with C and B is never
        // shown.
        if (swapComponents(*currentComponent_, *wanted, true, &layerBottom_)) {
            setCurrentComponent(wanted);
        }
        return;
    }
    addComponent(*wanted, true, false, &layerBottom_);
    setCurrentComponent(wanted);
}

// The slot's view is switched together with the screen and the menubar; the other views stay
// without listeners.
void DX_ScreenMain::addListeners() {
    RG_Root::MVC->modelComponent.addEventListener(Model::CHANGE, this, &DX_ScreenMain::onModelChange);
    menubar_->addListeners();
    if (currentComponent_ != nullptr) {
        currentComponent_->addListeners();
    }
}

void DX_ScreenMain::removeListeners() {
    RG_Root::MVC->modelComponent.removeEventListener(Model::CHANGE, this, &DX_ScreenMain::onModelChange);
    menubar_->removeListeners();
    if (currentComponent_ != nullptr) {
        currentComponent_->removeListeners();
    }
}

void DX_ScreenMain::applyTheme() {
    menubar_->applyTheme();
    for (const char* key : kThemeOrder) {
        // Views outside the slot are themed too, so they are up to date when shown later. A key
        // without a view gives null, which the cast passes on as null.
        if (auto* themeable = dynamic_cast<IThemeable*>(view(key))) {
            themeable->applyTheme();
        }
    }
}

void DX_ScreenMain::onShowCompleteHandler() {
    RG_Screen::onShowCompleteHandler();
    addListeners();
    // A model change made before the listeners were added raised no call here, so the model is
    // read once directly.
    modelChangeHandler();
}

std::shared_ptr<platform::Timeline> DX_ScreenMain::generateShowTimeline() {
    return generate(true);
}

std::shared_ptr<platform::Timeline> DX_ScreenMain::generateHideTimeline() {
    return generate(false);
}

// Show and hide differ only in which menubar timeline is nested and which member keeps the result.
std::shared_ptr<platform::Timeline> DX_ScreenMain::generate(bool show) {
    // Only the menubar fades; the working-area view stays as it is until the screen goes.
    auto timeline = platform::Timeline::create(true);
    // The callbacks below capture a plain this, so they must not run once the screen is gone.
    timeline->tie(life());
    timeline->onStart([this] { onShowStartHandler(); });
    timeline->onComplete([this] { onShowCompleteHandler(); });
    auto piece = show ? menubar_->showTimeline() : menubar_->hideTimeline();
    piece->restart();
    timeline->add(piece);
    (show ? pShowTimeline : pHideTimeline) = timeline;
    return timeline;
}
