// The member rows: the member row's texts, badge and transfer button by level, its buttons' stores
// and pages, the head's details; the head strip's entries, the line-up page index of each tap and
// the locked slot's notice.
#include "ListRowsFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/DiscipleListRender.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/ScreenCalls.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using qz::game::handlers::GameHandle;
using ::testing::Contains;
using ::testing::ElementsAre;

// Shares one RoleDataManger with the game handle, so a test can seed what the rows read and check
// what a tap stored.
class MemberRowsTest : public ListRowsTest {
protected:
    void SetUp() override
    {
        ListRowsTest::SetUp();
        roles = base::make<qz::ui::data::RoleDataManger>();
        // The rows reach the manager through the handle. It is set before any list is built, and
        // the fixture keeps its own pointer to the same object.
        GameHandle::getInstance().data()->roleData = roles;
    }
    // Lays the fields of the argument over a default hero. An override replaces a top-level field
    // whole: {"level": 59} changes the row's level but leaves content.level at 12.
    base::Value member(const char* json = "{}") const
    {
        base::Value r = base::Json::parse(R"({"name": "苍岚", "price": 3000, "level": 12, "inTeam": 0,
            "role_id": 10000005, "poolid": 0, "quality": 2, "content": {"role_id": 10000005, "level": 12}})");
        // An atlas is a live object that JSON text cannot carry, so it is set by hand.
        r.set("atlas", holder->getAtlas("ui_disciple"));
        base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { r.set(k, v); });
        return r;
    }
    std::shared_ptr<qz::ui::data::RoleDataManger> roles;
};

TEST_F(MemberRowsTest, AMemberRowShowsItsStateBadgeAndTransferByLevel)
{
    playerAt(20);
    // The two heroes sit on either side of the transfer limit for a player of level 20: 59 may
    // still transfer, 60 may not. They also differ in inTeam, where 1 gives the badge text and 2
    // leaves it empty.
    auto l =
        list<DiscipleListRender>({member(R"({"inTeam": 1, "level": 59})"), member(R"({"inTeam": 2, "level": 60})")});
    auto& first = row<DiscipleListRender>(*l, 0);
    auto& second = row<DiscipleListRender>(*l, 1);
    EXPECT_EQ(first.stateTxt()->text(), "已出战");
    EXPECT_EQ(second.stateTxt()->text(), "");
    EXPECT_TRUE(first.transformBtn()->isEnabled());
    EXPECT_FALSE(second.transformBtn()->isEnabled());
    // Quality 2 comes from the default record and ends the region's name.
    EXPECT_EQ(partName(first.qualityIcon().get()), "icon_apt_2");
    EXPECT_EQ(first.levelTxt()->text(), "59");
    EXPECT_EQ(first.priceTxt()->text(), "3000");
    // Holding the head here keeps it alive after the row lets go of it, so its parent can still be
    // asked for below.
    const auto head = first.cell();
    first.setData(first.data());
    EXPECT_EQ(first.cell(), head) << "the same record changes nothing";
    // Another role_id makes the row take the old head off, unlike the repeated record above.
    first.setData(member(R"({"role_id": 10000006})"));
    EXPECT_EQ(head->parent(), nullptr);
}

TEST_F(MemberRowsTest, TheButtonsStoreTheHeroAndSwitchTheHeadOpensDetails)
{
    playerAt(30);
    auto record = member();
    auto l = list<DiscipleListRender>({record});
    auto& r = row<DiscipleListRender>(*l, 0);
    // Seeded with a value, so the null check after the tap proves that the tap cleared it.
    roles->roleTransFrom = base::Value(5);
    tap(*r.transformBtn());
    EXPECT_EQ(root->pageIndex, "01010103");
    EXPECT_TRUE(roles->selectRole == record);
    // The list works on this very record, not on a copy, so the atlas the tap removed is gone here
    // too.
    EXPECT_TRUE(record.get("atlas").isNull());
    EXPECT_EQ(roles->roleOperiateFromPage, "0101");
    EXPECT_TRUE(roles->roleTransFrom.isNull());

    tap(*r.fosterBtn());
    EXPECT_EQ(root->pageIndex, "01010101");

    tap(*r.cell());
    EXPECT_THAT(memberPopUps(), ElementsAre("RoleInfoPanel role 10000005 level 12, no atlas, type 0"));
}

// The line-up page on the board, taking its calls.
class FakeTeamPage : public engine::display::Sprite, public qz::ui::data::TeamPageCalls {
public:
    std::vector<std::int32_t> selected;
    void updateTeamCell() override {}
    void selectRole(std::int32_t index) override { selected.push_back(index); }
};

TEST_F(MemberRowsTest, AHeadTapSelectsTheLineUpPagesIndexOrTellsTheUnlockLevel)
{
    putContentTable(tmp / "storage", "Exp");
    store<qz::net::data::player::TeamRes>("teamRes", R"({"formation": {"open": 1}})");
    // The row is given index, and the tap must store pageIndex. A null notice means only that the
    // notice goes unchecked.
    struct Case {
        const char* json;
        std::int32_t index;
        std::int32_t pageIndex;
        const char* notice;
    };
    // The stored index depends on the type: subTeam moves one up (4 to 5), open and full keep
    // theirs, a normal lock moves one down (5 to 4, 40 to 39), and the team lock at 3 gives 1.
    const Case cases[] = {
        {R"({"type": "subTeam", "pos": "normal"})", 4, 5, nullptr},
        {R"({"type": "open", "pos": "normal"})", 2, 2, nullptr},
        {R"({"type": "full", "pos": "team", "role_id": 10000005, "poolid": 0})", 1, 1, nullptr},
        {R"({"type": "lock", "pos": "normal"})", 5, 4, nullptr},
        {R"({"type": "lock", "pos": "normal"})", 40, 39, "26级可以解除封印"},
        {R"({"type": "lock", "pos": "team"})", 3, 1, "1级可以解除封印"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        auto row = base::make<HeadListRender>();
        base::Value record = base::Json::parse(c.json);
        // Records without a hero get the head background as a texture, which again cannot come
        // from JSON.
        if (!record.has("role_id")) record.set("bgImage", holder->getAtlas("ui_icon")->getTexture("head_bg"));
        row->setData(record);
        row->setIndex(c.index);
        // The tap as the row base hands it over.
        stage->addChild(row);
        step();
        tap(*row->dis());
        EXPECT_EQ(roles->selectRolePos, c.pageIndex);
        if (c.notice) {
            // The log still holds the lines of earlier cases, so the notice is looked for anywhere
            // in it. The two expected notices differ in their level, so one cannot pass for the
            // other.
            EXPECT_THAT(ui->lines(), Contains(std::string("showSystemNotice ") + c.notice));
        }
        row->removeFromParent(true);
    }
}

} // namespace
} // namespace ui_test
