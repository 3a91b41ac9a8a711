/*
 * Builds a titled panel whose dark band grows with the number of labels, one row of label and
 * value for each. The constructor creates the values empty; a derived panel fills them later
 * through setValue(), addressing rows by the order of its labels. A theme change then only swaps
 * fonts, leaving texts and positions as they are.
 */
#include "components/DX_InfoPanel.h"

#include "elements/DX_PanelLayout.h"
#include "managers/DX_ThemeManager.h"

namespace {

namespace layout = panel_layout;

constexpr float kTextSize = 18;
constexpr float kRowHeight = 26;
constexpr float kBandY = layout::kBodyY + 12;
constexpr float kBandPadding = 6;
/// Right-aligned labels end at the middle of the view; the values start just after it.
constexpr float kLabelEnd = layout::kWidth / 2 - 4;
constexpr float kLeftLabelX = 60;
constexpr float kLeftValueX = 250;
constexpr float kValueWidth = 220;

}  // namespace

DX_InfoPanel::DX_InfoPanel(platform::Point hidden, platform::Point shown, const std::string& title,
                           const std::vector<std::string>& labels, Columns columns, std::any model,
                           std::any controller)
    : DX_Panel(hidden, shown, title, std::move(model), std::move(controller)), band_(layout::kWidth, 0) {
    // Two labels give 26 * 2 + 2 * 6 = 64 points.
    const float bandHeight = kRowHeight * static_cast<float>(labels.size()) + 2 * kBandPadding;
    // Across the panel, not past it, as the bands and columns of the other views.
    placeBand(band_, {layout::kMargin, kBandY, layout::kWidth - 2 * layout::kMargin, bandHeight});
    addChild(band_);
    const bool right = columns == Columns::RightAlignedLabels;
    const float labelX = right ? layout::kMargin : kLeftLabelX;
    // Left-aligned labels get 250 - 60 = 190 points, ending exactly where the values begin.
    const float labelWidth = right ? kLabelEnd - layout::kMargin : kLeftValueX - kLeftLabelX;
    const float valueX = right ? kLabelEnd : kLeftValueX;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Row 0 starts one padding below the band's top, and row 1 at 6 + 26 = 32 points below it.
        const float y = kBandY + kBandPadding + kRowHeight * static_cast<float>(i);
        Row row{std::make_unique<platform::TextField>(
                    labelWidth, kRowHeight, labels[i],
                    textFormat(kTextSize,
                               right ? platform::HorizontalAlign::Right : platform::HorizontalAlign::Left)),
                std::make_unique<platform::TextField>(kValueWidth, kRowHeight, "", textFormat(kTextSize))};
        row.label->setPosition(labelX, y);
        row.value->setPosition(valueX, y);
        settle(*row.label);
        settle(*row.value);
        addChild(*row.label);
        addChild(*row.value);
        // Moving the row hands over its pointers only; the text fields added as children above
        // keep their addresses, even when the vector grows.
        rows_.push_back(std::move(row));
    }
}

float DX_InfoPanel::belowRows() const {
    // Measured from the band, so a control placed here moves down as labels are added.
    return band_.y() + band_.height() + kBandPadding;
}

void DX_InfoPanel::applyTheme() {
    DX_Panel::applyTheme();
    for (Row& row : rows_) {
        row.label->setFontName(currentThemeFont());
        row.value->setFontName(currentThemeFont());
    }
}
