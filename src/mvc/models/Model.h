#pragma once

#include <string>
#include <utility>

#include "platform/base/Events.h"

/// Base of the seven models: an event dispatcher whose fields announce every write.
class Model : public platform::EventDispatcher {
public:
    /// The type of every change event; its data is the announced field name.
    static constexpr const char* CHANGE = "change";

    /// Dispatches a change event with the given name as its data.
    void announce(const std::string& name) { dispatchEventWith(CHANGE, false, name); }
};

/// A model field: stores a value and announces its name on every write, also when the
/// value is unchanged. Read it as `field()`, write it as `field.set(value)`.
template <class T>
class Property {
public:
    Property(Model& owner, const char* name, T initial = T{})
        : owner_(owner), name_(name), value_(std::move(initial)) {}
    /// A field that announces a name other than its own.
    Property(Model& owner, const char* name, const char* announced, T initial)
        : owner_(owner), name_(name), announced_(announced), value_(std::move(initial)) {}

    Property(const Property&) = delete;
    Property& operator=(const Property&) = delete;

    const T& operator()() const { return value_; }
    void set(T value) {
        value_ = std::move(value);
        owner_.announce(announced_ ? announced_ : name_);
    }
    /// Changes the value in place without announcing it; the caller announces when done.
    T& quietly() { return value_; }
    const char* name() const { return name_; }

private:
    Model& owner_;
    const char* name_;
    const char* announced_ = nullptr;
    T value_;
};
