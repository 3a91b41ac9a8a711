/*
 * Keeps named key-value stores as JSON files: opening a name reads its file once into a map, reads
 * are answered from that map, and a change rewrites the whole file. FileStores creates a store on
 * the first request for a name and hands out the same object afterwards, so its callers share one
 * copy. A failed write leaves the store marked dirty, and the next change, flush or destruction
 * tries again.
 */
#include "platform/storage/FileStores.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/storage/PrivateFiles.h"

namespace platform {

namespace {

using Json = nlohmann::json;
using Entries = std::map<std::string, StoreValue, std::less<>>;

// Members of a type the store does not keep (null, arrays, objects, huge unsigned
// numbers) are dropped: someone else wrote them, and the client never asked for them.
Entries readEntries(const std::filesystem::path& file) {
    Entries entries;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return entries;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a failed parse yields a discarded value, which is not an object, so
    // damaged text takes the same way out as a document that is, say, a top-level array.
    Json document = Json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!document.is_object()) {
        return entries;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            entries.emplace(key, value.get<std::string>());
        } else if (value.is_boolean()) {
            entries.emplace(key, value.get<bool>());
        } else if (value.is_number_unsigned()) {
            // The JSON library also calls unsigned numbers integers, so this case must come before
            // the signed one. There, 9223372036854775808 would wrap to a negative number instead
            // of being dropped.
            auto number = value.get<std::uint64_t>();
            if (number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                entries.emplace(key, static_cast<std::int64_t>(number));
            }
        } else if (value.is_number_integer()) {
            entries.emplace(key, value.get<std::int64_t>());
        } else if (value.is_number_float()) {
            entries.emplace(key, value.get<double>());
        }
    }
    return entries;
}

std::string serialise(const Entries& entries) {
    Json document = Json::object();
    for (const auto& [key, value] : entries) {
        // The alternative held by the variant decides the JSON type: integer 1 is written as 1 and
        // real 1.0 as 1.0, so readEntries gives each its own type back.
        std::visit([&document, &key = key](const auto& v) { document[key] = v; }, value);
    }
    // Text that is not valid UTF-8 is written with replacement characters rather than
    // failing the whole store.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

class FileStore final : public LocalStore {
public:
    FileStore(std::filesystem::path folder, const std::string& name)
        : folder_(std::move(folder)),
          file_(folder_.empty() ? std::filesystem::path() : folder_ / (name + ".json")),
          entries_(file_.empty() ? Entries() : readEntries(file_)) {}

    // The last chance for changes whose earlier write failed; the result has nowhere to go.
    ~FileStore() override { flush(); }

    std::optional<StoreValue> get(std::string_view key) const override {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            return std::nullopt;
        }
        return found->second;
    }

    void set(std::string_view key, StoreValue value) override {
        auto found = entries_.find(key);
        // An equal value costs no disk write. Comparing variants compares the type too, so putting
        // real 1.0 in place of integer 1 still counts as a change.
        if (found != entries_.end() && found->second == value) {
            return;
        }
        entries_.insert_or_assign(std::string(key), std::move(value));
        dirty_ = true;
        flush();
    }

    void remove(std::string_view key) override {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            return;
        }
        entries_.erase(found);
        dirty_ = true;
        flush();
    }

    bool flush() override {
        // With nothing to write, the answer is whether the store has a file path at all, so a
        // memory-only store says false even when unchanged.
        if (!dirty_) {
            return !file_.empty();
        }
        // The folder is made only when there is something to write, so opening and reading stores
        // creates nothing on disk. The dirty mark is cleared only after both steps succeed.
        if (file_.empty() || !makePrivateFolder(folder_) ||
            !replaceFileAtomically(file_, serialise(entries_))) {
            return false;
        }
        dirty_ = false;
        return true;
    }

private:
    // The constructor computes file_ from folder_ and entries_ from file_, and fields are
    // initialised in declaration order, so these three must stay in this order.
    std::filesystem::path folder_;
    std::filesystem::path file_;  ///< Empty when the store lives in memory only.
    Entries entries_;
    bool dirty_ = false;  ///< Memory holds changes that the disk does not.
};

std::filesystem::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home == '/') {
        return home;
    }
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when it knows no limit, and 16384 bytes are used then. The home path found
    // below points into this buffer, so it is copied into the returned path before the buffer
    // goes.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        found->pw_dir != nullptr && found->pw_dir[0] == '/') {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

FileStores::FileStores(std::filesystem::path folder) : folder_(std::move(folder)) {}

FileStores::~FileStores() = default;

std::filesystem::path FileStores::defaultFolder() {
    // The XDG base-directory rules say a relative value is to be ignored.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data != nullptr && *data == '/') {
        return std::filesystem::path(data) / "varno";
    }
    std::filesystem::path home = homeFolder();
    // Joining onto an empty home would give the relative path .local/share/varno, which depends on
    // the working directory.
    if (home.empty()) {
        return {};
    }
    return home / ".local" / "share" / "varno";
}

LocalStore& FileStores::open(std::string_view name) {
    if (!isValidStoreName(name)) {
        throw std::invalid_argument("A local store name is 1 to 64 letters, digits, '-' or '_'");
    }
    auto found = stores_.find(name);
    if (found == stores_.end()) {
        std::string key(name);
        // Entries are not removed from the map, so the returned reference holds until this
        // FileStores is destroyed.
        found = stores_.emplace(key, std::make_unique<FileStore>(folder_, key)).first;
    }
    return *found->second;
}

}  // namespace platform
