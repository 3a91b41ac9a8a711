#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/interfaces/IListenable.h"
#include "engine/interfaces/IThemeable.h"
#include "engine/interfaces/IUpdateable.h"
#include "lists/DX_List.h"
#include "platform/display/Quad.h"

namespace platform {
class Stage;
class Tween;
}  // namespace platform

/// The scrolling list: it shows an array of records through a fixed pool of rows that it
/// recycles, clips to its view rectangle, scrolls by drag, throw, wheel and an optional
/// thumb, and lets the player select one record with a tap.
///
/// The scroll offset `movement` is 0 at the top and negative further down; it is kept
/// within [min(maxY, 0), 0], where maxY is the view height less the content height
/// T = n·h + (n − 1)·g of n records of row height h and gap g.
class DX_SliderList : public platform::Sprite, public IListenable, public IUpdateable, public IThemeable {
public:
    static constexpr std::string_view SELECTED_ITEM_CHANGE =
        "selected_item_change";  ///< Data: DX_ListRecord.
    static constexpr std::string_view DESELECTED_SAME_ITEM =
        "deselected_same_item";  ///< Data: DX_ListRecord.

    /// Throws std::invalid_argument "a slider list needs at least one row" for an empty pool.
    DX_SliderList(platform::Rect view, std::vector<std::unique_ptr<DX_List>> rows, int gap = 4);
    ~DX_SliderList() override;

    const std::vector<DX_ListRecord>& source() const { return source_; }
    /// Shows the records from the first; the scroll offset stays until `reset`.
    void setSource(std::vector<DX_ListRecord> records);
    void refresh();
    void setCurrentIndex(int index);

    double movement() const { return movement_; }
    void setMovement(double value);
    int maxY() const;
    double scrollPositionScale() const;
    void setScrollerPosition(double thumbOffset);

    bool selectable() const { return selectable_; }
    void setSelectable(bool on);
    const DX_ListRecord& selectedSource() const { return selectedSource_; }
    void setSelectedSource(const DX_ListRecord& record);

    std::optional<platform::Rect> listBounds() const;
    int maxShownList() const { return static_cast<int>(rows_.size()); }
    bool filtered() const { return filtered_; }
    void setFiltered(bool on) { filtered_ = on; }

    void addListeners() override;
    void removeListeners() override;
    /// Stops a running throw and goes back to the top.
    void reset();
    void update(std::uint32_t /*elapsed*/) override {}
    void applyTheme() override;
    /// A white thumb in the track, sized again at every `refresh`: as long against the track as
    /// the window is against all the records, and hidden while they all fit.
    void showScroller(platform::Rect track);
    void refreshSelector();

    const platform::Sprite& rowContainer() const { return container_; }
    const platform::Quad* thumb() const { return thumb_.get(); }
    DX_List& row(std::size_t index) const { return *rows_.at(index); }

private:
    static constexpr int kNone = 9999;

    float rowHeight() const;
    double contentHeight() const;
    bool scrolls() const;
    /// How far the thumb can travel in its track; 0 or less when it fills the track.
    double thumbTravel() const;
    void unflagAll();
    void sizeThumb();
    void placeThumb();
    void stopThrow();
    void tap(platform::DisplayObject* touched);
    void onTouch(platform::Event& event);
    void onThumbTouch(platform::Event& event);
    void onWheel(platform::Event& event);

    platform::Rect view_;
    std::vector<std::unique_ptr<DX_List>> rows_;
    int gap_;
    platform::Sprite container_;
    std::unique_ptr<platform::Quad> touchArea_;
    std::vector<DX_ListRecord> source_;
    double movement_ = 0;
    int lastShownIndex_ = kNone;
    bool selectable_ = false;
    DX_ListRecord selectedSource_;
    bool filtered_ = false;

    int lastMove_ = 0;
    int touchStartY_ = 0;
    int touchEndY_ = 0;
    std::shared_ptr<platform::Tween> throw_;

    std::unique_ptr<platform::Quad> thumb_;
    platform::Rect track_;
    platform::Stage* wheelStage_ = nullptr;  ///< Where the wheel listener is attached, while it is.
    std::weak_ptr<void> wheelStageLife_;
};
