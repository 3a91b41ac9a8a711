/*
 * Builds the picture of one recorded hand once and refills it on demand. The constructor creates
 * and places the texts and cards; fill and blank afterwards change only value texts, card faces
 * and kicker marks, so the layout never moves. Cards are indexed by display position from left to
 * right, not by their order in the record, and both the faces and the marks are translated into
 * that order before they reach a card. The children are members of the pane, which therefore owns
 * what it displays.
 */
#include "elements/DX_AwardDetailPane.h"

#include "elements/DX_AwardHistoryRules.h"
#include "elements/DX_Panel.h"
#include "elements/DX_PanelLayout.h"
#include "managers/DX_ThemeManager.h"
#include "mvc/details/DX_UserAwardHistoryDetails.h"
#include "tools/DX_Messages.h"

namespace {

namespace layout = panel_layout;

constexpr platform::Rect kHandName{10, layout::kBodyY, 280, 30};
constexpr float kHandNameSize = 24;

constexpr platform::Rect kCard{0, 0, 64, 86};
/// The centre of the leftmost card, the step to the next, and how much lower the
/// staggered positions 2, 4 and 6 stand.
constexpr platform::Point kFirstCardCentre{10 + 32, 118};
// Smaller than the 64-point card, so neighbours overlap by 28 points. The seven centres run from x
// 42 to 258, and the row from x 10 to 290, exactly the width of the hand name.
constexpr float kCardStep = 36;
constexpr float kLowered = 16;

constexpr float kCaptionWidth = 36;
constexpr float kValueWidth = 136;
constexpr float kLineHeight = 11;
constexpr float kDetailSize = 8;

// The order is shared with fill, which writes its values by index: moving a caption means moving
// the matching value too.
const std::array<const char*, 6> kCaptions{DX_Messages::TEXTFIELD_TABLE, DX_Messages::TEXTFIELD_TIME,
                                           DX_Messages::TEXTFIELD_TYPE,  DX_Messages::TEXTFIELD_PLAYER,
                                           DX_Messages::TEXTFIELD_SCORE, DX_Messages::TEXTFIELD_STEP};

platform::TextFormat detailFormat() {
    return DX_Panel::textFormat(kDetailSize, platform::HorizontalAlign::Left, layout::kWhite,
                                layout::kListFont);
}

}  // namespace

DX_AwardDetailPane::DX_AwardDetailPane(platform::Point details)
    : handName_(kHandName.width, kHandName.height, "",
                DX_Panel::textFormat(kHandNameSize, platform::HorizontalAlign::Left)),
      values_{{
          {{kCaptionWidth, kLineHeight, kCaptions[0], detailFormat()},
           {kValueWidth, kLineHeight, "", detailFormat()}},
          {{kCaptionWidth, kLineHeight, kCaptions[1], detailFormat()},
           {kValueWidth, kLineHeight, "", detailFormat()}},
          {{kCaptionWidth, kLineHeight, kCaptions[2], detailFormat()},
           {kValueWidth, kLineHeight, "", detailFormat()}},
          {{kCaptionWidth, kLineHeight, kCaptions[3], detailFormat()},
           {kValueWidth, kLineHeight, "", detailFormat()}},
          {{kCaptionWidth, kLineHeight, kCaptions[4], detailFormat()},
           {kValueWidth, kLineHeight, "", detailFormat()}},
          {{kCaptionWidth, kLineHeight, kCaptions[5], detailFormat()},
           {kValueWidth, kLineHeight, "", detailFormat()}},
      }} {
    setTouchable(false);
    handName_.setPosition(kHandName.x, kHandName.y);
    DX_Panel::settle(handName_);
    addChild(handName_);

    // The lowered cards go in first, so that the upper row lies over them.
    for (std::size_t position = 0; position < cards_.size(); ++position) {
        cards_[position] = std::make_unique<DX_Card>(kCard);
        // Positions count from 0 here, so the odd indexes 1, 3 and 5 are the second, fourth and
        // sixth cards. Their centres stand at y 134 instead of 118.
        const bool lowered = position % 2 == 1;
        cards_[position]->setPosition(kFirstCardCentre.x + kCardStep * static_cast<float>(position),
                                      kFirstCardCentre.y + (lowered ? kLowered : 0));
    }
    // Adds 1, 3, 5 and then 0, 2, 4, 6, since a later child is drawn over an earlier one.
    for (std::size_t start : {1u, 0u}) {
        for (std::size_t position = start; position < cards_.size(); position += 2) {
            addChild(*cards_[position]);
        }
    }

    for (std::size_t i = 0; i < values_.size(); ++i) {
        Line& line = values_[i];
        // Rows are 11 points apart, so the sixth starts 55 points below the first.
        const float y = details.y + kLineHeight * static_cast<float>(i);
        line.caption.setPosition(details.x, y);
        line.value.setPosition(details.x + kCaptionWidth, y);
        DX_Panel::settle(line.caption);
        DX_Panel::settle(line.value);
        addChild(line.caption);
        addChild(line.value);
    }
}

// Overwrites all values, marks and faces, so nothing of the hand shown before is left and blank
// need not be called in between.
void DX_AwardDetailPane::fill(const DX_UserAwardHistoryDetails& record, bool markKickers) {
    const std::string name(record.winningString());
    values_[0].value.setText(record.tableName);
    values_[1].value.setText(historyTimeText(record.date2));
    values_[2].value.setText(name);
    values_[3].value.setText(record.userID);
    values_[4].value.setText(std::to_string(record.score));
    values_[5].value.setText(std::to_string(record.step));
    handName_.setText(name);

    // Marks first, faces after: setting a face leaves the mark alone.
    const auto kickers = markKickers && record.doKicker() ? kickerPositions(record.handKickers)
                                                          : std::array<bool, kHandCards>{};
    // Runs even when no kicker is wanted: the array is then all false and clears the marks of the
    // previous hand.
    for (std::size_t position = 0; position < cards_.size(); ++position) {
        cards_[position]->setKicker(kickers[position]);
    }
    for (std::size_t position = 0; position < cards_.size(); ++position) {
        // The table counts record cards from 1, hence the subtraction: position 1 holds 6 and
        // reads cards[5], position 4 holds 3 and reads cards[2].
        const auto card = static_cast<std::size_t>(kRecordCardAtPosition[position] - 1);
        if (card < record.cards.size()) {
            cards_[position]->setCard(record.cards[card].face, record.cards[card].rank);
        } else {
            // A short record shows backs where it has no card. With five cards these are positions
            // 1 and 3, not the last two of the row.
            cards_[position]->setCard(0, 0);
        }
    }
}

// The captions stay, as only the value half of each line is emptied.
void DX_AwardDetailPane::blank() {
    for (Line& line : values_) {
        line.value.setText("");
    }
    handName_.setText("");
    for (auto& card : cards_) {
        card->setKicker(false);
        card->setCard(0, 0);
    }
}

// Captions and values are left out and keep the list font given by detailFormat.
void DX_AwardDetailPane::applyTheme() {
    handName_.setFontName(currentThemeFont());
    for (auto& card : cards_) {
        card->applyTheme();
    }
}
