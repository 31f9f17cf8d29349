// The realm rows: the realm layer text and the buttons by layer count, the buttons' stores and
// pages, the ascension and detail pop-ups; the material tiles' count badge and the one soul in use
// on the breakthrough page (choose, release, refuse a second, a hero tile never flipping its mask).
#include "ListRowsFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/RealmListRender.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/data/Screens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using qz::game::handlers::GameHandle;
using ::testing::Contains;
using ::testing::ElementsAre;

class RealmRowsTest : public ListRowsTest {
protected:
    // The base set-up has to run first, as it provides the holder the atlas is taken from. The
    // rows reach the hero manager through GameHandle, so the object stored there is the same one
    // the tests seed and read through roles.
    void SetUp() override
    {
        ListRowsTest::SetUp();
        qz::ui::common::ScreenAtlases::inst().set("XinFaUpWindow", holder->getAtlas("ui_xinfa"));
        roles = base::make<qz::ui::data::RoleDataManger>();
        GameHandle::getInstance().data()->roleData = roles;
    }
    // Adds to the base list rather than replacing it. SetUp registers ui_xinfa and the badge
    // checks look it up, so it must be among the loaded atlases.
    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = ListRowsTest::atlasesToLoad();
        names.push_back("ui_xinfa");
        return names;
    }
    // Starts from a complete hero and lays the given fields over it, so a json of {"cengci": 9}
    // changes the layer count alone. A nested object such as content is replaced whole, not
    // merged. The atlas is set in code because JSON cannot carry it.
    base::Value hero(const char* json = "{}") const
    {
        base::Value r = base::Json::parse(R"({"name": "苍岚", "cengci": 3, "level": 12, "inTeam": 1,
            "role_id": 10000005, "poolid": 0, "quality": 2, "isRealm": 0, "role": {"id": "r5"},
            "content": {"role_id": 10000005, "level": 12}})");
        r.set("atlas", holder->getAtlas("ui_disciple"));
        base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { r.set(k, v); });
        return r;
    }
    // Built like hero(), but with no atlas. isSoul is true unless overridden, and a soul_id is
    // there only when a test gives one.
    static base::Value tile(const char* json)
    {
        base::Value r = base::Json::parse(R"({"role_id": 10000005, "poolid": 0, "isSoul": true, "count": 3,
            "name": "苍岚"})");
        base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { r.set(k, v); });
        return r;
    }
    // The breakthrough page on the page board.
    std::shared_ptr<qz::ui::data::DiscipleBreakPageCalls> breakPage()
    {
        // The tiles find the page on the stage view, so a test calls this before it taps, and
        // before it builds the list if the masks are to show a soul already in use.
        auto page = qz::ui::data::Screens::make("DiscipleBreakPage");
        GameHandle::getInstance().ui()->stageView()->addChild(page);
        return qz::ui::data::Screens::calls<qz::ui::data::DiscipleBreakPageCalls>(page);
    }
    std::shared_ptr<qz::ui::data::RoleDataManger> roles;
};

TEST_F(RealmRowsTest, TheRealmLayerCountsTheFirstFiveThresholdsReached)
{
    // The thresholds are 1, 3, 5, 7 and 10, and the text is the number of them the layer has
    // reached: 9 passes four and gives 4, 10 passes all five. Higher layers stay at 5, and a
    // negative one gives 0.
    const std::pair<std::int32_t, const char*> cases[] = {{0, "0"},  {1, "1"},  {2, "1"}, {3, "2"}, {4, "2"},
                                                          {5, "3"},  {6, "3"},  {7, "4"}, {9, "4"}, {10, "5"},
                                                          {30, "5"}, {-1, "0"}, {15, "5"}};
    for (const auto& [layer, shown] : cases) EXPECT_EQ(RealmListRender::getRealm(layer), shown) << layer;
}

TEST_F(RealmRowsTest, TheButtonsFollowTheLayerCount)
{
    struct Case {
        const char* json;
        const char* realm;
        bool realmShown, realmEnabled, flyShown, flyEnabled;
    };
    // Below 10 layers realmBtn shows, disabled at 0. From 10 flyBtn takes its place, and isRealm 1
    // disables it without hiding it.
    const Case cases[] = {
        {R"({"cengci": 0})", "0重", true, false, false, false},
        {R"({"cengci": 9})", "4重", true, true, false, false},
        {R"({"cengci": 10, "isRealm": 0})", "5重", false, false, true, true},
        {R"({"cengci": 10, "isRealm": 1})", "5重", false, false, true, false},
    };
    std::vector<base::Value> records;
    for (const Case& c : cases) records.push_back(hero(c.json));
    auto l = list<RealmListRender>(records, 960);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.json);
        auto& r = row<RealmListRender>(*l, int(i));
        EXPECT_EQ(r.realmTxt()->text(), c.realm);
        EXPECT_EQ(r.realmBtn()->visible(), c.realmShown);
        EXPECT_EQ(r.realmBtn()->isEnabled(), c.realmEnabled);
        EXPECT_EQ(r.flyBtn()->visible(), c.flyShown);
        EXPECT_EQ(r.flyBtn()->isEnabled(), c.flyEnabled);
        EXPECT_TRUE(r.tupoBtn()->visible() && r.tupoBtn()->isEnabled());
        // The two buttons share one place, which works because no case shows both.
        EXPECT_EQ(r.flyBtn()->x(), r.realmBtn()->x());
        EXPECT_EQ(r.flyBtn()->y(), r.realmBtn()->y());
        EXPECT_LT(r.tupoBtn()->x(), r.realmBtn()->x());
        EXPECT_EQ(r.stateTxt()->text(), "已出战");
        EXPECT_EQ(partName(r.qualityIcon().get()), "icon_apt_2");
    }
    // Another record rebuilds the head and disposes the one it replaces.
    auto& first = row<RealmListRender>(*l, 0);
    // Taken before the rebuild, as cell() gives the new head afterwards. No step runs before the
    // checks, so setData itself does the rebuilding.
    const auto head = first.cell();
    first.setData(hero(R"({"cengci": 10, "role_id": 10000006})"));
    EXPECT_EQ(head->parent(), nullptr);
    EXPECT_TRUE(first.flyBtn()->visible());
}

TEST_F(RealmRowsTest, TheButtonsStoreTheHeroSetTheTabAndSwitch)
{
    auto record = hero(R"({"cengci": 10})");
    auto l = list<RealmListRender>({record});
    auto& r = row<RealmListRender>(*l, 0);

    // Seeded with 5, so the 0 read after the tap must have been written by the tap.
    roles->realmPage(5);
    tap(*r.tupoBtn());
    EXPECT_EQ(root->pageIndex, "01010106");
    EXPECT_EQ(roles->realmpage(), 0);
    EXPECT_TRUE(roles->selectRole == record.get("role"));
    // The tap clears the atlas on the record itself, seen here because the test's record and the
    // row's data are one object. A tapped record has thus lost its atlas, and the next step gives
    // the row a new one.
    EXPECT_TRUE(record.get("atlas").isNull());

    r.setData(hero(R"({"cengci": 5})"));
    step();
    // Cleared because the first tap left a role with the same id; otherwise the check for r5 would
    // pass even if this tap stored nothing.
    roles->selectRole = nullptr;
    tap(*r.realmBtn());
    EXPECT_EQ(root->pageIndex, "01010107");
    EXPECT_EQ(roles->realmpage(), 1);
    EXPECT_EQ(roles->selectRole.get("id").toString(), "r5");

    r.setData(hero(R"({"cengci": 12})"));
    step();
    tap(*r.flyBtn());
    EXPECT_THAT(memberPopUps(), ElementsAre("FlyInfoPanel role 10000005 level 12, no atlas, type 0"));
    // ElementsAre wants exactly one pop-up, so one left open here would fail the next check.
    closePopUps();
    tap(*r.cell());
    EXPECT_THAT(memberPopUps(), ElementsAre("RoleInfoPanel role 10000005 level 12, no atlas, type 0"));
    closePopUps();
}

TEST_F(RealmRowsTest, ATileShowsItsCountOnTheBadgeOfItsSize)
{
    // 100 and 99 sit on either side of the change: three digits take the big badge, two the small
    // one.
    auto l = list<RealmBreakHeadListRender>({tile(R"({"count": 100})"), tile(R"({"count": 99})")});
    auto& big = row<RealmBreakHeadListRender>(*l, 0);
    auto& small = row<RealmBreakHeadListRender>(*l, 1);
    EXPECT_EQ(regionOf(big.countBg().get(), holder->getAtlas("ui_xinfa")), "bg_point_big");
    EXPECT_EQ(regionOf(small.countBg().get(), holder->getAtlas("ui_xinfa")), "bg_point");
    EXPECT_EQ(big.countTxt()->text(), "100");
    EXPECT_EQ(small.countTxt()->text(), "99");
    EXPECT_EQ(big.nameTxt()->text(), "苍岚");
    EXPECT_EQ(big.btn()->alpha(), 0) << "no page, no soul in use";
    // A tile rebuilds its parts per record, disposing the old ones.
    const auto head = small.icon();
    small.setData(tile(R"({"count": 5})"));
    EXPECT_EQ(head->parent(), nullptr);
    EXPECT_EQ(small.countTxt()->text(), "5");
}

TEST_F(RealmRowsTest, OneSoulIsInUseAtATime)
{
    auto page = breakPage();
    ASSERT_TRUE(page);
    // Set before the list is built, so that the tiles take their masks' first state from it. The
    // id is a string here and a number in the records, and the two still match.
    page->setUsedSoul("30000002");
    auto l = list<RealmBreakHeadListRender>({tile(R"({"soul_id": 30000001})"), tile(R"({"soul_id": 30000002})"),
                                             tile(R"({"soul_id": 30000003, "isSoul": false})")});
    auto& first = row<RealmBreakHeadListRender>(*l, 0);
    auto& used = row<RealmBreakHeadListRender>(*l, 1);
    auto& heroTile = row<RealmBreakHeadListRender>(*l, 2);
    EXPECT_EQ(first.btn()->alpha(), 0);
    EXPECT_EQ(used.btn()->alpha(), 1);

    // Another soul while one is in use: refused, nothing changes.
    const auto before = ui->lines().size();
    tap(*first.btn());
    EXPECT_EQ(page->usedSoul(), std::optional<std::string>("30000002"));
    EXPECT_EQ(first.btn()->alpha(), 0);
    EXPECT_THAT(logFrom(before), ElementsAre("showSystemNotice 当前已经选中一个队员魂魄，"));

    // The soul in use: released, its mask hidden, no hint.
    tap(*used.btn());
    EXPECT_EQ(page->usedSoul(), std::nullopt);
    EXPECT_EQ(used.btn()->alpha(), 0);
    // before + 1 skips the notice left by the refused tap.
    EXPECT_TRUE(logFrom(before + 1).empty());

    // None in use: the tapped soul is chosen and its mask shows.
    tap(*first.btn());
    EXPECT_EQ(page->usedSoul(), std::optional<std::string>("30000001"));
    EXPECT_EQ(first.btn()->alpha(), 1);
    // Releases the soul again, so the hero tile is tapped with none in use.
    tap(*first.btn());

    // A hero tile changes the soul in use but never flips its mask.
    tap(*heroTile.btn());
    EXPECT_EQ(page->usedSoul(), std::optional<std::string>("30000003"));
    EXPECT_EQ(heroTile.btn()->alpha(), 0);
}

TEST_F(RealmRowsTest, ATileTappedWithoutThePageDoesNothing)
{
    // breakPage() is not called here. Without the page a tap neither shows the mask nor records a
    // notice, though no soul is in use.
    auto l = list<RealmBreakHeadListRender>({tile(R"({"soul_id": 30000001})")});
    const auto before = ui->lines().size();
    tap(*row<RealmBreakHeadListRender>(*l, 0).btn());
    EXPECT_EQ(row<RealmBreakHeadListRender>(*l, 0).btn()->alpha(), 0);
    EXPECT_TRUE(logFrom(before).empty());
}

} // namespace
} // namespace ui_test
