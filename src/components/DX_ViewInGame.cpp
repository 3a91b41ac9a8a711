/*
 * Draws the game table from the game and user models and keeps it in step with them. Both models
 * report to one handler, which picks the matching update method by the name of the changed field;
 * without an event the whole table is redrawn. Changes that move a round, and the view's own
 * coming and going, are passed to onRoundEvent, which holds the round's state. The busy flag ties
 * the two sides together, because it decides whether the betting controls respond. Attaching and
 * detaching listeners must stay paired, since both also send a round event and set the state of
 * the buttons.
 */
#include "components/DX_ViewInGame.h"

#include "components/DX_ViewInGameLayout.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "managers/DX_ThemeManager.h"
#include "platform/display/AssetManager.h"
#include "tools/DX_Const.h"
#include "tools/DX_Messages.h"

namespace {

constexpr double PANEL_SECONDS = 0.25;
// Green marks ordinary credit and yellow marks promo credit in use; updatePromoCredit paints the
// label and the balance alike.
constexpr std::uint32_t CREDIT_COLOR = 0x00FF00;
constexpr std::uint32_t PROMO_COLOR = 0xFFFF00;

platform::TextFormat leftText(std::uint32_t color, float size = table_layout::FONT_SIZE) {
    platform::TextFormat format;
    format.size = size;
    format.color = color;
    format.horizontal = platform::HorizontalAlign::Left;
    format.vertical = platform::VerticalAlign::Center;
    return format;
}

}  // namespace

DX_ViewInGame::DX_ViewInGame(platform::Point hidden, platform::Point shown)
    : RG_Component(hidden, shown),
      model_(RG_Root::MVC->modelGame),
      controller_(RG_Root::MVC->controllerGame),
      _modelUser(RG_Root::MVC->modelUser),
      _popUp(RG_Root::popUp),
      _redBonusTop(table_layout::BONUS_WIDTH, table_layout::LINE, "0", "Verdana", table_layout::FONT_SIZE,
                   table_layout::RED),
      _redBonusBottom(table_layout::BONUS_WIDTH, table_layout::LINE, "0", "Verdana", table_layout::FONT_SIZE,
                      table_layout::RED),
      _extraBonus(table_layout::EXTRA_NAME, table_layout::EXTRA_SCORE, table_layout::FONT_SIZE,
                  table_layout::FONT_SIZE),
      _fullHouseChoice(table_layout::FULL_HOUSE.width, table_layout::FULL_HOUSE.height, "FULL = A",
                       leftText(table_layout::RED)),
      _fullHouseQD(table_layout::FULL_HOUSE.width, table_layout::FULL_HOUSE.height, 0x000000),
      _labelCredit(table_layout::CREDIT_LABEL.width, table_layout::CREDIT_LABEL.height,
                   DX_Messages::TEXTFIELD_INGAME_CREDIT,
                   leftText(CREDIT_COLOR, table_layout::SMALL_FONT_SIZE)),
      _accountBalance(table_layout::BALANCE.width, table_layout::BALANCE.height, "0", "Verdana", 14,
                      CREDIT_COLOR),
      _buttonRefreshCredit("Small", "Refresh Credit"),
      _name(table_layout::NICKNAME.width, table_layout::NICKNAME.height, "", leftText(table_layout::GREEN)),
      _roomNumber(table_layout::TABLE_NAME.width, table_layout::TABLE_NAME.height, "",
                  leftText(table_layout::GREEN)),
      _roomType(table_layout::TABLE_TYPE.width, table_layout::TABLE_TYPE.height, "",
                leftText(table_layout::YELLOW)),
      _infoStep(table_layout::HAND_STEP.width, table_layout::HAND_STEP.height, "?S",
                leftText(table_layout::YELLOW)),
      _buttonBet(currentThemeTexture("IMG_ButtonSmall")),
      _buttonBetLabel(table_layout::BET_BUTTON.width, table_layout::BET_BUTTON.height, "BET"),
      _buttonDeal(currentThemeTexture("IMG_ButtonSmall")),
      _buttonDealLabel(table_layout::DEAL_BUTTON.width, table_layout::DEAL_BUTTON.height, "DEAL"),
      _incrementalBetLabel(table_layout::BET_SIZE_LABEL.width, table_layout::BET_SIZE_LABEL.height, "BET"),
      _incrementalBet(table_layout::BET_SIZE_VALUE.width, table_layout::BET_SIZE_VALUE.height, "0"),
      _buttonDownBet(currentThemeTexture("IMG_BetDown")),
      _buttonUpBet(currentThemeTexture("IMG_BetUp")),
      _swipeQD(table_layout::SWIPE_AREA.width, table_layout::SWIPE_AREA.height, 0x000000),
      _buttons{&_buttonBet, &_buttonDeal, &_buttonRefreshCredit} {
    // The rows, cards, green bonuses and bets start as empty vectors, so the layout comes before
    // applyTheme, which would otherwise loop over nothing and leave them unthemed.
    buildLayout();
    applyTheme();
    initTimeline(PANEL_SECONDS, PANEL_SECONDS, popHidden(), popShown());
    controller_.cleanup();
    // The choice matches the "FULL = A" that the text field was built with. The view does not
    // follow the model until addListeners, so the two starting values have to agree by themselves.
    controller_.setFullHouseChoice("A");
    setSelectedCombination(-1);
}

// Detaching sends the round its Left event first, so that happens while the rows, cards and
// timelines it may work on still exist.
DX_ViewInGame::~DX_ViewInGame() {
    removeListeners();
}

// Only one row is meant to be lit, and _selectedCombination remembers which. With row 3 lit, a
// call with 7 hides the background of row 3 and shows that of row 7; a second call with 7 returns
// early.
void DX_ViewInGame::setSelectedCombination(int row) {
    const int v = game_table::wrapRow(row);
    if (v == _selectedCombination) {
        return;
    }
    // Selecting none clears all the rows, not just the remembered one, so a background switched on
    // directly through combination() goes dark too.
    if (v < 0) {
        for (auto& combination : _combinations) {
            combination->backgroundQuad().setVisible(false);
        }
    } else if (_selectedCombination >= 0) {
        _combinations[static_cast<std::size_t>(_selectedCombination)]->backgroundQuad().setVisible(false);
    }
    _selectedCombination = v;
    if (v >= 0) {
        _combinations[static_cast<std::size_t>(v)]->backgroundQuad().setVisible(true);
    }
}

// There is no early return for an unchanged value: addListeners passes the current flag back in to
// restore the buttons that removeListeners switched off.
void DX_ViewInGame::setIsBusy(bool busy) {
    _isBusy = busy;
    for (platform::Button* button : _buttons) {
        button->setEnabled(!busy);
    }
    if (busy) {
        removeButtonListener();
    } else {
        addButtonListeners();
    }
}

void DX_ViewInGame::onModelChange(platform::Event& event) {
    updateFromModel(&event);
}

// Each branch redraws just what depends on the named field, and a name without a branch is
// ignored. A new model field that should appear on the table needs a branch here and a call in
// updateAll.
void DX_ViewInGame::updateFromModel(platform::Event* event) {
    if (event == nullptr) {
        updateAll();
        return;
    }
    // The two models share no field name that this view reads, so the name alone decides.
    const std::string_view name = event->text();
    if (name == "userNickname") {
        updateNickName();
    } else if (name == "gameCredit") {
        updateGameCredit();
    } else if (name == "isBusy") {
        setIsBusy(model_.isBusy());
    } else if (name == "winningTag") {
        updateWinningTag();
    } else if (name == "fullHouseChoice") {
        updateFullHouseChoice();
    } else if (name == "tableID") {
        _roomNumber.setText(model_.tableName());
    } else if (name == "handStep") {
        updateHandStep();
    } else if (name == "tableType") {
        _roomType.setText(model_.tableType());
    } else if (name == "tableMultiplier") {
        updateTableMultiplier();
    } else if (name == "greenBonus") {
        updateGreenBonuses();
    } else if (name == "redBonusTop") {
        updateRedBonusTop();
    } else if (name == "redBonusBottom") {
        updateRedBonusBottom();
    } else if (name == "winningHandBonuses") {
        updateWinningHandBonuses();
    } else if (name == "handBonus") {
        // The extra-bonus row is built from handBonus and extraBonus together, but this name alone
        // triggers it, so the model should hold both values by the time it announces handBonus.
        updateExtraBonus();
    } else if (name == "nextCardSet") {
        updateNextCardSet();
    } else if (name == "numOfBet") {
        // The bet count decides whether DEAL is visible and is also part of the hand-step text, so
        // both are redrawn.
        updateDealButton();
        updateHandStep();
    } else if (name == "previousBet") {
        updatePreviousBet();
        checkIncrementalBet();
    } else if (name == "usedPromoCredit") {
        updatePromoCredit();
    } else if (name == "isEndOfRound") {
        // Both directions of the flag matter: turning true ends the round, turning false resets
        // it.
        onRoundEvent(model_.isEndOfRound() ? game_table::RoundEvent::EndOfRound
                                           : game_table::RoundEvent::Reset);
    }
}

// The fields isBusy, winningTag and isEndOfRound have branches in updateFromModel but no
// counterpart here, so a full redraw does not replay them.
void DX_ViewInGame::updateAll() {
    updateNickName();
    updateGameCredit();
    updateFullHouseChoice();
    _roomNumber.setText(model_.tableName());
    _roomType.setText(model_.tableType());
    updateTableMultiplier();
    updateGreenBonuses();
    updateRedBonusTop();
    updateRedBonusBottom();
    updateWinningHandBonuses();
    updateNextCardSet();
    updateDealButton();
    updateHandStep();
    updatePreviousBet();
    updateExtraBonus();
    updatePromoCredit();
    updateIncrementalBet();
}

void DX_ViewInGame::updateNickName() {
    _name.setText(game_table::shortNickname(_modelUser.userNickname()));
}

void DX_ViewInGame::updateGameCredit() {
    _accountBalance.setNumber(_modelUser.gameCredit());
}

void DX_ViewInGame::updateFullHouseChoice() {
    _fullHouseChoice.setText("FULL = " + model_.fullHouseChoice());
}

// This writes the same text field as the tableType change, so the later of the two stands. In
// updateAll the multiplier text comes second and is the one that remains.
void DX_ViewInGame::updateTableMultiplier() {
    _roomType.setText(game_table::tableTypeText(model_.tableMultiplier(), model_.maxBet()));
}

// The loop runs over the fields on the table rather than the model's list, so the list may be
// asked for an entry it does not have; hence entryOr0. The paytable scores and the bets are read
// the same way.
void DX_ViewInGame::updateGreenBonuses() {
    for (std::size_t i = 0; i < _greenBonuses.size(); ++i) {
        _greenBonuses[i]->setNumber(game_table::entryOr0(model_.greenBonus(), i));
    }
}

// A value of 0 hides the field and leaves its old number in place unseen, unlike the bottom bonus,
// which is drawn even at 0.
void DX_ViewInGame::updateRedBonusTop() {
    const std::int32_t value = model_.redBonusTop();
    _redBonusTop.setVisible(value != 0);
    if (value != 0) {
        _redBonusTop.setNumber(value);
    }
}

void DX_ViewInGame::updateRedBonusBottom() {
    _redBonusBottom.setNumber(model_.redBonusBottom());
}

void DX_ViewInGame::updateWinningHandBonuses() {
    for (std::size_t i = 0; i < _combinations.size(); ++i) {
        _combinations[i]->setScore(game_table::entryOr0(model_.winningHandBonuses(), i));
    }
}

// Visibility follows the bet count while setIsBusy governs whether the button is enabled, so DEAL
// can be visible and still not respond.
void DX_ViewInGame::updateDealButton() {
    _buttonDeal.setVisible(model_.numOfBet() != 0);
}

void DX_ViewInGame::updateHandStep() {
    _infoStep.setText(game_table::handStepText(model_.handStep(), model_.numOfBet(), model_.isLastBet()));
}

void DX_ViewInGame::updatePreviousBet() {
    for (std::size_t i = 0; i < _bets.size(); ++i) {
        // A bet is a plain number: no grouping dot.
        _bets[i]->setText(std::to_string(game_table::entryOr0(model_.previousBet(), i)));
    }
}

// The row is emptied and hidden first, so a bonus of 0 or less leaves nothing of the previous hand
// behind. A bonus of 50 fills in the hand's name and score and shows the row again.
void DX_ViewInGame::updateExtraBonus() {
    _extraBonus.setCombinationText("");
    _extraBonus.setScore(0);
    _extraBonus.setVisible(false);
    if (model_.extraBonus() > 0) {
        _extraBonus.setCombinationText(game_table::handName(model_.handBonus()));
        _extraBonus.setScore(model_.extraBonus());
        _extraBonus.setVisible(true);
    }
}

// Only the wording and colour change; the number stays the user model's gameCredit. With
// usedPromoCredit at 0 both texts are green, and from 1 upwards they are yellow.
void DX_ViewInGame::updatePromoCredit() {
    const bool promo = model_.usedPromoCredit() > 0;
    _labelCredit.setText(promo ? DX_Messages::TEXTFIELD_INGAME_PROMO_BALANCE
                               : DX_Messages::TEXTFIELD_INGAME_CREDIT);
    const std::uint32_t color = promo ? PROMO_COLOR : CREDIT_COLOR;
    _labelCredit.setColor(color);
    _accountBalance.setColor(color);
}

// Hides all the cards, whether in use or not.
void DX_ViewInGame::hideUnusedCards() {
    for (auto& card : _cards) {
        card->hide();
    }
}

void DX_ViewInGame::applyTheme() {
    const std::string font = currentThemeFont();
    auto setFont = [&font](platform::TextField& text) {
        // A theme without a font name leaves the texts in the font they already have.
        if (!font.empty()) {
            text.setFontName(font);
        }
    };
    for (auto& combination : _combinations) {
        combination->applyTheme();
    }
    _extraBonus.applyTheme();
    for (auto* text : std::initializer_list<platform::TextField*>{
             &_redBonusTop, &_redBonusBottom, &_fullHouseChoice, &_labelCredit, &_accountBalance, &_name,
             &_roomNumber, &_roomType, &_infoStep, &_incrementalBetLabel, &_incrementalBet, &_buttonBetLabel,
             &_buttonDealLabel}) {
        setFont(*text);
    }
    for (auto& text : _greenBonuses) {
        setFont(*text);
    }
    for (auto& text : _bets) {
        setFont(*text);
    }
    for (auto& card : _cards) {
        card->applyTheme();
    }
    const platform::Texture small = currentThemeTexture("IMG_ButtonSmall");
    for (platform::Button* button : {&_buttonBet, &_buttonDeal}) {
        button->setUpTexture(small);
        button->setDownTexture(small);
        const platform::Rect& face =
            button == &_buttonBet ? table_layout::BET_BUTTON : table_layout::DEAL_BUTTON;
        // A missing or empty texture would mean dividing by zero, so the old scale is kept. Width
        // and height are fitted separately: a texture 200 wide on a face 100 wide gets a
        // horizontal scale of 0.5, whatever its height.
        if (small.valid() && small.width() > 0 && small.height() > 0) {
            button->image().setScaleX(face.width / small.width());
            button->image().setScaleY(face.height / small.height());
        }
    }
    _buttonRefreshCredit.applyTheme();
    for (auto [arrow, name] :
         {std::pair{&_buttonUpBet, "IMG_BetUp"}, std::pair{&_buttonDownBet, "IMG_BetDown"}}) {
        const platform::Texture texture = currentThemeTexture(name);
        arrow->setUpTexture(texture);
        arrow->setDownTexture(texture);
        if (texture.valid() && texture.width() > 0 && texture.height() > 0) {
            // Both arrows take the size of the up arrow, so they match even if their textures
            // differ.
            arrow->image().setScaleX(table_layout::ARROW_UP.width / texture.width());
            arrow->image().setScaleY(table_layout::ARROW_UP.height / texture.height());
        }
    }
    // The logo is looked up in the shared assets, not through the theme helper; if it is not
    // found, the image stays as it was.
    if (RG_Root::assets != nullptr) {
        if (const platform::Texture* logo = RG_Root::assets->texture("IMG_Logo")) {
            _logo.setTexture(*logo);
            // The logo is centred in the card area and never wider than the cards.
            const float scale = logo->width() > table_layout::LOGO_MAX_WIDTH
                                    ? table_layout::LOGO_MAX_WIDTH / logo->width()
                                    : 1.0f;
            // A logo twice as wide as the limit is halved, while a narrower one keeps scale 1 and
            // is not enlarged. The pivot is half the texture's unscaled size.
            _logo.setScale(scale);
            _logo.setPivot(logo->width() / 2, logo->height() / 2);
        }
    }
    // Sent last, when the rows, cards and buttons already carry the new theme, so the round reacts
    // to a finished table.
    onRoundEvent(game_table::RoundEvent::ThemeChanged);
}

// Every listener added here needs its match in removeListeners. The two bet arrows are not in this
// list because setIsBusy attaches them.
void DX_ViewInGame::addListeners() {
    model_.addEventListener(Model::CHANGE, this, &DX_ViewInGame::onModelChange);
    _modelUser.addEventListener(Model::CHANGE, this, &DX_ViewInGame::onModelChange);
    _fullHouseQD.addEventListener(platform::DisplayEvent::Touch, this,
                                  &DX_ViewInGame::fullHouseChoiceHandler);
    _buttonBet.addEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewInGame::onBetTriggered);
    _buttonDeal.addEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewInGame::onDealTriggered);
    _buttonRefreshCredit.addEventListener(platform::DisplayEvent::Triggered, this,
                                          &DX_ViewInGame::onRefreshTriggered);
    addEventListener(platform::DisplayEvent::Touch, this, &DX_ViewInGame::onTouch);
    // Attached in the middle of a deal or a result, the table stays busy: BET lit there
    // would look usable and do nothing.
    setIsBusy(_isBusy);
    // onShowStartHandler sends the same event, so the round has to cope with Shown arriving more
    // than once.
    onRoundEvent(game_table::RoundEvent::Shown);
}

void DX_ViewInGame::removeListeners() {
    // A result left for another view or the login stops here rather than run on unseen.
    onRoundEvent(game_table::RoundEvent::Left);
    // The models are let go only after the Left event, so changes its clean-up makes to them can
    // still reach this view.
    model_.removeEventListener(Model::CHANGE, this, &DX_ViewInGame::onModelChange);
    _modelUser.removeEventListener(Model::CHANGE, this, &DX_ViewInGame::onModelChange);
    _fullHouseQD.removeEventListener(platform::DisplayEvent::Touch, this,
                                     &DX_ViewInGame::fullHouseChoiceHandler);
    _buttonBet.removeEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewInGame::onBetTriggered);
    _buttonDeal.removeEventListener(platform::DisplayEvent::Triggered, this, &DX_ViewInGame::onDealTriggered);
    _buttonRefreshCredit.removeEventListener(platform::DisplayEvent::Triggered, this,
                                             &DX_ViewInGame::onRefreshTriggered);
    removeEventListener(platform::DisplayEvent::Touch, this, &DX_ViewInGame::onTouch);
    // The buttons are disabled directly and _isBusy is left alone, so addListeners can later
    // restore the state the table was in.
    for (platform::Button* button : _buttons) {
        button->setEnabled(false);
    }
    removeButtonListener();
}

// The arrows are not in _buttons: they follow the busy flag by gaining and losing their listeners
// and are not disabled. Both share one handler.
void DX_ViewInGame::addButtonListeners() {
    _buttonUpBet.addEventListener(platform::DisplayEvent::Touch, this, &DX_ViewInGame::incrementalBetHandler);
    _buttonDownBet.addEventListener(platform::DisplayEvent::Touch, this,
                                    &DX_ViewInGame::incrementalBetHandler);
}

void DX_ViewInGame::removeButtonListener() {
    _buttonUpBet.removeEventListener(platform::DisplayEvent::Touch, this,
                                     &DX_ViewInGame::incrementalBetHandler);
    _buttonDownBet.removeEventListener(platform::DisplayEvent::Touch, this,
                                       &DX_ViewInGame::incrementalBetHandler);
}

// Position, visibility and alpha change together here and in setToShownPosition, so each call
// fully undoes the other.
void DX_ViewInGame::setToHiddenPosition() {
    RG_Component::setToHiddenPosition();
    setVisible(false);
    setAlpha(0);
}

void DX_ViewInGame::setToShownPosition() {
    RG_Component::setToShownPosition();
    setVisible(true);
    setAlpha(1);
}

// Nothing is done per frame; model events, touches and timelines drive the table.
void DX_ViewInGame::update(std::uint32_t /*elapsed*/) {}

void DX_ViewInGame::onShowStartHandler() {
    RG_Component::onShowStartHandler();
    onRoundEvent(game_table::RoundEvent::Shown);
    // The cards are hidden before updateAll, which calls updateNextCardSet; in the opposite order,
    // any card that call had shown would vanish again.
    hideUnusedCards();
    controller_.resetCardsUpdate();
    updateAll();
    setToShownPosition();
}

void DX_ViewInGame::onShowCompleteHandler() {
    // The callback is optional: until setShowBackground supplies one, the step is skipped.
    if (showTableBackground_) {
        showTableBackground_();
    }
    RG_Component::onShowCompleteHandler();
}

void DX_ViewInGame::onHideCompleteHandler() {
    // Whatever of the round was under way stops here, and a round that ended is paid and
    // cleared, before the flags: its clean-up clears the busy flag, and BET stays off.
    onRoundEvent(game_table::RoundEvent::Hidden);
    resetFlags();
    RG_Component::onHideCompleteHandler();
    setToHiddenPosition();
    controller_.resetCardsUpdate();
}

// The order matters: clearing the busy flag enables all three buttons, so BET has to be switched
// off afterwards. It comes back when setIsBusy(false) next runs, for example from addListeners.
void DX_ViewInGame::resetFlags() {
    setIsBusy(false);
    if (_popUp != nullptr) {
        _popUp->setIsShown(false);
    }
    _buttonBet.setEnabled(false);
}
