#include "mvc/controllers/DX_ControllerInfo.h"

void DX_ControllerInfo::appendGlobalWinning(const std::vector<DX_ModelInfo::GlobalWinning>& rows) {
    std::vector<DX_ModelInfo::GlobalWinning>& lines = model_.globalWinningHistory.quietly();
    lines.insert(lines.end(), rows.begin(), rows.end());
    model_.globalWinningHistory.set(std::move(lines));
}
