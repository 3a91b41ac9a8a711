/*
 * Builds the typed reads of a store on its virtual get, and checks store names. A typed read
 * yields a value only when the variant holds the requested type; real alone accepts a second one.
 */
#include "platform/storage/LocalStore.h"

namespace platform {

namespace {

template <typename T>
std::optional<T> getAs(const LocalStore& store, std::string_view key) {
    std::optional<StoreValue> value = store.get(key);
    if (value && std::holds_alternative<T>(*value)) {
        return std::get<T>(*value);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LocalStore::text(std::string_view key) const {
    return getAs<std::string>(*this, key);
}

std::optional<bool> LocalStore::flag(std::string_view key) const {
    return getAs<bool>(*this, key);
}

std::optional<std::int64_t> LocalStore::integer(std::string_view key) const {
    return getAs<std::int64_t>(*this, key);
}

std::optional<double> LocalStore::real(std::string_view key) const {
    // A stored integer 5 reads as 5.0; beyond 2^53 the conversion may round.
    if (std::optional<std::int64_t> whole = integer(key)) {
        return static_cast<double>(*whole);
    }
    return getAs<double>(*this, key);
}

bool isValidStoreName(std::string_view name) {
    constexpr std::size_t kMaxLength = 64;
    if (name.empty() || name.size() > kMaxLength) {
        return false;
    }
    for (char c : name) {
        // Spelled-out ranges keep the locale out of it and refuse the bytes of non-ASCII UTF-8
        // characters.
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_';
        if (!plain) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
