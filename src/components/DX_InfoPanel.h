#pragma once

#include <memory>
#include <string>
#include <vector>

#include "elements/DX_Panel.h"
#include "platform/display/Quad.h"
#include "platform/text/TextField.h"

/// The look of the small panels of the working area: the title over a dark band that holds
/// rows of a label and a value, in pale yellow at one size.
class DX_InfoPanel : public DX_Panel {
public:
    /// The labels stand in a right-aligned column with the values beside it, or both
    /// columns are left-aligned.
    enum class Columns : std::uint8_t { RightAlignedLabels, LeftAligned };

    void applyTheme() override;

    const platform::TextField& label(std::size_t row) const { return *rows_.at(row).label; }
    const platform::TextField& value(std::size_t row) const { return *rows_.at(row).value; }

protected:
    DX_InfoPanel(platform::Point hidden, platform::Point shown, const std::string& title,
                 const std::vector<std::string>& labels, Columns columns, std::any model = {},
                 std::any controller = {});

    void setValue(std::size_t row, const std::string& text) { rows_.at(row).value->setText(text); }
    /// Just below the band, where a panel puts its control.
    float belowRows() const;

private:
    struct Row {
        std::unique_ptr<platform::TextField> label;
        std::unique_ptr<platform::TextField> value;
    };

    platform::Quad band_;
    std::vector<Row> rows_;
};
