#include "lists/DX_List.h"

void DX_List::updateData(const DX_ListRecord& /*record*/) {}

void DX_List::refreshBackground() {
    if (!_model || _background == nullptr) {
        return;
    }
    _background->setColor(_model.selected() ? _selectedColor : _defaultColor);
}
