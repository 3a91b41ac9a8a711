/*
 * Keeps named key-value stores in memory, each with a second map for what has been saved. A change
 * marks the store dirty and flushes at once, and flush copies the entries over while the store is
 * writable.
 */
#include "support/MemoryStores.h"

#include <stdexcept>

namespace testing_support {

std::optional<platform::StoreValue> MemoryStore::get(std::string_view key) const {
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void MemoryStore::set(std::string_view key, platform::StoreValue value) {
    entries_.insert_or_assign(std::string(key), std::move(value));
    dirty_ = true;
    flush();
}

void MemoryStore::remove(std::string_view key) {
    // Removing an absent key changes nothing and counts no flush.
    if (auto found = entries_.find(key); found != entries_.end()) {
        entries_.erase(found);
        dirty_ = true;
        flush();
    }
}

bool MemoryStore::flush() {
    // An unwritable store keeps its entries and stays dirty, so a flush after it becomes writable
    // again saves them.
    if (!writable) {
        return false;
    }
    if (dirty_) {
        onDisk = entries_;
        dirty_ = false;
        ++flushes;
    }
    return true;
}

platform::LocalStore& MemoryStores::open(std::string_view name) {
    return store(name);
}

MemoryStore& MemoryStores::store(std::string_view name) {
    if (!platform::isValidStoreName(name)) {
        throw std::invalid_argument("A local store name is 1 to 64 letters, digits, '-' or '_'");
    }
    // The same name gives the same store again, content included.
    auto found = stores_.find(name);
    if (found == stores_.end()) {
        found = stores_.emplace(std::string(name), std::make_unique<MemoryStore>()).first;
    }
    return *found->second;
}

}  // namespace testing_support
