#include "lists/DX_ListRow.h"

#include "managers/DX_ThemeManager.h"

DX_ListRow::DX_ListRow(platform::Rect bounds, std::uint32_t defaultColor, std::uint32_t selectedColor,
                       std::string texture, float backgroundAlpha)
    : texture_(std::move(texture)), plain_(bounds.width, bounds.height) {
    _bounds = bounds;
    _defaultColor = defaultColor;
    _selectedColor = selectedColor;
    plain_.setAlpha(backgroundAlpha);
    picture_.setAlpha(backgroundAlpha);
    plain_.setColor(defaultColor);
    addChild(plain_);
    addChild(picture_);
    _background = &plain_;
    DX_ListRow::applyTheme();
}

void DX_ListRow::applyTheme() {
    if (texture_.empty()) {
        return;
    }
    platform::Texture texture = currentThemeTexture(texture_);
    const bool textured = texture.valid() && texture.width() > 0 && texture.height() > 0;
    plain_.setVisible(!textured);
    picture_.setVisible(textured);
    if (textured) {
        picture_.setScale(1);
        picture_.setTexture(std::move(texture));
        picture_.setWidth(_bounds.width);
        picture_.setHeight(_bounds.height);
    }
    platform::DisplayObject* background =
        textured ? static_cast<platform::DisplayObject*>(&picture_) : &plain_;
    background->setColor(_background->color());
    _background = background;
    refreshBackground();
}

void DX_ListRow::place(platform::TextField& field, float x, float y) {
    field.setPosition(x, y);
    field.setWordWrap(false);
    field.setTouchable(false);
    addChild(field);
}
