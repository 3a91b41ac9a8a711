// The local stores are JSON files that anything on the machine may have written: a damaged
// file reads as an empty store, and what the client writes over it reads back.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "FuzzTarget.h"
#include "platform/storage/FileStores.h"

namespace {

struct Folder {
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // Each write is synced to disk; in memory that costs little, so far more inputs are tried.
    std::filesystem::path path =
        (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                   : std::filesystem::temp_directory_path()) /
        ("varno-fuzz-stores-" + std::to_string(::getpid()));
};

}  // namespace

FUZZ_TARGET(stores) {
    static const Folder folder;
    {
        std::ofstream out(folder.path / "fuzz.json", std::ios::binary | std::ios::trunc);
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    std::optional<platform::StoreValue> kept;
    {
        platform::FileStores stores(folder.path);
        platform::LocalStore& store = stores.open("fuzz");
        kept = store.get("a");
        (void)store.text("b");
        (void)store.integer("b");
        (void)store.real("b");
        (void)store.flag("b");
        store.set("written", std::string("nilai"));
        fuzz::check(store.flush(), "the store writes over whatever the file held");
    }
    platform::FileStores again(folder.path);
    platform::LocalStore& store = again.open("fuzz");
    fuzz::check(store.text("written") == "nilai", "what was written reads back");
    fuzz::check(store.get("a") == kept, "what was read survives the rewrite");
}
