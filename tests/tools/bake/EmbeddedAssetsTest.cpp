// The client finds its pictures, fonts, sounds and movements by name at run time; a missing
// one would show as a black card, a blank label or a silent win. These tests read the files
// exactly as the program embeds them and check every name the client asks for.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "embedded/EmbeddedFiles.h"

namespace {

// A sub-texture's place in pixels on its atlas page. Font sheets use the same type, because a
// glyph sheet is itself one sub-texture of a page.
struct Rect {
    int x, y, width, height;
};

// The texture names the client reads from every theme's asset store.
const std::vector<std::string> kThemeTextures = {"IMG_Background",
                                                 "IMG_Foreground",
                                                 "IMG_BackgroundMenu1",
                                                 "IMG_BackgroundMenu2",
                                                 "IMG_BackgroundMenu3",
                                                 "IMG_BackgroundMenu_Upper",
                                                 "IMG_Button_Menu_0",
                                                 "IMG_Button_Menu_1",
                                                 "IMG_Button_Play_0",
                                                 "IMG_Button_Play_1",
                                                 "IMG_Button_Chat_0",
                                                 "IMG_Button_Chat_1",
                                                 "IMG_Button_Chat_Active_0",
                                                 "IMG_Button_Chat_Active_1",
                                                 "IMG_Button_Trophy",
                                                 "IMG_Button_Mainmenu_0",
                                                 "IMG_Button_Mainmenu_1",
                                                 "IMG_Button_Mainmenu_2",
                                                 "IMG_Box",
                                                 "IMG_ButtonSmall",
                                                 "IMG_ButtonSmall_2",
                                                 "IMG_ButtonMedium",
                                                 "IMG_ButtonMedium_2",
                                                 "IMG_ButtonBig",
                                                 "IMG_ButtonBig_2",
                                                 "IMG_BetUp",
                                                 "IMG_BetDown",
                                                 "IMG_TableList",
                                                 "IMG_WinningHistory"};

// The skeleton test compares these names as a set, so their order is free, but a missing or an
// extra armature in a theme's skeleton.xml fails.
const std::vector<std::string> kArmatures = {"Animation4OfAKind", "AnimationStrFlush", "Animation5OfAKind",
                                             "AnimationRoyalFlush", "AnimationJackpot"};

// What the tests need to know of a theme. The name is also the folder its embedded files stand
// under, so the first page of "original" is read from "original/back0.xml" and
// "original/back0.png".
struct Theme {
    std::string name;
    // Joined with "_Clear" and "_Outlined" to give both the face name inside the font file and the
    // name of its glyph sheet in the atlas.
    std::string fontPrefix;
    std::vector<std::string> atlases;
    // True demands at least two IMG_People_ frames, false demands fewer than two.
    bool spectators;
};
// A page added to or dropped from a theme has to be entered here too; the tests read just the
// pages listed, and a texture on an unlisted page counts as missing.
const std::vector<Theme> kThemes = {
    {"original",
     "FONT_Original",
     {"back0", "back1", "back2", "front0", "front1", "front2", "animation"},
     false},
    {"sport", "FONT_Sport", {"back0", "back1", "front0", "front1", "front2", "animation"}, true},
};

// Failures are recorded without stopping, and the document is still returned. pugixml answers
// lookups in an empty document with null nodes, so a caller runs on and reports its own missing
// names instead of crashing.
pugi::xml_document parse(const std::string& path) {
    const auto bytes = embedded::file(path);
    pugi::xml_document document;
    EXPECT_FALSE(bytes.empty()) << path << " is not embedded";
    // load_buffer copies its input, so the returned document does not depend on the embedded
    // bytes.
    const auto result = document.load_buffer(bytes.data(), bytes.size());
    EXPECT_TRUE(result) << path << ": " << result.description();
    return document;
}

// The size of a PNG from its header, so that sub-texture rectangles can be checked against it.
std::pair<int, int> pngSize(const std::string& path) {
    const auto bytes = embedded::file(path);
    // The signature takes 8 bytes, the first chunk's length and type 8 more, then width and height
    // 4 each: 24 bytes are the least that can be read. The letters PNG start at the second byte.
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 1, "PNG", 3) != 0) {
        ADD_FAILURE() << path << " is not a PNG";
        // With a size of 0 by 0 each rectangle on the page then fails its bounds check as well, so
        // one unreadable page can bring many messages.
        return {0, 0};
    }
    // PNG stores its numbers with the highest byte first: 00 00 07 80 gives 7 * 256 + 128 = 1920.
    auto be32 = [&](std::size_t at) {
        return static_cast<int>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
    };
    return {be32(16), be32(20)};
}

// Every sub-texture of one theme (or of the start-up atlas), checked to lie inside its page.
std::map<std::string, Rect> readAtlas(const std::string& base, std::map<std::string, Rect> into = {}) {
    // The map handed in is added to and returned, so calls can be chained over several pages and a
    // name met on an earlier page is noticed on a later one. Without a second argument the page is
    // read alone.
    const auto document = parse(base + ".xml");
    const auto atlas = document.child("TextureAtlas");
    // For "original/back0" this is "original/". A base without a slash gives an empty folder,
    // since npos + 1 wraps to 0.
    const std::string folder = base.substr(0, base.find_last_of('/') + 1);
    const std::string page = folder + atlas.attribute("imagePath").as_string();
    // The XML names its own picture; it must be the one beside it with the same base name.
    EXPECT_EQ(page, base + ".png");
    const auto [width, height] = pngSize(page);
    EXPECT_LE(width, 2048);
    EXPECT_LE(height, 2048);
    for (const auto& sub : atlas.children("SubTexture")) {
        // pugixml reads a missing attribute as 0, so a sub-texture without a width or height falls
        // to the check for sizes above zero below.
        const Rect r{sub.attribute("x").as_int(), sub.attribute("y").as_int(),
                     sub.attribute("width").as_int(), sub.attribute("height").as_int()};
        const std::string name = sub.attribute("name").as_string();
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= width &&
                    r.y + r.height <= height)
            << name << " lies outside " << page;
        // emplace keeps the rectangle already stored under a name and returns false, so a
        // duplicate is reported and the first one stays in the map.
        EXPECT_TRUE(into.emplace(name, r).second) << name << " stands twice in one theme";
    }
    return into;
}

// The map is moved through readAtlas page by page, which is what makes names unique across a whole
// theme and not just within one page.
std::map<std::string, Rect> themeTextures(const Theme& theme) {
    std::map<std::string, Rect> textures;
    for (const std::string& atlas : theme.atlases) {
        textures = readAtlas(theme.name + "/" + atlas, std::move(textures));
    }
    return textures;
}

// A bitmap font must cover Latin-1, and each glyph must lie inside its sheet in the atlas.
void expectFont(const std::string& path, const std::string& face,
                const std::map<std::string, Rect>& textures) {
    SCOPED_TRACE(path);
    const auto document = parse(path);
    const auto font = document.child("font");
    EXPECT_EQ(font.child("info").attribute("face").as_string(), face);
    // This leaves expectFont alone; the calling test goes on with its next check. It has to stand
    // before the lookup below, where at() would throw for a missing sheet.
    ASSERT_TRUE(textures.count(face)) << "no glyph sheet " << face;
    const Rect sheet = textures.at(face);
    // Glyph positions count from the corner of the sheet, not of the atlas page, so the size the
    // font declares must equal the sub-texture's size. A sheet scaled while packing would shift
    // the glyphs.
    EXPECT_EQ(font.child("common").attribute("scaleW").as_int(), sheet.width);
    EXPECT_EQ(font.child("common").attribute("scaleH").as_int(), sheet.height);
    std::set<int> codes;
    for (const auto& glyph : font.child("chars").children("char")) {
        codes.insert(glyph.attribute("id").as_int());
        EXPECT_LE(glyph.attribute("x").as_int() + glyph.attribute("width").as_int(), sheet.width);
        EXPECT_LE(glyph.attribute("y").as_int() + glyph.attribute("height").as_int(), sheet.height);
    }
    for (int code = 32; code <= 255; ++code) {
        // Codes 127 to 159 are control characters without a picture. That leaves 32 to 126 and 160
        // to 255, 95 + 96 = 191 glyphs that must exist; further ones are allowed.
        if (code < 127 || code >= 160) {
            EXPECT_TRUE(codes.count(code)) << "no glyph for " << code;
        }
    }
}

// The zeros stay when a file cannot be read, so the test's checks on rate, bits and sample count
// fail for it.
struct Wave {
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

Wave readWave(const std::string& path) {
    const auto bytes = embedded::file(path);
    Wave wave;
    // 44 bytes are the plain WAV header: 12 for RIFF, size and WAVE, 24 for the "fmt " chunk and 8
    // for the head of "data".
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        ADD_FAILURE() << path << " is not a WAV file";
        return wave;
    }
    // WAV numbers have the lowest byte first, so the loop starts at the last byte and shifts down
    // to the first: 44 AC 00 00 becomes 0xAC44 = 44100.
    auto le = [&](std::size_t at, int n) {
        std::uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i) {
            v = v << 8 | bytes[at + i];
        }
        return v;
    };
    // Walks the chunks instead of trusting fixed offsets, because other chunks may stand before
    // the samples. Unknown ones are stepped over by their size.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = le(at + 4, 4);
        if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
            // Offsets count from the chunk's start: after its 8-byte head come format and channel
            // count, 2 bytes each, so the rate is at 12 and the bits per sample at 22.
            wave.rate = static_cast<int>(le(at + 12, 4));
            wave.bits = static_cast<int>(le(at + 22, 2));
        } else if (std::memcmp(bytes.data() + at, "data", 4) == 0) {
            // The second condition stops at the end of the file when the chunk claims more bytes
            // than there are. A last odd byte is dropped, as a sample needs two.
            for (std::size_t i = at + 8; i + 1 < at + 8 + size && i + 1 < bytes.size(); i += 2) {
                wave.samples.push_back(static_cast<std::int16_t>(le(i, 2)));
            }
        }
        // RIFF pads a chunk of odd size with one byte that its size does not count: a size of 5
        // moves on by 8 + 5 + 1 = 14. Without it the next chunk's name would be read one byte off.
        at += 8 + size + (size & 1);
    }
    return wave;
}

// The start-up atlas stands apart from the themes and carries the glyph sheet of its own font, so
// its map is passed to expectFont.
TEST(EmbeddedAssets, StartUpHoldsItsTexturesFontAndPictures) {
    const auto textures = readAtlas("startup/atlas");
    for (const char* name : {"IMG_Loading", "IMG_Logo", "IMG_Tooltip"}) {
        EXPECT_TRUE(textures.count(name)) << name;
    }
    expectFont("startup/verdana_bitmap.fnt", "FONT_VerdanaBitmap", textures);
    EXPECT_EQ(pngSize("splash.png"), std::make_pair(1920, 1080));
    EXPECT_EQ(pngSize("icon/varno.png"), std::make_pair(256, 256));
    for (const char* font :
         {"fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf", "fonts/DejaVuSans-Oblique.ttf"}) {
        EXPECT_GT(embedded::file(font).size(), 100000u) << font;
    }
}

TEST(EmbeddedAssets, EveryThemeHoldsTheTexturesAndFontsTheClientAsksFor) {
    for (const Theme& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        const auto textures = themeTextures(theme);
        for (const std::string& name : kThemeTextures) {
            EXPECT_TRUE(textures.count(name)) << name;
        }
        // The back, the two jokers and the 52 faces, by the server's card codes.
        EXPECT_TRUE(textures.count("IMG_Card_0_0") && textures.count("IMG_Card_0_1") &&
                    textures.count("IMG_Card_0_2"));
        for (int face = 1; face <= 4; ++face) {
            for (int rank = 2; rank <= 14; ++rank) {
                const std::string name = "IMG_Card_" + std::to_string(face) + "_" + std::to_string(rank);
                // Ends the test at the first missing card, so that at() below cannot throw.
                ASSERT_TRUE(textures.count(name)) << name;
                // Cards are 64 by 86 points at scale 2.
                EXPECT_EQ(textures.at(name).width, 128);
                EXPECT_EQ(textures.at(name).height, 172);
            }
        }
        int frames = 0;
        for (const auto& [name, rect] : textures) {
            // rfind from position 0 can match just at the start, so this adds 1 for a name with
            // that prefix and 0 for others.
            frames += name.rfind("IMG_People_", 0) == 0;
        }
        EXPECT_EQ(frames >= 2, theme.spectators) << frames << " spectator frames";
        expectFont(theme.name + "/font_clear.fnt", theme.fontPrefix + "_Clear", textures);
        expectFont(theme.name + "/font_outlined.fnt", theme.fontPrefix + "_Outlined", textures);
    }
}

// The pictures a theme holds at once are its pages whole: no page may be mostly empty.
TEST(EmbeddedAssets, EveryThemePageIsMoreThanHalfFilled) {
    for (const Theme& theme : kThemes) {
        for (const std::string& atlas : theme.atlases) {
            const std::string base = theme.name + "/" + atlas;
            const auto [width, height] = pngSize(base + ".png");
            long long used = 0;
            for (const auto& [name, r] : readAtlas(base)) {
                // Areas are simply added up; the check below is strict, so a page of 1024 by 1024
                // needs more than 524288 covered pixels.
                used += static_cast<long long>(r.width) * r.height;
            }
            EXPECT_GT(used * 2, static_cast<long long>(width) * height)
                << base << " is " << width << " by " << height;
        }
    }
}

// How loud a sound is to the ear: the RMS level, in dB, of its loudest 400 ms, a shorter sound
// counting as padded with silence.
double loudness(const std::vector<std::int16_t>& samples, int rate) {
    // 400 ms is two fifths of a second: 17640 samples at 44100 Hz.
    const std::size_t window = static_cast<std::size_t>(rate) * 2 / 5;
    // Running sums of the squares: sums[i] covers the samples before i, so any window's energy is
    // one subtraction and long sounds stay cheap to measure.
    std::vector<double> sums(samples.size() + 1, 0);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sums[i + 1] = sums[i] + double(samples[i]) * samples[i];
    }
    double loudest = 0;
    // The window moves on by 10 ms, 441 samples at 44100 Hz. The test for start == 0 lets a sound
    // shorter than the window be measured once.
    for (std::size_t start = 0; start == 0 || start + window <= samples.size(); start += rate / 100) {
        const std::size_t end = std::min(start + window, samples.size());
        loudest = std::max(loudest, sums[end] - sums[start]);
    }
    // Dividing by the full window, even for a shorter sound, is what pads it with silence. The
    // level is relative to full scale: a steady 16384 gives 10 * log10(0.25), about -6 dB. The
    // tiny addend keeps silence at -120 dB instead of minus infinity.
    return 10 * std::log10(loudest / double(window) / (32768.0 * 32768.0) + 1e-12);
}

TEST(EmbeddedAssets, EveryThemeHoldsFiveLevelSoundsThatStartAndEndInSilence) {
    // Every sound of both themes plays at about one loudness, whatever its length or peak; the
    // baker weights the loudness like the ear, which this plain measure does not, hence the margin.
    double quietest = 0;
    // Both start values lie outside what loudness returns for audible sounds, so the first sound
    // replaces them.
    double loudest = -200;
    for (const Theme& theme : kThemes) {
        for (const char* sound : {"bet", "click", "counter", "lose", "win"}) {
            const std::string path = theme.name + "/sounds/" + sound + ".wav";
            SCOPED_TRACE(path);
            const Wave wave = readWave(path);
            EXPECT_EQ(wave.rate, 44100);
            EXPECT_EQ(wave.bits, 16);
            // Must come before front() and back(), which are undefined on an empty vector.
            ASSERT_GT(wave.samples.size(), 1000u);
            // A sound that ends away from zero clicks; the counter loops, so both ends must meet.
            EXPECT_LT(std::abs(wave.samples.front()), 200);
            EXPECT_LT(std::abs(wave.samples.back()), 200);
            const double level = loudness(wave.samples, wave.rate);
            quietest = std::min(quietest, level);
            loudest = std::max(loudest, level);
        }
    }
    EXPECT_LT(loudest - quietest, 5) << "from " << quietest << " to " << loudest << " dB";
}

TEST(EmbeddedAssets, EveryThemeMovesItsFiveArmaturesWithTexturesItHas) {
    for (const Theme& theme : kThemes) {
        SCOPED_TRACE(theme.name);
        // Just the animation page is read, so a slot that uses a texture from another page of the
        // theme fails.
        const auto animation = readAtlas(theme.name + "/animation");
        const auto document = parse(theme.name + "/skeleton.xml");
        std::set<std::string> armatures;
        for (const auto& armature : document.child("skeletons").children("armature")) {
            const std::string name = armature.attribute("name").as_string();
            SCOPED_TRACE(name);
            armatures.insert(name);
            std::set<std::string> bones;
            std::set<std::string> slots;
            for (const auto& bone : armature.children("bone")) {
                const std::string parent = bone.attribute("parent").as_string();
                // A bone is entered after its own check, so parents must stand before their
                // children and no bone can be its own parent. An empty parent marks a root.
                EXPECT_TRUE(parent.empty() || bones.count(parent)) << "parent " << parent << " comes later";
                bones.insert(bone.attribute("name").as_string());
            }
            for (const auto& slot : armature.children("slot")) {
                EXPECT_TRUE(bones.count(slot.attribute("bone").as_string()));
                EXPECT_TRUE(animation.count(slot.attribute("texture").as_string()))
                    << slot.attribute("texture").as_string();
                slots.insert(slot.attribute("name").as_string());
            }
            // Movement name to its loop flag.
            std::map<std::string, bool> movements;
            for (const auto& movement : armature.children("animation")) {
                const double duration = movement.attribute("duration").as_double();
                movements[movement.attribute("name").as_string()] = movement.attribute("loop").as_bool();
                for (const auto& timeline : movement.children("timeline")) {
                    const std::string bone = timeline.attribute("bone").as_string();
                    const std::string slot = timeline.attribute("slot").as_string();
                    // A timeline moves either a bone or a slot; the slot is looked up just when no
                    // bone is named.
                    EXPECT_TRUE(bone.empty() ? slots.count(slot) > 0 : bones.count(bone) > 0) << bone << slot;
                    double previous = 0;
                    for (const auto& key : timeline.children("key")) {
                        const double t = key.attribute("t").as_double();
                        // Keys may share a time but not go back, and none may lie before 0 or
                        // after the movement's end. The small margin absorbs rounding in the
                        // decimal times.
                        EXPECT_TRUE(t >= previous && t <= duration + 1e-6) << bone << " key at " << t;
                        previous = t;
                        if (key.attribute("texture")) {
                            const std::string texture = key.attribute("texture").as_string();
                            // A key without the attribute is skipped above, while an empty value
                            // is accepted as it is.
                            EXPECT_TRUE(texture.empty() || animation.count(texture)) << texture;
                        }
                    }
                }
            }
            const std::map<std::string, bool> expected = {
                {"Entrance", false}, {"Confetti", true}, {"Out", false}};
            // Compares names and loop flags together, so a fourth movement or a Confetti that does
            // not loop fails as well.
            EXPECT_EQ(movements, expected);
        }
        EXPECT_EQ(armatures, std::set<std::string>(kArmatures.begin(), kArmatures.end()));
    }
}

TEST(EmbeddedFiles, AnswersByPathAndPrefix) {
    // A path that is not embedded answers with empty bytes rather than an error, which is what
    // parse and pngSize rely on to report it.
    EXPECT_TRUE(embedded::file("original/back9.png").empty());
    EXPECT_TRUE(embedded::file("").empty());
    const auto sounds = embedded::list("sport/sounds/");
    // The comparison includes the order, so list must return its paths sorted by name.
    EXPECT_EQ(sounds, (std::vector<std::string_view>{"sport/sounds/bet.wav", "sport/sounds/click.wav",
                                                     "sport/sounds/counter.wav", "sport/sounds/lose.wav",
                                                     "sport/sounds/win.wav"}));
    // An empty prefix matches each embedded path. None may be an empty file, since that could not
    // be told from a missing one.
    for (std::string_view path : embedded::list("")) {
        EXPECT_FALSE(embedded::file(path).empty()) << path;
    }
}

}  // namespace
