// The member list "0101" through the shared screen-picture fixture (golden/*.png) over the
// stand-in's member, skill and equipment bags: each of its four tabs, the fusion tab turned to a
// recipe that lacks a skill, and the material pop-up with its second head marked.
#include "base/Json.h"
#include "engine/events/Event.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/team/DisciplePage.h"
#include "qz/ui/displays/team/RongHePanel.h"
#include "qz/ui/displays/team/RonghePopWindow.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using qz::ui::displays::team::DisciplePage;

// The data of the stand-in's reply `name` as the record R.
template <class R>
base::Value standIn(const char* name)
{
    // The path starts at the source directory fixed at compile time, so the working directory does
    // not matter.
    std::ifstream file(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game" / name);
    std::stringstream text;
    text << file.rdbuf();
    auto made = base::make<R>();
    // A reply is an array whose first element carries the record under "data". EXPECT is used
    // because ASSERT cannot stand in a function that returns a value, so after a failure the
    // record is returned as it is.
    EXPECT_TRUE(made->fromObject(base::Json::parse(text.str()).at(0).get("data"))) << name;
    return base::Value(made);
}

// A test hands expectScreen a picture name and a callback, and the callback brings the screen into
// the state to be compared.
class DisciplePagePicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        // This is only stored here and runs later, so it may use `tmp`, which the base SetUp has
        // to provide first.
        beforeStart = [this] {
            ui_test::putContentPictures(tmp / "storage");
            qz::common::Constants::RatioDPI = 1;
        };
    }
    static qz::ui::ScreenData bags()
    {
        qz::ui::ScreenData data;
        // The file names carry the numbers of the requests the member list makes: 8/1 for members,
        // 6/1 for skills, 5/1 for equipment.
        data.keys = {{"RoleBagData", standIn<qz::net::data::player::RoleBagData>("8-1.json")},
                     {"SkillBagData", standIn<qz::net::data::player::SkillBagData>("6-1.json")},
                     {"EquipBagData", standIn<qz::net::data::player::EquipBagData>("5-1.json")}};
        return data;
    }
    // "0101" on `tab`, then `then`.
    std::function<void()> onTab(std::int32_t tab, std::function<void(DisciplePage&)> then = {})
    {
        // `tab` and `then` are captured by value, because the returned function runs after onTab
        // has ended.
        return [this, tab, then] {
            // Each screen size has its services anew: the switches too.
            qz::common::SwitchConfig::values().openRongHe = true;
            // Both switches must be on for the tab numbers used below: 0 members, 1 realm, 2
            // souls, 3 fusion. Without the realm tab the souls would move to 1.
            qz::common::SwitchConfig::values().openRealm = true;
            handle().data()->gameConfig = base::Json::parse(R"({"fuseMembers": [10000003, "10000006"]})");
            // The page opens on the remembered tab, so setting it beforehand takes the place of a
            // tap. It has to precede open().
            if (auto* roles = qz::ui::data::manager<qz::ui::data::RoleDataManger>())
                roles->disciplePageSelectIndex = tab;
            open("0101", bags());
            run(20);
            auto page = std::dynamic_pointer_cast<DisciplePage>(qz::ui::data::Screens::onStage("DisciplePage"));
            // A failed ASSERT leaves only this callback, not the test that passed it.
            ASSERT_TRUE(page);
            ASSERT_EQ(page->tabPanel()->selectIndex(), tab);
            if (then) then(*page);
            // The second run lets a change made by `then`, such as a page turn, come to rest
            // before the picture.
            run(40);
        };
    }
};

TEST_F(DisciplePagePicturesTest, TheMembersTab)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/disciple_members", {}, onTab(0));
}

TEST_F(DisciplePagePicturesTest, TheRealmTab)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/disciple_realm", {}, onTab(1));
}

TEST_F(DisciplePagePicturesTest, TheSoulsTab)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/disciple_souls", {}, onTab(2));
}

TEST_F(DisciplePagePicturesTest, TheFusionTab)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/disciple_fusion", {}, onTab(3));
}

TEST_F(DisciplePagePicturesTest, ARecipeLackingASkill)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/disciple_fusion_lacking", {},
                 onTab(3, [](DisciplePage& page) {
                     ASSERT_TRUE(page.ronghePanel());
                     // The index counts from 0 over recipes in ascending order, so 1 is the second
                     // one, whose skill 21050002 is not in the bag.
                     page.selectTargetRongHeRole(1);
                 }));
}

TEST_F(DisciplePagePicturesTest, TheMaterialPopUpWithAMark)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/ronghe_pop_marked", {}, [this] {
        qz::ui::ScreenData data;
        // Four roles give four heads. The pop-up takes all it shows from this argument, so no
        // member list has to be open behind it.
        data.args = base::Json::parse(R"([{"targetId": 10010038, "roles": [1001, 1002, 10000001, 10000002],
            "rolesInfo": [], "skills": [], "skillsInfo": [], "equips": [], "equipsInfo": []}])");
        const auto opened = open("RonghePopWindow", data);
        run(20);
        auto pop = std::dynamic_pointer_cast<qz::ui::displays::team::RonghePopWindow>(opened.popUp);
        ASSERT_TRUE(pop);
        ASSERT_EQ(pop->marks().size(), 4u);
        // The event is dispatched directly instead of tapping a point, so the mark's place at a
        // given screen size plays no part.
        pop->marks()[1]->dispatchEventWith(engine::events::Event::TRIGGERED);
        run(5);
    });
}

} // namespace
