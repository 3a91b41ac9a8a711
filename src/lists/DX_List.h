#pragma once

#include <cstdint>

#include "engine/interfaces/IThemeable.h"
#include "lists/DX_ListRecord.h"
#include "platform/display/DisplayObject.h"

/// The base of the rows of a scrolling list: a row draws one record and tints its
/// background by the record's selection flag.
class DX_List : public platform::Sprite, public IThemeable {
public:
    const DX_ListRecord& model() const { return _model; }

    /// Draws a record; the base does nothing. Row types keep the record as `_model`, call
    /// `refreshBackground` and fill their texts.
    virtual void updateData(const DX_ListRecord& record);
    /// Tints the background by the record's flag; without a record or background, nothing.
    void refreshBackground();
    void applyTheme() override {}

protected:
    platform::Rect _bounds;
    platform::DisplayObject* _background = nullptr;  ///< One of the row's own children.
    DX_ListRecord _model;
    std::uint32_t _defaultColor = 0xFFFFFF;
    std::uint32_t _selectedColor = 0xFFFFFF;
};
