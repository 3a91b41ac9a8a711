/*
 * Drives a text field the way a player would, with keys and touches sent to the stage, which
 * passes keys on to whatever has the focus. A font with a fixed advance turns caret positions into
 * plain arithmetic, and a recording host stands in for the clipboard and the system's text entry.
 * The host and the font are registered for the whole process, so the fixture sets them up before
 * each test and withdraws them afterwards. Events are collected in order, which lets tests check
 * their sequence as well as their number.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/controls/TextEntryHost.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"
#include "platform/text/Font.h"

namespace platform {
namespace {

/// Every character is 10 points wide, so caret positions are easy to tell.
class MonoFont final : public Font {
public:
    // The glyph box has a size but no texture, so characters draw nothing and the blink test sees
    // the caret alone.
    bool glyph(char32_t c, float, float, bool, bool, Glyph& out) override {
        out.advance = 10;
        out.box = c == U' ' ? Rect{} : Rect{1, 2, 8, 10};
        return true;
    }
    float lineHeight(float) const override { return 14; }
};

// Keeps the clipboard as a plain string that tests can set and read, and logs each switch of text
// entry, so that a repeated or missing switch shows up in the list.
class RecordingHost final : public TextEntryHost {
public:
    std::string clipboardText() const override { return clipboard; }
    void setClipboardText(const std::string& utf8) override { clipboard = utf8; }
    void setTextEntryActive(bool on, const Rect&) override { active.push_back(on); }
    std::string clipboard;
    std::vector<bool> active;
};

struct Heard {
    std::vector<std::string> events;
    void on(Event& e) { events.push_back(e.type()); }
    // This object must stay in place while the field can still send events, since the field is
    // given its address.
    void listen(TextInput& input) {
        for (auto type : {DisplayEvent::FocusIn, DisplayEvent::FocusOut, TextInputEvent::Change,
                          TextInputEvent::Enter, TextInputEvent::Tab}) {
            input.addEventListener(type, this, &Heard::on);
        }
    }
};

// A key that types nothing has a code and a character of 0; the third value is shift and the
// fourth control.
KeyPress press(int code, bool shift = false) {
    return {code, 0, shift, false, false};
}
KeyPress ctrl(char letter) {
    return {letter, 0, false, true, false};
}
// Typed text is the opposite case: the code is 0 and only the character is set, one press for each
// code point.
std::vector<KeyPress> typed(std::u32string_view text) {
    std::vector<KeyPress> keys;
    for (char32_t c : text) {
        keys.push_back({0, static_cast<std::uint32_t>(c)});
    }
    return keys;
}
using Keys = std::vector<KeyPress>;
// Lets a case mix special keys and typed text in one expression, in the order they are pressed.
Keys operator+(std::vector<KeyPress> a, const std::vector<KeyPress>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class TextInputs : public ::testing::Test {
protected:
    TextInputs() {
        registerFont("Mono", std::make_shared<MonoFont>());
        setTextEntryHost(&host);
        stage.setDeviceSize(480, 270);
        input.setPosition(10, 10);
        stage.addChild(input);
        heard.listen(input);
    }
    ~TextInputs() override {
        // Withdraws the global pointer while the host still exists; otherwise the next user of the
        // registry would find a dangling one.
        setTextEntryHost(nullptr);
        unregisterFont("Mono");
    }
    // The keys go to the stage and not to the field, so they have an effect only when the focus is
    // right.
    void send(const std::vector<KeyPress>& keys) {
        for (const KeyPress& k : keys) {
            stage.keyDown(k);
        }
    }

    RecordingHost host;
    Stage stage;
    TextInput input{100, 20, TextFormat{.font = "Mono", .size = 12, .horizontal = HorizontalAlign::Left}};
    Heard heard;
};

TEST_F(TextInputs, EditsThroughKeysOnTheStage) {
    struct Case {
        const char* name;
        const char* initial;
        int maxChars;
        const char* allowed;
        std::vector<KeyPress> keys;
        const char* text;
        int caret;
    };
    // A maxChars of 0 means no limit and an empty allowed string lets any printable character in.
    // The caret starts at the end of the initial text, and Up moves it to the start. In "shift
    // selects, typing replaces", two shifted Lefts from 5 select "lo", and "p" takes its place,
    // giving "help" with the caret at 4.
    const Case cases[] = {
        {"typing", "", 0, "", typed(U"abc"), "abc", 3},
        {"backspace", "abc", 0, "", {press(Key::Backspace)}, "ab", 2},
        {"backspace at the start", "abc", 0, "", {press(Key::Up), press(Key::Backspace)}, "abc", 0},
        {"delete", "abc", 0, "", {press(Key::Up), press(Key::Delete)}, "bc", 0},
        {"arrows then type", "abc", 0, "", Keys{press(Key::Left), press(Key::Left)} + typed(U"X"), "aXbc", 2},
        {"arrows stop at the ends",
         "ab",
         0,
         "",
         {press(Key::Right), press(Key::Up), press(Key::Left)},
         "ab",
         0},
        {"shift selects, typing replaces", "hello", 0, "",
         Keys{press(Key::Left, true), press(Key::Left, true)} + typed(U"p"), "help", 4},
        {"select all and delete", "hello", 0, "", {ctrl('A'), press(Key::Backspace)}, "", 0},
        {"home and end", "abc", 0, "",
         Keys{press(Key::Home)} + typed(U"X") + Keys{press(Key::End)} + typed(U"Y"), "XabcY", 5},
        {"shift and home select to the start", "hello", 0, "", Keys{press(Key::Home, true)} + typed(U"j"),
         "j", 1},
        {"left collapses a selection", "hello", 0, "", {press(Key::Up, true), press(Key::Right)}, "hello", 5},
        {"maximum length", "abcd", 5, "", typed(U"efg"), "abcde", 5},
        {"a selection may be replaced at the maximum", "abc", 3, "", Keys{ctrl('A')} + typed(U"x"), "x", 1},
        {"allowed characters", "", 0, "a-z", typed(U"aB1_c"), "ac", 2},
        {"no control characters", "", 0, "", typed(U"a\tb\x7F"), "ab", 2},
        {"characters beyond ASCII", "", 0, "", typed(U"é€"), "é€", 2},
    };
    for (const Case& c : cases) {
        // One field serves all the cases and keeps the focus from one to the next, so text, limits
        // and caret must all be set afresh here. A caret left at 0 by an earlier case would break
        // "arrows then type", which counts back from the end.
        input.setText(c.initial);
        input.setMaxChars(c.maxChars);
        input.setRestrict(c.allowed);
        input.setFocus();
        send(c.keys);
        EXPECT_EQ(input.text(), c.text) << c.name;
        EXPECT_EQ(input.caretIndex(), c.caret) << c.name;
    }
}

TEST_F(TextInputs, PasteIsFilteredByTheFieldsLimits) {
    input.setMaxChars(6);
    input.setRestrict("a-zA-Z0-9 ");
    input.setFocus();
    host.clipboard = "ab c@d\nefgh";
    // Characters are filtered before the length is counted: dropping "@" and the newline leaves
    // "ab cdefgh", whose first six are "ab cde". Cutting to six first would give only "ab cd".
    send({ctrl('V')});
    EXPECT_EQ(input.text(), "ab cde");

    // Copy and cut go to the clipboard, except from a masked field.
    input.setSelection(0, 2);
    send({ctrl('X')});
    EXPECT_EQ(host.clipboard, "ab");
    EXPECT_EQ(input.text(), " cde");
    input.setDisplayAsPassword(true);
    input.selectAll();
    // In a masked field cut must also leave the text alone; deleting it without a copy on the
    // clipboard would lose it.
    send({ctrl('C'), ctrl('X')});
    EXPECT_EQ(host.clipboard, "ab");
    EXPECT_EQ(input.text(), " cde");
}

TEST_F(TextInputs, MaskingShowsBulletsAndKeepsTheText) {
    input.setText("s3cret");
    input.setDisplayAsPassword(true);
    // One bullet stands for each of the six characters. Only the display changes, so turning the
    // mask off brings the text back.
    EXPECT_EQ(input.displayText(), "••••••");
    EXPECT_EQ(input.text(), "s3cret");
    input.setDisplayAsPassword(false);
    EXPECT_EQ(input.displayText(), "s3cret");
}

TEST_F(TextInputs, KeysReachOnlyTheFocusedFieldWhichReportsEnterAndTab) {
    send(typed(U"lost"));
    EXPECT_EQ(input.text(), "");  // not focused: the keys went to the stage
    input.setFocus();
    send(typed(U"ok") + Keys{press(Key::Tab), press(Key::Enter)});
    EXPECT_EQ(input.text(), "ok");
    // Each typed character reports its own change, while Tab and Enter report themselves without
    // adding to the text.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"focusIn", "change", "change", "tab", "enter"}));
}

TEST_F(TextInputs, ATouchFocusesAndPlacesTheCaretAndADragSelects) {
    input.setText("abcdef");
    // Two points of padding, then ten points a character: x 10 + 2 + 20 is after "ab".
    stage.touchBegan(0, {10 + 2 + 21, 15});
    EXPECT_TRUE(input.hasFocus());
    EXPECT_EQ(input.caretIndex(), 2);
    // This is 49 points into the text, 4.9 characters, and the caret goes to the nearest gap, 5.
    // Rounding down would give 4 and leave "e" out of the selection.
    stage.touchMoved(0, {10 + 2 + 49, 15});
    stage.touchEnded(0, {10 + 2 + 49, 15});
    EXPECT_EQ(input.selectionBegin(), 2);
    EXPECT_EQ(input.selectionEnd(), 5);
    // The touch, the drag and the release together switch text entry on just once.
    EXPECT_EQ(host.active, std::vector<bool>{true});

    // An unfocusable field lets the touch through and keeps the focus where it was.
    stage.setFocus(nullptr);
    input.setFocusable(false);
    stage.touchBegan(1, {20, 15});
    EXPECT_FALSE(input.hasFocus());
}

TEST_F(TextInputs, TheCaretBlinksOnTheStageClockWhileFocused) {
    // Builds a fresh frame on each call, so it reports the caret as it stands at that moment.
    auto caretShown = [this] {
        FrameList frame;
        stage.buildFrame(frame);
        return !frame.vertices.empty();  // the only thing drawn here is the caret
    };
    EXPECT_FALSE(caretShown());
    input.setFocus();
    EXPECT_TRUE(caretShown());
    // Time moves only when the stage is told to advance it, so the test needs no waiting and half
    // a blink cycle is exact.
    stage.advanceTime(TextInput::kBlinkSeconds);
    EXPECT_FALSE(caretShown());
    send(typed(U" "));  // typing shows it again (a space draws no glyph)
    EXPECT_TRUE(caretShown());
    stage.setFocus(nullptr);
    EXPECT_FALSE(caretShown());
    EXPECT_EQ(host.active, (std::vector<bool>{true, false}));
}

TEST_F(TextInputs, LeavingTheStageGivesUpTheFocus) {
    input.setFocus();
    stage.removeChild(input);
    // Removal must send focusOut and switch text entry off, or the host would go on entering text
    // for a field that is no longer shown.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"focusIn", "focusOut"}));
    EXPECT_EQ(host.active, (std::vector<bool>{true, false}));
    stage.addChild(input);
    // Adding the field again doesn't bring the focus back; it has to be given anew.
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST(CharacterSets, ReadRangesAndEscapes) {
    // The password field's characters: letters, digits, the space and 27 more.
    CharacterSet password(U"A-Za-z0-9 \\\\\\-^\"'!#$%*()_+{}|:>?=[];,./");
    // After the C++ escapes, the set holds an escaped backslash and an escaped hyphen before the
    // caret sign. Unescaped, that hyphen would form a range from backslash to caret sign and would
    // not itself be in the set.
    for (char32_t c : std::u32string_view(U"aZ5 >\\-^\"'_/")) {
        EXPECT_TRUE(password.contains(c)) << static_cast<char>(c);
    }
    for (char32_t c : std::u32string_view(U"@&~<`é")) {
        EXPECT_FALSE(password.contains(c)) << static_cast<char>(c);
    }
    // A set made without a pattern accepts every character, unlike one that lists some.
    EXPECT_TRUE(CharacterSet().contains(U'@'));
    EXPECT_FALSE(CharacterSet(U"a-").contains(U'b'));  // a trailing hyphen is itself
    EXPECT_TRUE(CharacterSet(U"a-").contains(U'-'));
    // A range that runs backwards and a final backslash with nothing to escape are both errors in
    // the pattern, and are thrown when the set is built rather than ignored.
    EXPECT_THROW(CharacterSet(U"z-a"), std::invalid_argument);
    EXPECT_THROW(CharacterSet(U"ab\\"), std::invalid_argument);
}

}  // namespace
}  // namespace platform
