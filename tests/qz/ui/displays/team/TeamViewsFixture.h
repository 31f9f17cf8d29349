#pragma once
// The team views over the content build: the list rows' fixture (cell atlases, a game handle on a
// recording root, a touch processor) with the team atlases, the tables "Exp" and "Combine", the
// role, team and bag managers in the data centre, and hero records of the tests' own in roleDats.
#include "qz/ui/components/ListRowsFixture.h"

#include "base/Json.h"
#include "qz/common/RoleDataLink.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/TeamDataManager.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {

class TeamViewsTest : public ListRowsTest {
protected:
    void SetUp() override
    {
        ListRowsTest::SetUp();
        for (const char* table : {"Exp", "Combine"}) putContentTable(tmp / "storage", table);
        auto& data = *qz::game::handlers::GameHandle::getInstance().data();
        roles = base::make<qz::ui::data::RoleDataManger>();
        data.roleData = roles;
        team = base::make<qz::ui::data::TeamDataManager>();
        data.teamData = team;
        bag = base::make<qz::ui::data::BagDataManager>();
        data.bagData = bag;
        // Heroes of the tests: 91 needs 80 at level 1 (0.8 × 100), 92 has no bonds.
        hero("91", R"({"name": "测一", "apt": 1, "gender": 10, "face": 52000001, "exp": 0.8, "skill_id": 21000001,
                       "desc": "测试用的队员", "hp": 900, "atk": 90, "def": 60, "mp": 30})");
        hero("92", R"({"name": "测二", "apt": 1, "gender": 10, "face": 52000001, "exp": 1, "skill_id": 21000001,
                       "desc": "", "hp": 100, "atk": 10, "def": 10, "mp": 10})");
    }
    void TearDown() override
    {
        closePopUps();
        ListRowsTest::TearDown();
    }

    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = ListRowsTest::atlasesToLoad();
        for (const char* name : {"ui_team", "ui_infopanel", "ui_popupwindow", "ui3_team_bg", "ui3_fly", "ui_buzhen"})
            names.push_back(name);
        return names;
    }

    static void hero(const std::string& id, const char* json)
    {
        qz::common::RoleDataLink::current().roleDats().set(id, base::Json::parse(json));
    }
    // A member record: hero 91 at level 1 with 120 experience, the attributes 500/300/200/100.
    static std::shared_ptr<qz::net::data::player::RoleData> member(const char* json = "{}")
    {
        auto role = base::make<qz::net::data::player::RoleData>();
        role->fromObject(base::Json::parse(R"({"role_id": 91, "level": 1, "exp": 120, "cengci": 0, "skill_level": 2,
            "shenjia": 0, "potential": 7, "total_attr": {"hp": 500, "atk": 300, "def": 200, "mp": 100}})"));
        role->fromObject(base::Json::parse(json));
        return role;
    }
    // The line-up holds `inTeam`, the substitutes `inSubs`.
    void lineUp(const std::vector<int>& inTeam, const std::vector<int>& inSubs)
    {
        base::Value members = base::Value::array();
        for (int id : inTeam) members.push(base::Value::object({{"role", base::Value::object({{"role_id", id}})}}));
        base::Value subs = base::Value::array();
        for (int id : inSubs) subs.push(id);
        auto res = base::make<qz::net::data::player::TeamRes>();
        ASSERT_TRUE(res->fromObject(
            base::Value::object({{"team", base::Value::object({{"members", members}})},
                                 {"formation", base::Value::object({{"open", 1}, {"formStates", subs}})}})));
        qz::game::handlers::GameHandle::getInstance().data()->saveClintData("teamRes", base::Value(res));
    }

    // Shown as a modal pop-up and built.
    template <class T>
    std::shared_ptr<T> show(std::shared_ptr<T> popUp)
    {
        qz::ui::common::QZPopUpManager::addPopUp(popUp, true);
        settle();
        step();
        return popUp;
    }
    // On the stage and built.
    template <class T>
    std::shared_ptr<T> placed(std::shared_ptr<T> view)
    {
        stage->addChild(view);
        settle();
        step();
        return view;
    }
    static bool isOpen(const engine::display::DisplayObject* popUp)
    {
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            if (p.get() == popUp) return true;
        }
        return false;
    }

    std::shared_ptr<qz::ui::data::RoleDataManger> roles;
    std::shared_ptr<qz::ui::data::TeamDataManager> team;
    std::shared_ptr<qz::ui::data::BagDataManager> bag;
};

} // namespace ui_test

namespace ui_test {

// The region of `atlas` a texture is; "" when it is none of them.
inline std::string regionOf(const engine::textures::Texture* texture,
                            const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const auto* sub = dynamic_cast<const engine::textures::SubTexture*>(texture);
    if (!sub || !atlas) return "";
    for (const auto& name : atlas->getNames()) {
        const auto probe = atlas->getTexture(name);
        const auto* other = dynamic_cast<const engine::textures::SubTexture*>(probe.get());
        if (other && other->root() == sub->root() && other->rootClipping() == sub->rootClipping()) return name;
    }
    return "";
}
// The region of `atlas` an image shows.
inline std::string regionIn(const engine::display::DisplayObject* part,
                            const std::shared_ptr<engine::textures::TextureAtlas>& atlas)
{
    const auto* image = dynamic_cast<const engine::display::Image*>(part);
    return image ? regionOf(image->texture().get(), atlas) : "";
}

} // namespace ui_test
