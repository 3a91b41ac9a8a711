/*
 * Lays out a panel with three caption and value lines over a band, and a two-column list under its
 * own header line. Nothing is read from the user model at construction; each show runs the base
 * handler and then copies the current statistics into the fields and the list. The first entry of
 * the statistics supplies the header texts and the remaining ones become list rows.
 */
#include "components/DX_ViewPlayerStatistic.h"

#include <memory>

#include "core/DX_MVC.h"
#include "elements/DX_PanelLayout.h"
#include "engine/base/RG_Root.h"
#include "lists/DX_ListUserStatistic.h"
#include "managers/DX_ThemeManager.h"
#include "tools/DX_Messages.h"

namespace {

namespace layout = panel_layout;

constexpr float kTextSize = 12;
constexpr float kCaptionX = 40, kCaptionWidth = 100;
constexpr float kValueX = kCaptionX + kCaptionWidth, kValueWidth = 300;
constexpr float kLineHeight = 15;
constexpr std::size_t kRows = 7;
constexpr int kRowGap = 2;
// Seven rows of 14 points with six gaps of 2 make a height of 110, so the list covers y 112 to 222
// and the header line, 16 points higher, starts at 96.
constexpr platform::Rect kList{6, 112, 468, 7 * 14 + 6 * kRowGap};
constexpr float kHeaderY = kList.y - 16;
constexpr float kBandPadding = 3;
constexpr platform::Rect kBand{layout::kMargin, layout::kBodyY - kBandPadding,
                               layout::kWidth - 2 * layout::kMargin, 3 * kLineHeight + 2 * kBandPadding};

platform::TextFormat headerFormat() {
    return DX_Panel::textFormat(kTextSize, platform::HorizontalAlign::Center, layout::kWhite,
                                layout::kListFont);
}

// The row objects are created once and handed to the slider list, which shows the records through
// them; their number does not depend on how many records arrive.
std::vector<std::unique_ptr<DX_List>> statisticRows() {
    std::vector<std::unique_ptr<DX_List>> rows;
    for (std::size_t i = 0; i < kRows; ++i) {
        rows.push_back(std::make_unique<DX_ListUserStatistic>());
    }
    return rows;
}

}  // namespace

DX_ViewPlayerStatistic::DX_ViewPlayerStatistic(platform::Point hidden, platform::Point shown)
    : DX_Panel(hidden, shown, DX_Messages::TITLE_PLAYER_STATISTIC, &RG_Root::MVC->modelUser,
               &RG_Root::MVC->controllerUser),
      band_(kBand.width, kBand.height),
      lines_{{
          {{kCaptionWidth, kLineHeight, DX_Messages::TEXTFIELD_USER_ID, textFormat(kTextSize)},
           {kValueWidth, kLineHeight, "", textFormat(kTextSize)}},
          {{kCaptionWidth, kLineHeight, DX_Messages::TEXTFIELD_TODAY, textFormat(kTextSize)},
           {kValueWidth, kLineHeight, "", textFormat(kTextSize)}},
          {{kCaptionWidth, kLineHeight, DX_Messages::TEXTFIELD_PERIOD, textFormat(kTextSize)},
           {kValueWidth, kLineHeight, "", textFormat(kTextSize)}},
      }},
      headerName_(DX_ListUserStatistic::COLUMN_WIDTH, 14, "", headerFormat()),
      headerValue_(DX_ListUserStatistic::COLUMN_WIDTH, 14, "", headerFormat()),
      _list({0, 0, kList.width, kList.height}, statisticRows(), kRowGap) {
    // The band is added before the texts so that it is drawn behind them.
    placeBand(band_, kBand);
    addChild(band_);
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const float y = layout::kBodyY + kLineHeight * static_cast<float>(i);
        lines_[i].caption.setPosition(kCaptionX, y);
        lines_[i].value.setPosition(kValueX, y);
        settle(lines_[i].caption);
        settle(lines_[i].value);
        addChild(lines_[i].caption);
        addChild(lines_[i].value);
    }
    // The header fields are children of the panel, not of the list, so the list's x is added to
    // the column offsets to line them up with the rows.
    headerName_.setPosition(kList.x + DX_ListUserStatistic::NAME_X, kHeaderY);
    headerValue_.setPosition(kList.x + DX_ListUserStatistic::VALUE_X, kHeaderY);
    settle(headerName_);
    settle(headerValue_);
    addChild(headerName_);
    addChild(headerValue_);
    _list.setPosition(kList.x, kList.y);
    addChild(_list);
    DX_ViewPlayerStatistic::applyTheme();
}

DX_ViewPlayerStatistic::~DX_ViewPlayerStatistic() {
    _list.removeListeners();
}

void DX_ViewPlayerStatistic::onShowStartHandler() {
    DX_Panel::onShowStartHandler();
    updateFromModel();
}

// With no entries both headers are emptied and the list gets no rows, which also clears what an
// earlier show left.
void DX_ViewPlayerStatistic::updateFromModel() {
    const DX_ModelUser& user = RG_Root::MVC->modelUser;
    const DX_UserDailyStatsDetails& stats = user.userDailyStatsDetails();
    lines_[0].value.setText(user.userid());
    lines_[1].value.setText(stats.outStartDate);
    lines_[2].value.setText(stats.outStartDate + " s/d " + stats.outEndDate);
    headerName_.setText(stats.detail.empty() ? std::string{} : stats.detail.front().tableType);
    headerValue_.setText(stats.detail.empty() ? std::string{} : stats.detail.front().round);
    std::vector<DX_ListRecord> rows;
    // Starts at 1 because entry 0 is already the header: five entries give four rows, and one
    // entry gives a header over an empty list.
    for (std::size_t i = 1; i < stats.detail.size(); ++i) {
        rows.emplace_back(std::make_shared<DX_StatisticItem>(DX_StatisticItem{stats.detail[i], false}));
    }
    _list.setSource(std::move(rows));
    _list.reset();
}

// Only the captions and values take the theme font here; the two headers are left with the list
// font from headerFormat.
void DX_ViewPlayerStatistic::applyTheme() {
    DX_Panel::applyTheme();
    for (Line& line : lines_) {
        line.caption.setFontName(currentThemeFont());
        line.value.setFontName(currentThemeFont());
    }
}
