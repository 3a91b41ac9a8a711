/*
 * Presents the game tables of one type at a time and starts the requests to join them. A tap on a
 * type button replays a cached reply or asks the server; the result comes back as a change of the
 * info model, from which the view builds its own records for the list, the filter and the paging.
 * Selecting a row may reveal the history button, and tapping the selected row again leads to the
 * join decision. Questions and delayed calls can outlast the view, so callbacks that use it first
 * check its life token.
 */
#include "components/DX_ViewTableList.h"

#include <algorithm>

#include "core/DX_MVC.h"
#include "elements/DX_MenubarMenu.h"
#include "elements/DX_PanelLayout.h"
#include "engine/base/RG_Root.h"
#include "engine/elements/RG_Confirmation.h"
#include "lists/DX_ListTable.h"
#include "managers/DX_ThemeManager.h"
#include "network/DX_Request.h"
#include "platform/display/Input.h"
#include "platform/tween/Animator.h"
#include "tools/DX_Messages.h"

namespace {

namespace layout = panel_layout;
using platform::DisplayEvent;

constexpr float kButtonWidth = layout::kSmallButtonWidth;
constexpr float kButtonHeight = layout::kSmallButtonHeight;
constexpr float kEdge = 8;  ///< From the view's side to the outer buttons.

/// The top bar shares the title's line: history at the left, filter and refresh at the right.
constexpr float kTopBarY = layout::kTitleY + (layout::kTitleHeight - kButtonHeight) / 2;
constexpr float kHistoryX = kEdge;
constexpr float kRefreshX = layout::kWidth - kEdge - kButtonWidth;
// Filter stands left of refresh with 4 points between them.
constexpr float kFilterX = kRefreshX - 4 - kButtonWidth;
constexpr float kFilterSize = 8;

/// Eight rows of 16 points with 2-point gaps, and the thumb's track along the right edge.
/// The pool holds one row more than the list shows: while a scroll stands between rows,
/// the top row is partly out of sight and the ninth fills the foot.
constexpr std::size_t kVisibleRows = 8;
constexpr std::size_t kRows = kVisibleRows + 1;
constexpr int kRowGap = 2;
constexpr platform::Rect kList{6, layout::kBodyY, 468, kVisibleRows * 16 + (kVisibleRows - 1) * kRowGap};
// Measured inside the list: 464 plus the width of 4 ends at 468, the list's right edge. The height
// is the list's own, 8 * 16 + 7 * 2 = 142.
constexpr platform::Rect kScroller{464, 0, 4, kList.height};
constexpr std::uint32_t kRowGrey = 0x999999;
constexpr std::uint32_t kRowWhite = 0xFFFFFF;

constexpr float kPagingY = kList.y + kList.height + 3;
constexpr float kPageTextWidth = 100;
constexpr float kPageTextSize = 14;

/// The type strip: the stage width less 8 points, at the bottom of the view.
constexpr platform::Rect kStrip{4, layout::kHeight - 4 - 32, layout::kWidth - 8, 32};
constexpr float kStripGap = 6;
constexpr float kTypeLabelSize = 12;

/// The dialog's own closing takes 0.25 s; the second question waits until it has gone.
constexpr double kSecondQuestionDelay = 0.3;

// Callers test the result for null, which stands for a record without a table.
const DX_TableDetail* tableOf(const DX_ListRecord& record) {
    return record.as<DX_TableDetail>();
}

// The pointer form of any_cast gives null instead of throwing when the event carries no list
// record.
const DX_ListRecord* recordOf(const platform::Event& event) {
    return std::any_cast<DX_ListRecord>(&event.data());
}

// An unknown name gives an empty id. refreshTable takes an empty current id as no type chosen and
// sends nothing.
std::string typeId(const DX_ModelGameSetting& settings, const std::string& name) {
    const auto& ids = settings.typeNamesTypeIDs();
    const auto found = ids.find(name);
    return found != ids.end() ? found->second : std::string{};
}

void placeButton(DX_Button& button, float x, float y) {
    button.setPosition(x, y);
}

}  // namespace

DX_ViewTableList::DX_ViewTableList(platform::Point hidden, platform::Point shown)
    : DX_Panel(hidden, shown, DX_Messages::TITLE_TABLE_LIST, &RG_Root::MVC->modelGameSetting,
               &RG_Root::MVC->controllerGameSetting),
      settings_(RG_Root::MVC->modelGameSetting),
      info_(RG_Root::MVC->modelInfo),
      game_(RG_Root::MVC->modelGame),
      user_(RG_Root::MVC->modelUser),
      history_("Small", DX_Messages::BUTTON_HISTORY),
      filter_("Small", FILTER_ALL),
      refresh_("Small", DX_Messages::BUTTON_REFRESH),
      previous_("Small", DX_Messages::BUTTON_PREV),
      next_("Small", DX_Messages::BUTTON_NEXT),
      page_(kPageTextWidth, kButtonHeight, "",
            textFormat(kPageTextSize, platform::HorizontalAlign::Center, layout::kWhite)),
      _listTable(
          {0, 0, kList.width, kList.height},
          [] {
              std::vector<std::unique_ptr<DX_List>> rows;
              for (std::size_t i = 0; i < kRows; ++i) {
                  rows.push_back(std::make_unique<DX_ListTable>(kRowGrey, kRowWhite));
              }
              return rows;
          }(),
          kRowGap),
      _buttonContainer(kStrip.width, kStrip.height) {
    placeButton(history_, kHistoryX, kTopBarY);
    placeButton(filter_, kFilterX, kTopBarY);
    placeButton(refresh_, kRefreshX, kTopBarY);
    placeButton(previous_, kEdge, kPagingY);
    placeButton(next_, layout::kWidth - kEdge - kButtonWidth, kPagingY);
    page_.setPosition((layout::kWidth - kPageTextWidth) / 2, kPagingY);
    settle(page_);
    filter_.label().setFontSize(kFilterSize);

    // These controls wait for data: showRecords reveals refresh, setOffset decides on the paging
    // controls, and a selected row with details brings up history. The filter depends on a setting
    // instead, which showRecords reads again with each new list.
    history_.setVisible(false);
    refresh_.setVisible(false);
    filter_.setVisible(settings_.tableFilterButton());
    previous_.setVisible(false);
    next_.setVisible(false);
    page_.setVisible(false);

    _listTable.setPosition(kList.x, kList.y);
    _listTable.setSelectable(true);
    _listTable.showScroller(kScroller);
    _buttonContainer.setPosition(kStrip.x, kStrip.y);

    addChild(_listTable);
    addChild(history_);
    addChild(filter_);
    addChild(refresh_);
    addChild(previous_);
    addChild(next_);
    addChild(page_);
    addChild(_buttonContainer);
    DX_ViewTableList::applyTheme();
}

// The pending second question is cancelled first, since its delayed call captures this view.
DX_ViewTableList::~DX_ViewTableList() {
    if (secondQuestion_ != nullptr) {
        secondQuestion_->kill();
    }
    DX_ViewTableList::removeListeners();
}

// The order matters: the type buttons must exist before their names are updated, and the current
// type is requested before the paging goes back to the first page. On a first show no type is
// chosen yet, so refreshTable sends nothing.
void DX_ViewTableList::onShowStartHandler() {
    DX_Panel::onShowStartHandler();
    setInitialButton();
    updateFromModel();
    refreshTable();
    reset();
}

// Only the page goes back to the start; the chosen type, the filter and the records stay.
void DX_ViewTableList::reset() {
    setOffset(0);
}

void DX_ViewTableList::setInitialButton() {
    const auto& names = settings_.ranksTypeNames();
    // Built again only when the number of types has changed; an empty list builds nothing
    // and is tried again at the next show.
    if (names.size() == _buttons.size()) {
        return;
    }
    // The old buttons are owned by _buttons, so they are unhooked and taken out of the container
    // before clear destroys them. Clearing first would leave the container with children that no
    // longer exist.
    listenToTypeButtons(false);
    _buttonContainer.content().removeChildren();
    _buttons.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto button = std::make_unique<DX_Button>("Small", names[i]);
        button->setName(typeId(settings_, names[i]));
        button->label().setFontSize(kTypeLabelSize);
        // The name holds the type id, so the chosen type is found again after a rebuild and stays
        // red.
        colourLabel(*button, button->name() == _currentButtonID ? LABEL_RED : LABEL_WHITE);
        // Buttons stand side by side, each one button width plus 6 points after the last: the
        // third starts at twice that step. They are centred in the strip's height.
        button->setPosition(static_cast<float>(i) * (kButtonWidth + kStripGap),
                            (kStrip.height - kButtonHeight) / 2);
        _buttonContainer.content().addChild(*button);
        _buttons.push_back(std::move(button));
    }
    _buttonContainer.setScrollX(0);
    // New buttons have no listeners. If the view is already listening they must be hooked up here,
    // because addListeners has run and will not reach them; otherwise addListeners does it later.
    if (listening_) {
        listenToTypeButtons(true);
    }
    applyTheme();
}

// Covers the case that setInitialButton skips: the same number of types under other names or ids.
// The smaller of the two counts bounds the loop, so neither list is read past its end.
void DX_ViewTableList::updateFromModel() {
    const auto& names = settings_.ranksTypeNames();
    for (std::size_t i = 0; i < std::min(names.size(), _buttons.size()); ++i) {
        _buttons[i]->label().setText(names[i]);
        _buttons[i]->setName(typeId(settings_, names[i]));
    }
}

// Switches to the tapped type. The target is matched against the owned buttons by address, and an
// event from anything else is ignored.
void DX_ViewTableList::buttonHandler(platform::Event& event) {
    const auto tapped = std::find_if(_buttons.begin(), _buttons.end(),
                                     [&](const auto& b) { return b.get() == event.target(); });
    if (tapped == _buttons.end()) {
        return;
    }
    DX_Button& button = **tapped;
    // All labels turn white first and the tapped one red at the end, so one type at most is
    // marked.
    for (auto& b : _buttons) {
        colourLabel(*b, LABEL_WHITE);
    }
    const std::string id = button.name();
    // The controller learns the type before the reply is handled, because a cached reply goes
    // through its handler within this call.
    RG_Root::MVC->controllerInfo.setLatestTableType(id);
    const auto& cache = info_.tableTypeList();
    if (const auto cached = cache.find(id); cached != cache.end()) {
        // A copy: the reply handler may store into the cache while it reads.
        const std::string raw = cached->second;
        if (RG_Root::request != nullptr) {
            RG_Root::request->response().userSelectTablesTypeHandlerOffline(raw);
        }
    } else if (RG_Root::request != nullptr) {
        RG_Root::request->userSelectTablesType(id, user_.token());
    }
    // The history button belonged to a row of the former type, so it goes until a row with details
    // is selected.
    history_.setVisible(false);
    _currentButtonID = id;
    colourLabel(button, LABEL_RED);
}

// Asks the server even when the type is cached, unlike a tap on a type button. The history button
// is hidden even if no request is sent.
void DX_ViewTableList::refreshTable() {
    history_.setVisible(false);
    if (!_currentButtonID.empty() && RG_Root::request != nullptr) {
        RG_Root::request->userSelectTablesType(_currentButtonID, user_.token());
    }
}

// A change marked "tables" rebuilds the records; every other change of the info model only returns
// the paging to the first page.
void DX_ViewTableList::infoModelChangeHandler(platform::Event& event) {
    if (event.text() == "tables") {
        tables_.clear();
        tables_.reserve(info_.tables().size());
        for (const DX_TableDetail& table : info_.tables()) {
            // Each record is a copy of the model's table, so the offsets that setOffset writes
            // stay out of the model. The shared pointers let the full list and the filtered one
            // show the same objects.
            tables_.push_back(std::make_shared<DX_TableDetail>(table));
        }
        // New tables always arrive unfiltered, even if the filter was on before.
        showAllTables();
    }
    setOffset(0);
}

// The list's filtered flag is the toggle: when set, all tables return; otherwise only those whose
// user id counts as free are shown. No request is sent, since tables_ keeps the full set.
void DX_ViewTableList::filterTableButtonHandler(platform::Event& /*event*/) {
    if (_listTable.filtered()) {
        showAllTables();
        return;
    }
    std::vector<DX_ListRecord> free;
    for (const auto& table : tables_) {
        if (isFreeTable(table->userID)) {
            free.emplace_back(table);
        }
    }
    showRecords(std::move(free));
    _listTable.setFiltered(true);
    setFilterLabel(FILTER_EMPTY, LABEL_RED);
}

void DX_ViewTableList::showAllTables() {
    showRecords({tables_.begin(), tables_.end()});
    _listTable.setFiltered(false);
    setFilterLabel(FILTER_ALL, LABEL_WHITE);
}

void DX_ViewTableList::showRecords(std::vector<DX_ListRecord> records) {
    // The selection stays: after a filter toggle the history button, still shown, opens the
    // selected table's history, and a row of a new list is joined only once it is selected.
    _listTable.setSource(std::move(records));
    // The new source is set before the reset, so the reset works on the new records.
    _listTable.reset();
    refresh_.setVisible(true);
    filter_.setVisible(settings_.tableFilterButton());
}

void DX_ViewTableList::setFilterLabel(const char* text, std::uint32_t color) {
    filter_.label().setText(text);
    colourLabel(filter_, color);
}

// An empty theme font name leaves the label's present font alone, while the colour is set either
// way.
void DX_ViewTableList::colourLabel(DX_Button& button, std::uint32_t color) {
    button.label().setColor(color);
    if (const std::string face = currentThemeFont(); !face.empty()) {
        button.label().setFontName(face);
    }
}

// Shows one page of the details, the same for all rows. pageTo gets the requested page and each
// shown table's number of details, and answers with the offset to use and the controls to show.
void DX_ViewTableList::setOffset(std::int32_t value) {
    const auto& source = _listTable.source();
    const std::vector<std::optional<std::size_t>> lengths = [&] {
        std::vector<std::optional<std::size_t>> out;
        out.reserve(source.size());
        for (const DX_ListRecord& record : source) {
            const DX_TableDetail* table = tableOf(record);
            // No details and zero details are kept apart: tables with four details, none at all
            // and an empty list give 4, nullopt and 0.
            out.push_back(table != nullptr && table->details ? std::optional(table->details->size())
                                                             : std::nullopt);
        }
        return out;
    }();
    const DX_Paging paging = pageTo(value, lengths);
    // Set before the early return, so that a hidden paging also updates its controls. In that case
    // _offset and the records keep their former values.
    previous_.setVisible(paging.showPrevious);
    next_.setVisible(paging.showNext);
    page_.setVisible(paging.showText);
    if (paging.hidden) {
        return;
    }
    _offset = paging.offset;
    // The leading :: picks the free function rather than a member of the same name.
    page_.setText(::pageText(paging));
    // Every record of the type keeps the offset, so that the filter shows the same page.
    for (const auto& table : tables_) {
        table->offset = _offset;
    }
    // The rows read the offset from their records, so they are refreshed after it has been
    // written.
    _listTable.refresh();
    _listTable.setMovement(_listTable.movement());
}

void DX_ViewTableList::previousHandler(platform::Event& /*event*/) {
    changeOffset(-1);
}

void DX_ViewTableList::nextHandler(platform::Event& /*event*/) {
    changeOffset(1);
}

void DX_ViewTableList::refreshHandler(platform::Event& /*event*/) {
    refreshTable();
}

// The button appears for any table that has details, even an empty list of them. An event without
// a table record hides it.
void DX_ViewTableList::tableSelectedHandler(platform::Event& event) {
    const DX_ListRecord* record = recordOf(event);
    const DX_TableDetail* table = record != nullptr ? tableOf(*record) : nullptr;
    history_.setVisible(table != nullptr && table->details.has_value());
}

void DX_ViewTableList::propertiesButtonHandler(platform::Event& /*event*/) {
    const DX_TableDetail* table = tableOf(_listTable.selectedSource());
    if (table == nullptr) {
        return;
    }
    // The table must be stored before the change of component, as the history view reads it when
    // its show starts.
    RG_Root::MVC->controllerInfo.setSelectedTableDetail(*table);
    RG_Root::MVC->controllerComponent.changeComponent(DX_MenubarMenu::NAME_TABLE_HISTORY);
}

// Bound to a second tap on the selected row. It gathers the open tables, the bet count and the row
// into a plain description, lets joinStep choose the course, and then only carries out that
// choice.
void DX_ViewTableList::confirmButtonHandler(platform::Event& /*event*/) {
    const DX_TableDetail* table = tableOf(_listTable.selectedSource());
    const auto& open = game_.tableArray();
    DX_JoinSituation situation;
    // Absent table data counts as no open table.
    situation.openTables = open ? open->size() : 0;
    situation.numOfBet = game_.numOfBet();
    situation.rowSelected = table != nullptr;
    if (table != nullptr) {
        situation.rowUserID = table->userID;
        situation.rowName = table->tableNames;
    }
    // The open table's name is filled in only when there is exactly one; with none or two it keeps
    // its default.
    if (open && open->size() == 1) {
        situation.openTableName = open->front().tableName;
    }

    // Every request carries what held when the row was tapped again.
    const int tableID = table != nullptr ? table->tableID : 0;
    const std::string token = user_.token();
    const std::string subToken = game_.subToken();
    const std::string name = situation.rowName;
    const std::weak_ptr<void> alive = life();
    // This callback and the next capture copies and no pointer to the view; the life token still
    // stops them from sending once the view is gone.
    auto join = [=] {
        if (!alive.expired() && RG_Root::request != nullptr) {
            RG_Root::request->userSelectTable(tableID, token, subToken, name);
        }
    };
    auto addSecond = [=] {
        if (!alive.expired() && RG_Root::request != nullptr) {
            RG_Root::request->userSelectSecondTable(tableID, token, subToken, name);
        }
    };
    // Calls a member, so the token must be checked before this is used.
    auto refresh = [this, alive] {
        if (!alive.expired()) {
            refreshTable();
        }
    };
    auto ask = [](const char* text, RG_Confirmation::Callback yes, RG_Confirmation::Callback no) {
        if (RG_Root::confirmation != nullptr) {
            RG_Root::confirmation->showConfirmation(DX_Messages::POPUP_TITLE_CONFIRMATION, text,
                                                    std::move(yes), std::move(no), true, "Ya", "Tidak",
                                                    layout::kWhite);
        }
    };

    switch (joinStep(situation)) {
        case DX_JoinStep::BusyAtTwoTables:
            notice(DX_Messages::ERROR_HAS_ANOTHER_TWO_GAME);
            break;
        case DX_JoinStep::Nothing:
            break;
        // The row shown as free or joinable may be out of date, so the list is requested again
        // along with the notice.
        case DX_JoinStep::Occupied:
            notice(DX_Messages::ERROR_TABLE_OCCUPIED);
            refreshTable();
            break;
        case DX_JoinStep::Join:
            join();
            break;
        case DX_JoinStep::AskChangeThenSecond:
            // Yes changes the table; no leads to a second question, whether to open the table as
            // an additional one.
            ask(DX_Messages::CNFRM_CHANGE_TABLE, join, [this, alive, tableID, token, subToken, name] {
                if (!alive.expired()) {
                    openSecondTableOption(tableID, token, subToken, name);
                }
            });
            break;
        case DX_JoinStep::AskChange:
            // Here a no ends the matter and just brings the list up to date.
            ask(DX_Messages::CNFRM_CHANGE_TABLE, join, refresh);
            break;
        case DX_JoinStep::AskSecond:
            ask(DX_Messages::CNFRM_ADD_SECOND_TABLE, addSecond, refresh);
            break;
    }
}

void DX_ViewTableList::openSecondTableOption(int tableID, const std::string& token,
                                             const std::string& subToken, const std::string& tableName) {
    // A question still waiting is cancelled, so only the latest tap's question appears.
    if (secondQuestion_ != nullptr) {
        secondQuestion_->kill();
    }
    const std::weak_ptr<void> alive = life();
    // The strings come in as references but are captured by value, because the call runs after
    // this function has returned.
    secondQuestion_ = platform::Animator::shared().delayedCall(kSecondQuestionDelay, [=, this] {
        if (RG_Root::confirmation == nullptr) {
            return;
        }
        // The answer may come after the view is gone.
        RG_Root::confirmation->showConfirmation(
            DX_Messages::POPUP_TITLE_CONFIRMATION, DX_Messages::CNFRM_ADD_SECOND_TABLE,
            [=] {
                if (RG_Root::request != nullptr) {
                    RG_Root::request->userSelectSecondTable(tableID, token, subToken, tableName);
                }
            },
            [this, alive] {
                if (!alive.expired()) {
                    refreshTable();
                }
            },
            true, "Ya", "Tidak", layout::kWhite);
    });
    // Ties the delayed call to the view's life, as its outer function captures this without
    // checking the token itself.
    secondQuestion_->tie(life());
}

// A notice with a single "OK" and empty callbacks: nothing follows from closing it.
void DX_ViewTableList::notice(const char* text) {
    if (RG_Root::popUp != nullptr) {
        RG_Root::popUp->showConfirmation(DX_Messages::POPUP_TITLE_ERROR, text, {}, {}, false, "OK");
    }
}

void DX_ViewTableList::listenToTypeButtons(bool on) {
    for (auto& button : _buttons) {
        if (on) {
            button->addEventListener(DisplayEvent::Triggered, this, &DX_ViewTableList::buttonHandler);
        } else {
            button->removeEventListener(DisplayEvent::Triggered, this, &DX_ViewTableList::buttonHandler);
        }
    }
}

void DX_ViewTableList::addListeners() {
    // Remembered for setInitialButton, which may build type buttons after this has run.
    listening_ = true;
    _listTable.addListeners();
    _listTable.addEventListener(DX_SliderList::SELECTED_ITEM_CHANGE, this,
                                &DX_ViewTableList::tableSelectedHandler);
    // The list reports a tap on the already selected row as this event, which makes the second tap
    // the request to join.
    _listTable.addEventListener(DX_SliderList::DESELECTED_SAME_ITEM, this,
                                &DX_ViewTableList::confirmButtonHandler);
    history_.addEventListener(DisplayEvent::Triggered, this, &DX_ViewTableList::propertiesButtonHandler);
    filter_.addEventListener(DisplayEvent::Triggered, this, &DX_ViewTableList::filterTableButtonHandler);
    refresh_.addEventListener(DisplayEvent::Triggered, this, &DX_ViewTableList::refreshHandler);
    previous_.addEventListener(DisplayEvent::Triggered, this, &DX_ViewTableList::previousHandler);
    next_.addEventListener(DisplayEvent::Triggered, this, &DX_ViewTableList::nextHandler);
    info_.addEventListener(Model::CHANGE, this, &DX_ViewTableList::infoModelChangeHandler);
    listenToTypeButtons(true);
}

// Must name the same event and handler pairs as addListeners. Clearing the flag first means that
// buttons built while the view is not listening stay unhooked.
void DX_ViewTableList::removeListeners() {
    listening_ = false;
    _listTable.removeListeners();
    _listTable.removeEventListener(DX_SliderList::SELECTED_ITEM_CHANGE, this,
                                   &DX_ViewTableList::tableSelectedHandler);
    _listTable.removeEventListener(DX_SliderList::DESELECTED_SAME_ITEM, this,
                                   &DX_ViewTableList::confirmButtonHandler);
    history_.removeEventListener(DisplayEvent::Triggered, this, &DX_ViewTableList::propertiesButtonHandler);
    filter_.removeEventListener(DisplayEvent::Triggered, this, &DX_ViewTableList::filterTableButtonHandler);
    refresh_.removeEventListener(DisplayEvent::Triggered, this, &DX_ViewTableList::refreshHandler);
    previous_.removeEventListener(DisplayEvent::Triggered, this, &DX_ViewTableList::previousHandler);
    next_.removeEventListener(DisplayEvent::Triggered, this, &DX_ViewTableList::nextHandler);
    info_.removeEventListener(Model::CHANGE, this, &DX_ViewTableList::infoModelChangeHandler);
    listenToTypeButtons(false);
}

void DX_ViewTableList::applyTheme() {
    DX_Panel::applyTheme();
    for (DX_Button* button : {&history_, &filter_, &refresh_, &previous_, &next_}) {
        button->applyTheme();
    }
    for (auto& button : _buttons) {
        button->applyTheme();
        // Handing the label its own colour back serves to put the theme font on it without
        // choosing between red and white again.
        colourLabel(*button, button->label().color());
    }
    colourLabel(filter_, filter_.label().color());
    page_.setFontName(currentThemeFont());
    _listTable.applyTheme();
}
