// The substitute line-up page, its bonus pop-up and the quick-buy pop-up: cells and marks by state,
// activation in order with and without scrolls, the taps of an open cell, a member and the totals,
// a mark's explanation and the page disposed while it is open, another player's page, new line-ups
// before and after the build, the bonus rows and their texts, the quick-buy's counts, prices,
// ingots and picture.
#include "TeamViewsFixture.h"

#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"
#include "qz/ui/displays/pop/NoticePopWindow.h"
#include "qz/ui/displays/subTeam/BuyItemPopWindow.h"
#include "qz/ui/displays/subTeam/NoticePopWindow2.h"
#include "qz/ui/displays/subTeam/SubTeamCellRender.h"
#include "qz/ui/displays/subTeam/SubTeamPopWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::displays::subTeam::BuyItemPopWindow;
using qz::ui::displays::subTeam::MemberAttrListRender;
using qz::ui::displays::subTeam::SubTeamCellRender;
using qz::ui::displays::subTeam::SubTeamPopWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives the first open pop-up that is a T or derived from it, or null if there is none. The
// returned pointer shares ownership, so a test that checks a pop-up's release has to let go of it
// first.
template <class T>
std::shared_ptr<T> openOf()
{
    for (const auto& p : kit::core::PopUpManager::popUps()) {
        if (auto found = std::dynamic_pointer_cast<T>(p)) return found;
    }
    return nullptr;
}

// Two heroes are in the member bag and the scroll count starts at 0. Pages made with page() are
// kept in a list, so that the teardown can dispose of those a test leaves.
class SubTeamTest : public TeamViewsTest {
protected:
    void SetUp() override
    {
        TeamViewsTest::SetUp();
        for (const char* table : {"Formation", "CashItems", "FuZhu"}) putContentTable(tmp / "storage", table);
        auto& centre = *qz::game::handlers::GameHandle::getInstance().data();
        // The test and the data centre hold the same shop manager, so the tests can read and set
        // its showBuyResult while a page changes it.
        shop = base::make<qz::ui::data::CashShopDataManager>();
        centre.cashShopData = shop;
        startNetworkClient();
        hero("20015", R"({"name": "替补甲", "apt": 1, "gender": 10, "face": 52000001, "exp": 1})");
        hero("20016", R"({"name": "替补乙", "apt": 1, "gender": 10, "face": 52000001, "exp": 1})");
        // The bonus texts are worked out from these attributes. The values of 20015 are round, so
        // that a share of them can be checked by head.
        store<qz::net::data::player::RoleBagData>("RoleBagData", R"({"roles": [
            {"role_id": 20015, "level": 9, "total_attr": {"hp": 10000, "atk": 500, "def": 300, "mp": 200}},
            {"role_id": 20016, "level": 7, "total_attr": {"hp": 4000, "atk": 333, "def": 120, "mp": 90}}]})");
        scrolls(0);
        // A static value, set here so that the page layout does not depend on what an earlier test
        // left in it.
        Constants::MainBoardHeight = 840;
    }
    void TearDown() override
    {
        // Some tests dispose of their page themselves, so a page already disposed is skipped here.
        // The others leave their parent first and are then disposed, before the base takes its
        // part down.
        for (const auto& p : pages) {
            if (p->disposed()) continue;
            p->removeFromParent();
            p->dispose();
        }
        // Taps on cells write these two values into the team manager; they are put back so that
        // the next test does not start with a position chosen.
        team->isSubTeam = false;
        team->subTeamPos = -1;
        TeamViewsTest::TearDown();
    }
    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = TeamViewsTest::atlasesToLoad();
        for (const char* name : {"ui2_tibuduiyuan", "ui2_tibuduiyuan_pop", "ui_bag"}) names.push_back(name);
        return names;
    }

    // Replaces the whole bag with a single scroll entry, so a second call sets the count and does
    // not add to it. With 0 the entry is still there, with quantity 0.
    void scrolls(int n)
    {
        const std::string json =
            R"({"items": [{"uid": "it-1", "itemid": 24000058, "quantity": )" + std::to_string(n) + "}]}";
        store<qz::net::data::player::ItemBagData>("BagData", json.c_str());
    }
    std::shared_ptr<SubTeamCellRender> page(const char* formation, bool isMe = true)
    {
        auto p = base::make<SubTeamCellRender>(holder->getAtlas("ui_team"), holder->getAtlas("ui2_tibuduiyuan"),
                                               base::Json::parse(formation), isMe);
        // The page is noted before it is placed, so the teardown also finds it if the placing
        // fails.
        pages.push_back(p);
        return placed(p);
    }
    // This helper and the next two read one property of each position in order, so a test compares
    // the whole row at once and a failure prints all of it.
    static std::vector<int> states(const SubTeamCellRender& p)
    {
        std::vector<int> out;
        for (const auto& cell : p.cells()) out.push_back(cell->headStats());
        return out;
    }
    static std::vector<bool> lit(const SubTeamCellRender& p)
    {
        std::vector<bool> out;
        for (const auto& icon : p.icons()) out.push_back(icon->lit());
        return out;
    }
    static std::vector<std::string> cellLabels(const SubTeamCellRender& p)
    {
        std::vector<std::string> out;
        for (const auto& tf : p.cellLabels()) out.push_back(tf->text());
        return out;
    }
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        // Starting rfind at 0 makes it a test for the beginning of the line. The prefix with its
        // blank is 17 characters long, so substr(17) leaves the message. The whole log is read, so
        // notices add up within a test.
        for (const auto& line : ui->lines())
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        return out;
    }
    // The position counts from 0, while the labels and messages count from 1. at() throws for a
    // position the page does not have.
    void tapCell(const SubTeamCellRender& p, int i) { tap(*p.cells().at(std::size_t(i))); }

    std::shared_ptr<qz::ui::data::CashShopDataManager> shop;
    std::vector<std::shared_ptr<SubTeamCellRender>> pages;
};

// The start of a line-up: the first position is open and empty, the other seven are locked, so
// position 1 is the next one to activate.
constexpr const char* kFirstOpen = R"({"open": 1, "attr": {"hp": 50, "atk": 10, "def": 5, "mp": 5},
                                      "formStates": [1, 0, 0, 0, 0, 0, 0, 0]})";
// Members at 1, 3 and 6, open and empty positions at 0 and 2, the others locked. 20016 stands
// twice on purpose of the data only: each cell goes by its own state.
constexpr const char* kMembers = R"({"open": 1, "attr": {"hp": 180, "atk": 12, "def": 5, "mp": 5},
                                    "formStates": [1, 20015, 1, 20016, 0, 0, 20016, 0]})";

TEST_F(SubTeamTest, CellsAndMarksFollowTheStates)
{
    // States beyond the end of the list count as 0, and so does everything when formStates is an
    // object or absent; the page still has eight cells. A mark is lit for a state above 1: 20015
    // and 55 light theirs, 1 does not.
    const struct {
        const char* formation;
        std::vector<int> states;
        std::vector<bool> lit;
    } cases[] = {
        {kFirstOpen, {1, 0, 0, 0, 0, 0, 0, 0}, {false, false, false, false, false, false, false, false}},
        {R"({"open": 1, "formStates": [1, 1, 1, 20015, 55]})",
         {1, 1, 1, 20015, 55, 0, 0, 0},
         {false, false, false, true, true, false, false, false}},
        {R"({"open": 1, "formStates": {"0": 1}})", {0, 0, 0, 0, 0, 0, 0, 0}, std::vector<bool>(8, false)},
        {R"({"open": 1})", {0, 0, 0, 0, 0, 0, 0, 0}, std::vector<bool>(8, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formation);
        const auto p = page(c.formation);
        EXPECT_EQ(states(*p), c.states);
        EXPECT_EQ(lit(*p), c.lit);
    }
    // A hero id shows its name; a state from 2 to 100 keeps the position label.
    const auto p = page(R"({"open": 1, "formStates": [1, 1, 1, 20015, 55]})");
    // Position 3 holds 20015 and shows the hero's name. Position 4 holds 55, which lights its mark
    // but is no hero id, so the label stays.
    EXPECT_THAT(cellLabels(*p),
                ElementsAre("第一位", "第二位", "第三位", "替补甲", "第五位", "第六位", "第七位", "第八位"));
    EXPECT_EQ(p->cells()[3]->roleId(), 20015);
    EXPECT_EQ(p->icons()[3]->type(), "atk");
    // The totals panel without `attr`: no labels.
    for (const auto& total : p->totals()) EXPECT_FALSE(total);
}

TEST_F(SubTeamTest, ActivationGoesInOrderAndAsksForScrolls)
{
    const auto p = page(kFirstOpen);
    // Position 2 is tapped while position 1 is still locked, so the page refuses it with a notice
    // and opens no confirmation.
    tapCell(*p, 2);
    EXPECT_THAT(notices(), ElementsAre("请先激活上一个位置"));
    EXPECT_THAT(requests(), IsEmpty());
    EXPECT_FALSE(openOf<qz::ui::displays::subTeam::NoticePopWindow2>());

    // Too few scrolls: the quick-buy with the count needed, nothing sent.
    tapCell(*p, 1);
    settle();
    const auto buy = openOf<BuyItemPopWindow>();
    ASSERT_TRUE(buy);
    ASSERT_TRUE(buy->neededField());
    EXPECT_EQ(buy->neededField()->text(), "开启位置需：1个");
    // The shop's own result pop-up is switched off while a page is in use; the page switches it on
    // again when it goes, which the mark's test follows.
    EXPECT_FALSE(shop->showBuyResult);
    EXPECT_THAT(requests(), IsEmpty());
    // The quick-buy is closed before the second half, where the confirmation is looked for among
    // the open pop-ups.
    buy->closeWindow();
    settle();

    scrolls(3);
    const auto q = page(kFirstOpen);
    tapCell(*q, 1);
    settle();
    const auto confirm = openOf<qz::ui::displays::subTeam::NoticePopWindow2>();
    ASSERT_TRUE(confirm);
    // The text calls it position 2 and the request below sends formationIndex 1: the player's
    // count starts at 1, the server's at 0. Mixing them up would activate the neighbour.
    EXPECT_EQ(confirm->descText(), "激活第2位需要消耗守护卷轴1个，有较高几率激活成功，是否确认激活？");
    EXPECT_EQ(qz::ui::data::manager<qz::ui::data::RoleDataManger>()->selectRolePos, q->index());
    tap(*confirm->okButton());
    // The list holds every request of the test so far. One entry therefore also shows that nothing
    // was sent before the confirmation was accepted.
    EXPECT_THAT(requests(), ElementsAre(R"(sendRequest_9_9:{"formationIndex":1})"));

    // A new line-up closes the confirmation and rebuilds the cells.
    tapCell(*q, 1);
    settle();
    ASSERT_TRUE(openOf<qz::ui::displays::subTeam::NoticePopWindow2>());
    q->updateView(base::Json::parse(R"({"open": 1, "attr": {"hp": 80, "atk": 16, "def": 8, "mp": 8},
                                        "formStates": [1, 1, 0]})"));
    EXPECT_FALSE(openOf<qz::ui::displays::subTeam::NoticePopWindow2>());
    // The update brings three states and the other five cells become 0, so no cell keeps a state
    // from the line-up before.
    EXPECT_EQ(states(*q), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0}));
    // The totals stand in the order hp, atk, def, mp: the first shows the new hp of 80 and the
    // fourth the new mp of 8.
    EXPECT_EQ(q->totals()[0]->text(), "80");
    EXPECT_EQ(q->totals()[3]->text(), "8");
}

TEST_F(SubTeamTest, AnOpenCellAMemberAndTheTotalsOpenTheirScreens)
{
    const auto p = page(kMembers);
    // The log's length is noted before the tap, so logFrom(from) looks only at lines the tap
    // caused.
    const std::size_t from = ui->lines().size();
    // An open, empty cell leads to another page. The manager has to remember the position, as the
    // page "0203" is opened by its number alone.
    tapCell(*p, 0);
    EXPECT_TRUE(team->isSubTeam);
    EXPECT_EQ(team->subTeamPos, 0);
    EXPECT_THAT(logFrom(from), testing::Contains("swapPage 0203"));

    tapCell(*p, 3);
    EXPECT_EQ(team->subTeamPos, 3);
    // The cell knows the role id alone; the level 7 comes from the member bag.
    EXPECT_THAT(memberPopUps(), ElementsAre("RoleInfoPanel role 20016 level 7, no atlas, type 0"));
    closePopUps();

    // Mended: a member the bag does not hold opens nothing (traced).
    store<qz::net::data::player::RoleBagData>("RoleBagData", R"({"roles": []})");
    // The page was built while the bag still held 20015 and the tap finds it gone, so the bag is
    // looked at when the cell is tapped and not when the page is built.
    tapCell(*p, 1);
    EXPECT_THAT(memberPopUps(), IsEmpty());
    EXPECT_TRUE(traced("member 20015 is not in the member bag"));

    // The background of the totals takes the tap and opens the bonus pop-up.
    tap(*p->attBg());
    settle();
    EXPECT_TRUE(openOf<SubTeamPopWindow>());
}

TEST_F(SubTeamTest, AMarkExplainsItsPositionAndThePageGivesTheShopItsResultBack)
{
    const auto p = page(kFirstOpen);
    const std::size_t from = ui->lines().size();
    // Mark 4 is the fifth position, and the title and the text both have to name it so.
    tap(*p->icons()[4]);
    EXPECT_THAT(
        logFrom(from),
        ElementsAre("open NoticePopWindow 第五位 | "
                    "第五位上队员可以激活出战队员缘分，根据自身查克拉给所有出战队员提供5%查克拉加成 | ok | 1 | modal"));
    // Its confirm closed it (held weakly): the page disposed afterwards has nothing to close.
    ui->lastOk()();
    // The flag is lowered by hand before each of the two calls, so that each has to raise it
    // itself. Without the second lowering, dispose would pass on what removeDisExceptData had
    // done.
    shop->showBuyResult = false;
    p->removeDisExceptData();
    EXPECT_TRUE(shop->showBuyResult);
    shop->showBuyResult = false;
    p->removeFromParent();
    p->dispose();
    EXPECT_TRUE(shop->showBuyResult) << "the shop's result pop-up back with the page";
}

// The recording link of the other tests writes a line and opens nothing. Closing and release need
// a real pop-up, so this test installs the interface shell's link.
TEST_F(SubTeamTest, APageDisposedWithTheRealExplanationOpenClosesItOnce)
{
    // The interface shell's own link: the mark's explanation is the real notice pop-up.
    qz::game::handlers::UiLink::install(std::make_shared<qz::ui::common::InterfaceShellLink>());
    using qz::ui::displays::pop::NoticePopWindow;
    const auto p = page(kFirstOpen);
    tap(*p->icons()[4]);
    settle();
    // This pointer is not const because it is given up later, when the release is checked.
    auto notice = openOf<NoticePopWindow>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->type(), 1);
    EXPECT_EQ(notice->desc()->text(), "第五位上队员可以激活出战队员缘分，根据自身查克拉给所有出战队员提供5%查克拉加成");
    // The page has to refer to the very notice that is open, since this is the one it closes when
    // it is disposed.
    EXPECT_EQ(p->explanation(), notice);
    p->removeFromParent();
    p->dispose();
    settle();
    EXPECT_FALSE(isOpen(notice.get()));
    EXPECT_TRUE(notice->disposed());
    EXPECT_FALSE(openOf<NoticePopWindow>());
    // The weak pointer is taken while the notice still lives. Once the test's own strong pointer
    // is reset, it expires only if neither the page nor the pop-up manager holds another.
    const std::weak_ptr<NoticePopWindow> released = notice;
    notice.reset();
    EXPECT_TRUE(released.expired()) << "nothing keeps the closed notice";

    // Confirmed first, the notice is gone before the page: the page's dispose leaves it alone.
    const auto q = page(kFirstOpen);
    tap(*q->icons()[2]);
    settle();
    const auto second = openOf<NoticePopWindow>();
    ASSERT_TRUE(second);
    // The notice is closed by its own button this time. The page is told nothing, and its weak
    // reference gives null as soon as the notice has been released.
    tap(*second->okButton());
    settle();
    EXPECT_FALSE(isOpen(second.get()));
    EXPECT_EQ(q->explanation(), nullptr);
    q->removeFromParent();
    // With the explanation gone the page must neither reach for it nor close anything else; the
    // empty list of pop-ups below confirms that nothing was left or opened.
    EXPECT_NO_THROW(q->dispose());
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty());
    // The recording link goes back in place of the shell's, which would otherwise still be
    // installed when the test ends.
    qz::game::handlers::UiLink::install(ui);
}

TEST_F(SubTeamTest, AnotherPlayersPageAnswersNothing)
{
    // Both pages have the same line-up and differ in isMe alone, so each difference found below
    // comes from that.
    const auto own = page(kMembers);
    const auto other = page(kMembers, false);
    for (int i = 0; i < 8; ++i) {
        const auto& mine = *own->cells()[std::size_t(i)];
        const auto& theirs = *other->cells()[std::size_t(i)];
        // On another player's page the cells are drawn at 0.95 of their size and stand 7 to the
        // right and 30 higher, in scaled units. The offsets are measured against the own page, so
        // they hold wherever both are placed.
        EXPECT_DOUBLE_EQ(theirs.scaleX(), 0.95);
        EXPECT_DOUBLE_EQ(mine.scaleX(), 1);
        EXPECT_DOUBLE_EQ(theirs.x() - mine.x(), 7 * Constants::uiScale());
        EXPECT_DOUBLE_EQ(mine.y() - theirs.y(), 30 * Constants::uiScale());
        // The missing listener is checked instead of tapping: a tap without effect could also come
        // from a tap that missed.
        EXPECT_FALSE(theirs.hasEventListener(engine::events::TouchEvent::TOUCH));
    }
    EXPECT_FALSE(other->attBg()->hasEventListener(engine::events::TouchEvent::TOUCH));
    for (const auto& icon : other->icons()) EXPECT_FALSE(icon->hasEventListener(engine::events::TouchEvent::TOUCH));
}

TEST_F(SubTeamTest, ANewLineUpBeforeTheBuildIsOnlyKept)
{
    // The page is not made with page(), since that places it at once and the placing builds the
    // cells. It still goes into the list, so that the teardown disposes of it.
    auto p = base::make<SubTeamCellRender>(holder->getAtlas("ui_team"), holder->getAtlas("ui2_tibuduiyuan"),
                                           base::Json::parse(kFirstOpen), true);
    pages.push_back(p);
    // Without cells there is nothing to redraw, so the line-up is just stored. The build then has
    // to use this later one and not the one given to the constructor.
    p->updateView(base::Json::parse(kMembers));
    EXPECT_TRUE(p->cells().empty());
    placed(p);
    EXPECT_EQ(states(*p), (std::vector<int>{1, 20015, 1, 20016, 0, 0, 20016, 0}));
    // A mark once lit stays lit.
    p->updateView(base::Json::parse(kFirstOpen));
    // The second line-up has no members left, yet marks 1, 3 and 6 stay lit from the one before. A
    // page that needs dark marks has to be built anew.
    EXPECT_EQ(lit(*p), (std::vector<bool>{false, true, false, true, false, false, true, false}));
}

TEST_F(SubTeamTest, TheBonusRowsTellEachMembersShare)
{
    // The members stand at positions 1 and 6 with locked ones between them. The rows skip the open
    // and the locked positions and keep the order, so 20016 moves up to row 1.
    lineUp({1001}, {1, 20015, 0, 0, 0, 0, 20016, 0});
    const auto pop = show(base::make<SubTeamPopWindow>());
    ASSERT_TRUE(pop->list());
    const auto& rows = *pop->list()->dataProvider();
    ASSERT_EQ(rows.length(), 2u);
    EXPECT_EQ(rows.getItemAt(0).get("roleid").toInt(), 20015);
    EXPECT_EQ(rows.getItemAt(1).get("roleid").toInt(), 20016);
    // The list scrolls up and down but never sideways.
    EXPECT_EQ(pop->list()->scrollerProperties()->get("horizontalScrollPolicy").toString(), "off");
    EXPECT_EQ(pop->list()->scrollerProperties()->get("verticalScrollPolicy").toString(), "on");

    const auto row = [](const char* type, double share, int roleId = 20015) {
        return base::Value::object({{"roleid", roleId}, {"attrType", type}, {"attrValue", share}});
    };
    // The text gives the member's own attribute times the share. For 20015 this is 10000 * 0.015 =
    // 150 for HP, 500 * 0.03 = 15 for ATK, 300 * 0.06 = 18 for DEF and 200 * 0.01 = 2 for MP.
    EXPECT_EQ(MemberAttrListRender::bonusText(row("HP", 0.015)), "血量：150");
    EXPECT_EQ(MemberAttrListRender::bonusText(row("ATK", 0.03)), "攻击：15");
    EXPECT_EQ(MemberAttrListRender::bonusText(row("DEF", 0.06)), "防御：18");
    EXPECT_EQ(MemberAttrListRender::bonusText(row("MP", 0.01)), "查克拉：2");
    // An unknown attribute type gives an empty text, even with a valid member and share.
    EXPECT_EQ(MemberAttrListRender::bonusText(row("SPD", 0.5)), "");
    EXPECT_EQ(MemberAttrListRender::bonusText(row("HP", 0.5, 99999)), "") << "decided: not in the bag";

    tap(*pop->okButton());
    EXPECT_FALSE(isOpen(pop.get()));
}

TEST_F(SubTeamTest, TheQuickBuyTellsCountsAndPricesAndChecksTheListPrice)
{
    // The prices are spliced in as raw JSON members at the end of the object, so they need no
    // comma after them. This lets a case leave out discountPrice altogether.
    const auto item = [](const char* prices) {
        return base::Json::parse(std::string(R"({"sn": 7, "itemid": 24000058, "data": {"info": {"name": "守护卷轴",
            "desc": "激活替补队员位置时使用。"}}, )") +
                                 prices + "}");
    };
    const auto open = [&](const base::Value& itemData, int needed) {
        return show(base::make<BuyItemPopWindow>(base::Value::object({{"poolid", 0}, {"itemData", itemData}}), needed));
    };
    // A discountPrice of 0 counts as no special price: the label stays on one line and the field
    // for the special price is not made.
    const auto plain = open(item(R"("origPrice": 100, "discountPrice": 0)"), 3);
    EXPECT_LE(plain->height(), 350 * Constants::uiScale());
    EXPECT_EQ(plain->titleField()->text(), "快速购买");
    EXPECT_EQ(plain->ownedField()->text(), "拥有数量：0个");
    EXPECT_EQ(plain->neededField()->text(), "开启位置需：3个");
    EXPECT_EQ(plain->priceField()->text(), "价格：");
    EXPECT_EQ(plain->listPrice()->text(), "100");
    EXPECT_FALSE(plain->specialPrice());
    plain->closeWindow();

    auto& player = *qz::game::handlers::GameHandle::getInstance().data()->player;
    // 90 lies between the special price of 80 and the list price of 100, so the result tells which
    // of the two is compared. The purchase is refused and the pop-up stays open.
    player.yuanbao = 90;
    const auto special = open(item(R"("origPrice": 100, "discountPrice": 80)"), 1);
    EXPECT_EQ(special->priceField()->text(), "原价：\n特价：");
    EXPECT_EQ(special->listPrice()->text(), "100");
    EXPECT_EQ(special->specialPrice()->text(), "80");
    tap(*special->buyButton());
    EXPECT_THAT(notices(), ElementsAre("元宝不足！"));
    EXPECT_TRUE(isOpen(special.get())) << "the list price decides";

    // Exactly 100 is enough, so the limit itself is included. The quick-buy then closes and hands
    // the item on to the next pop-up.
    player.yuanbao = 100;
    const std::size_t from = ui->lines().size();
    tap(*special->buyButton());
    EXPECT_FALSE(isOpen(special.get()));
    // The beginning of the line is enough here, since the whole item follows in it. It still shows
    // that the item goes on together with its poolid.
    EXPECT_THAT(logFrom(from), testing::Contains(testing::StartsWith("BuyItemPop.new [{\"poolid\":0,\"itemData\":")));

    // The picture: the item information pop-up behind the busy indicator.
    const auto again = open(item(R"("origPrice": 100)"), 1);
    // The item's picture is tapped on a fresh pop-up, because the purchase closed the last one.
    tap(*again->itemIcon());
    settle();
    const auto info = openOf<qz::ui::displays::bag::ItemInfoWindow>();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->itemId(), 24000058);
}

TEST_F(SubTeamTest, WithoutAShopItemTheQuickBuyShowsTheScrollAndNoPrice)
{
    // Two scrolls are in the bag and three are asked for, so the owned and the needed count cannot
    // be confused.
    scrolls(2);
    const auto pop = show(base::make<BuyItemPopWindow>(base::Value::object({{"poolid", 0}, {"itemData", nullptr}}), 3));
    // With itemData null the name cannot come from the shop's offer, and the pop-up still has to
    // name the scroll. The owned count comes from the bag and the needed one from the second
    // argument.
    EXPECT_EQ(pop->nameField()->text(), "守护卷轴");
    EXPECT_EQ(pop->ownedField()->text(), "拥有数量：2个");
    EXPECT_EQ(pop->neededField()->text(), "开启位置需：3个");
    // Without an offer neither the price nor the buy button is made, so code that uses them has to
    // allow for null.
    EXPECT_FALSE(pop->priceField());
    EXPECT_FALSE(pop->buyButton());
    EXPECT_TRUE(traced("BuyItemPopWindow: the shop offers no item 24000058"));
}

} // namespace
} // namespace ui_test
