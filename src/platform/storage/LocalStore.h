#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// A value kept in a local store: text (UTF-8), integer, real or flag.
/// A text literal stores text, never a flag.
using StoreValue = std::variant<std::string, std::int64_t, double, bool>;

/// A small named key-value store that survives between runs. Every `set` and `remove`
/// writes the store through to disk; when that fails the store goes on in memory and
/// `flush` reports the failure. Nothing here throws on a disk failure.
class LocalStore {
public:
    virtual ~LocalStore() = default;

    /// The value under the key; nothing when the key is absent.
    virtual std::optional<StoreValue> get(std::string_view key) const = 0;
    virtual void set(std::string_view key, StoreValue value) = 0;
    virtual void remove(std::string_view key) = 0;

    /// Writes whatever the disk does not hold yet. True when the disk holds the
    /// store's present content; false when it could not be written (the content stays
    /// in memory and a later write or flush tries again).
    virtual bool flush() = 0;

    /// Typed reads: nothing when the key is absent or holds a value of another type.
    std::optional<std::string> text(std::string_view key) const;
    std::optional<bool> flag(std::string_view key) const;
    std::optional<std::int64_t> integer(std::string_view key) const;
    /// An integer reads as a real too.
    std::optional<double> real(std::string_view key) const;
};

/// Opens local stores by name. A store lives as long as the object that opened it,
/// and opening a name again gives the same store.
class LocalStores {
public:
    virtual ~LocalStores() = default;

    /// Throws std::invalid_argument for a name that `isValidStoreName` refuses.
    virtual LocalStore& open(std::string_view name) = 0;
};

/// A store name is 1 to 64 ASCII letters, digits, '-' and '_', so that it can never
/// reach outside the stores' folder or collide with the files written beside them.
bool isValidStoreName(std::string_view name);

}  // namespace platform
