/*
 * Shows the extra bonus table from the info model as a line of column headings over a scrolling
 * list. The table's first record supplies the headings and the rest become the rows, both filled
 * in by updateFromModel each time the view starts to show. The headings stand outside the slider,
 * so they stay in place while the rows scroll.
 */
#include "components/DX_ViewGetExtraBonus.h"

#include <memory>

#include "components/DX_PanelRules.h"
#include "core/DX_MVC.h"
#include "elements/DX_PanelLayout.h"
#include "engine/base/RG_Root.h"
#include "tools/DX_Messages.h"

namespace {

namespace layout = panel_layout;

constexpr std::size_t kRows = 12;
constexpr int kRowGap = 2;
constexpr float kSmallPrint = 8;
constexpr float kNoteY = layout::kBodyY;
constexpr float kHeadingY = kNoteY + 14;
constexpr float kLineHeight = 12;
/// The window, centred under the title, is narrower than its rows of 460 points: the last
/// amount is cut off at its right edge. About nine rows of 14 points show at once.
constexpr float kListWidth = 390;
constexpr float kListHeight = 150;
constexpr platform::Rect kList{(layout::kWidth - kListWidth) / 2, kHeadingY + kLineHeight + 2, kListWidth,
                               kListHeight};
// The band lies behind the note and the headings. The list starts 28 points below kNoteY, so the
// band, which begins one point above the note, is 27 high and ends two points short of the list.
constexpr platform::Rect kHeadBand{kList.x, kNoteY - 1, kList.width, kList.y - kNoteY - 1};

constexpr float kHeadingWidth = DX_ListExtraBonus::HEADING_WIDTH;

platform::TextFormat smallPrint(std::uint32_t color, platform::HorizontalAlign align) {
    return DX_Panel::textFormat(kSmallPrint, align, color, layout::kListFont);
}

platform::TextFormat headingFormat() {
    return smallPrint(layout::kWhite, platform::HorizontalAlign::Center);
}

// Makes the row objects that the slider takes over; their content comes later, through setSource.
std::vector<std::unique_ptr<DX_List>> tableRows() {
    std::vector<std::unique_ptr<DX_List>> rows;
    for (std::size_t i = 0; i < kRows; ++i) {
        rows.push_back(std::make_unique<DX_ListExtraBonus>());
    }
    return rows;
}

}  // namespace

DX_ViewGetExtraBonus::DX_ViewGetExtraBonus(platform::Point hidden, platform::Point shown)
    : DX_Panel(hidden, shown, DX_Messages::TITLE_EXTRA_BONUS, &RG_Root::MVC->modelInfo,
               &RG_Root::MVC->controllerInfo),
      _headBand(kHeadBand.width, kHeadBand.height),
      _colLabel(kList.width, kLineHeight, DX_Messages::TEXTFIELD_EXTRA_BONUS_DESC,
                smallPrint(layout::kRed, platform::HorizontalAlign::Left)),
      _columns{{
          {kHeadingWidth, kLineHeight, "", headingFormat()},
          {kHeadingWidth, kLineHeight, "", headingFormat()},
          {kHeadingWidth, kLineHeight, "", headingFormat()},
          {kHeadingWidth, kLineHeight, "", headingFormat()},
          {kHeadingWidth, kLineHeight, "", headingFormat()},
          {kHeadingWidth, kLineHeight, "", headingFormat()},
          {kHeadingWidth, kLineHeight, "", headingFormat()},
          {kHeadingWidth, kLineHeight, "", headingFormat()},
      }},
      _slider({0, 0, kList.width, kList.height}, tableRows(), kRowGap) {
    placeBand(_headBand, kHeadBand);
    addChild(_headBand);
    _colLabel.setPosition(kList.x, kNoteY);
    settle(_colLabel);
    _colLabel.setShrinkToFit(true);
    addChild(_colLabel);
    for (std::size_t k = 0; k < _columns.size(); ++k) {
        // The offsets come from the row class, so that the headings stay aligned with the cells
        // below them; the list's own x is added because the headings are children of the view, not
        // of the slider.
        _columns[k].setPosition(kList.x + DX_ListExtraBonus::headingX(k), kHeadingY);
        settle(_columns[k]);
        _columns[k].setShrinkToFit(true);
        addChild(_columns[k]);
    }
    _slider.setPosition(kList.x, kList.y);
    addChild(_slider);
    DX_Panel::applyTheme();
}

DX_ViewGetExtraBonus::~DX_ViewGetExtraBonus() {
    _slider.removeListeners();
}

void DX_ViewGetExtraBonus::onShowStartHandler() {
    DX_Panel::onShowStartHandler();
    updateFromModel();
}

void DX_ViewGetExtraBonus::updateFromModel() {
    const auto& table = RG_Root::MVC->modelInfo.extraBonusStringArray();
    // An empty table gives an empty heading record, and front is not called on it. The cells are
    // requested for the number of columns, as the loop below reads one for each.
    const auto headings =
        extraBonusCells(table.empty() ? std::vector<std::string>{} : table.front(), _columns.size());
    for (std::size_t k = 0; k < _columns.size(); ++k) {
        _columns[k].setText(headings[k]);
    }
    std::vector<DX_ListRecord> rows;
    // Starts at 1 to skip the headings: a table of 5 records gives 4 rows, and one with headings
    // alone, or none at all, gives an empty list.
    for (std::size_t i = 1; i < table.size(); ++i) {
        rows.emplace_back(std::make_shared<DX_ExtraBonusItem>(DX_ExtraBonusItem{table[i], false}));
    }
    _slider.setSource(std::move(rows));
    // Comes after setSource, so that the reset applies to the new rows.
    _slider.reset();
}
