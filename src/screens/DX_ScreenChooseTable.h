#pragma once

#include "screens/DX_SingleViewScreen.h"

/// The choose-table screen, "screen_chose_table": the choice between two open tables after a
/// login, in an instance of the choose-table view of its own.
class DX_ScreenChooseTable : public DX_SingleViewScreen {
public:
    DX_ScreenChooseTable();
};
