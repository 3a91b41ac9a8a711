#include "tools/DX_Utils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <cstdio>
#include <string>

#include "engine/base/RG_Platform.h"
#include "engine/base/RG_Root.h"
#include "platform/base/Clock.h"
#include "platform/codec/Base64.h"
#include "platform/codec/Digest.h"
#include "platform/codec/Jpeg.h"
#include "platform/codec/Utf.h"
#include "platform/xml/Xml.h"

namespace {

struct NamedReference {
    const char* name;
    char32_t codePoint;
};

// The 252 named character references of HTML 4.01, sorted by name (byte order) so that a
// lookup is a binary search.
constexpr NamedReference kNamedReferences[] = {
    {"AElig", 198},   {"Aacute", 193},  {"Acirc", 194},   {"Agrave", 192},  {"Alpha", 913},
    {"Aring", 197},   {"Atilde", 195},  {"Auml", 196},    {"Beta", 914},    {"Ccedil", 199},
    {"Chi", 935},     {"Dagger", 8225}, {"Delta", 916},   {"ETH", 208},     {"Eacute", 201},
    {"Ecirc", 202},   {"Egrave", 200},  {"Epsilon", 917}, {"Eta", 919},     {"Euml", 203},
    {"Gamma", 915},   {"Iacute", 205},  {"Icirc", 206},   {"Igrave", 204},  {"Iota", 921},
    {"Iuml", 207},    {"Kappa", 922},   {"Lambda", 923},  {"Mu", 924},      {"Ntilde", 209},
    {"Nu", 925},      {"OElig", 338},   {"Oacute", 211},  {"Ocirc", 212},   {"Ograve", 210},
    {"Omega", 937},   {"Omicron", 927}, {"Oslash", 216},  {"Otilde", 213},  {"Ouml", 214},
    {"Phi", 934},     {"Pi", 928},      {"Prime", 8243},  {"Psi", 936},     {"Rho", 929},
    {"Scaron", 352},  {"Sigma", 931},   {"THORN", 222},   {"Tau", 932},     {"Theta", 920},
    {"Uacute", 218},  {"Ucirc", 219},   {"Ugrave", 217},  {"Upsilon", 933}, {"Uuml", 220},
    {"Xi", 926},      {"Yacute", 221},  {"Yuml", 376},    {"Zeta", 918},    {"aacute", 225},
    {"acirc", 226},   {"acute", 180},   {"aelig", 230},   {"agrave", 224},  {"alefsym", 8501},
    {"alpha", 945},   {"amp", 38},      {"and", 8743},    {"ang", 8736},    {"aring", 229},
    {"asymp", 8776},  {"atilde", 227},  {"auml", 228},    {"bdquo", 8222},  {"beta", 946},
    {"brvbar", 166},  {"bull", 8226},   {"cap", 8745},    {"ccedil", 231},  {"cedil", 184},
    {"cent", 162},    {"chi", 967},     {"circ", 710},    {"clubs", 9827},  {"cong", 8773},
    {"copy", 169},    {"crarr", 8629},  {"cup", 8746},    {"curren", 164},  {"dArr", 8659},
    {"dagger", 8224}, {"darr", 8595},   {"deg", 176},     {"delta", 948},   {"diams", 9830},
    {"divide", 247},  {"eacute", 233},  {"ecirc", 234},   {"egrave", 232},  {"empty", 8709},
    {"emsp", 8195},   {"ensp", 8194},   {"epsilon", 949}, {"equiv", 8801},  {"eta", 951},
    {"eth", 240},     {"euml", 235},    {"euro", 8364},   {"exist", 8707},  {"fnof", 402},
    {"forall", 8704}, {"frac12", 189},  {"frac14", 188},  {"frac34", 190},  {"frasl", 8260},
    {"gamma", 947},   {"ge", 8805},     {"gt", 62},       {"hArr", 8660},   {"harr", 8596},
    {"hearts", 9829}, {"hellip", 8230}, {"iacute", 237},  {"icirc", 238},   {"iexcl", 161},
    {"igrave", 236},  {"image", 8465},  {"infin", 8734},  {"int", 8747},    {"iota", 953},
    {"iquest", 191},  {"isin", 8712},   {"iuml", 239},    {"kappa", 954},   {"lArr", 8656},
    {"lambda", 955},  {"lang", 9001},   {"laquo", 171},   {"larr", 8592},   {"lceil", 8968},
    {"ldquo", 8220},  {"le", 8804},     {"lfloor", 8970}, {"lowast", 8727}, {"loz", 9674},
    {"lrm", 8206},    {"lsaquo", 8249}, {"lsquo", 8216},  {"lt", 60},       {"macr", 175},
    {"mdash", 8212},  {"micro", 181},   {"middot", 183},  {"minus", 8722},  {"mu", 956},
    {"nabla", 8711},  {"nbsp", 160},    {"ndash", 8211},  {"ne", 8800},     {"ni", 8715},
    {"not", 172},     {"notin", 8713},  {"nsub", 8836},   {"ntilde", 241},  {"nu", 957},
    {"oacute", 243},  {"ocirc", 244},   {"oelig", 339},   {"ograve", 242},  {"oline", 8254},
    {"omega", 969},   {"omicron", 959}, {"oplus", 8853},  {"or", 8744},     {"ordf", 170},
    {"ordm", 186},    {"oslash", 248},  {"otilde", 245},  {"otimes", 8855}, {"ouml", 246},
    {"para", 182},    {"part", 8706},   {"permil", 8240}, {"perp", 8869},   {"phi", 966},
    {"pi", 960},      {"piv", 982},     {"plusmn", 177},  {"pound", 163},   {"prime", 8242},
    {"prod", 8719},   {"prop", 8733},   {"psi", 968},     {"quot", 34},     {"rArr", 8658},
    {"radic", 8730},  {"rang", 9002},   {"raquo", 187},   {"rarr", 8594},   {"rceil", 8969},
    {"rdquo", 8221},  {"real", 8476},   {"reg", 174},     {"rfloor", 8971}, {"rho", 961},
    {"rlm", 8207},    {"rsaquo", 8250}, {"rsquo", 8217},  {"sbquo", 8218},  {"scaron", 353},
    {"sdot", 8901},   {"sect", 167},    {"shy", 173},     {"sigma", 963},   {"sigmaf", 962},
    {"sim", 8764},    {"spades", 9824}, {"sub", 8834},    {"sube", 8838},   {"sum", 8721},
    {"sup", 8835},    {"sup1", 185},    {"sup2", 178},    {"sup3", 179},    {"supe", 8839},
    {"szlig", 223},   {"tau", 964},     {"there4", 8756}, {"theta", 952},   {"thetasym", 977},
    {"thinsp", 8201}, {"thorn", 254},   {"tilde", 732},   {"times", 215},   {"trade", 8482},
    {"uArr", 8657},   {"uacute", 250},  {"uarr", 8593},   {"ucirc", 251},   {"ugrave", 249},
    {"uml", 168},     {"upsih", 978},   {"upsilon", 965}, {"uuml", 252},    {"weierp", 8472},
    {"xi", 958},      {"yacute", 253},  {"yen", 165},     {"yuml", 255},    {"zeta", 950},
    {"zwj", 8205},    {"zwnj", 8204},
};

constexpr std::size_t kLongestName = 8;  // "thetasym"

bool isAsciiAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool startsWithXmlnsIgnoringCase(std::string_view text, std::size_t at) {
    static constexpr std::string_view word = "xmlns";
    if (text.size() - at < word.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) != word[i]) {
            return false;
        }
    }
    return true;
}

/// Appends UTF-16 code units as UTF-8, pairing a high surrogate with the low one that
/// follows it; a surrogate without its partner becomes U+FFFD.
class UnitWriter {
public:
    explicit UnitWriter(std::string& out) : out_(out) {}
    ~UnitWriter() { flush(); }
    UnitWriter(const UnitWriter&) = delete;
    UnitWriter& operator=(const UnitWriter&) = delete;

    void unit(char16_t value) {
        if (value >= 0xD800 && value <= 0xDBFF) {
            flush();
            high_ = value;
            return;
        }
        if (value >= 0xDC00 && value <= 0xDFFF) {
            if (high_ != 0) {
                char32_t code = 0x10000 + ((static_cast<char32_t>(high_) - 0xD800) << 10) + (value - 0xDC00);
                high_ = 0;
                platform::appendUtf8(out_, code);
            } else {
                platform::appendUtf8(out_, 0xFFFD);
            }
            return;
        }
        flush();
        platform::appendUtf8(out_, value);
    }
    void bytes(std::string_view text) {
        if (text.empty()) {
            return;
        }
        flush();
        out_.append(text);
    }
    void flush() {
        if (high_ != 0) {
            platform::appendUtf8(out_, 0xFFFD);
            high_ = 0;
        }
    }

private:
    std::string& out_;
    char16_t high_ = 0;
};

std::string decodeDecimalReferences(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    UnitWriter writer(out);
    std::size_t copied = 0;
    std::size_t i = 0;
    while ((i = text.find("&#", i)) != std::string_view::npos) {
        std::size_t digits = i + 2;
        std::size_t end = digits;
        std::uint32_t value = 0;
        while (end < text.size() && isDigit(text[end])) {
            // A code unit is 16 bits: larger values wrap, so only the low bits matter.
            value = (value * 10 + static_cast<std::uint32_t>(text[end] - '0')) & 0xFFFF;
            ++end;
        }
        if (end == digits) {
            i += 1;
            continue;
        }
        writer.bytes(text.substr(copied, i - copied));
        writer.unit(static_cast<char16_t>(value));
        if (end < text.size() && text[end] == ';') {
            ++end;
        }
        copied = i = end;
    }
    writer.bytes(text.substr(copied));
    writer.flush();
    return out;
}

std::string decodeNamedReferences(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t amp = text.find('&', i);
        if (amp == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, amp - i));
        std::size_t semicolon = text.find(';', amp + 1);
        if (semicolon == std::string_view::npos) {
            // No reference can close any more: the rest stands as it is.
            out.append(text.substr(amp));
            break;
        }
        std::optional<char32_t> code = DX_Utils::namedReference(text.substr(amp + 1, semicolon - amp - 1));
        if (code) {
            platform::appendUtf8(out, *code);
        }
        i = semicolon + 1;
    }
    return out;
}

}  // namespace

std::optional<char32_t> DX_Utils::namedReference(std::string_view name) {
    if (name.empty() || name.size() > kLongestName) {
        return std::nullopt;
    }
    auto begin = std::begin(kNamedReferences);
    auto end = std::end(kNamedReferences);
    auto found = std::lower_bound(
        begin, end, name, [](const NamedReference& entry, std::string_view key) { return entry.name < key; });
    if (found == end || found->name != name) {
        return std::nullopt;
    }
    return found->codePoint;
}

std::size_t DX_Utils::namedReferenceCount() {
    return std::size(kNamedReferences);
}

std::string DX_Utils::htmlToText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            out.append(text.substr(i));
            break;
        }
        out.append(text.substr(i, open - i));
        // A tag needs one character that is no "<" before the ">" that closes it.
        if (open + 1 >= text.size() || text[open + 1] == '<') {
            out.push_back('<');
            i = open + 1;
            continue;
        }
        std::size_t stop = text.find_first_of("<>", open + 2);
        if (stop != std::string_view::npos && text[stop] == '>') {
            i = stop + 1;
        } else {
            // No tag starts here; what lies before the next "<" holds no ">" either.
            std::size_t next = stop == std::string_view::npos ? text.size() : stop;
            out.append(text.substr(open, next - open));
            i = next;
        }
    }
    return out;
}

std::string DX_Utils::entitiesToText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '&') {
            out.push_back(text[i++]);
            continue;
        }
        std::size_t j = i + 1;
        if (j < text.size() && text[j] == '#') {
            ++j;
        }
        std::size_t nameStart = j;
        while (j < text.size() && isAsciiAlnum(text[j])) {
            ++j;
        }
        if (j > nameStart && j < text.size() && text[j] == ';') {
            i = j + 1;
        } else {
            out.push_back(text[i++]);
        }
    }
    return out;
}

std::string DX_Utils::removeXMLNSText(std::string_view xml) {
    // Only the inside of tags is searched, and only where an attribute name may stand, so
    // that text, comments, CDATA sections and quoted values keep the word.
    std::string out;
    out.reserve(xml.size());
    std::size_t i = 0;
    auto copyThrough = [&](std::string_view terminator) {
        std::size_t end = xml.find(terminator, i);
        end = end == std::string_view::npos ? xml.size() : end + terminator.size();
        out.append(xml.substr(i, end - i));
        i = end;
    };
    while (i < xml.size()) {
        if (xml[i] != '<') {
            std::size_t next = xml.find('<', i);
            next = next == std::string_view::npos ? xml.size() : next;
            out.append(xml.substr(i, next - i));
            i = next;
            continue;
        }
        std::string_view rest = xml.substr(i);
        if (rest.starts_with("<!--")) {
            copyThrough("-->");
        } else if (rest.starts_with("<![CDATA[")) {
            copyThrough("]]>");
        } else if (rest.starts_with("<?")) {
            copyThrough("?>");
        } else if (rest.starts_with("<!")) {
            copyThrough(">");
        } else {
            // A start or end tag: copy it, leaving out xmlns attributes with their values.
            out.push_back('<');
            ++i;
            while (i < xml.size() && xml[i] != '>') {
                char c = xml[i];
                if (c == '"' || c == '\'') {
                    std::size_t close = xml.find(c, i + 1);
                    close = close == std::string_view::npos ? xml.size() : close + 1;
                    out.append(xml.substr(i, close - i));
                    i = close;
                } else if (std::isspace(static_cast<unsigned char>(c)) &&
                           startsWithXmlnsIgnoringCase(xml, i + 1)) {
                    std::size_t firstQuote = xml.find('"', i + 1);
                    std::size_t secondQuote =
                        firstQuote == std::string_view::npos ? firstQuote : xml.find('"', firstQuote + 1);
                    if (secondQuote == std::string_view::npos) {
                        out.push_back(c);
                        ++i;
                    } else {
                        i = secondQuote + 1;
                    }
                } else {
                    out.push_back(c);
                    ++i;
                }
            }
            if (i < xml.size()) {
                out.push_back('>');
                ++i;
            }
        }
    }
    return out;
}

platform::XmlDocument DX_Utils::removeXMLNS(std::string_view xml) {
    return platform::XmlDocument::parse(removeXMLNSText(xml));
}

std::string DX_Utils::htmlDecode(std::string_view text) {
    if (text.find('&') == std::string_view::npos) {
        return std::string(text);
    }
    // The named pass reads what the decimal pass wrote, so "&#38;lt;" becomes "<".
    return decodeNamedReferences(decodeDecimalReferences(text));
}

std::string DX_Utils::replaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

std::string DX_Utils::createUID() {
    const RG_Platform* world = RG_Root::platform;
    std::int64_t now = world && world->wallClock ? world->wallClock->epochMilliseconds() : 0;
    double fraction = world && world->random ? world->random->next() : 0.5;
    char spread[64];
    std::snprintf(spread, sizeof spread, "%.17g", fraction * DBL_MAX);
    std::string capabilities = "os=linux&version=" + RG_Root::settings.version +
                               (RG_Root::IS_MOBILE ? "&mode=mobile" : "&mode=desktop");
    std::string input = std::to_string(now) + capabilities + spread + std::to_string(counter++);

    std::string hex = platform::sha1Hex(input);
    for (char& c : hex) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    std::string uid;
    for (std::size_t group = 0; group < 6; ++group) {
        if (group > 0) {
            uid.push_back('-');
        }
        uid.append(hex, group * 4, 4);
    }
    return uid;
}

platform::Bitmap DX_Utils::takeScreenshot(double scale) {
    if (!stageCapture) {
        return {};
    }
    return stageCapture(scale);
}

std::string DX_Utils::screenShotnEncodeToBase64(double scale) {
    platform::Bitmap picture = takeScreenshot(scale);
    std::optional<std::string> jpeg = platform::encodeJpeg(picture, platform::PixelRect{0, 0, 480, 270});
    return jpeg ? platform::base64Encode(*jpeg) : std::string();
}
