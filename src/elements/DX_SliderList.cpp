/*
 * Scrolls a long array of records with a few row objects. Drag, throw, wheel and thumb all end in
 * `setMovement`, which clamps the offset, splits it into a first record index and a remainder,
 * binds the rows to records from that index and shifts the container by the remainder. The thumb
 * is then placed from the same offset, so the two cannot drift apart. Taps take a separate path
 * that changes the selection and reports it by event.
 */
#include "elements/DX_SliderList.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/display/Input.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace {

constexpr int kTapTolerance = 10;      ///< Whole points a tap may travel.
constexpr double kThrowVelocity = 15;  ///< Throw speed per point of the last move, in points a second.
constexpr double kThrowResistance = 500;
constexpr double kWheelStep = 14;  ///< Points per notch.
constexpr std::uint32_t kThumbColor = 0xFFFFFF;
constexpr double kShortestThumb = 12;  ///< Points.

}  // namespace

DX_SliderList::DX_SliderList(platform::Rect view, std::vector<std::unique_ptr<DX_List>> rows, int gap)
    : view_(view), rows_(std::move(rows)), gap_(gap) {
    // `rowHeight` and `listBounds` use the first row without a check, and the loops dereference
    // every row, so both cases must be ruled out here.
    if (rows_.empty() ||
        std::any_of(rows_.begin(), rows_.end(), [](const auto& r) { return r == nullptr; })) {
        throw std::invalid_argument("a slider list needs at least one row");
    }
    setClipRect(view_);
    addChild(container_);
}

DX_SliderList::~DX_SliderList() {
    // The throw's callbacks hold `this`, so it has to end before the members go.
    stopThrow();
    removeListeners();
}

float DX_SliderList::rowHeight() const {
    return rows_.front()->height();
}

// The first row's height stands for all, so the pool must have rows of one height. Ten records of
// height 20 with gap 4 give 10 · 20 + 9 · 4 = 236.
double DX_SliderList::contentHeight() const {
    const double n = static_cast<double>(source_.size());
    return n <= 0 ? 0 : n * rowHeight() + (n - 1) * gap_;
}

int DX_SliderList::maxY() const {
    if (source_.empty()) {
        return 0;
    }
    // A content height of 236 in a view of 100 gives -136. Content shorter than the view gives a
    // positive number, which `setMovement` caps at 0.
    return -static_cast<int>(contentHeight() - view_.height);
}

// Drag, throw and wheel ask whether the records are taller than the view. The rows in the
// container are not the measure: they are the pool in use, and a pool that just fills its
// window would leave every record below it out of reach.
bool DX_SliderList::scrolls() const {
    return contentHeight() > view_.height;
}

void DX_SliderList::setSource(std::vector<DX_ListRecord> records) {
    source_ = std::move(records);
    refresh();
    setCurrentIndex(0);
}

void DX_SliderList::refresh() {
    // The old touch area is one of the children, so they leave the container before it is
    // destroyed.
    container_.removeChildren();
    touchArea_.reset();
    sizeThumb();
    if (source_.empty()) {
        return;
    }
    const std::size_t shown = std::min(source_.size(), rows_.size());
    for (std::size_t i = 0; i < shown; ++i) {
        DX_List& row = *rows_[i];
        row.setY(static_cast<float>(i) * (row.height() + static_cast<float>(gap_)));
        container_.addChild(row);
    }
    // No real index equals this mark, so the next `setCurrentIndex` binds the rows again even if
    // the list stays at the same place.
    lastShownIndex_ = kNone;
    platform::Rect extent = container_.localBounds();
    // A transparent quad behind the rows catches touches that land in the gaps, so a drag can
    // start there too. It is sized after the rows are in, since their extent is its size.
    touchArea_ = std::make_unique<platform::Quad>(extent.right(), extent.bottom());
    touchArea_->setAlpha(0);
    container_.addChildAt(*touchArea_, 0);
}

void DX_SliderList::sizeThumb() {
    if (thumb_ == nullptr) {
        return;
    }
    // The thumb is to its track as the window is to all the records, so that its place and
    // length tell how much is left; it never gets shorter than a finger can hold, and it
    // shows only while there is something to scroll. Scaled by the track over the overflow
    // plus one row, it would say nothing of the share shown, grow past its track when the
    // records barely overflow, and divide by zero when they fall one row short of the view.
    thumb_->setVisible(scrolls());
    const double ratio = scrolls() ? view_.height / contentHeight() : 1.0;
    // Capped at 1 so that a track shorter than the smallest thumb does not put the lower limit of
    // the clamp above its upper one.
    const double shortest = track_.height > 0 ? std::min(1.0, kShortestThumb / track_.height) : 1.0;
    // With a view of 100, content of 2000 and a track of 100, the ratio 0.05 is raised to 0.12, a
    // thumb 12 points long.
    thumb_->setScaleY(static_cast<float>(std::clamp(ratio, shortest, 1.0)));
    placeThumb();
}

void DX_SliderList::setCurrentIndex(int index) {
    if (source_.empty()) {
        return;
    }
    const int last = static_cast<int>(source_.size()) - 1;
    index = std::clamp(index, 0, last);
    if (index != lastShownIndex_) {
        for (std::size_t i = 0; i < rows_.size(); ++i) {
            const std::size_t record = static_cast<std::size_t>(index) + i;
            // At the end of the scroll the pool can reach past the last record. Such a row keeps
            // its old data, and lies below the view.
            if (record < source_.size()) {
                rows_[i]->updateData(source_[record]);
            }
        }
        refreshSelector();
    }
    lastShownIndex_ = index;
}

void DX_SliderList::setMovement(double value) {
    const double lowest = std::min(static_cast<double>(maxY()), 0.0);
    // NaN would pass through the clamp and make the cast to an index undefined, so it counts as
    // the top.
    movement_ = std::clamp(std::isnan(value) ? 0.0 : value, lowest, 0.0);
    const double step = static_cast<double>(gap_) + rowHeight();
    if (step > 0) {
        // With row height 20 and gap 4 the step is 24: an offset of -50 makes record 2 the first
        // and moves the container to -2. The rows never travel a full step; they take new records
        // instead.
        setCurrentIndex(static_cast<int>(-movement_ / step));
        container_.setY(static_cast<float>(std::fmod(movement_, step)));
    } else {
        setCurrentIndex(0);
        container_.setY(0);
    }
    placeThumb();
}

double DX_SliderList::thumbTravel() const {
    return thumb_ != nullptr ? track_.height - track_.height * thumb_->scaleY() : 0;
}

double DX_SliderList::scrollPositionScale() const {
    if (thumb_ == nullptr || maxY() == 0) {
        return 0;
    }
    // Both numbers are negative while the list scrolls, so the quotient runs from 0 at the top to
    // 1 at the end.
    return movement_ / maxY() * thumbTravel();
}

void DX_SliderList::setScrollerPosition(double thumbOffset) {
    // A thumb that fills its track has no travel: dragging it does nothing.
    const double travel = thumbTravel();
    if (travel <= 0) {
        return;
    }
    // The inverse of `scrollPositionScale`: with a travel of 50 and `maxY` of -136, a thumb offset
    // of 25 gives -68.
    setMovement(thumbOffset * maxY() / travel);
}

void DX_SliderList::placeThumb() {
    if (thumb_ != nullptr) {
        thumb_->setY(track_.y + static_cast<float>(scrollPositionScale()));
    }
}

void DX_SliderList::setSelectable(bool on) {
    if (on == selectable_) {
        return;
    }
    selectable_ = on;
    if (!on) {
        unflagAll();
        refreshSelector();
    }
}

void DX_SliderList::setSelectedSource(const DX_ListRecord& record) {
    if (selectedSource_) {
        selectedSource_.setSelected(false);
    }
    // Choosing the record already held sends no event and leaves it unflagged.
    if (record == selectedSource_) {
        refreshSelector();
        return;
    }
    selectedSource_ = record;
    if (!record) {
        refreshSelector();
        return;
    }
    record.setSelected(true);
    refreshSelector();
    // Sent last, so a listener already finds the new record in `selectedSource`.
    dispatchEventWith(std::string(SELECTED_ITEM_CHANGE), false, record);
}

std::optional<platform::Rect> DX_SliderList::listBounds() const {
    return rows_.front()->bounds();
}

// The thumb gets its listener only if `showScroller` came before, and the wheel only if the list
// is on a stage by now. The stage is remembered because the list may have left it when the
// listener must be removed.
void DX_SliderList::addListeners() {
    if (thumb_ != nullptr) {
        thumb_->addEventListener(platform::DisplayEvent::Touch, this, &DX_SliderList::onThumbTouch);
    }
    container_.addEventListener(platform::DisplayEvent::Touch, this, &DX_SliderList::onTouch);
    if (platform::Stage* stage = this->stage(); stage != nullptr && wheelStage_ == nullptr) {
        stage->addEventListener(platform::DisplayEvent::MouseWheel, this, &DX_SliderList::onWheel);
        wheelStage_ = stage;
        wheelStageLife_ = stage->life();
    }
}

void DX_SliderList::removeListeners() {
    if (thumb_ != nullptr) {
        thumb_->removeEventListener(platform::DisplayEvent::Touch, this, &DX_SliderList::onThumbTouch);
    }
    container_.removeEventListener(platform::DisplayEvent::Touch, this, &DX_SliderList::onTouch);
    // The stage may have been destroyed first; the weak pointer tells this without touching it.
    if (wheelStage_ != nullptr && !wheelStageLife_.expired()) {
        wheelStage_->removeEventListener(platform::DisplayEvent::MouseWheel, this, &DX_SliderList::onWheel);
    }
    wheelStage_ = nullptr;
    selectedSource_ = {};
    unflagAll();
    refreshSelector();
}

void DX_SliderList::reset() {
    stopThrow();
    setMovement(0);
}

void DX_SliderList::applyTheme() {
    for (auto& row : rows_) {
        row->applyTheme();
    }
}

void DX_SliderList::showScroller(platform::Rect track) {
    track_ = track;
    thumb_ = std::make_unique<platform::Quad>(track.width, track.height, kThumbColor);
    thumb_->setPosition(track.x, track.y);
    addChild(*thumb_);
    sizeThumb();
}

void DX_SliderList::refreshSelector() {
    for (auto& row : rows_) {
        row->refreshBackground();
    }
}

void DX_SliderList::unflagAll() {
    for (const DX_ListRecord& record : source_) {
        record.setSelected(false);
    }
}

void DX_SliderList::stopThrow() {
    if (throw_ != nullptr) {
        throw_->kill();
        throw_.reset();
    }
}

void DX_SliderList::tap(platform::DisplayObject* touched) {
    DX_List* row = nullptr;
    // The touch target may be a part inside a row, so the search climbs to the nearest row. From
    // the touch area it reaches the container without finding one, and the tap does nothing.
    for (platform::DisplayObject* o = touched; o != nullptr && o != &container_; o = o->parent()) {
        row = dynamic_cast<DX_List*>(o);
        if (row != nullptr) {
            break;
        }
    }
    if (row == nullptr || !row->model()) {
        return;
    }
    const DX_ListRecord record = row->model();
    record.setSelected(!record.selected());
    if (record.selected()) {
        if (selectedSource_) {
            selectedSource_.setSelected(false);
        }
        setSelectedSource(record);
    } else if (selectedSource_) {
        selectedSource_.setSelected(false);
        refreshSelector();
        const DX_ListRecord deselected = selectedSource_;
        // Sent before the selection is cleared, so a listener can still read it from the list.
        dispatchEventWith(std::string(DESELECTED_SAME_ITEM), false, deselected);
        selectedSource_ = {};
    }
    refreshSelector();
}

void DX_SliderList::onTouch(platform::Event& event) {
    const platform::Touch* touch = platform::touchOf(event);
    if (touch == nullptr) {
        return;
    }
    // Taps come before the scroll test because a list that fits its view can still be selected
    // from.
    if (selectable_) {
        if (touch->phase == platform::TouchPhase::Began) {
            touchStartY_ = static_cast<int>(touch->position.y);
        } else if (touch->phase == platform::TouchPhase::Ended) {
            touchEndY_ = static_cast<int>(touch->position.y);
            // Only the vertical distance between start and end counts: from 120 to 129 is a tap,
            // to 130 is not.
            if (std::abs(touchEndY_ - touchStartY_) < kTapTolerance) {
                tap(touch->target);
            }
            touchStartY_ = touchEndY_ = 0;
        }
    }
    if (!scrolls()) {
        return;
    }
    switch (touch->phase) {
        case platform::TouchPhase::Moved:
            lastMove_ = static_cast<int>(touch->movement(*this).y);
            setMovement(movement_ + lastMove_);
            break;
        case platform::TouchPhase::Began:
            // A finger put down on a moving list catches it.
            stopThrow();
            break;
        case platform::TouchPhase::Ended:
            stopThrow();
            // A last move of -8 points throws at -120 points a second, between the end of the list
            // and its top.
            throw_ = platform::Tween::throwValue(
                [this] { return movement_; }, [this](double v) { setMovement(v); },
                kThrowVelocity * lastMove_, maxY(), 0, kThrowResistance, platform::Ease::QuintOut);
            throw_->tie(life());
            // Without this, a later touch that never moves would throw the list again with the old
            // speed.
            lastMove_ = 0;
            break;
        default:
            break;
    }
}

void DX_SliderList::onThumbTouch(platform::Event& event) {
    const platform::Touch* touch = platform::touchOf(event);
    // The travel test also keeps the upper limit of the clamp below from falling under 0.
    if (touch == nullptr || touch->phase != platform::TouchPhase::Moved || thumbTravel() <= 0) {
        return;
    }
    const double offset = thumb_->y() - track_.y;
    const double moved = static_cast<int>(touch->position.y - touch->previousPosition.y);
    const double next = std::clamp(offset + moved, 0.0, thumbTravel());
    thumb_->setY(track_.y + static_cast<float>(next));
    setScrollerPosition(next);
}

void DX_SliderList::onWheel(platform::Event& event) {
    const platform::Wheel* wheel = platform::wheelOf(event);
    if (wheel != nullptr && scrolls()) {
        // A positive delta goes towards the top; `setMovement` stops it at either end.
        setMovement(movement_ + kWheelStep * wheel->delta);
    }
}
