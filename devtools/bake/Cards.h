#pragma once

#include <map>
#include <string>
#include <vector>

#include "Atlas.h"

namespace bake {

/// Builds the 55 card textures of a theme ("IMG_Card_<face>_<rank>": the back as 0_0, the jokers
/// as 0_1 and 0_2, and faces 1 to 4 with ranks 2 to 14) from the theme's card templates in
/// `directory` (face.svg, back.svg, joker.svg, jack.svg, queen.svg, king.svg, style.txt) and the
/// shared suit shapes in `suitsFile`, rendered at `scale`.
std::vector<AtlasEntry> bakeCards(const std::string& directory, const std::string& suitsFile, double scale);

/// Replaces every "{{key}}" of the map in `text`; unknown placeholders are an error, so that a
/// misspelt one cannot slip into a picture unnoticed.
std::string substitute(const std::string& text, const std::map<std::string, std::string>& values,
                       const std::string& origin);

/// Reads "key=value" lines; blank lines and lines starting with '#' are skipped.
std::map<std::string, std::string> readKeyValues(const std::string& path);

}  // namespace bake
