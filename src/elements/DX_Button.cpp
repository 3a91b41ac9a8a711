#include "elements/DX_Button.h"

#include <array>
#include <stdexcept>

#include "managers/DX_ThemeManager.h"

struct DX_Button::Type {
    const char* name;
    float faceWidth;
    float faceHeight;
    float fontSize;
    const char* upTexture;    ///< Also the pressed picture.
    const char* overTexture;  ///< Also the disabled picture, dimmed.
};

namespace {

// The label keeps this margin from either side of the face, is centred on it and shrinks to
// fit. A label box of 78 points from x 6 would overhang the 69-point small face (and 80 the
// 58-point medium one), so a label centred in such a box would stand off the face's middle
// and run past its edge.
constexpr float kLabelMargin = 6;
constexpr std::uint32_t kLabelColor = 0xFFFFFF;
// The disabled state shares its picture with the pointer's, so undimmed a button that cannot
// be pressed would look like one the pointer rests on; dimmed, label and all, it reads as out
// of reach instead of lit up.
constexpr float kDisabledAlpha = 0.45f;

}  // namespace

const DX_Button::Type& DX_Button::typeOf(const std::string& name) {
    static const std::array<Type, 3> types{{
        {"Small", 69, 19, 14, "IMG_ButtonSmall", "IMG_ButtonSmall_2"},
        {"Medium", 58, 19, 16, "IMG_ButtonMedium", "IMG_ButtonMedium_2"},
        {"Big", 136, 19, 16, "IMG_ButtonBig", "IMG_ButtonBig_2"},
    }};
    for (const Type& type : types) {
        if (name == type.name) {
            return type;
        }
    }
    throw std::invalid_argument("unknown button type");
}

DX_Button::DX_Button(const std::string& type, const std::string& label)
    : platform::Button(currentThemeTexture(typeOf(type).upTexture)),
      face_(typeOf(type)),
      type_(type),
      label_(face_.faceWidth - 2 * kLabelMargin, face_.faceHeight, label) {
    platform::TextFormat format;
    format.size = face_.fontSize;
    format.color = kLabelColor;
    format.horizontal = platform::HorizontalAlign::Center;
    format.vertical = platform::VerticalAlign::Center;
    label_.setFormat(format);
    label_.setWordWrap(false);
    label_.setShrinkToFit(true);
    label_.setPosition(kLabelMargin, 0);
    label_.setTouchable(false);
    contents().addChild(label_);
    setAlphaWhenDisabled(kDisabledAlpha);
    fetchTextures();
}

void DX_Button::fetchTextures() {
    platform::Texture up = currentThemeTexture(face_.upTexture);
    platform::Texture over = currentThemeTexture(face_.overTexture);
    setUpTexture(up);
    setDownTexture(up);
    setOverTexture(over);
    setDisabledTexture(over);
    // The picture is stretched to the face: the scale set here holds for every state's
    // texture, all of which are drawn at one size.
    image().setScale(1);
    if (up.valid() && up.width() > 0 && up.height() > 0) {
        image().setScaleX(face_.faceWidth / up.width());
        image().setScaleY(face_.faceHeight / up.height());
    }
}

void DX_Button::applyTheme() {
    fetchTextures();
    label_.setFontName(currentThemeFont());
}
