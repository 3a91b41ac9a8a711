/*
 * Maps lower-cased names to shared fonts; each lookup or change by name folds it first, so the
 * spellings meet in one entry.
 */
#include "platform/text/Font.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace platform {

namespace {

// The unsigned char parameter matters: tolower is undefined for negative values other than EOF.
std::string folded(std::string_view name) {
    std::string key(name);
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

std::map<std::string, std::shared_ptr<Font>>& registry() {
    static std::map<std::string, std::shared_ptr<Font>> fonts;
    return fonts;
}

}  // namespace

// Registering a name again replaces its font; holders of the old one keep it alive.
void registerFont(std::string_view name, std::shared_ptr<Font> font) {
    registry()[folded(name)] = std::move(font);
}

void unregisterFont(std::string_view name) {
    registry().erase(folded(name));
}

void clearFonts() {
    registry().clear();
}

std::shared_ptr<Font> findFont(std::string_view name) {
    auto found = registry().find(folded(name));
    return found != registry().end() ? found->second : nullptr;
}

}  // namespace platform
