#include "lists/DX_ListTable.h"

#include "lists/DX_HandNotation.h"
#include "mvc/details/DX_TableDetail.h"

namespace {

constexpr platform::Rect kBounds{0, 0, 462, 16};
constexpr const char* kTexture = "IMG_TableList";
constexpr const char* kFont = "VerdanaBitmap";
constexpr float kTextSize = 10;
constexpr float kSupSize = 6;
constexpr const char* kFreeSeat = "null";

// Columns, left to right, in row points.
constexpr float kNumberX = 1, kNumberWidth = 27;
constexpr float kPlayerX = 28, kPlayerWidth = 85;
constexpr float kRewardX = 113, kRewardWidth = 27;
/// A bonus keeps this much of its column clear, so that neighbouring numbers never touch.
constexpr float kRewardGap = 3;
constexpr float kCellX = 221, kCellStep = 30;
/// The bet count stands right of the hand's short name, raised 2 points above the row.
constexpr float kSupX = 23, kSupY = -2, kSupWidth = 8, kSupHeight = 8;

platform::TextFormat format(float size, std::uint32_t color = 0x000000,
                            platform::HorizontalAlign align = platform::HorizontalAlign::Left) {
    platform::TextFormat f;
    f.font = kFont;
    f.size = size;
    f.color = color;
    f.horizontal = align;
    return f;
}

platform::TextFormat bonusFormat() {
    return format(kTextSize, DX_ListTable::BONUS_GREEN, platform::HorizontalAlign::Right);
}

}  // namespace

DX_ListTable::DX_ListTable(std::uint32_t defaultColor, std::uint32_t selectedColor)
    : DX_ListRow(kBounds, defaultColor, selectedColor, kTexture),
      _number(kNumberWidth, kBounds.height, "", format(kTextSize)),
      _player(kPlayerWidth, kBounds.height, "", format(kTextSize)),
      _rewards{{{kRewardWidth - kRewardGap, kBounds.height, "", bonusFormat()},
                {kRewardWidth - kRewardGap, kBounds.height, "", bonusFormat()},
                {kRewardWidth - kRewardGap, kBounds.height, "", bonusFormat()},
                {kRewardWidth - kRewardGap, kBounds.height, "", bonusFormat()}}},
      _combinationSup{{{kSupWidth, kSupHeight, "", format(kSupSize)},
                       {kSupWidth, kSupHeight, "", format(kSupSize)},
                       {kSupWidth, kSupHeight, "", format(kSupSize)},
                       {kSupWidth, kSupHeight, "", format(kSupSize)},
                       {kSupWidth, kSupHeight, "", format(kSupSize)},
                       {kSupWidth, kSupHeight, "", format(kSupSize)},
                       {kSupWidth, kSupHeight, "", format(kSupSize)},
                       {kSupWidth, kSupHeight, "", format(kSupSize)}}} {
    place(_number, kNumberX, 0);
    place(_player, kPlayerX, 0);
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        // Numbers stand right-aligned; the bonuses of the dearer types run to five digits
        // and shrink into their column instead of running into the next.
        _rewards[i].setWordWrap(false);
        _rewards[i].setShrinkToFit(true);
        place(_rewards[i], kRewardX + kRewardWidth * static_cast<float>(i), 0);
    }
    for (std::size_t k = 0; k < _combinations.size(); ++k) {
        const float x = kCellX + kCellStep * static_cast<float>(k);
        _combinations[k].setX(x);
        addChild(_combinations[k]);
        place(_combinationSup[k], x + kSupX, kSupY);
    }
    DX_ListTable::applyTheme();
}

void DX_ListTable::updateData(const DX_ListRecord& record) {
    const DX_TableDetail* table = record.as<DX_TableDetail>();
    if (table == nullptr) {
        return;
    }
    _model = record;
    _selectedColor = SELECTED_TINT;
    _defaultColor = table->color & 0xFFFFFF;
    refreshBackground();

    _number.setText(table->tableNames);
    // The server marks a free table with the text "null" as well as with no player at all;
    // either way nobody sits there.
    _player.setText(table->userID == kFreeSeat ? std::string{} : table->userID);
    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        _rewards[i].setText(i < table->greenBonuses.size() ? std::to_string(table->greenBonuses[i]) : "");
    }

    for (std::size_t k = 0; k < _combinations.size(); ++k) {
        const bool firstCellOfFirstPage = k == 0 && table->offset == 0;
        _combinations[k].setText(firstCellOfFirstPage ? DX_HandNotation::EMPTY_CELL : "", "");
        _combinationSup[k].setText("");
        _combinationSup[k].setColor(DX_HandNotation::BLACK);
    }
    if (!table->details || table->offset < 0) {
        return;
    }
    const auto& history = *table->details;
    for (std::size_t k = 0; k < _combinations.size(); ++k) {
        const std::size_t at = static_cast<std::size_t>(table->offset) + k;
        if (at >= history.size()) {
            break;
        }
        const DX_UserAwardHistoryDetails& entry = history[at];
        if (const auto notation = handNotation(entry.winningTag, entry.jpBonus)) {
            _combinations[k].setText(notation->first, notation->second, notation->firstColor,
                                     notation->secondColor);
        }
        _combinationSup[k].setText(betCountText(entry.winningTag, entry.jpBonus, entry.numOfBet));
    }
}

void DX_ListTable::applyTheme() {
    DX_ListRow::applyTheme();
    for (platform::TextField* field : {&_number, &_player}) {
        field->setFontName(kFont);
        field->setFontSize(kTextSize);
    }
    for (auto& field : _rewards) {
        field.setFontName(kFont);
        field.setFontSize(kTextSize);
    }
    for (auto& field : _combinationSup) {
        field.setFontName(kFont);
        field.setFontSize(kSupSize);
    }
}
