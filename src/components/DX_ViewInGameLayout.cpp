/*
 * Builds the display tree of the game table from the rectangles and sizes in table_layout. The
 * order of the addChild calls decides what lies on top and takes a touch first, so moving a block
 * can hide a control or block its taps. Rows, cards, green bonuses and bets are made here and kept
 * in vectors that the round code reaches by index. That makes buildLayout() a step to run once,
 * before any round is shown.
 */
#include "components/DX_ViewInGame.h"
#include "components/DX_ViewInGameLayout.h"

namespace {

using namespace table_layout;

// Uses the corner of the rectangle alone; its width and height do not resize the object.
void place(platform::DisplayObject& object, const platform::Rect& at) { object.setPosition(at.x, at.y); }

// Without wrapping, a long text shrinks to stay on its one line. The label takes no touches, so a
// tap on it reaches what lies beneath.
void centreLabel(platform::TextField& label, std::uint32_t color, float size) {
    platform::TextFormat format;
    format.size = size;
    format.color = color;
    format.horizontal = platform::HorizontalAlign::Center;
    format.vertical = platform::VerticalAlign::Center;
    label.setFormat(format);
    label.setWordWrap(false);
    label.setShrinkToFit(true);
    label.setTouchable(false);
}

}  // namespace

void DX_ViewInGame::buildLayout() {
    // The view scales about its centre when it pops in and out.
    setPivot(WIDTH / 2, HEIGHT / 2);

    // The index in _combinations follows the order of COMBINATIONS, and rowOfHand() results are
    // used as that index, so the two must agree.
    for (const game_table::PaytableRow& row : game_table::COMBINATIONS) {
        auto combination = std::make_unique<DX_Combination>(ROW_NAME, ROW_SCORE, FONT_SIZE, FONT_SIZE);
        combination->setCombinationText(std::string(row.name));
        combination->setTxtColor(WHITE);
        const float x = PAYTABLE_LEFT + static_cast<float>(row.column) * (DX_Combination::kWidth + PAYTABLE_COLUMN_GAP);
        combination->setPosition(x, PAYTABLE_TOP + static_cast<float>(row.line) * PAYTABLE_ROW_PITCH);
        addChild(*combination);
        // The vector owns the row. Moving the pointer leaves the object where it is, so the
        // reference given to addChild stays good.
        _combinations.push_back(std::move(combination));
    }

    _logo.setPosition(LOGO_CENTRE.x, LOGO_CENTRE.y);
    _logo.setTouchable(false);
    addChild(_logo);

    for (int slot = 0; slot < 7; ++slot) {
        auto card = std::make_unique<DX_Card>(CARD);
        const float drop = slot % 2 == 1 ? CARD_LOW_DROP : 0;
        // Positions are card centres: slot 0 stands at (154, 130), slot 1 at (191, 148) and slot 6
        // at (376, 130). Cards are 64 wide but 37 apart, so each later card covers part of the one
        // before it.
        card->setPosition(CARD_FIRST_X + static_cast<float>(slot) * CARD_PITCH, CARD_HIGH_Y + drop);
        addChild(*card);
        _cards.push_back(std::move(card));
    }

    _extraBonus.setPosition(EXTRA_BONUS.x, EXTRA_BONUS.y);
    _extraBonus.setTxtColor(RED);
    _extraBonus.setVisible(false);
    addChild(_extraBonus);

    // Left strip.
    place(_fullHouseChoice, FULL_HOUSE);
    addChild(_fullHouseChoice);
    place(_fullHouseQD, FULL_HOUSE);
    // Fully transparent and added after the text at the same spot, so it lies over the text
    // without hiding it.
    _fullHouseQD.setAlpha(0);
    addChild(_fullHouseQD);

    place(_labelCredit, CREDIT_LABEL);
    addChild(_labelCredit);
    place(_accountBalance, BALANCE);
    _accountBalance.setHorizontalAlign(platform::HorizontalAlign::Left);
    addChild(_accountBalance);
    place(_buttonRefreshCredit, REFRESH_AREA);
    // A small button's face is 69 by 19 points; stretched, it covers label and balance.
    _buttonRefreshCredit.setScaleX(REFRESH_AREA.width / 69);
    // The factors come to 98 / 69, about 1.42, across and 28 / 19, about 1.47, down.
    _buttonRefreshCredit.setScaleY(REFRESH_AREA.height / 19);
    _buttonRefreshCredit.setAlpha(0);
    addChild(_buttonRefreshCredit);

    auto bonusAt = [](int line) { return BONUS_TOP + static_cast<float>(line) * LINE; };
    _redBonusTop.setPosition(BONUS_X, bonusAt(0));
    _redBonusTop.setHorizontalAlign(platform::HorizontalAlign::Left);
    addChild(_redBonusTop);
    for (int i = 0; i < 4; ++i) {
        auto green = std::make_unique<DX_NumberText>(BONUS_WIDTH, LINE, "0", "Verdana", FONT_SIZE, GREEN);
        green->setPosition(BONUS_X, bonusAt(i + 1));
        green->setHorizontalAlign(platform::HorizontalAlign::Left);
        addChild(*green);
        _greenBonuses.push_back(std::move(green));

        platform::TextFormat format;
        format.size = FONT_SIZE;
        format.color = YELLOW;
        format.horizontal = platform::HorizontalAlign::Right;
        auto bet = std::make_unique<platform::TextField>(BETS_WIDTH, LINE, "0", format);
        bet->setPosition(BETS_X, bonusAt(i));
        addChild(*bet);
        _bets.push_back(std::move(bet));
    }
    _redBonusBottom.setPosition(BONUS_X, bonusAt(5));
    _redBonusBottom.setHorizontalAlign(platform::HorizontalAlign::Left);
    addChild(_redBonusBottom);

    place(_buttonDownBet, ARROW_DOWN);
    _buttonDownBet.setName("down");
    addChild(_buttonDownBet);
    place(_buttonUpBet, ARROW_UP);
    // incrementalBetHandler() compares against this exact name to tell the two arrows apart.
    _buttonUpBet.setName("up");
    addChild(_buttonUpBet);
    centreLabel(_incrementalBetLabel, WHITE, SMALL_FONT_SIZE);
    place(_incrementalBetLabel, BET_SIZE_LABEL);
    addChild(_incrementalBetLabel);
    centreLabel(_incrementalBet, YELLOW, FONT_SIZE);
    place(_incrementalBet, BET_SIZE_VALUE);
    addChild(_incrementalBet);

    place(_name, NICKNAME);
    addChild(_name);
    place(_roomNumber, TABLE_NAME);
    addChild(_roomNumber);
    place(_roomType, TABLE_TYPE);
    addChild(_roomType);

    // The tap that continues after a win may land anywhere over the cards and the paytable.
    place(_swipeQD, SWIPE_AREA);
    _swipeQD.setAlpha(0);
    addChild(_swipeQD);

    // Right edge, above the tap area so that it never takes their touches.
    for (auto [button, label, face] : {std::tuple{&_buttonBet, &_buttonBetLabel, BET_BUTTON},
                                       std::tuple{&_buttonDeal, &_buttonDealLabel, DEAL_BUTTON}}) {
        place(*button, face);
        centreLabel(*label, WHITE, BUTTON_FONT_SIZE);
        // As a child of the button's contents, the label is hidden and shown along with its
        // button.
        button->contents().addChild(*label);
        addChild(*button);
    }
    // Hidden at the start, when there is no bet to deal on; deal() checks for that as well.
    _buttonDeal.setVisible(false);
    _buttonBet.setName("BET");
    _buttonDeal.setName("DEAL");

    _infoStep.setHorizontalAlign(platform::HorizontalAlign::Right);
    place(_infoStep, HAND_STEP);
    addChild(_infoStep);
}
