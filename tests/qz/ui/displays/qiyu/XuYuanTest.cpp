// The wish tree: its cell alone over the data managers (the day's count by VIP level, the button's
// icon, the member and benefactor pictures, the wish's checks, request and re-enable, the change
// button, the wish-star cell's tap, a redraw without a query), the member picker "0402" (its rows,
// the preselected member, OK with the same or another member, members without benefactor) and the
// result window (its text, a count of 0, both ways of closing).
#include "qz/ui/data/MemberPickerFixture.h"

#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/image/RIPicture.h"
#include "qz/net/data/huodong/XuyuanRecords.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/SelectRoleListRender.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"
#include "qz/ui/displays/qiyu/XuYuanCell.h"
#include "qz/ui/displays/qiyu/XuYuanResultWindow.h"
#include "qz/ui/displays/qiyu/XuYuanSelectRolePage.h"

#include <gmock/gmock.h>

#include <limits>

namespace ui_test {
namespace {

using qz::net::data::huodong::XuyuanData;
using qz::net::data::huodong::XuyuanRes;
using qz::ui::components::listRender::SelectRoleListRender;
using qz::ui::displays::qiyu::XuYuanCell;
using qz::ui::displays::qiyu::XuYuanResultWindow;
using qz::ui::displays::qiyu::XuYuanSelectRolePage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The wish star's item id. It is written out again in the wish table's `itemid` and in the item
// table of SetUp, and the three have to agree.
constexpr std::int32_t kStar = 24000120;

// The picker lists members of `apt` 1 only, so 1003 with its 2 is there to be left out.
constexpr const char* kRoles = R"({"sections": {"Role": {
    "1001": {"name": "鸣风", "apt": 1, "face": 52000001, "desc": "风之忍者"},
    "1002": {"name": "寒霜", "apt": 1, "face": 52000001},
    "1003": {"name": "影丸", "apt": 2, "face": 52000001},
    "10000001": {"name": "疾风", "apt": 1, "face": 52000001, "desc": "疾如风"}}}})";
// `vip` gives the extra wishes a day for a level, and a level without an entry gets none. `soul`
// leads from a member to the benefactor: 1001 and 1002 both lead to 10000001, which has no row of
// its own and so serves as the member without benefactor.
constexpr const char* kXuYuan = R"({"entries": {"info": {"itemid": 24000120}, "vip": {"3": 2, "4": 3}},
    "sections": {"soul": {"0": {"source": 1001, "gain": 10000001}, "1": {"source": 1002, "gain": 10000001}}}})";

// The two counts are wishes already used today, not wishes left. A `soulId` of 0 stands for no
// member under the tree.
std::shared_ptr<XuyuanData> wish(std::int32_t soulId, std::int32_t freeCount = 0, std::int32_t vipCount = 0)
{
    auto record = base::make<XuyuanData>();
    record->soulId = soulId;
    record->freeCount = freeCount;
    record->vipCount = vipCount;
    return record;
}

// Gives the first open pop-up of the type, or null when there is none, so it serves to check both
// that a window opened and that it closed.
template <class Opened>
std::shared_ptr<Opened> popUpOf()
{
    for (const auto& p : kit::core::PopUpManager::popUps())
        if (auto found = std::dynamic_pointer_cast<Opened>(p)) return found;
    return nullptr;
}

class XuYuanTest : public ManagerTest {
protected:
    // A player's tap on the button's middle, the busy indicator of the last request hidden as its
    // reply would.
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        // A failed ASSERT leaves only this helper, not the test that called it; the null button is
        // not touched, and the test's later checks still run.
        ASSERT_NE(button, nullptr);
        qz::ui::common::Loading::hideLoading();
        tapOn(*button);
    }
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas :
             {"ui_xuyuan", "ui_xuyuan_count", "ui_selectlist", "ui_tab", "ui_role_head", "ui_icon", "ui_item_info"})
            putContentAtlas(tmp / "storage", atlas);
        // The shared icon atlas is taken from a holder on the stage, which stays a member so that
        // the atlas outlives the test body.
        iconHolder = onStage("icons", {"ui_icon"});
        settle();
        qz::ui::GameUI::atlas_icon() = iconHolder->getAtlas("ui_icon");
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<XuYuanSelectRolePage>();
        directory.addScreen<XuYuanResultWindow>();
        // The tables are registered before start(), and the player is made after it.
        table("Role", kRoles);
        table("XuYuan", kXuYuan);
        // The wish star's record and its small picture: the picture is what takes a touch on the
        // star's cell (its frame and plate take none).
        table("FuZhu",
              R"({"entries": {"24000120": {"info": {"name": "许愿星"}, "smallIcon": {"texture": "fz_24000120"}}}})");
        putContentPictures(tmp / "storage");
        table("Face", R"({"entries": {"52000001": {"body": {"texture": "body_52000001"},
            "bodyName": {"texture": "bname_52000001"}, "icon": {"texture": "face_52000001"}, "footX": 100}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        qz::common::Constants::MainBoardHeight = 860;
        qz::ui::data::QiYuDataManager::pageHeight = 800;
    }
    void TearDown() override
    {
        // The list is asked again on every pass, since each removal shortens it; a loop over the
        // list itself would run on a changing container.
        while (!kit::core::PopUpManager::popUps().empty())
            kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().front(), true);
        if (cell) cell->removeFromParent(true);
        // A test may already have taken the cell off the stage, so it is disposed here only if
        // that has not happened yet.
        if (cell && !cell->disposed()) cell->dispose();
        cell.reset();
        if (page) page->removeFromParent(true);
        page.reset();
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        // The static pointer is cleared before its holder goes, so that it does not point at the
        // atlas of a finished test.
        qz::ui::GameUI::atlas_icon() = nullptr;
        iconHolder->removeFromParent(true);
        iconHolder.reset();
        ManagerTest::TearDown();
    }

    // The cell alone with `record` stored (none: nothing stored) and delivered.
    XuYuanCell& shown(const std::shared_ptr<XuyuanData>& record)
    {
        // The same object is stored and delivered, so that a change made through the cell's record
        // is also a change of the stored one.
        if (record) data()->saveClintData("xuYuan", base::Value(record));
        cell = base::make<XuYuanCell>();
        stage->addChild(cell);
        settle();
        if (record) cell->setData("xuYuan", base::Value(record));
        // The mark leaves out what the first draw sent. A test that wants the first query has to
        // look in `traces`, not in sent().
        mark();
        return *cell;
    }
    void stars(std::int32_t count)
    {
        // Replaces the whole bag with a single stack of stars; a count of 0 still leaves an item
        // in it, with quantity 0.
        auto bag = base::make<player::ItemBagData>();
        auto item = base::make<player::ItemData>();
        item->itemid = kStar;
        item->quantity = count;
        item->uid = "star";
        bag->items.array.push_back(item);
        data()->saveClintData("BagData", bag);
    }
    void bag(std::vector<std::int32_t> ids)
    {
        // Stores the members in the order given, so that a test can put one the picker must skip
        // in front.
        auto b = base::make<player::RoleBagData>();
        for (const auto id : ids) b->roles.array.push_back(hero(id, 10));
        data()->saveClintData("RoleBagData", b);
    }
    XuYuanSelectRolePage& picker(bool markAfter = true)
    {
        page = std::dynamic_pointer_cast<XuYuanSelectRolePage>(onBoard("XuYuanSelectRolePage"));
        settle();
        for (int i = 0; i < 4; ++i) {
            frame(); // the rows, then their initial selection
            settle();
        }
        // Opening the page can itself write a notice. A test that checks for it passes false and
        // sets its own mark beforehand.
        if (markAfter) mark();
        return *page;
    }
    std::vector<std::string> shownIds() const
    {
        std::vector<std::string> out;
        const auto provider = page->list()->dataProvider();
        // A list without a provider counts as empty, so an empty result does not tell the two
        // apart.
        if (!provider) return out;
        for (const auto& row : provider->data().elements()) out.push_back(row.get("role_id").toString());
        return out;
    }
    std::shared_ptr<SelectRoleListRender> row(std::int32_t i) const
    {
        return std::dynamic_pointer_cast<SelectRoleListRender>(page->list()->getRenderByIndex(i));
    }
    // The star's picture on its cell, once loaded; the cell itself measures nothing.
    static const engine::display::DisplayObject* starPicture(const XuYuanCell& c)
    {
        for (std::int32_t i = 0; c.itemCell() && i < c.itemCell()->numChildren(); ++i) {
            const auto* part = c.itemCell()->getChildAt(i).get();
            const auto* picture = dynamic_cast<const qz::common::image::ResPicture*>(part);
            // A picture without children has not loaded yet and cannot be touched. The loop
            // condition also covers a missing star cell, which gives null.
            if (picture && picture->numChildren() > 0) return part;
        }
        return nullptr;
    }
    // A touch on the star's picture that begins at its middle and ends `dx` to the right.
    void touchStar(const XuYuanCell& c, double dx)
    {
        const auto* star = starPicture(c);
        ASSERT_NE(star, nullptr);
        const base::Point at = middleOf(*star);
        // No move is sent between the two, so the distance is judged at the release alone.
        touchStep("began", at);
        touchStep("ended", base::Point(at.x + dx, at.y));
    }
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        // Keeps the lines that begin with the prefix and cuts off its 17 characters, the space
        // included, which leaves the notice's text.
        for (const auto& line : log())
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        return out;
    }

    std::shared_ptr<XuYuanCell> cell;
    std::shared_ptr<XuYuanSelectRolePage> page;
    std::shared_ptr<Probe> iconHolder;
};

TEST_F(XuYuanTest, TheDaysCountFollowsTheVipLevel)
{
    struct Case {
        std::int32_t vip, freeCount, vipCount;
        const char* count;
    };
    // The total is one free wish plus the VIP level's extras: level 2 has none and gives 1, level
    // 3 gives 1 + 2 = 3, level 4 gives 1 + 3 = 4. The number used is the sum of both counts, 1 + 2
    // = 3 in the third case.
    for (const Case& k : {Case{2, 0, 0, "0/1"}, Case{3, 0, 0, "0/3"}, Case{4, 1, 2, "3/4"}, Case{0, 1, 0, "1/1"}}) {
        SCOPED_TRACE(k.count);
        data()->player->vip = k.vip;
        // The cell of the last case leaves the stage before shown() puts a new one in its place.
        if (cell) cell->removeFromParent(true);
        auto& c = shown(wish(1001, k.freeCount, k.vipCount));
        EXPECT_EQ(c.countField()->text(), k.count);
        // The icon depends on the free wish alone: it changes once that is used, even while VIP
        // wishes remain.
        EXPECT_EQ(c.buttonIcon(), k.freeCount < 1 ? "mianFeiXuYuan" : "xuyuanxin");
    }
}

TEST_F(XuYuanTest, TheMemberAndItsBenefactorShowAndAWishIsSentOnce)
{
    stars(3);
    auto& c = shown(wish(1001));
    EXPECT_NE(c.roleBody(), nullptr);
    EXPECT_NE(c.targetName(), nullptr);
    ASSERT_NE(c.targetHeader(), nullptr);
    // The header shows the benefactor found in the `soul` rows, not the member 1001 itself.
    EXPECT_EQ(c.targetHeader()->roleId(), 10000001);
    EXPECT_EQ(c.itemCountField()->text(), "3");
    EXPECT_TRUE(c.itemCountIcon()->visible());
    EXPECT_EQ(c.record(), data()->getDataByType("xuYuan").asObject<XuyuanData>()) << "the stored object itself";

    press(c.button());
    EXPECT_THAT(sent(), ElementsAre("25/3"));
    // The button stays off after the request, which keeps a second tap from sending another wish;
    // the next record turns it on again.
    EXPECT_FALSE(c.button()->isEnabled());
    // Changes the kept object in place and delivers it again, so the cell must redraw even though
    // it is handed the record it already holds.
    c.record()->freeCount = 1;
    c.setData("xuYuan", base::Value(c.record()));
    EXPECT_TRUE(c.button()->isEnabled());
    EXPECT_EQ(c.buttonIcon(), "xuyuanxin");
    mark();
    press(c.button());
    // With the only wish of the day used the button can still be pressed, and the check happens on
    // the tap: a notice and no request.
    EXPECT_THAT(notices(), ElementsAre("队长，你的许愿次数已经用完，请明天继续吧"));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(XuYuanTest, NoMemberOrNoBenefactorCannotWish)
{
    stars(0);
    // The two ways of having no benefactor: no member at all, and a member that has no row in
    // `soul`. Only the second has a body to show.
    for (const std::int32_t member : {0, 10000001}) {
        SCOPED_TRACE(member);
        if (cell) cell->removeFromParent(true);
        auto& c = shown(wish(member));
        EXPECT_EQ(c.targetName(), nullptr);
        EXPECT_EQ(c.targetHeader(), nullptr);
        EXPECT_EQ(c.roleBody() != nullptr, member != 0) << "a member without benefactor still shows";
        EXPECT_NE(c.changeButton(), nullptr);
        // With no stars the count is left blank and its icon hidden, instead of a 0.
        EXPECT_EQ(c.itemCountField()->text(), "");
        EXPECT_FALSE(c.itemCountIcon()->visible());
        press(c.button());
        EXPECT_THAT(notices(), ElementsAre("不能对该队员许愿哦~"));
        EXPECT_THAT(sent(), IsEmpty());
        // A refused wish must leave the button on, since no request went out and so no reply would
        // come to turn it on again.
        EXPECT_TRUE(c.button()->isEnabled());
    }
}

TEST_F(XuYuanTest, ChangeOpensThePickerAndTheStarOpensItsInformationOnATap)
{
    auto& c = shown(wish(1001));
    press(c.changeButton());
    EXPECT_THAT(log(), Contains("swapPage 0402"));

    // The touch that must fail comes first; after a successful one the window would be open and
    // the null check would prove nothing. A release 10 px away is no tap, and 9 px still is.
    touchStar(c, 10);
    EXPECT_EQ(popUpOf<qz::ui::displays::bag::ItemInfoWindow>(), nullptr) << "moved 10 px";
    touchStar(c, 9);
    EXPECT_NE(popUpOf<qz::ui::displays::bag::ItemInfoWindow>(), nullptr);
}

TEST_F(XuYuanTest, TheFirstDrawAsksARedrawShowsTheKeptRecord)
{
    auto& c = shown(nullptr);
    // Looked up in all the traces, because shown() has already set its mark after this query.
    EXPECT_THAT(traces, Contains(::testing::HasSubstr("sendRequest_25_1")));
    c.setData("xuYuan", base::Value(wish(1001, 0, 0)));
    EXPECT_EQ(c.countField()->text(), "0/1");
    // The fields go but the record stays, so the rebuild below shows 0/1 and the member again
    // without asking for them.
    c.removeDisExceptData();
    EXPECT_EQ(c.countField(), nullptr);
    mark();
    c.createUIWidthData();
    EXPECT_EQ(c.countField()->text(), "0/1");
    EXPECT_NE(c.roleBody(), nullptr);
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(XuYuanTest, ThePickerListsGradeOneMembersWithTheCurrentOnePreselected)
{
    const auto record = wish(1001);
    data()->saveClintData("xuYuan", base::Value(record));
    // 1003 stands first in the bag and drops out for its grade, so the rows and the places in the
    // bag differ: row 2 is 10000001.
    bag({1003, 1001, 1002, 10000001});
    auto& p = picker();
    EXPECT_THAT(shownIds(), ElementsAre("1001", "1002", "10000001"));
    ASSERT_FALSE(p.list()->selectedItem().isNullish());
    EXPECT_EQ(p.list()->selectedItem().get("role_id").toInt(), 1001);
    EXPECT_EQ(row(2)->stateTxt()->text(), "无法许愿");
    // The row without benefactor is listed but cannot be chosen: the tap gives a notice, and the
    // selection stays on 1001.
    tapOn(*row(2));
    EXPECT_THAT(notices(), ElementsAre("不能对该队员许愿哦~"));
    EXPECT_EQ(p.list()->selectedItem().get("role_id").toInt(), 1001) << "refused";

    mark();
    press(p.okBtn());
    // OK sends the choice even when it is the member already under the tree, and then returns to
    // the hub.
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(25/2 {"role":1001})"));
    EXPECT_EQ(record->soulId, 1001);
    EXPECT_THAT(log(), Contains("swapPage 04"));
}

TEST_F(XuYuanTest, AnotherMemberGoesIntoTheStoredRecordAndTheCellShowsIt)
{
    const auto record = wish(1001);
    data()->saveClintData("xuYuan", base::Value(record));
    bag({1001, 1002});
    auto& p = picker();
    ASSERT_NE(row(1), nullptr);
    tapOn(*row(1));
    press(p.okBtn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(25/2 {"role":1002})"));
    // The stored record is changed as soon as OK is pressed, with no reply delivered, which is why
    // the cell built below can show the new member at once.
    EXPECT_EQ(record->soulId, 1002);
    // The hub hands the stored record to the cell it builds.
    cell = base::make<XuYuanCell>();
    stage->addChild(cell);
    settle();
    cell->setData("xuYuan", data()->getDataByType("xuYuan"));
    EXPECT_EQ(cell->record(), record);
    // 1002 also has a benefactor, so the header appears for the new member as it would for 1001.
    ASSERT_NE(cell->targetHeader(), nullptr);
}

TEST_F(XuYuanTest, ThePickerWithoutGradeOneMembersOrWithoutBenefactor)
{
    bag({1003});
    auto& p = picker();
    EXPECT_THAT(shownIds(), IsEmpty());
    // With no rows there is nothing selected, and OK only goes back to the hub without a request.
    press(p.okBtn());
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(log(), Contains("swapPage 04"));
    // The first page is taken off before picker() overwrites the pointer, as TearDown removes only
    // the page held last.
    page->removeFromParent(true);

    // The member under the tree without benefactor: the notice once, nothing selected.
    data()->saveClintData("xuYuan", base::Value(wish(10000001)));
    bag({1001, 10000001});
    // Set before the page opens, and picker(false) adds no later mark, so the notice written while
    // opening is still counted.
    mark();
    auto& again = picker(false);
    EXPECT_THAT(shownIds(), ElementsAre("1001", "10000001"));
    EXPECT_TRUE(again.list()->selectedItem().isNullish());
    EXPECT_THAT(notices(), ElementsAre("不能对该队员许愿哦~"));
}

TEST_F(XuYuanTest, TheResultWindowTellsTheSoulsAndClosesBothWays)
{
    // A count of 0 gets the same window and sentence as any other. The two passes also share out
    // the ways of closing: 2 is closed by OK, 0 by the close button.
    for (const std::int32_t count : {2, 0}) {
        auto res = base::make<XuyuanRes>();
        res->soulId = 10000001;
        res->count = count;
        EXPECT_EQ(XuYuanResultWindow::summary(base::Value(res)),
                  "恭喜队长，您获得" + std::to_string(count) + "个”疾风“魂魄");
        qz::ui::data::Screens::popUp("XuYuanResultWindow", base::Value::array({res}));
        settle();
        // The test keeps its own pointer to the window, so that the pool id can still be read
        // after closing. It is 0 or more while the window is open and -1 afterwards.
        const auto window = popUpOf<XuYuanResultWindow>();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->summaryField()->text(), XuYuanResultWindow::summary(base::Value(res)));
        EXPECT_EQ(window->countField()->text(), std::to_string(count));
        EXPECT_GE(window->poolId(), 0);
        if (count == 0) {
            ASSERT_NE(window->closeButton(), nullptr);
            tapOn(*window->closeButton());
        } else {
            press(window->okButton());
        }
        EXPECT_EQ(popUpOf<XuYuanResultWindow>(), nullptr);
        EXPECT_EQ(window->poolId(), -1);
    }
}

} // namespace
} // namespace ui_test
