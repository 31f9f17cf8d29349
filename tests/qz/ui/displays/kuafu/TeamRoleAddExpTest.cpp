// The member picker in its three modes over the real hero and bag managers: titles and list
// places, the rows' order and lines, the training checks, what each confirmation hands on, closing
// on every ended touch of a button, the hero bag asked for and the 500 ms wait (ended with the
// window); and the experience card's result.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "platform/Timers.h"
#include "qz/game/dataCenter/managers/IKaoRouDataManager.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "qz/ui/displays/kuafu/TeamRoleAddExpResultPopWindow.h"
#include "qz/ui/displays/kuafu/TeamRoleAddListRender.h"
#include "qz/ui/displays/kuafu/TeamRoleViewPlaceholder.h"
#include "qz/ui/displays/team/RoleInfoPanel.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::game::handlers::PlaceholderJournal;
using qz::ui::common::QZPopUpManager;
using qz::ui::displays::kuafu::TeamRoleAddExpPopWindow;
using qz::ui::displays::kuafu::TeamRoleAddExpResultPopWindow;
using qz::ui::displays::kuafu::TeamRoleAddListRender;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// biguanTable() repeats this id as a literal in its JSON and water() stocks it through this
// constant, so the two have to change together or the training test finds no matching item.
constexpr std::int32_t WATER = 25000040; // the training item of the fixture's "Biguan"

// Tests store their data first with heroes(), water() and biguanTable(), open the window with
// show(), then act on it with tap(). What came of it is read from the window, the log, or the
// hub's journal.
class TeamRoleAddExpTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_selectlist", "ui_team", "ui3_team_bg", "ui_icon", "ui_role_head"})
            putContentAtlas(tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<TeamRoleAddExpPopWindow>();
        directory.addScreen<TeamRoleAddExpResultPopWindow>();
        directory.add(qz::ui::displays::kuafu::TeamRoleViewPlaceholder::screenClass(),
                      qz::game::handlers::ScreenDirectory::Standing::StandIn);
        directory.addScreen<qz::ui::displays::team::RoleInfoPanel>();
        // The grades are chosen against the levels in heroes(): 1 and 2 share level 50, so only
        // apt 1 against apt 2 decides their order, and 3 is the one hero whose grade bars it from
        // training.
        table("Role",
              R"({"sections": {"Role": {"10000001": {"apt": 1, "name": "甲"}, "10000002": {"apt": 2, "name": "乙"},
                                                 "10000003": {"apt": 3, "name": "丙"}, "10000004": {"apt": 2, "name": "丁"}}}})");
        table("Biguan", R"({"entries": {}})"); // no record until a test writes one
        start();
        data()->player = base::make<player::PlayerData>();
        // The processor works on the same stage that tap() measures against, so the coordinates it
        // is given need no conversion.
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        // The processor was made on the base fixture's stage, so it goes before the base tears
        // down.
        processor->dispose();
        ManagerTest::TearDown();
    }

    // The fixed values return in the expectations: potentialOfTea 7 in the feast's line and its
    // handed record, hp 500 as the first attribute of the result window.
    static std::shared_ptr<player::RoleData> hero(std::int32_t id, std::int32_t level, std::int32_t biguan = 0)
    {
        auto role = base::make<player::RoleData>();
        role->role_id = id;
        role->level = level;
        role->biguan_level = biguan;
        role->potentialOfTea = 7;
        role->total_attr->hp = 500;
        return role;
    }
    // Heroes 1 (level 50), 2 (level 50), 3 (level 60, grade 3), 4 (level 30); 2 in the line-up.
    static void heroes(std::vector<std::shared_ptr<player::RoleData>> roles = {})
    {
        // An empty argument means the default four, so this helper cannot store an empty bag. The
        // default order 4, 2, 3, 1 differs from every expected list order, so a picker that did
        // not sort would fail.
        if (roles.empty())
            roles = {hero(10000004, 30), hero(10000002, 50, 8), hero(10000003, 60), hero(10000001, 50, 9)};
        auto bag = base::make<player::RoleBagData>();
        bag->roles.array = std::move(roles);
        data()->saveClintData("RoleBagData", bag);
        // Only the member's role_id is filled in; it is what marks hero 2 as being in the line-up,
        // while the other rows keep an empty state text.
        auto team = base::make<player::TeamRes>();
        auto member = base::make<player::TeamMember>();
        member->role->role_id = 10000002;
        team->team->members.array.push_back(member);
        data()->saveClintData("teamRes", team);
    }
    static void water(std::int32_t count)
    {
        // Each call saves a new bag with a single stack, so the count is set and not added: after
        // 99, water(9) leaves 9.
        auto item = base::make<player::ItemData>();
        item->itemid = WATER;
        item->quantity = count;
        auto bag = base::make<player::ItemBagData>();
        bag->items.array.push_back(item);
        data()->saveClintData("BagData", bag);
    }
    void biguanTable()
    {
        // cost by training level; index 9 is the ninth level's next step
        table("Biguan",
              R"({"entries": {"biguan": {"info": {"reqItemId": 25000040}, "cost": [1,1,2,2,3,4,5,6,8,10]}}})");
    }

    std::shared_ptr<TeamRoleAddExpPopWindow> show(std::int32_t card, bool kaorou, bool xiulian)
    {
        // The mark comes before the window is made, so whatever the opening itself sends, such as
        // the 8/1 request for a missing hero bag, lies after it.
        mark();
        auto window = std::dynamic_pointer_cast<TeamRoleAddExpPopWindow>(
            qz::ui::data::Screens::make("TeamRoleAddExpPopWindow", base::Value::array({card, kaorou, xiulian})));
        QZPopUpManager::addPopUp(window, true);
        // Callers read row renders and tap by stage bounds as soon as this returns, so the
        // settling and the frames are done here.
        settle();
        step();
        step();
        return window;
    }
    void step()
    {
        // Touches are processed before the frame, so the frame already shows what a queued touch
        // changed.
        processor->advanceTime(1.0 / 60);
        frame();
    }
    void tap(const engine::display::DisplayObject& part)
    {
        // The touch goes to a point, the centre of the part's bounds on the stage, so the part
        // must be laid out and not covered there. Began and ended get a step each. The second step
        // may close the window, so callers hold their own pointer to ask disposed().
        const auto b = part.getBounds(stage.get());
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        processor->enqueue(0, "began", x, y);
        step();
        processor->enqueue(0, "ended", x, y);
        step();
    }
    static std::vector<std::string> rows(const TeamRoleAddExpPopWindow& window, const char* name)
    {
        std::vector<std::string> out;
        // Rows come from the data provider and not from the renders, so rows scrolled out of view
        // count too. A list without a provider gives an empty result, but list() itself must not
        // be null.
        const auto provider = std::dynamic_pointer_cast<kit::data::ListCollection>(window.list()->dataProvider());
        if (!provider) return out;
        for (const auto& row : provider->data().elements()) out.push_back(row.get(name).toString());
        return out;
    }
    TeamRoleAddListRender& row(const TeamRoleAddExpPopWindow& window, std::int32_t index)
    {
        // The index is a place in the sorted list, not in the bag, and must have a render; another
        // render type makes the cast throw.
        return dynamic_cast<TeamRoleAddListRender&>(*window.list()->getRenderByIndex(index));
    }
    // The events hub page's placeholder on the board: what it was handed.
    std::vector<std::string> handedToHub() const
    {
        // This reads the whole journal and is not limited by the mark in show(), so a test with
        // several windows compares against an earlier size.
        std::vector<std::string> out;
        for (const auto& e : PlaceholderJournal::entries()) {
            if (e.screen == "QiYuPage" && e.call == "setData")
                out.push_back(e.key + " " +
                              base::Json::stringify(qz::ui::data::ManagerSupport::plain(e.data)).value_or(""));
        }
        return out;
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
};

TEST_F(TeamRoleAddExpTest, EachModeHasItsTitleAndItsListPlace)
{
    heroes();
    struct Case {
        bool kaorou, xiulian;
        const char* title;
        double listY, listHeight;
        std::vector<std::string> heroes;
    };
    // Levels 60, 50, 50 and 30 give 3, 1, 2, 4. Training drops 3 for its grade despite level 60,
    // and 4 for level 30 despite its grade. Its list starts 30 lower and is 30 shorter to make
    // room for the hint, so the bottom edge stays at 680.
    for (const Case& c : {Case{false, false, "选择使用队员", 80, 600, {"10000003", "10000001", "10000002", "10000004"}},
                          Case{true, false, "选择队员", 80, 600, {"10000003", "10000001", "10000002", "10000004"}},
                          Case{false, true, "选择队员", 110, 570, {"10000001", "10000002"}}}) {
        SCOPED_TRACE(c.title + std::to_string(c.xiulian));
        const auto window = show(c.xiulian || c.kaorou ? 0 : 24000001, c.kaorou, c.xiulian);
        EXPECT_EQ(window->titleField()->text(), c.title);
        EXPECT_DOUBLE_EQ(window->list()->y(), c.listY);
        EXPECT_DOUBLE_EQ(window->list()->height(), c.listHeight);
        EXPECT_EQ(rows(*window, "role_id"), c.heroes) << "by level down, then grade up";
        // The hint exists in the training mode alone; the assertion stops the test before a null
        // hint is read.
        ASSERT_EQ(window->hint() != nullptr, c.xiulian);
        if (c.xiulian) {
            EXPECT_EQ(window->hint()->text(), "40级以上的S级A级队员可以修炼天赋忍术");
            EXPECT_DOUBLE_EQ(window->hint()->y(), 80);
        }
        EXPECT_DOUBLE_EQ(window->okButton()->x(), window->quitButton()->x() + 230);
        window->closeWindow();
    }
}

TEST_F(TeamRoleAddExpTest, RowsShowTheLineUpTheFeastAndTheTrainingNeed)
{
    heroes();
    biguanTable();
    auto window = show(0, false, true);
    EXPECT_EQ(row(*window, 0).nameTxt()->text(), "甲");
    EXPECT_EQ(row(*window, 0).hamayouTf()->text(), "已达上限") << "level 9";
    EXPECT_EQ(row(*window, 1).hamayouTf()->text(), "需10个真实之水") << "level 8 reads cost[9]";
    EXPECT_EQ(row(*window, 1).stateTxt()->text(), "已出战");
    EXPECT_EQ(row(*window, 0).stateTxt()->text(), "");
    EXPECT_FALSE(row(*window, 0).qianliTxt()->visible());
    window->closeWindow();

    // The feast does not filter, so row 0 is now hero 3 instead of hero 1; the 7 still holds
    // because hero() gives it to all of them.
    window = show(0, true, false);
    EXPECT_TRUE(row(*window, 0).qianliTxt()->visible());
    EXPECT_EQ(row(*window, 0).qianliTxt()->text(), "已加潜力：7/120");
    EXPECT_FALSE(row(*window, 0).priceTxt()->visible());
    EXPECT_FALSE(row(*window, 0).hamayouTf()->visible());
    window->closeWindow();
}

TEST_F(TeamRoleAddExpTest, TrainingChecksItsLimitAndItsItemsBeforeItHandsTheHeroOn)
{
    heroes();
    biguanTable();
    onBoard("QiYuPage");
    struct Case {
        std::int32_t row, water;
        std::vector<std::string> notices;
        std::vector<std::string> handed;
    };
    // Row 0 is hero 1 at training level 9, where 99 items do not help because the limit is checked
    // first. Row 1 is hero 2, who needs 10: 9 is refused, and exactly 10 is enough.
    for (const Case& c : {Case{0, 99, {"showSystemNotice 此队员修炼已达上限"}, {}},
                          Case{1, 9, {"showSystemNotice 此队员修炼所需的真实之水不足10个"}, {}},
                          Case{1, 10, {}, {R"(xiulianSelectRole {"roleId":10000002,"delay":1})"}}}) {
        SCOPED_TRACE(c.row * 100 + c.water);
        water(c.water);
        // The size is taken before the window opens, so only entries added by this case are
        // compared.
        const auto before = handedToHub().size();
        auto window = show(0, false, true);
        tap(row(*window, c.row));
        tap(*window->okButton());
        EXPECT_TRUE(window->disposed()) << "closed whatever the checks said";
        std::vector<std::string> notices;
        // The log holds other lines too, so notices are picked by prefix. The full lists are
        // compared, which means the last case also demands that no notice appears.
        for (const auto& line : log())
            if (line.rfind("showSystemNotice", 0) == 0) notices.push_back(line);
        EXPECT_EQ(notices, c.notices);
        const auto handed = handedToHub();
        EXPECT_EQ(std::vector<std::string>(handed.begin() + std::ptrdiff_t(before), handed.end()), c.handed);
    }
}

TEST_F(TeamRoleAddExpTest, WithoutTheTrainingRecordOneItemIsNeeded)
{
    // The empty table from SetUp() stays, so the need falls back to 1 even for hero 2 at level 8.
    // No item bag is saved either, and that counts as having none.
    heroes();
    auto window = show(0, false, true);
    EXPECT_EQ(row(*window, 1).hamayouTf()->text(), "需1个真实之水");
    tap(row(*window, 1));
    tap(*window->okButton());
    EXPECT_THAT(log(), Contains("showSystemNotice 此队员修炼所需的真实之水不足1个"));
}

TEST_F(TeamRoleAddExpTest, TheFeastKeepsTheHeroAndHandsItToTheHub)
{
    heroes();
    onBoard("QiYuPage");
    auto window = show(0, true, false);
    tap(row(*window, 1));
    tap(*window->okButton());
    // The text comparison fixes key order and spelling: the feast writes roleid, the training
    // roleId. The same record must be both kept in the manager and handed to the hub.
    const std::string chosen = R"({"roleid":10000001,"potentialOfTea":7,"totalPotentialOfTea":100})";
    EXPECT_EQ(base::Json::stringify(data()->kaorouData->dianCanData()).value_or(""), chosen);
    EXPECT_THAT(handedToHub(), ElementsAre("kaorouDianCan " + chosen));
}

TEST_F(TeamRoleAddExpTest, TheCardIsUsedOnTheHeroAndEveryButtonCloses)
{
    heroes();
    auto window = show(24000001, false, false);
    tap(row(*window, 0));
    tap(*window->okButton());
    // Row 0 is hero 3, the highest level; the item id is the card passed to show().
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(7/5 {"itemid":24000001,"roleid":10000003})"));
    EXPECT_TRUE(window->disposed());

    // With the bag present and nothing selected, neither opening nor confirming may send a
    // request, yet both buttons still close.
    for (const bool ok : {true, false}) {
        window = show(24000001, false, false);
        tap(ok ? *window->okButton() : *window->quitButton()); // nothing selected
        EXPECT_TRUE(window->disposed());
        EXPECT_THAT(sent(), IsEmpty());
    }
}

// The row's details, as its head's tap opens them (PickerRow's icon rule).
struct DetailsRow : TeamRoleAddListRender {
    using TeamRoleAddListRender::openDetails;
};

TEST_F(TeamRoleAddExpTest, TappingTheSelectedRowClearsItAndTheHeadsDetailsAreTheHero)
{
    heroes();
    auto window = show(24000001, false, false);
    tap(*row(*window, 0).bg());
    EXPECT_EQ(window->list()->selectedIndex(), 0);
    EXPECT_TRUE(row(*window, 0).isSelected());
    tap(*row(*window, 0).bg());
    // An index of -1 means no selection; the row's own flag is checked as well, since list and row
    // have to agree.
    EXPECT_EQ(window->list()->selectedIndex(), -1);
    EXPECT_FALSE(row(*window, 0).isSelected());

    // This row belongs to no list and is not on the stage, so it is given a record directly,
    // opened by a call instead of a tap, and disposed by the test.
    auto details = base::make<DetailsRow>();
    const base::Value record = window->list()->dataProvider()->getItemAt(0);
    details->setData(record);
    details->openDetails();
    const auto panel = qz::ui::data::Screens::openPopUp("RoleInfoPanel");
    ASSERT_NE(panel, nullptr);
    details->dispose();
}

TEST_F(TeamRoleAddExpTest, WithoutTheBagItAsksAndFillsIfTheBagComesWithin500Ms)
{
    auto window = show(24000001, false, false);
    EXPECT_THAT(sent(), ElementsAre("8/1"));
    EXPECT_THAT(rows(*window, "role_id"), IsEmpty());
    heroes();
    // Saving the bag does not fill the list by itself. At 499 ms nothing has changed; one more
    // millisecond makes the wait due and all four heroes appear.
    clock->advance(499);
    loop->runOnce(0);
    EXPECT_THAT(rows(*window, "role_id"), IsEmpty());
    clock->advance(1);
    loop->runOnce(0);
    EXPECT_EQ(rows(*window, "role_id").size(), 4u);
    window->closeWindow();

    // Storing null brings back the missing bag, so the second window has to wait as the first did.
    data()->saveClintData("RoleBagData", nullptr);
    window = show(24000001, false, false);
    window->closeWindow(); // the wait ends with the window
    heroes();
    clock->advance(500);
    loop->runOnce(0);
    // The bag is there and the time has passed, yet no list was built. rows() cannot be used for
    // this check because it reads through list().
    EXPECT_EQ(window->list(), nullptr);
}

TEST_F(TeamRoleAddExpTest, TheResultShowsTheExperienceAndTheLevelOnTheHerosCard)
{
    auto realm = hero(10000001, 50);
    realm->isRealm = 1;
    heroes({realm, hero(10000002, 12)});
    // The three ids cover a hero with a realm, one without, and one absent from the bag.
    for (const std::int32_t id : {10000001, 10000002, 99}) {
        SCOPED_TRACE(id);
        auto res = base::make<qz::net::data::player::ExpCardUseRes>();
        res->roleId = id;
        res->expAdd = 300;
        res->oldLevel = 11;
        res->curLevel = 12;
        // The window must accept both a wrapped record and a plain object. The level shown comes
        // from the result and not from the bag: hero 1 is stored at level 50 but the label reads
        // 12.
        auto window = std::dynamic_pointer_cast<TeamRoleAddExpResultPopWindow>(qz::ui::data::Screens::make(
            "TeamRoleAddExpResultPopWindow", base::Value::array({id == 99 ? res->toValue() : base::Value(res)})));
        QZPopUpManager::addPopUp(window, true);
        settle();
        step();
        EXPECT_EQ(window->titleField()->text(), "使用结果");
        EXPECT_EQ(window->expLabel()->text(), "+300");
        EXPECT_EQ(window->levelLabel()->text(), "12");
        if (id == 99) { // made with the record's fields as a plain object
            // A missing hero costs only the card and body; the texts checked above are still
            // filled and the quit button still closes.
            EXPECT_EQ(window->cardBg(), nullptr);
            EXPECT_EQ(window->body(), nullptr);
            EXPECT_TRUE(traced("the hero 99 is not in the hero bag"));
        } else {
            ASSERT_TRUE(window->cardBg());
            EXPECT_EQ(regionOf(window->cardBg().get(), window->getAtlas(id == 10000001 ? "ui3_team_bg" : "ui_team")),
                      id == 10000001 ? "qz_ui_team_bg_2" : "qz_ui_team_bg");
            EXPECT_THAT(log(), Contains("TeamRoleView.new " + std::to_string(id)));
            EXPECT_EQ(window->attrs()[0]->text(), "500");
        }
        tap(*window->quitButton());
        EXPECT_TRUE(window->disposed());
    }
}

} // namespace
} // namespace ui_test
