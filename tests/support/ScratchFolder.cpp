/*
 * Makes a uniquely named directory for one test, offers whole-file reading and writing that work
 * on any path, and deletes the directory tree in the destructor.
 */
#include "support/ScratchFolder.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace testing_support {

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varno-test-XXXXXX").string();
    // mkdtemp writes the final name over the six X characters, so it needs a writable buffer
    // ending in a null character.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (::mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error("cannot create a scratch folder");
    }
    path_ = name.data();
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // A test may have taken its own permissions away; give them back to clean up.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchFolder::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void ScratchFolder::write(const std::filesystem::path& file, const std::string& content) {
    // Earlier content is replaced. The parent folder must already exist, because opening the
    // stream creates only the file.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
}

}  // namespace testing_support
