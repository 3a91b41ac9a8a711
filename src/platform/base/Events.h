#pragma once

#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class EventDispatcher;

/// One event on its way through the listeners. `data` carries whatever the dispatcher
/// attaches: a model's change event carries the field name as std::string.
class Event {
public:
    explicit Event(std::string type, bool bubbles = false, std::any data = {})
        : type_(std::move(type)), bubbles_(bubbles), data_(std::move(data)) {}

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }

    /// The data as text, or empty when it holds none.
    std::string_view text() const;

    /// The object the event was dispatched on, and the one whose listeners run now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }

    /// Stops the event from reaching the listeners of the next object up the chain.
    void stopPropagation() { stopped_ = true; }
    /// Stops it at once, skipping the remaining listeners of the current object too.
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    bool propagationStopped() const { return stopped_; }

private:
    friend class EventDispatcher;
    std::string type_;
    bool bubbles_;
    std::any data_;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    bool stopped_ = false;
    bool stoppedNow_ = false;
};

/// Identifies a listener by its owner and a member function (or any other tag), so that
/// adding the same listener twice is adding it once and it can be removed without a token.
struct ListenerKey {
    const void* owner = nullptr;
    std::uintptr_t tag[2] = {0, 0};

    template <class T, class Method>
    static ListenerKey of(const T* owner, Method method) {
        static_assert(sizeof(Method) <= sizeof(tag), "member pointer too large for a listener key");
        ListenerKey key;
        key.owner = owner;
        std::memcpy(key.tag, &method, sizeof(Method));
        return key;
    }

    friend bool operator==(const ListenerKey&, const ListenerKey&) = default;
};

/// Dispatches events to listeners registered by type. A dispatch runs the listeners that
/// were attached when it began, in the order of attachment; one removed during the
/// dispatch does not run if its turn has not come yet.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    template <class T>
    void addEventListener(std::string_view type, T* owner, void (T::*method)(Event&)) {
        addListener(type, ListenerKey::of(owner, method), [owner, method](Event& e) { (owner->*method)(e); });
    }
    template <class T>
    void removeEventListener(std::string_view type, T* owner, void (T::*method)(Event&)) {
        removeListener(type, ListenerKey::of(owner, method));
    }
    template <class T>
    bool hasEventListener(std::string_view type, T* owner, void (T::*method)(Event&)) const {
        return hasListener(type, ListenerKey::of(owner, method));
    }

    /// A listener that is a function; `key` identifies it for removal and de-duplication.
    void addListener(std::string_view type, ListenerKey key, std::function<void(Event&)> listener);
    void removeListener(std::string_view type, ListenerKey key);
    bool hasListener(std::string_view type, ListenerKey key) const;
    /// Any listener at all for the type.
    bool hasEventListener(std::string_view type) const;
    /// Removes every listener that `owner` attached, of any type.
    void removeListenersOf(const void* owner);
    void removeAllListeners();

    /// Runs the event through this object's listeners and, when it bubbles, through those
    /// of each `bubbleParent` in turn until one stops its propagation.
    void dispatchEvent(Event& event);
    void dispatchEventWith(std::string type, bool bubbles = false, std::any data = {});

protected:
    /// The next object up a bubbling chain; display objects answer their parent.
    virtual EventDispatcher* bubbleParent() const { return nullptr; }

private:
    struct Entry {
        std::string type;
        ListenerKey key;
        std::function<void(Event&)> call;
        std::uint64_t serial;
        bool removed = false;
    };
    void invokeListeners(Event& event);
    void compact();

    std::vector<Entry> entries_;
    std::uint64_t nextSerial_ = 1;
    int dispatchDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace platform
