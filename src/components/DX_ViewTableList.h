#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "components/DX_TableListRules.h"
#include "elements/DX_Button.h"
#include "elements/DX_Panel.h"
#include "elements/DX_SliderList.h"
#include "platform/controls/HorizontalScroller.h"
#include "platform/text/TextField.h"

class DX_ControllerGameSetting;
class DX_ModelGame;
class DX_ModelGameSetting;
class DX_ModelInfo;
class DX_ModelUser;
struct DX_TableDetail;

namespace platform {
class Animation;
class Event;
}  // namespace platform

/// The catalogue of the server's tables, one table type at a time: a strip of type buttons
/// at the bottom, the type's tables in a scrolling list (occupant, green bonuses and recent
/// big hands), the empty-table filter, paging through the hands the rows show, the table's
/// history, a refresh, and joining, changing or adding a table by tapping a selected row
/// again.
class DX_ViewTableList : public DX_Panel {
public:
    static constexpr std::int32_t DEFAULT_OFFSET = kHistoryCells;
    static constexpr std::uint32_t LABEL_WHITE = 0xFFFFFF;
    static constexpr std::uint32_t LABEL_RED = 0xFF0000;
    static constexpr const char* FILTER_ALL = "SEMUA\nMEJA";
    static constexpr const char* FILTER_EMPTY = "MEJA\nKOSONG";

    DX_ViewTableList(platform::Point hidden, platform::Point shown);
    ~DX_ViewTableList() override;

    /// Builds the type strip when it is missing or the number of types has changed.
    void setInitialButton();
    /// Relabels the type buttons by position from the current type list.
    void updateFromModel();
    /// Asks the server for the current type's list again, if a type was chosen.
    void refreshTable();
    /// Pages to `value`; a value past either end wraps to the other.
    void setOffset(std::int32_t value);
    std::int32_t offset() const { return _offset; }
    void changeOffset(std::int32_t step) { setOffset(_offset + step); }

    void applyTheme() override;
    void addListeners() override;
    void removeListeners() override;
    void reset() override;

    const DX_SliderList& list() const { return _listTable; }
    DX_SliderList& list() { return _listTable; }
    const std::vector<std::unique_ptr<DX_Button>>& typeButtons() const { return _buttons; }
    const std::string& currentButtonID() const { return _currentButtonID; }
    DX_Button& historyButton() { return history_; }
    DX_Button& filterButton() { return filter_; }
    DX_Button& refreshButton() { return refresh_; }
    DX_Button& previousButton() { return previous_; }
    DX_Button& nextButton() { return next_; }
    const platform::TextField& pageText() const { return page_; }
    const platform::HorizontalScroller& strip() const { return _buttonContainer; }

protected:
    void onShowStartHandler() override;

private:
    void buttonHandler(platform::Event& event);
    void infoModelChangeHandler(platform::Event& event);
    void filterTableButtonHandler(platform::Event& event);
    void previousHandler(platform::Event& event);
    void nextHandler(platform::Event& event);
    void refreshHandler(platform::Event& event);
    void tableSelectedHandler(platform::Event& event);
    void propertiesButtonHandler(platform::Event& event);
    void confirmButtonHandler(platform::Event& event);
    void openSecondTableOption(int tableID, const std::string& token, const std::string& subToken,
                               const std::string& tableName);

    void showAllTables();
    void showRecords(std::vector<DX_ListRecord> records);
    void setFilterLabel(const char* text, std::uint32_t color);
    /// Colours a label, in the theme's first font.
    static void colourLabel(DX_Button& button, std::uint32_t color);
    void listenToTypeButtons(bool on);
    static void notice(const char* text);

    DX_ModelGameSetting& settings_;
    DX_ModelInfo& info_;
    DX_ModelGame& game_;
    DX_ModelUser& user_;

    DX_Button history_;
    DX_Button filter_;
    DX_Button refresh_;
    DX_Button previous_;
    DX_Button next_;
    platform::TextField page_;
    DX_SliderList _listTable;
    platform::HorizontalScroller _buttonContainer;
    std::vector<std::unique_ptr<DX_Button>> _buttons;
    std::string _currentButtonID;
    std::int32_t _offset = 0;

    /// The records of the current list, in reply order; the list shows all or the free ones.
    std::vector<std::shared_ptr<DX_TableDetail>> tables_;
    std::shared_ptr<platform::Animation> secondQuestion_;  ///< The 300 ms wait before the second question.
    bool listening_ = false;
};
