#pragma once

#include <memory>
#include <typeinfo>

/// A record that a list shows: a shared object of any type with a `selected` flag, which
/// the list and its rows read and write. Two handles are equal when they hold the same
/// object; a default handle holds none.
class DX_ListRecord {
public:
    DX_ListRecord() = default;
    template <class T>
    DX_ListRecord(std::shared_ptr<T> record)  // NOLINT(google-explicit-constructor): records convert freely.
        : selected_(record != nullptr ? &record->selected : nullptr),
          type_(&typeid(T)),
          object_(std::move(record)) {}

    explicit operator bool() const { return object_ != nullptr; }
    bool selected() const { return selected_ != nullptr && *selected_; }
    void setSelected(bool on) const {
        if (selected_ != nullptr) {
            *selected_ = on;
        }
    }

    /// The record as its own type; null when it holds another type or none.
    template <class T>
    T* as() const {
        return object_ != nullptr && *type_ == typeid(T) ? static_cast<T*>(object_.get()) : nullptr;
    }

    friend bool operator==(const DX_ListRecord& a, const DX_ListRecord& b) { return a.object_ == b.object_; }

private:
    bool* selected_ = nullptr;
    const std::type_info* type_ = nullptr;
    std::shared_ptr<void> object_;
};
