#pragma once
// The waterfall training's screens over the content build: the list rows' fixture (the shared cell
// atlases, a game handle on a recording root, a touch processor, the manual clock) with the frame's
// atlas, "ui2_xiulian" and "ui2_xiulian_result", the content's "Role" and "Skill" tables, the real member manager
// in the data centre and a member bag of the content's trained members.
#include "qz/ui/components/ListRowsFixture.h"
#include "tools/uiatlas/AtlasBuilder.h" // the fixture packs its atlases with the content tool

#include "kit/core/PopUpManager.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/data/RoleDataManger.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {

class XiuLianTest : public ListRowsTest {
protected:
    // The content's trained members: skill 21010001 (ADD_ATTR ATK) and attribute ATK 120.8 + 35.5 a
    // level; skill 21010004 (ADD_ALL, aptitude 4) and REDUCE 3 + 1.5; skill 21010002 (ATTACK_ALL)
    // without a seclusion attribute.
    static constexpr std::int32_t ATTACKER = 10000201;
    static constexpr std::int32_t GUARD = 10000202;
    static constexpr std::int32_t PLAIN = 10000203;

    void SetUp() override
    {
        ListRowsTest::SetUp();
        putContentTable(tmp / "storage", "Role");
        putContentTable(tmp / "storage", "Skill");
        roles = base::make<qz::ui::data::RoleDataManger>();
        roles->setRoleDats(qz::common::dat::DatTool::getDatObj("Role", "Role"));
        qz::game::handlers::GameHandle::getInstance().data()->roleData = roles;
    }
    void TearDown() override
    {
        closePopUps();
        ListRowsTest::TearDown();
    }

    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = ListRowsTest::atlasesToLoad();
        for (const char* name : {"ui_popupwindow", "ui2_xiulian_result", "ui2_xiulian"}) names.push_back(name);
        return names;
    }

    // The member bag: `roleId` at seclusion level `level` with its talent skill at `skillLevel`.
    static void trained(std::int32_t roleId, std::int32_t level, std::int32_t skillLevel = 1)
    {
        auto role = base::make<qz::net::data::player::RoleData>();
        role->role_id = roleId;
        role->level = 50;
        role->biguan_level = level;
        role->skill_level = skillLevel;
        auto bag = base::make<qz::net::data::player::RoleBagData>();
        bag->roles.array.push_back(role);
        qz::game::handlers::GameHandle::getInstance().data()->saveClintData("RoleBagData", bag);
    }

    template <class T>
    static std::vector<std::shared_ptr<T>> open()
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            if (auto w = std::dynamic_pointer_cast<T>(p)) out.push_back(w);
        }
        return out;
    }

    std::shared_ptr<qz::ui::data::RoleDataManger> roles;
};

} // namespace ui_test
