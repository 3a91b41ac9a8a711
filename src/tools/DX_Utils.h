#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/display/Painter.h"

namespace platform {
class XmlDocument;
}

/// Text utilities shared across the client.
class DX_Utils {
public:
    /// Removes tags: each "<", at least one character that is no "<", and the first ">"
    /// after it. A "<" that no such run starts at stays.
    static std::string htmlToText(std::string_view text);
    /// Removes character references ("&", an optional "#", letters or digits, ";") without
    /// decoding them.
    static std::string entitiesToText(std::string_view text);
    /// The document without namespace declarations, so that elements are found by their
    /// plain names. Only attributes go; text that holds the word stays.
    static platform::XmlDocument removeXMLNS(std::string_view xml);
    /// The markup with its namespace declarations removed, not parsed.
    static std::string removeXMLNSText(std::string_view xml);
    /// Decodes decimal character references, then the named references of HTML 4.01.
    /// A run from "&" to the next ";" that names no character is dropped. Linear in the
    /// length of the text.
    static std::string htmlDecode(std::string_view text);
    /// The text with every occurrence of `placeholder` replaced by `value`, literally; a
    /// placeholder inside `value` stays.
    static std::string replaceAll(std::string text, std::string_view placeholder, std::string_view value);
    /// A fresh device identifier: six groups of four upper-case hex digits joined by "-".
    static std::string createUID();

    /// The stage drawn into a bitmap at the given scale; empty when it cannot be captured.
    static platform::Bitmap takeScreenshot(double scale = 1);
    /// The stage's 480 by 270 picture as JPEG in Base64, or "" when it cannot be captured.
    static std::string screenShotnEncodeToBase64(double scale = 1);

    /// Draws the stage into the back buffer and reads it back. Set by the window at start;
    /// while it is unset, no picture can be taken.
    static inline std::function<platform::Bitmap(double scale)> stageCapture;

    /// How many identifiers this run has made; part of each identifier's input.
    static inline std::int64_t counter = 0;

    /// The code point of an HTML 4.01 named reference, or nothing for an unknown name.
    static std::optional<char32_t> namedReference(std::string_view name);
    /// How many names the table knows.
    static std::size_t namedReferenceCount();
};
