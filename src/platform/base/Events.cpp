/*
 * Keeps listeners in one vector in order of attachment and runs the matching ones for each event,
 * first on the target and then up the chain of parents. Removal only flags an entry; the erasing
 * waits until no dispatch on that object is under way, so indexes stay valid while listeners
 * change the list. The stop flags travel in the event itself, which is how a listener ends the
 * walk.
 */
#include "platform/base/Events.h"

#include <algorithm>

namespace platform {

std::string_view Event::text() const {
    // The cast matches the stored type exactly, so data held as another string type yields empty
    // text. The view points into the event's own data and must not outlive it.
    if (const auto* s = std::any_cast<std::string>(&data_)) {
        return *s;
    }
    if (const auto* c = std::any_cast<const char*>(&data_)) {
        return *c;
    }
    return {};
}

EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addListener(std::string_view type, ListenerKey key,
                                  std::function<void(Event&)> listener) {
    // An entry flagged as removed does not count, so a listener removed and added again in one
    // dispatch gets a new entry at the end.
    if (hasListener(type, key)) {
        return;
    }
    entries_.push_back(Entry{std::string(type), key, std::move(listener), nextSerial_++});
}

void EventDispatcher::removeListener(std::string_view type, ListenerKey key) {
    for (Entry& e : entries_) {
        if (!e.removed && e.key == key && e.type == type) {
            e.removed = true;
            needsCompact_ = true;
        }
    }
    compact();
}

bool EventDispatcher::hasListener(std::string_view type, ListenerKey key) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.removed && e.key == key && e.type == type; });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return !e.removed && e.type == type; });
}

void EventDispatcher::removeListenersOf(const void* owner) {
    for (Entry& e : entries_) {
        if (e.key.owner == owner) {
            e.removed = true;
            needsCompact_ = true;
        }
    }
    compact();
}

void EventDispatcher::removeAllListeners() {
    for (Entry& e : entries_) {
        e.removed = true;
    }
    needsCompact_ = true;
    compact();
}

void EventDispatcher::compact() {
    // Entries stay in place while a dispatch walks them; they go at the end of the outermost one.
    if (dispatchDepth_ > 0 || !needsCompact_) {
        return;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.removed; });
    needsCompact_ = false;
}

void EventDispatcher::invokeListeners(Event& event) {
    if (entries_.empty()) {
        return;
    }
    // Listeners added during this dispatch have a later serial and are skipped; the walk is
    // by index because a listener may add others and so move the vector.
    const std::uint64_t lastSerial = nextSerial_ - 1;
    event.currentTarget_ = this;
    ++dispatchDepth_;
    for (std::size_t i = 0; i < entries_.size() && !event.stoppedNow_; ++i) {
        if (entries_[i].removed || entries_[i].serial > lastSerial || entries_[i].type != event.type()) {
            continue;
        }
        // A copy keeps the callable alive should the listener remove itself.
        auto call = entries_[i].call;
        call(event);
    }
    --dispatchDepth_;
    compact();
}

void EventDispatcher::dispatchEvent(Event& event) {
    event.target_ = this;
    // Cleared so that the same event object can be dispatched again after an earlier stop.
    event.stopped_ = event.stoppedNow_ = false;
    invokeListeners(event);
    if (!event.bubbles()) {
        return;
    }
    // The parent is asked for only after the listeners below it have run, so a change of parent
    // made by them alters the path.
    for (EventDispatcher* up = bubbleParent(); up != nullptr && !event.stopped_; up = up->bubbleParent()) {
        up->invokeListeners(event);
    }
}

void EventDispatcher::dispatchEventWith(std::string type, bool bubbles, std::any data) {
    Event event(std::move(type), bubbles, std::move(data));
    dispatchEvent(event);
}

}  // namespace platform
