#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "components/DX_ViewInGameRoundStates.h"
#include "components/DX_ViewInGameRules.h"
#include "elements/DX_Button.h"
#include "elements/DX_Card.h"
#include "elements/DX_Combination.h"
#include "elements/DX_NumberText.h"
#include "engine/base/RG_Component.h"
#include "engine/interfaces/IThemeable.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

class DX_ModelGame;
class DX_ModelUser;
class DX_ControllerGame;
class RG_Confirmation;

namespace platform {
class Animation;
class Event;
class Timeline;
}  // namespace platform

/// The game table: the paytable, the seven cards, the bonuses and bets, the player's credit
/// and the controls of a round. It draws everything from the game and user models and follows
/// their changes while it is the current view of the working area.
///
/// The class is long, so its jobs live in three sources: the layout and the model binding
/// (DX_ViewInGame.cpp, DX_ViewInGameLayout.cpp), the betting controls
/// (DX_ViewInGameBetting.cpp) and the motion of a round, from the dealt card to the clean-up
/// (DX_ViewInGameRound.cpp). The rules that need no screen are in DX_ViewInGameRules.
class DX_ViewInGame : public RG_Component, public IThemeable {
public:
    /// Both points are the centre of the working area, in the parent's coordinates.
    DX_ViewInGame(platform::Point hidden, platform::Point shown);
    ~DX_ViewInGame() override;

    DX_ModelGame& model() const { return model_; }
    DX_ControllerGame& controller() const { return controller_; }

    /// The highlighted paytable row, -1 for none; the value is taken modulo 10.
    int selectedCombination() const { return _selectedCombination; }
    void setSelectedCombination(int row);

    bool isBusy() const { return _isBusy; }
    /// Disables or enables BET, DEAL and the refresh control and the arrows' handlers, on
    /// every set.
    void setIsBusy(bool busy);

    /// The ten paytable rows in index order.
    DX_Combination& combination(std::size_t row) { return *_combinations.at(row); }

    /// The change handler of both models; without an event everything is drawn again.
    void updateFromModel(platform::Event* event = nullptr);

    void applyTheme() override;
    void addButtonListeners();
    void removeButtonListener();
    void addListeners() override;
    void removeListeners() override;
    void setToHiddenPosition() override;
    void setToShownPosition() override;
    void update(std::uint32_t elapsed) override;

    /// What the view asks of the shell around it: the menubar, which it switches off while a
    /// round's result plays, and the menu background it wants while it is shown.
    void setMenuBar(IListenable* menubar) { menubar_ = menubar; }
    void setShowBackground(std::function<void()> showTableBackground) {
        showTableBackground_ = std::move(showTableBackground);
    }

    // What the player sees, for the shell and for tests.
    platform::Button& buttonBet() { return _buttonBet; }
    platform::Button& buttonDeal() { return _buttonDeal; }
    platform::Button& buttonUpBet() { return _buttonUpBet; }
    platform::Button& buttonDownBet() { return _buttonDownBet; }
    DX_Button& buttonRefreshCredit() { return _buttonRefreshCredit; }
    platform::Quad& fullHouseArea() { return _fullHouseQD; }
    DX_Card& card(std::size_t slot) { return *_cards.at(slot); }
    const DX_NumberText& accountBalance() const { return _accountBalance; }
    const DX_NumberText& greenBonus(std::size_t i) const { return *_greenBonuses.at(i); }
    const DX_NumberText& redBonusTop() const { return _redBonusTop; }
    const DX_NumberText& redBonusBottom() const { return _redBonusBottom; }
    const platform::TextField& bet(std::size_t i) const { return *_bets.at(i); }
    const DX_Combination& extraBonusRow() const { return _extraBonus; }
    const platform::TextField& fullHouseText() const { return _fullHouseChoice; }
    const platform::TextField& creditLabel() const { return _labelCredit; }
    const platform::TextField& nickname() const { return _name; }
    const platform::TextField& roomNumber() const { return _roomNumber; }
    const platform::TextField& roomType() const { return _roomType; }
    const platform::TextField& infoStep() const { return _infoStep; }
    const platform::TextField& incrementalBet() const { return _incrementalBet; }
    const platform::Image& logo() const { return _logo; }
    /// Where the round stands (DX_ViewInGameRoundStates.h).
    game_table::RoundState roundState() const { return round_; }
    /// True from the 1.75 s mark of a win until the player's tap.
    bool waitingForTap() const { return round_ == game_table::RoundState::Waiting; }

protected:
    void onShowStartHandler() override;
    void onShowCompleteHandler() override;
    void onHideCompleteHandler() override;

private:
    // Layout (DX_ViewInGameLayout.cpp).
    void buildLayout();

    // Binding (DX_ViewInGame.cpp).
    void onModelChange(platform::Event& event);
    void updateAll();
    void updateNickName();
    void updateGameCredit();
    void updateFullHouseChoice();
    void updateTableMultiplier();
    void updateGreenBonuses();
    void updateRedBonusTop();
    void updateRedBonusBottom();
    void updateWinningHandBonuses();
    void updateDealButton();
    void updateHandStep();
    void updatePreviousBet();
    void updateExtraBonus();
    void updatePromoCredit();
    void hideUnusedCards();
    void resetFlags();

    // Betting (DX_ViewInGameBetting.cpp).
    game_table::BetState betState() const;
    std::vector<std::string> betTexts(const std::string& amount) const;
    void onBetTriggered(platform::Event& event);
    void onDealTriggered(platform::Event& event);
    void onRefreshTriggered(platform::Event& event);
    void bet();
    void deal();
    void refreshCredit();
    void incrementalBetHandler(platform::Event& event);
    void modifyBet(bool up);
    void blinkBetSize();
    void checkIncrementalBet();
    void updateIncrementalBet();
    void resetIncrementalBet();
    void showBetSize(std::int32_t value);
    void fullHouseChoiceHandler(platform::Event& event);

    // The round (DX_ViewInGameRound.cpp).
    /// The one place that moves the round from state to state, and does what the move asks.
    void onRoundEvent(game_table::RoundEvent event);
    game_table::RoundFacts roundFacts() const;
    void updateNextCardSet();
    void setBusy(bool busy);
    void updateWinningTag();
    void startWinningMarks();
    void generateAnimations();
    void onTouch(platform::Event& event);
    void waitForPlayerAction();
    void startWinningAnimation();
    std::shared_ptr<platform::Timeline> generateJPAnimation();
    std::shared_ptr<platform::Timeline> generateWHAnimation();
    std::shared_ptr<platform::Animation> generateCreditAnimation(double seconds, std::int32_t value);
    void cleanJPAnimation(std::optional<int> row);
    std::shared_ptr<platform::Animation> countDownRow(DX_Combination& row);
    void cleanCards(std::optional<int> row);
    /// `menubarOn`: whether the menubar, which the result switched off, comes back here.
    void cleanRounds(bool menubarOn);
    void submitBigRewardScreenshot();
    void enqueue(const std::shared_ptr<platform::Timeline>& piece);
    void killQueue();
    void stopPresentation();
    void playSound(const std::string& id, std::int32_t loops = 1);
    void stopSound(const std::string& id);

    DX_ModelGame& model_;
    DX_ControllerGame& controller_;
    DX_ModelUser& _modelUser;
    RG_Confirmation* _popUp;

    std::vector<std::unique_ptr<DX_Combination>> _combinations;
    std::vector<std::unique_ptr<DX_Card>> _cards;
    DX_NumberText _redBonusTop;
    std::vector<std::unique_ptr<DX_NumberText>> _greenBonuses;
    DX_NumberText _redBonusBottom;
    std::vector<std::unique_ptr<platform::TextField>> _bets;
    DX_Combination _extraBonus;
    platform::TextField _fullHouseChoice;
    platform::Quad _fullHouseQD;
    platform::TextField _labelCredit;
    DX_NumberText _accountBalance;
    DX_Button _buttonRefreshCredit;
    platform::TextField _name;
    platform::TextField _roomNumber;
    platform::TextField _roomType;
    platform::TextField _infoStep;
    platform::Image _logo;
    platform::Button _buttonBet;
    platform::TextField _buttonBetLabel;
    platform::Button _buttonDeal;
    platform::TextField _buttonDealLabel;
    platform::TextField _incrementalBetLabel;
    platform::TextField _incrementalBet;
    platform::Button _buttonDownBet;
    platform::Button _buttonUpBet;
    platform::Quad _swipeQD;
    std::array<platform::Button*, 3> _buttons;

    /// The busy flag that BET, DEAL and the refresh control follow. The round's state sets it
    /// as it moves; BET and DEAL also set it until their reply comes, which no state names.
    bool _isBusy = false;
    int _selectedCombination = -1;
    std::int32_t betSize_ = 0;  ///< The bet-size value shown.
    std::shared_ptr<platform::Timeline> _betTween;
    std::shared_ptr<platform::Timeline> _betTweenLabel;

    game_table::RoundState round_ = game_table::RoundState::Idle;
    /// The round queue this view last appended to: another clean-up (a table switch, the way
    /// to the login) replaces the model's while this one may still run, and must be stopped.
    std::shared_ptr<platform::Timeline> queue_;
    /// The 1.5 s and 1.75 s marks of a winning tag, which run beside the round queue.
    std::shared_ptr<platform::Timeline> winningTagTimeline_;

    IListenable* menubar_ = nullptr;
    std::function<void()> showTableBackground_;
};
