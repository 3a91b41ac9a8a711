// varno-bake: turns the asset sources into what the client embeds.
//
//   varno-bake atlas --scale S --out DIR/NAME [--cards DIR SUITS] [--font NAME TTF PX OUTLINE WIDTH% FNT]...
//   SVG...
//       Renders every SVG (the texture name is the file name without ".svg"), the card set and the
//       glyph sheets, packs them onto one page and writes DIR/NAME.png and DIR/NAME.xml.
//   varno-bake image --size W H SVG PNG
//       Renders one drawing at exactly W by H texels (the splash picture, the window icon).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "Atlas.h"
#include "Cards.h"
#include "Font.h"
#include "Svg.h"

namespace {

std::string stem(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

struct Arguments {
    std::vector<std::string> items;
    std::size_t next = 0;

    bool done() const { return next >= items.size(); }
    const std::string& take(const char* what) {
        if (done()) {
            throw std::runtime_error(std::string("missing ") + what);
        }
        return items[next++];
    }
    int takeInt(const char* what) { return std::stoi(take(what)); }
};

void bakeAtlas(Arguments& args) {
    double scale = 2;
    std::string out;
    std::vector<bake::AtlasEntry> entries;
    std::vector<std::string> svgs;
    struct CardSet {
        std::string directory, suits;
    };
    std::vector<CardSet> cards;
    std::vector<bake::FontRecipe> fonts;
    while (!args.done()) {
        const std::string& word = args.take("argument");
        if (word == "--scale") {
            scale = std::stod(args.take("scale"));
        } else if (word == "--out") {
            out = args.take("output base");
        } else if (word == "--cards") {
            CardSet set;
            set.directory = args.take("card directory");
            set.suits = args.take("suit shapes");
            cards.push_back(set);
        } else if (word == "--font") {
            bake::FontRecipe font;
            font.name = args.take("font name");
            font.ttf = args.take("font file");
            font.pixelSize = args.takeInt("pixel size");
            font.outline = args.takeInt("outline");
            font.widthPercent = args.takeInt("width percent");
            font.descriptor = args.take("descriptor");
            fonts.push_back(font);
        } else {
            svgs.push_back(word);
        }
    }
    if (out.empty()) {
        throw std::runtime_error("atlas needs --out");
    }
    for (const std::string& svg : svgs) {
        entries.push_back({stem(svg), bake::renderSvg(bake::readFile(svg), scale, svg)});
    }
    for (const CardSet& set : cards) {
        for (bake::AtlasEntry& entry : bake::bakeCards(set.directory, set.suits, scale)) {
            entries.push_back(std::move(entry));
        }
    }
    for (bake::FontRecipe& font : fonts) {
        font.pageFile = stem(out) + ".png";
        entries.push_back(bake::bakeFont(font));
    }
    bake::writeAtlas(std::move(entries), out);
}

void bakeImage(Arguments& args) {
    if (args.take("--size") != "--size") {
        throw std::runtime_error("image expects --size W H SVG PNG");
    }
    const int width = args.takeInt("width");
    const int height = args.takeInt("height");
    const std::string svg = args.take("drawing");
    const std::string png = args.take("picture");
    bake::Image image = bake::renderSvgToSize(bake::readFile(svg), width, height, svg);
    bake::bleedColour(image, 2);
    bake::writePng(image, png);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Arguments args;
        for (int i = 1; i < argc; ++i) {
            args.items.emplace_back(argv[i]);
        }
        const std::string command = args.take("command (atlas or image)");
        if (command == "atlas") {
            bakeAtlas(args);
        } else if (command == "image") {
            bakeImage(args);
        } else {
            throw std::runtime_error("unknown command " + command);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "varno-bake: %s\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
