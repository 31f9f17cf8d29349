#pragma once
// The mind-arts data manager (DataCenter::xinFaData): asks the mind-art module for the list and
// for an upgrade, keeps the list under "XinFaListData", builds the mind-art window's rows with the
// "Jue" table, and holds the mind art chosen for upgrading with the vigour tables of its preview.
#include "qz/game/dataCenter/managers/IXinFaDataManager.h"

#include "base/Object.h"
#include "base/Value.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace kit::data {
class ListCollection;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class XinFaDataManager final : public base::Object, public managers::IXinFaDataManager {
public:
    // Vigour one consumed member (by its quality) and one consumed soul add; quality 0 adds none.
    std::array<std::int32_t, 5> RoleToVigArr = {0, 72, 27, 6, 1};
    std::array<std::int32_t, 5> SoulToVigArr = {0, 4, 3, 2, 1};

    void requestQueryJueInfo();
    // `materials`: member or soul id -> count.
    void requestUpgradeJue(const std::string& attr, const base::Value& materials);
    void onJueInfoList(const managers::Rec<managers::player::JueListData>& list) override;
    void onUpgradeJue(const managers::Rec<managers::player::JueData>& jue) override;
    // One row per mind art, in list order: level, soul (vigour), type (index of attr in hp, mp,
    // atk, def; -1 otherwise), attr, soulMax and value (from the "Jue" entry of its level).
    std::shared_ptr<kit::data::ListCollection> getJueList(const managers::Rec<managers::player::JueListData>& list);

    base::Value selectXinFa() const override { return selectXinFa_; }
    void setSelectXinFa(base::Value record) override { selectXinFa_ = std::move(record); }

private:
    base::Value selectXinFa_ = nullptr;
};

} // namespace qz::ui::data
