#pragma once

#include <cstddef>
#include <vector>

#include "lists/DX_ListRow.h"
#include "mvc/models/DX_ModelInfo.h"
#include "platform/text/TextField.h"

/// An item of the global winning list: a line of the model's own list, read when drawn.
struct DX_GlobalAwardItem {
    const std::vector<DX_ModelInfo::GlobalWinning>* lines = nullptr;
    std::size_t index = 0;
    bool selected = false;
};

/// A row of the global winning list: one line as the server worded it. The row is wider
/// than the list's window, so a long line is cut off at the window's edge.
class DX_ListGlobalAwards : public DX_ListRow {
public:
    static constexpr std::uint32_t TINT = 0x1F3A4A;

    DX_ListGlobalAwards();

    void updateData(const DX_ListRecord& record) override;
    const platform::TextField& text() const { return text_; }

private:
    platform::TextField text_;
};
