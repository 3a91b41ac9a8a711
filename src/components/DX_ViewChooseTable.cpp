/*
 * Offers a pair of buttons for each open table and turns a tap into playing that table or leaving
 * it. A slot's number is also the index into the model's table array, so slotOf translates the
 * tapped button and the steps after it work with the index alone. updateFromModel redraws the
 * slots from that array at show start and on each reported model change. Leaving asks for
 * confirmation, removes the record from the array and then ends in chooseTable, the same path that
 * a plain choice takes.
 */
#include "components/DX_ViewChooseTable.h"

#include "components/DX_ViewInGameRules.h"
#include "core/DX_MVC.h"
#include "elements/DX_MenubarMenu.h"
#include "elements/DX_PanelLayout.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "engine/managers/RG_ScreenManager.h"
#include "managers/DX_ThemeManager.h"
#include "network/DX_Request.h"
#include "tools/DX_Messages.h"

namespace {

/// The title stands on the title line of every working-area view, in their pale yellow, and
/// so above the sport theme's crowd rather than across it.
constexpr platform::Rect TITLE{0, panel_layout::kTitleY, panel_layout::kWidth, panel_layout::kTitleHeight};
constexpr float TITLE_SIZE = panel_layout::kTitleSize;
constexpr std::uint32_t TITLE_COLOR = panel_layout::kPaleYellow;
constexpr float BUTTON_TEXT_SIZE = 18;
constexpr std::uint32_t WHITE = 0xFFFFFF;
// The two slots side by side, each a table button over its "KELUAR".
constexpr float SLOT_X[] = {50, 250};
// Both faces are 180 wide, so the slots span x 50 to 230 and 250 to 430, symmetric about 240. Only
// y, width and height of these two are used; x comes from SLOT_X.
constexpr platform::Rect TABLE_FACE{0, 64, 180, 76};
constexpr platform::Rect LEAVE_FACE{0, 152, 180, 34};
constexpr float DIMMED = 0.5f;

platform::TextFormat centred(float size, std::uint32_t color = WHITE) {
    platform::TextFormat format;
    format.size = size;
    format.color = color;
    format.horizontal = platform::HorizontalAlign::Center;
    format.vertical = platform::VerticalAlign::Center;
    return format;
}

// Stretches the button's image, not the button, to the face: a texture of 90 x 38 on the table
// face of 180 x 76 gets the scale 2 both ways. The scale comes from the up texture, and the over
// texture is shown with the same one. Without a usable up texture the old scale stays, which
// avoids a division by zero.
void skin(platform::Button& button, const platform::Rect& face) {
    const platform::Texture up = currentThemeTexture("IMG_ButtonSmall");
    button.setUpTexture(up);
    button.setDownTexture(up);
    button.setOverTexture(currentThemeTexture("IMG_ButtonSmall_2"));
    if (up.valid() && up.width() > 0 && up.height() > 0) {
        button.image().setScaleX(face.width / up.width());
        button.image().setScaleY(face.height / up.height());
    }
}

}  // namespace

// The labels are 8 points narrower than their faces, which leaves 4 on each side once the view
// puts them at x 4. "BET" stands only until updateFromModel writes the table's own text.
DX_ViewChoseTable::Slot::Slot()
    : table(currentThemeTexture("IMG_ButtonSmall")),
      tableLabel(TABLE_FACE.width - 8, TABLE_FACE.height, "BET", centred(BUTTON_TEXT_SIZE)),
      leave(currentThemeTexture("IMG_ButtonSmall")),
      leaveLabel(LEAVE_FACE.width - 8, LEAVE_FACE.height, "KELUAR", centred(BUTTON_TEXT_SIZE)) {}

// RG_Root::MVC has to exist before the view is built, and its models and controller have to
// outlive the view, which keeps references to them.
DX_ViewChoseTable::DX_ViewChoseTable(platform::Point hidden, platform::Point shown)
    : DX_PanelView(hidden, shown),
      model_(RG_Root::MVC->modelGame),
      controller_(RG_Root::MVC->controllerGame),
      modelUser_(RG_Root::MVC->modelUser),
      title_(TITLE.width, TITLE.height, "Pilih Meja", centred(TITLE_SIZE, TITLE_COLOR)) {
    setPivot(240, 120);
    title_.setPosition(TITLE.x, TITLE.y);
    title_.setTouchable(false);
    addChild(title_);
    for (std::size_t i = 0; i < SLOTS; ++i) {
        Slot& slot = slots_[i];
        for (auto [button, label, face] : {std::tuple{&slot.table, &slot.tableLabel, TABLE_FACE},
                                           std::tuple{&slot.leave, &slot.leaveLabel, LEAVE_FACE}}) {
            button->setPosition(SLOT_X[i], face.y);
            label->setPosition(4, 0);
            label->setShrinkToFit(true);
            label->setTouchable(false);
            // As a child of the button's contents the label is positioned relative to the button,
            // and it moves, hides and dims with it.
            button->contents().addChild(*label);
            addChild(*button);
        }
    }
    // Needed even if the theme never changes, since the button images get their size here.
    applyTheme();
}

// The model outlives the view and must not keep a callback into it.
DX_ViewChoseTable::~DX_ViewChoseTable() {
    removeListeners();
}

// The array may be absent altogether or hold fewer records than there are slots; both count as no
// table. chooseTable and leaveTable rely on this test before they use the index.
bool DX_ViewChoseTable::hasTable(std::size_t slot) const {
    const auto& tables = model_.tableArray();
    return tables && slot < tables->size();
}

// A record without a bets list counts the same as one whose list is empty.
bool DX_ViewChoseTable::hasBets(std::size_t slot) const {
    const auto& tables = model_.tableArray();
    if (!tables || slot >= tables->size()) {
        return false;
    }
    const auto& bets = (*tables)[slot].bets;
    return bets && !bets->empty();
}

void DX_ViewChoseTable::updateFromModel(platform::Event* /*event*/) {
    const auto& tables = model_.tableArray();
    for (std::size_t i = 0; i < SLOTS; ++i) {
        Slot& slot = slots_[i];
        const bool present = tables && i < tables->size();
        slot.table.setVisible(present);
        slot.leave.setVisible(present);
        if (!present) {
            continue;
        }
        const DX_TableRecord& record = (*tables)[i];
        // The fields of a record are optional. A missing number counts as 0 and a missing name as
        // empty text, so an incomplete record still gets its buttons.
        const std::string stake = game_table::stakeText(
            record.betMax.value_or(0), record.tableMultiplier.value_or(0), record.typeName.value_or(""));
        slot.tableLabel.setText(game_table::tableButtonText(record.tableName.value_or(""), stake));
        // The button is dimmed but stays touchable: a tap then brings the notice in leaveTable
        // instead of the exit question.
        slot.leave.setAlpha(hasBets(i) ? DIMMED : 1);
    }
}

void DX_ViewChoseTable::applyTheme() {
    const std::string font = currentThemeFont();
    if (!font.empty()) {
        title_.setFontName(font);
    }
    for (Slot& slot : slots_) {
        skin(slot.table, TABLE_FACE);
        skin(slot.leave, LEAVE_FACE);
        if (!font.empty()) {
            slot.tableLabel.setFontName(font);
            slot.leaveLabel.setFontName(font);
        }
    }
}

void DX_ViewChoseTable::addListeners() {
    // A second call in a row does nothing, so each handler is registered once.
    if (listening_) {
        return;
    }
    listening_ = true;
    model_.addEventListener(Model::CHANGE, this, &DX_ViewChoseTable::onChange);
    for (Slot& slot : slots_) {
        slot.table.addEventListener(platform::DisplayEvent::Triggered, this,
                                    &DX_ViewChoseTable::onTableTriggered);
        slot.leave.addEventListener(platform::DisplayEvent::Triggered, this,
                                    &DX_ViewChoseTable::onLeaveTriggered);
    }
}

void DX_ViewChoseTable::removeListeners() {
    listening_ = false;
    model_.removeEventListener(Model::CHANGE, this, &DX_ViewChoseTable::onChange);
    for (Slot& slot : slots_) {
        slot.table.removeEventListener(platform::DisplayEvent::Triggered, this,
                                       &DX_ViewChoseTable::onTableTriggered);
        slot.leave.removeEventListener(platform::DisplayEvent::Triggered, this,
                                       &DX_ViewChoseTable::onLeaveTriggered);
    }
}

void DX_ViewChoseTable::onShowStartHandler() {
    DX_PanelView::onShowStartHandler();
    // Changes made while the view was not listening are caught up with here.
    updateFromModel();
}

void DX_ViewChoseTable::onChange(platform::Event& event) {
    updateFromModel(&event);
}

// Compares addresses: the event's current target is the button that the handler was registered on.
// No match gives SLOTS, that is 2, which hasTable turns down as long as the model holds at most
// two tables.
std::size_t DX_ViewChoseTable::slotOf(const platform::Event& event, bool leave) const {
    for (std::size_t i = 0; i < SLOTS; ++i) {
        const platform::Button& button = leave ? slots_[i].leave : slots_[i].table;
        if (event.currentTarget() == &button) {
            return i;
        }
    }
    return SLOTS;
}

void DX_ViewChoseTable::onTableTriggered(platform::Event& event) {
    chooseTable(slotOf(event, false));
}

void DX_ViewChoseTable::onLeaveTriggered(platform::Event& event) {
    leaveTable(slotOf(event, true));
}

void DX_ViewChoseTable::chooseTable(std::size_t slot) {
    if (!hasTable(slot)) {
        return;
    }
    controller_.setIsBusy(false);
    // cleanup comes before the new index is set, so that nothing it resets can undo the choice.
    controller_.cleanup();
    const auto index = static_cast<std::int32_t>(slot);
    controller_.setTable(index);
    controller_.setCurrentTable(index);
    RG_Root::MVC->controllerComponent.changeComponent(DX_MenubarMenu::NAME_IN_GAME);
    if (RG_Root::screenManager != nullptr && RG_Root::screenManager->currentAlias() != "screen_main") {
        RG_Root::screenManager->changeScreen("screen_main");
    }
}

void DX_ViewChoseTable::leaveTable(std::size_t slot) {
    if (!hasTable(slot)) {
        return;
    }
    // Bets on the table bar the exit: the player gets a notice with just an OK, and nothing is
    // sent or removed.
    if (hasBets(slot)) {
        if (RG_Root::popUp != nullptr) {
            RG_Root::popUp->showConfirmation(
                DX_Messages::POPUP_TITLE_NOTIFICATION,
                slot == 0 ? DX_Messages::QUIT_TABLE_A_DISABLE : DX_Messages::QUIT_TABLE_B_DISABLE, {}, {},
                false, "OK");
        }
        return;
    }
    if (RG_Root::confirmation == nullptr) {
        return;
    }
    RG_Root::confirmation->showConfirmation(
        DX_Messages::POPUP_TITLE_EXIT, slot == 0 ? DX_Messages::QUIT_TABLE_A : DX_Messages::QUIT_TABLE_B,
        [this, slot] {
            // The answer comes later than the question, and the array may have shrunk in between,
            // so the index is tested again.
            if (!hasTable(slot)) {
                return;
            }
            auto& tables = *model_.tableArray.quietly();
            // Sent before the removal, because the subToken is read from the record that is about
            // to go.
            if (RG_Root::request != nullptr) {
                RG_Root::request->exitTable(modelUser_.token(), tables[slot].subToken.value_or(""));
            }
            // The reply is not awaited: the table is gone for the player at once.
            if (slot == 0) {
                tables.erase(tables.begin());
            } else {
                tables.pop_back();
            }
            // Whichever table was left, the other one is now at index 0: [A, B] becomes [B] after
            // slot 0 and [A] after slot 1. If it was the only table, the array is empty and
            // chooseTable returns at once.
            chooseTable(0);
        },
        {}, true, "Ya", "Tidak");
}
