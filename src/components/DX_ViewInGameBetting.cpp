/*
 * Turns the player's taps into bets and keeps the bet-size control in step with them. A tap
 * handler first checks whether the table can take the action, then takes a snapshot through
 * betState() and lets the game_table functions work out amounts and arrow states from it. The
 * result goes to the server through RG_Root::request, to the model through controller_, and to the
 * screen. betSize_ is the size on show and the state these methods share, so the arrows are
 * recomputed after it changes.
 */
#include <cstdint>
#include <string>
#include <vector>

#include "components/DX_ViewInGame.h"
#include "core/DX_MVC.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "network/DX_Request.h"
#include "platform/tween/Timeline.h"
#include "platform/tween/Tween.h"
#include "tools/DX_SoundList.h"

namespace {

// The bet size blinks three times: six legs of 0.12 s, ending fully visible.
constexpr double BLINK_LEG_SECONDS = 0.12;
constexpr int BLINK_LEGS = 6;

std::string flag(bool value) {
    return value ? "true" : "false";
}

std::shared_ptr<platform::Timeline> blink(platform::DisplayObject& target) {
    auto timeline = platform::Timeline::create(true);
    // A blink killed halfway leaves the target partly faded, so the new one starts from full
    // alpha.
    target.setAlpha(1);
    for (int leg = 0; leg < BLINK_LEGS; ++leg) {
        // Even legs fade out and odd legs fade in; the number of legs must stay even, or the text
        // would end invisible.
        timeline->add(platform::Tween::to(target, BLINK_LEG_SECONDS,
                                          {{platform::Property::Alpha, leg % 2 == 0 ? 0.0 : 1.0}},
                                          platform::Ease::Linear));
    }
    timeline->tie(target.life());
    timeline->play();
    return timeline;
}

bool popUpShown() {
    return RG_Root::popUp != nullptr && RG_Root::popUp->isShown();
}

// The facade drops a call while another is in flight (the big-win picture, the ping): a bet
// sent then would be lost with the table left busy. BET stays as it is, to be tapped again.
bool callInFlight() {
    return RG_Root::request != nullptr && RG_Root::request->isActive();
}

}  // namespace

// Filled by position, so the order must match the fields of BetState. The bet size comes from the
// view, the rest from the model.
game_table::BetState DX_ViewInGame::betState() const {
    return {model_.numOfBet(),    model_.maxBet(),       betSize_,
            model_.previousBet(), model_.isEndOfRound(), model_.isLastBet()};
}

// The request takes these texts by position. They are read at the moment of the call, so a change
// that the server must see has to reach the model first.
std::vector<std::string> DX_ViewInGame::betTexts(const std::string& amount) const {
    std::vector<int> previous(model_.previousBet().begin(), model_.previousBet().end());
    return {model_.subToken(),
            std::to_string(_modelUser.gameCredit()),
            std::to_string(model_.numOfBet()),
            _modelUser.token(),
            DX_Request::previousBetList(previous),
            amount,
            std::to_string(model_.activeTableCredit()),
            model_.fullHouseChoice(),
            flag(model_.isLastBet()),
            std::to_string(RG_Root::MVC->modelInfo.globalWinningHistory().size()),
            flag(model_.isHumanPlay()),
            model_.subPlayingToken()};
}

void DX_ViewInGame::onBetTriggered(platform::Event& /*event*/) {
    bet();
}
void DX_ViewInGame::onDealTriggered(platform::Event& /*event*/) {
    deal();
}
void DX_ViewInGame::onRefreshTriggered(platform::Event& /*event*/) {
    refreshCredit();
}

// The texts are built before the controller records the amount, so the request describes the table
// as it was when the player tapped. Busy is set last and turns away a second tap.
void DX_ViewInGame::bet() {
    if (!_buttonBet.enabled() || _isBusy || popUpShown() || callInFlight()) {
        return;
    }
    playSound(DX_SoundList::SOUND_BET);
    // The rules may give an amount other than the size on show, so the same computed number goes
    // to both server and controller.
    const std::int32_t amount = game_table::betAmount(betState());
    if (RG_Root::request != nullptr) {
        RG_Root::request->userPlaceBet(betTexts(std::to_string(amount)));
    }
    controller_.setIncrementalBet(amount);
    checkIncrementalBet();
    setIsBusy(true);
}

// Ends the betting with an amount of "0". It is refused until at least one bet has been placed.
void DX_ViewInGame::deal() {
    if (!_buttonDeal.enabled() || !_buttonBet.enabled() || model_.numOfBet() == 0 || _isBusy ||
        popUpShown() || callInFlight()) {
        return;
    }
    playSound(DX_SoundList::SOUND_DEAL);
    // Must come before betTexts(), which sends this flag as its ninth text, and before betState(),
    // which carries it into lastBet().
    controller_.setIsLastBet(true);
    if (RG_Root::request != nullptr) {
        RG_Root::request->userPlaceBet(betTexts("0"));
    }
    controller_.setIncrementalBet(betState().lastBet());
    checkIncrementalBet();
    setIsBusy(true);
}

void DX_ViewInGame::refreshCredit() {
    if (_buttonRefreshCredit.enabled()) {
        RG_Root::MVC->controllerUser.refreshCredit();
    }
}

// Reacts to the start of a touch alone, so one press gives one step however long it is held.
void DX_ViewInGame::incrementalBetHandler(platform::Event& event) {
    const platform::Touch* touch = platform::touchOf(event);
    if (touch == nullptr || touch->phase != platform::TouchPhase::Began) {
        return;
    }
    // buildLayout() names the arrows; whatever is not named "up" steps down.
    const auto* arrow = dynamic_cast<const platform::DisplayObject*>(event.currentTarget());
    modifyBet(arrow != nullptr && arrow->name() == "up");
}

void DX_ViewInGame::modifyBet(bool up) {
    const game_table::BetState state = betState();
    const std::int32_t value = up ? game_table::stepUp(state) : game_table::stepDown(state);
    // An unchanged value means the step had no room, so nothing blinks.
    if (value != betSize_) {
        betSize_ = value;
        blinkBetSize();
    }
    showBetSize(betSize_);
    controller_.setIncrementalBet(betSize_);
    checkIncrementalBet();
}

void DX_ViewInGame::blinkBetSize() {
    // Two timelines working on the same alpha would disturb each other. The pointers are null
    // before the first blink.
    for (auto* running : {_betTween.get(), _betTweenLabel.get()}) {
        if (running != nullptr) {
            running->kill();
        }
    }
    _betTween = blink(_incrementalBet);
    _betTweenLabel = blink(_incrementalBetLabel);
}

void DX_ViewInGame::checkIncrementalBet() {
    const game_table::ArrowStates states = game_table::arrowStates(betState());
    _buttonUpBet.setEnabled(states.up);
    _buttonDownBet.setEnabled(states.down);
}

void DX_ViewInGame::showBetSize(std::int32_t value) {
    betSize_ = value;
    _incrementalBet.setText(std::to_string(value));
}

// Corrects the size on show at a redraw without writing to the controller, unlike
// resetIncrementalBet().
void DX_ViewInGame::updateIncrementalBet() {
    showBetSize(game_table::betSizeAtRedraw(betState()));
    checkIncrementalBet();
}

void DX_ViewInGame::resetIncrementalBet() {
    showBetSize(model_.maxBet());
    controller_.setIncrementalBet(model_.maxBet());
    checkIncrementalBet();
}

void DX_ViewInGame::fullHouseChoiceHandler(platform::Event& event) {
    const platform::Touch* touch = platform::touchOf(event);
    // The choice is open until the first bet of a round; afterwards the tap is ignored.
    if (touch == nullptr || touch->phase != platform::TouchPhase::Began || model_.numOfBet() != 0) {
        return;
    }
    playSound(DX_SoundList::SOUND_CHANGE_FULLHOUSE_CHOICE);
    // Written on the model itself; its change redraws "FULL = ".
    model_.fullHouseChoice.set(game_table::nextFullHouseChoice(model_.fullHouseChoice()));
}
