/*
 * Turns SVG templates into one rendered entry per card. `bakeCards` reads the suit shapes and the
 * style as key-value maps, builds each face from pips, an ace mark or a court figure, adds the
 * corner index and puts the result into the face template. `substitute` fills the placeholders and
 * does not look again at text it has just inserted, so nested pieces must be completed before they
 * go into an outer template. Coordinates are in card points; the scale is applied when the
 * finished document is rendered.
 */
#include "Cards.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Svg.h"

namespace bake {
namespace {

constexpr double kCardWidth = 64;
constexpr double kCardHeight = 86;

// Card faces as the server codes them, and the suit shape each one draws.
struct Suit {
    int face;
    const char* shape;
    bool red;
};
constexpr Suit kSuits[] = {
    {1, "spades", false}, {2, "hearts", true}, {3, "clubs", false}, {4, "diamonds", true}};

// Indexes the table directly, so the rank must be 0 to 14: 11 gives "J" and 14 gives "A". Slots 0
// and 1 are empty fillers that keep each number at its own index.
const char* rankLabel(int rank) {
    static const char* const labels[] = {"",  "",  "2",  "3", "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K", "A"};
    return labels[rank];
}

// Pip positions of the number cards: column (0 left, 1 middle, 2 right) and row from 0 (top)
// to 1 (bottom). Pips below the middle are drawn upside down, as on a printed deck.
struct Pip {
    int column;
    double row;
};
// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid. Ranks outside 2 to 10 make `at` throw std::out_of_range.
const std::vector<Pip>& pipLayout(int rank) {
    static const std::map<int, std::vector<Pip>> layouts = {
        {2, {{1, 0}, {1, 1}}},
        {3, {{1, 0}, {1, 0.5}, {1, 1}}},
        {4, {{0, 0}, {2, 0}, {0, 1}, {2, 1}}},
        {5, {{0, 0}, {2, 0}, {1, 0.5}, {0, 1}, {2, 1}}},
        {6, {{0, 0}, {2, 0}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}}},
        {7, {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {0, 1}, {2, 1}}},
        {8, {{0, 0}, {2, 0}, {1, 0.25}, {0, 0.5}, {2, 0.5}, {1, 0.75}, {0, 1}, {2, 1}}},
        {9,
         {{0, 0}, {2, 0}, {0, 1.0 / 3}, {2, 1.0 / 3}, {1, 0.5}, {0, 2.0 / 3}, {2, 2.0 / 3}, {0, 1}, {2, 1}}},
        {10,
         {{0, 0},
          {2, 0},
          {1, 1.0 / 6},
          {0, 1.0 / 3},
          {2, 1.0 / 3},
          {0, 2.0 / 3},
          {2, 2.0 / 3},
          {1, 5.0 / 6},
          {0, 1},
          {2, 1}}},
    };
    return layouts.at(rank);
}

// The pip field: columns and the top and bottom rows' centres, in card points. The left column
// stays right of the corner index so that both read in the 37 points a fanned card shows.
constexpr double kColumns[] = {21, 32.5, 44};
// The top and bottom rows average to 43, half the card height, so a pip with row 0.5 sits exactly
// in the middle of the card.
constexpr double kTopRow = 17.5;
constexpr double kBottomRow = 68.5;
constexpr double kPipSize = 11;

// A suit shape (drawn in a 100 by 100 box) scaled to `size` points and centred on (x, y).
std::string suitShape(const std::string& path, double x, double y, double size, bool flipped,
                      const std::string& fill) {
    std::ostringstream out;
    const double s = size / 100.0;
    // SVG applies the transforms from right to left: the box centre moves to the origin, the shape
    // is scaled, turned if flipped, and then moved to (x, y). The turn therefore happens about the
    // shape's own centre. Size 11 gives a scale of 0.11.
    out << "<path transform=\"translate(" << x << ' ' << y << ")" << (flipped ? " rotate(180)" : "")
        << " scale(" << s << ") translate(-50 -50)\" d=\"" << path << "\" fill=\"" << fill << "\"/>";
    return out.str();
}

// The corner index: rank over suit, at the top left and turned round at the bottom right.
// Court cards put it on a small tab of paper, so that it reads over the figure's frame.
std::string cornerIndex(const std::string& label, const std::string& path, const std::string& ink,
                        const std::map<std::string, std::string>& style, bool tab) {
    // Among the rank labels this holds for "10", which gets a smaller font and is squeezed to a
    // length of 15 points to fit the column of the index.
    const bool wide = label.size() > 1;
    std::ostringstream one;
    if (tab) {
        one << "<rect x=\"2.2\" y=\"2.2\" width=\"12.8\" height=\"30\" rx=\"2\" fill=\""
            << style.at("paper.top") << "\" stroke=\"" << ink << "\" stroke-width=\"0.6\"/>";
    }
    one << "<text x=\"" << 8.5 << "\" y=\"17.5\" text-anchor=\"middle\" font-family=\""
        << style.at("index.font") << "\" font-weight=\"" << style.at("index.weight") << "\" font-size=\""
        << (wide ? 17 : 19) << "\" fill=\"" << ink << "\""
        << (wide ? " letter-spacing=\"-1.2\" textLength=\"15\" lengthAdjust=\"spacingAndGlyphs\"" : "") << ">"
        << label << "</text>";
    one << suitShape(path, 8.5, 26.5, 11, false, ink);
    std::ostringstream both;
    // The second copy is turned about (32, 43), the centre of the card, so the suit at (8.5, 26.5)
    // reappears upside down at (55.5, 59.5).
    both << "<g>" << one.str() << "</g><g transform=\"rotate(180 32 43)\">" << one.str() << "</g>";
    return both.str();
}

}  // namespace

// Works in one pass from left to right and copies the values in unread, so a placeholder inside a
// value stays as it is. `origin` serves only to name the source in error messages.
std::string substitute(const std::string& text, const std::map<std::string, std::string>& values,
                       const std::string& origin) {
    std::string out;
    std::size_t position = 0;
    while (true) {
        const std::size_t open = text.find("{{", position);
        if (open == std::string::npos) {
            out.append(text, position, std::string::npos);
            return out;
        }
        const std::size_t close = text.find("}}", open);
        if (close == std::string::npos) {
            throw std::runtime_error(origin + ": unclosed placeholder");
        }
        const std::string key = text.substr(open + 2, close - open - 2);
        const auto found = values.find(key);
        if (found == values.end()) {
            throw std::runtime_error(origin + ": unknown placeholder {{" + key + "}}");
        }
        // Copies the plain text before the placeholder, then the value, and resumes behind the
        // closing braces. In "a{{K}}b" the braces open at 1 and close at 4, so the search goes on
        // at 6.
        out.append(text, position, open - position);
        out += found->second;
        position = close + 2;
    }
}

std::map<std::string, std::string> readKeyValues(const std::string& path) {
    std::istringstream in(readFile(path));
    std::map<std::string, std::string> values;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // The first '=' splits the line, so a value may hold further ones: "a=b=c" gives key "a"
        // and value "b=c". Spaces are kept, and a repeated key takes its last value.
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            throw std::runtime_error(path + ": expected key=value, got " + line);
        }
        values[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return values;
}

std::vector<AtlasEntry> bakeCards(const std::string& directory, const std::string& suitsFile, double scale) {
    const std::map<std::string, std::string> suits = readKeyValues(suitsFile);
    const std::map<std::string, std::string> style = readKeyValues(directory + "/style.txt");
    const std::string faceTemplate = readFile(directory + "/face.svg");
    const std::map<int, std::string> figures = {{11, readFile(directory + "/jack.svg")},
                                                {12, readFile(directory + "/queen.svg")},
                                                {13, readFile(directory + "/king.svg")}};
    std::vector<AtlasEntry> entries;
    // Appends the picture and then checks its size, so that a template with other proportions
    // stops the bake. At scale 2 a card must measure 128 by 172 texels.
    auto render = [&](const std::string& name, const std::string& document) {
        entries.push_back({name, renderSvg(document, scale, directory + ": " + name)});
        const Image& image = entries.back().image;
        if (image.width != std::lround(kCardWidth * scale) ||
            image.height != std::lround(kCardHeight * scale)) {
            throw std::runtime_error(directory + ": " + name + " is not 64 by 86 points");
        }
    };

    render("IMG_Card_0_0", substitute(readFile(directory + "/back.svg"), style, directory + "/back.svg"));
    const std::string jokerTemplate = readFile(directory + "/joker.svg");
    // The two jokers share one template with the colours exchanged: joker 1 has black as INK and
    // red as ALT, joker 2 the reverse.
    for (int rank : {1, 2}) {
        std::map<std::string, std::string> values = style;
        values["INK"] = style.at(rank == 1 ? "ink.black" : "ink.red");
        values["ALT"] = style.at(rank == 1 ? "ink.red" : "ink.black");
        render("IMG_Card_0_" + std::to_string(rank),
               substitute(jokerTemplate, values, directory + "/joker.svg"));
    }

    for (const Suit& suit : kSuits) {
        const std::string& path = suits.at(suit.shape);
        const std::string ink = style.at(suit.red ? "ink.red" : "ink.black");
        for (int rank = 2; rank <= 14; ++rank) {
            // A fresh copy of the style for each card, so that keys set for one card do not carry
            // over; INK, SUIT and the others replace style keys of the same name.
            std::map<std::string, std::string> values = style;
            values["INK"] = ink;
            values["SUIT"] = path;
            std::ostringstream body;
            if (rank <= 10) {
                for (const Pip& pip : pipLayout(rank)) {
                    // Maps the row fraction onto the pip field: row 0.25 of the seven lands at
                    // 17.5 + 51 * 0.25 = 30.25. A pip at exactly 0.5 stays upright.
                    const double y = kTopRow + (kBottomRow - kTopRow) * pip.row;
                    body << suitShape(path, kColumns[pip.column], y, kPipSize, pip.row > 0.5, ink);
                }
            } else if (rank == 14) {
                // The frame comes from the style file and may hold placeholders itself. They must
                // be filled here, because the face template's substitution would leave them in the
                // body untouched.
                body << substitute(style.at("ace.frame"), values, directory + "/style.txt ace.frame");
                body << suitShape(path, 33, 43, suit.face == 1 ? 30 : 24, false, ink);
            } else {
                const std::string origin = directory + ": figure " + std::to_string(rank);
                // Drawn around the origin, so the figure template's own transforms decide where
                // the mark appears.
                values["SUITMARK"] = suitShape(path, 0, 0, 8, false, ink);
                body << substitute(figures.at(rank), values, origin);
            }
            // Added after the pips or figure because SVG paints later elements on top; the court
            // cards' tab has to cover the figure's frame.
            body << cornerIndex(rankLabel(rank), path, ink, style, rank >= 11 && rank <= 13);
            values["BODY"] = body.str();
            render("IMG_Card_" + std::to_string(suit.face) + "_" + std::to_string(rank),
                   substitute(faceTemplate, values, directory + "/face.svg"));
        }
    }
    return entries;
}

}  // namespace bake
