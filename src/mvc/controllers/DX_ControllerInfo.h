#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "mvc/models/DX_ModelInfo.h"

/// Changes the lobby information model.
class DX_ControllerInfo {
public:
    explicit DX_ControllerInfo(DX_ModelInfo& model) : model_(model) {}
    DX_ModelInfo& model() const { return model_; }

    void setTables(std::vector<DX_TableDetail> tables) { model_.tables.set(std::move(tables)); }
    void setExtraBonus(std::vector<std::vector<std::string>> rows) {
        model_.extraBonusStringArray.set(std::move(rows));
    }
    void setGlobalWinning(std::vector<DX_ModelInfo::GlobalWinning> rows) {
        model_.globalWinningHistory.set(std::move(rows));
    }
    /// Appends the rows in order and announces "globalWinningHistory" once, even for none.
    void appendGlobalWinning(const std::vector<DX_ModelInfo::GlobalWinning>& rows);
    void setSelectedTableDetail(DX_TableDetail table) { model_.selectedTableDetail.set(std::move(table)); }
    void setTableTypeList(std::map<std::string, std::string> cache) {
        model_.tableTypeList.set(std::move(cache));
    }
    void setLatestTableType(std::string typeId) { model_.latestTableType.set(std::move(typeId)); }
    void setPromoID(std::int32_t value) { model_.promoID.set(value); }
    void setPromoType(std::int32_t value) { model_.promoType.set(value); }
    void setMyPoint(double value) { model_.myPoint.set(value); }

private:
    DX_ModelInfo& model_;
};
