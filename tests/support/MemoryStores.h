#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/storage/LocalStore.h"

namespace testing_support {

/// A local store in memory that counts its writes to "disk" and can be made unwritable.
class MemoryStore final : public platform::LocalStore {
public:
    std::optional<platform::StoreValue> get(std::string_view key) const override;
    void set(std::string_view key, platform::StoreValue value) override;
    void remove(std::string_view key) override;
    bool flush() override;

    bool writable = true;
    int flushes = 0;  ///< Successful writes of changed content, the write-through ones included.
    /// What a new run would read back: the content of the last successful write.
    std::map<std::string, platform::StoreValue, std::less<>> onDisk;

private:
    std::map<std::string, platform::StoreValue, std::less<>> entries_;
    bool dirty_ = false;
};

/// Opens memory stores by name, refusing the names the real stores refuse.
class MemoryStores final : public platform::LocalStores {
public:
    platform::LocalStore& open(std::string_view name) override;
    /// The store of that name, opened if needed, with its test controls.
    MemoryStore& store(std::string_view name);

private:
    std::map<std::string, std::unique_ptr<MemoryStore>, std::less<>> stores_;
};

}  // namespace testing_support
