// The feast: the cell's choice of sub-page by key (alone and through the events hub "04"), the
// entrance page's picker, the ordering page's replies, orders, checks and carousel on the manual
// clock, the hand-over to the exchange page, and the exchange page's offers.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/managers/IKaoRouDataManager.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/huodong/TeaRecords.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/net/data/player/RoleRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/kuafu/TeamRoleAddExpPopWindow.h"
#include "qz/ui/displays/qiyu/HubCellPlaceholders.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouCell.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouDianCanPage.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouDuiHuanPage.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouFirstPage.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouResultPopWindows.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::displays::qiyu::kaorou::KaoRouCell;
using qz::ui::displays::qiyu::kaorou::KaoRouDianCanPage;
using qz::ui::displays::qiyu::kaorou::KaoRouDuiHuanPage;
using qz::ui::displays::qiyu::kaorou::KaoRouFirstPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// This id must also stand in the Role table that SetUp writes, as the pages show the member's head
// from it.
constexpr std::int32_t HERO = 10000001;

// The defaults leave plenty of room below the limit, 2 of 100, so that only the tests of the limit
// need to give their own numbers.
base::Value member(std::int32_t roleid, std::int32_t potential = 2, std::int32_t total = 100)
{
    return base::Value::object({{"roleid", roleid}, {"potentialOfTea", potential}, {"totalPotentialOfTea", total}});
}

// One record shape serves the query, order, feast and exchange replies. pos is the food on the
// grill, from 0 for bacon to 4 for steak; chooseCount counts the orders made, four of them free;
// drinkCount is the feasts left today; the last two are the coupons owned and those got today. For
// example, reply(0, 4, 3, 20) is bacon, no free order left, three feasts left and a price of 20.
base::Value reply(std::int32_t pos, std::int32_t chooseCount, std::int32_t drinkCount, std::int32_t yuanbaoCost = 0,
                  std::int32_t teaBagCount = 7, std::int32_t teaBagCountToday = 3)
{
    auto record = base::make<qz::net::data::huodong::TeaQueryResult>();
    record->pos = pos;
    record->chooseCount = chooseCount;
    record->drinkCount = drinkCount;
    record->yuanbaoCost = yuanbaoCost;
    record->teaBagCount = teaBagCount;
    record->teaBagCountToday = teaBagCountToday;
    return base::Value(record);
}

// The coupons owned come first here, though the record lists today's count first.
base::Value coupons(std::int32_t owned, std::int32_t today = 2)
{
    return base::Value::object({{"teaBagCountToday", today}, {"teaBagCount", owned}});
}

// Runs the feast's cell in two settings: alone on the stage through alone() and ordering(), or
// inside the events hub through feastInHub(). Either way the cell is kept in `cell`, and shown()
// looks at the sub-page it currently holds. Replies are handed in as keys by the tests, and the
// requests and notices that follow are read back from the recorded logs.
class KaoRouTest : public ManagerTest {
protected:
    // A player's tap on the button's middle, the busy indicator of the last request hidden as its
    // reply would.
    void trigger(engine::display::DisplayObject& button)
    {
        qz::ui::common::Loading::hideLoading();
        tapOn(button);
    }
    void SetUp() override
    {
        ManagerTest::SetUp();
        // Atlases, screens and tables are all put in place before start(), so the managers and
        // pages find them from the beginning.
        for (const char* atlas :
             {"ui2_kaorou_firstpage", "ui2_kaorou_diancan", "ui2_kaorou_duihuan", "ui_qiyu_header", "ui_canjuan",
              "ui_icon_canjuan_2", "ui_role_head", "ui_icon", "ui_selectlist", "ui_popupwindow"})
            putContentAtlas(tmp / "storage", atlas);
        // Pop-ups and hub cells are made by name through this directory, so a screen left out of
        // it could not be opened by the code under test.
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<qz::ui::displays::qiyu::QiYuPage>();
        qz::ui::displays::qiyu::HubCellPlaceholderControl::addTo(directory);
        directory.addScreen<KaoRouCell>();
        directory.addScreen<qz::ui::displays::qiyu::kaorou::KaoRouKaiChiResultPopWindow>();
        directory.addScreen<qz::ui::displays::qiyu::kaorou::KaoRouDuiHuanResultPopWindow>();
        directory.addScreen<qz::ui::displays::kuafu::TeamRoleAddExpPopWindow>();
        table("Role", R"({"sections": {"Role": {"10000001": {"apt": 1}, "10000002": {"apt": 2}}}})");
        // The required level of 99 lies far above the level 20 that feastInHub() gives the player.
        table("Huodong", R"({"sections": {"GrowPrize": {"info": {"reqLevel": 99}}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        // Both heights are static values that the running game would set from its layout; fixed
        // numbers keep the pages' measures the same on each run.
        qz::common::Constants::MainBoardHeight = 860;
        qz::ui::data::QiYuDataManager::pageHeight = 800;
    }
    void TearDown() override
    {
        // The cell goes before the hub, since in the hub tests it is a child of the hub's list.
        // Each is disposed while the managers are still alive, which is why the base TearDown
        // comes last.
        if (cell) cell->removeFromParent(true);
        cell.reset();
        if (hub) hub->removeFromParent(true);
        hub.reset();
        // NaN marks the page height as not set, so a later test can't pick up the 800 used here.
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        ManagerTest::TearDown();
    }

    // Only stores the member in the manager; the cell is told separately by key. Tests can
    // therefore set the two apart, such as a reply arriving with nobody chosen.
    static void choose(const base::Value& chosen) { data()->kaorouData->setDianCanData(chosen); }

    // The cell alone on the stage, its display built.
    KaoRouCell& alone()
    {
        // Overwrites `cell` without taking the earlier one off the stage, so tests that call this
        // in a loop remove their cell at the end of each round.
        cell = base::make<KaoRouCell>();
        stage->addChild(cell);
        settle();
        // Until this call the cell has no sub-page: keys given before it are stored and not shown.
        cell->createUIWidthData();
        settle();
        return *cell;
    }
    // Gives null both when the cell has no sub-page and when it holds one of another type, so a
    // non-null result proves the kind of page as well as its presence.
    template <class Page>
    Page* shown() const
    {
        return dynamic_cast<Page*>(cell->currentPage().get());
    }
    // The ordering page for HERO, built and answered with `first`.
    KaoRouDianCanPage& ordering(const base::Value& chosen = member(HERO))
    {
        // The member is stored before the key is sent, because later replies ask the manager
        // whether anybody is chosen.
        choose(chosen);
        alone().setData("kaorouDianCan", chosen);
        settle();
        auto* page = shown<KaoRouDianCanPage>();
        EXPECT_NE(page, nullptr);
        return *page;
    }
    void advance(double seconds)
    {
        // Time moves in steps of 0.05 s, like frames. The small margin absorbs rounding in the
        // sum: for 0.2 s the loop runs at 0, 0.05, 0.1 and 0.15 and stops, so exactly four steps
        // are made and not a fifth.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) juggler->advanceTime(0.05);
    }
    // Picks the system notices out of the recorded log. The prefix with its space is 17 characters
    // long, so what remains is the notice's text alone. Tests call mark() first to count only what
    // follows.
    std::vector<std::string> notices() const
    {
        std::vector<std::string> out;
        for (const auto& line : log())
            if (line.rfind("showSystemNotice ", 0) == 0) out.push_back(line.substr(17));
        return out;
    }

    // The events hub "04" at level 20 showing the feast's page, which `cell` then holds; null
    // (with a failure) when the hub does not list the feast.
    qz::ui::displays::qiyu::QiYuPage* feastInHub()
    {
        // The level has to be set before the hub is made, since the hub lists its pages by it.
        data()->player->level = 20;
        hub = onBoard("QiYuPage");
        settle();
        frame();
        auto* qiyu = dynamic_cast<qz::ui::displays::qiyu::QiYuPage*>(hub.get());
        if (!qiyu || !qiyu->scroll() || !qiyu->headerList()) {
            // The helper returns a pointer, so it can't use ASSERT; it records the failure and
            // returns null, which callers check before going on.
            ADD_FAILURE() << "no hub";
            return nullptr;
        }
        const auto& cells = qiyu->scroll()->cells();
        // The feast's place depends on which other pages are listed, so it is searched for and
        // kept in a field, from which tests also work out the neighbouring pages.
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (dynamic_cast<KaoRouCell*>(cells[i].get())) feastAt = std::int32_t(i);
        if (feastAt < 0) {
            ADD_FAILURE() << "the feast not listed at level 20";
            return nullptr;
        }
        showPage(*qiyu, feastAt);
        cell = std::dynamic_pointer_cast<KaoRouCell>(cells[std::size_t(feastAt)]);
        return qiyu;
    }
    // Selecting a header is what makes the list build or strip the pages around it; the settling
    // and the frame afterwards let that finish before a test looks at the cells.
    void showPage(qz::ui::displays::qiyu::QiYuPage& qiyu, std::int32_t at)
    {
        qiyu.headerList()->setSelectedItemIndex(at);
        settle();
        frame();
    }

    std::shared_ptr<KaoRouCell> cell;
    std::shared_ptr<engine::display::DisplayObject> hub;
    // -1 means the hub has not been searched yet, or doesn't list the feast.
    std::int32_t feastAt = -1;
};

TEST_F(KaoRouTest, TheKeyChoosesTheSubPage)
{
    alone();
    EXPECT_NE(shown<KaoRouFirstPage>(), nullptr) << "the entrance page at first";

    // The query reply: no feast left gives the exchange page, member chosen or not.
    for (const bool chosen : {false, true}) {
        choose(chosen ? member(HERO) : base::Value(nullptr));
        // The entrance page is brought back at the start of each round. Without this the exchange
        // page left by the first round would still be up, and the second would pass without any
        // change of page.
        cell->setData("kaorouFirstPage", base::Value::object());
        // drinkCount 0 is what sends the cell to the exchange page. The coupons in the same reply,
        // 9 owned and 4 got today, come along with it, so no further request is needed to fill
        // that page.
        cell->setData("kaorouDianCanRes", reply(0, 0, 0, 0, 9, 4));
        ASSERT_NE(shown<KaoRouDuiHuanPage>(), nullptr) << chosen;
        EXPECT_EQ(shown<KaoRouDuiHuanPage>()->totalQuan(), 9);
        EXPECT_EQ(cell->type(), "kaorouDuiHuan");
    }
    // Feasts left and nobody chosen: the entrance page.
    choose(nullptr);
    // The exchange page is still up from the loop. One feast left with nobody chosen leads away
    // from it, as there is no member to order for.
    cell->setData("kaorouDianCanRes", reply(0, 0, 1));
    EXPECT_NE(shown<KaoRouFirstPage>(), nullptr);
    EXPECT_EQ(cell->type(), "kaorouFirstPage");

    // A member chosen: the ordering page for that member; another member keeps the page.
    choose(member(HERO));
    cell->setData("kaorouDianCan", member(HERO));
    settle();
    auto* const page = shown<KaoRouDianCanPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->roleId(), HERO);
    cell->setData("kaorouDianCan", member(10000002));
    // The pointer is compared, not just the type: a change of member has to update the page in
    // place and not build another.
    EXPECT_EQ(shown<KaoRouDianCanPage>(), page);
    EXPECT_EQ(page->roleId(), 10000002);
    ASSERT_NE(page->head(), nullptr);
    EXPECT_EQ(page->head()->roleId(), 10000002);

    // The exchange page is kept by an order reply with no feast left, and by null data.
    cell->setData("kaorouDuiHuan", coupons(5));
    auto* const exchange = shown<KaoRouDuiHuanPage>();
    ASSERT_NE(exchange, nullptr);
    // This reply carries 11 coupons, so the 5 checked below shows that the exchange page ignores
    // order replies altogether and doesn't merely stay open.
    cell->setData("kaorouDianCanRes", reply(2, 1, 0, 0, 11));
    cell->setData("kaorouDianCanRes", base::Value(nullptr));
    cell->setData("someOtherKey", base::Value::object());
    EXPECT_EQ(shown<KaoRouDuiHuanPage>(), exchange);
    EXPECT_EQ(exchange->totalQuan(), 5) << "untouched";
}

TEST_F(KaoRouTest, KeysWhileStrippedAreOnlyStoredAndTheNextBuildShowsThem)
{
    alone();
    // Strips the display as the hub's list does for pages out of reach; the cell keeps its type
    // and data.
    cell->removeDisExceptData();
    EXPECT_EQ(cell->currentPage(), nullptr);
    cell->setData("kaorouDuiHuan", coupons(8));
    EXPECT_EQ(cell->currentPage(), nullptr) << "not built: stored only";
    // The type changes at once even though no page exists, and the next build relies on it to
    // choose the page.
    EXPECT_EQ(cell->type(), "kaorouDuiHuan");
    cell->createUIWidthData();
    ASSERT_NE(shown<KaoRouDuiHuanPage>(), nullptr);
    EXPECT_EQ(shown<KaoRouDuiHuanPage>()->totalQuan(), 8);
}

TEST_F(KaoRouTest, AnOpenReplyWithNobodyChosenShowsTheEntrancePage)
{
    alone();
    // Starts from the exchange page so that the move to the entrance page is a visible change; the
    // cell opens on the entrance page, and without this step the test would prove nothing.
    cell->setData("kaorouDuiHuan", coupons(1));
    cell->setData("kaorouKaiChiRes", reply(1, 0, 2));
    EXPECT_NE(shown<KaoRouFirstPage>(), nullptr);
    EXPECT_THAT(traces, Contains(::testing::HasSubstr("no member chosen")));
}

TEST_F(KaoRouTest, TheEntranceButtonOpensThePickerInItsFeastMode)
{
    alone();
    // The picker is shared with another screen, so the test checks that the name opens that very
    // window class.
    trigger(*shown<KaoRouFirstPage>()->button());
    const auto picker = qz::ui::data::Screens::openPopUp("TeamRoleAddExpPopWindow");
    ASSERT_NE(picker, nullptr);
    EXPECT_NE(dynamic_cast<qz::ui::displays::kuafu::TeamRoleAddExpPopWindow*>(picker.get()), nullptr);
    qz::ui::data::Screens::closePopUps("TeamRoleAddExpPopWindow");
}

TEST_F(KaoRouTest, TheOrderingPageShowsTheRepliesAndChecksTheOrders)
{
    auto& page = ordering();
    EXPECT_THAT(sentWithBodies(), ElementsAre("33/1 {}")) << "the feast state, asked once built";
    // Slot 4 is the centre of the carousel. The picture is remembered before any reply, so the
    // check below shows that food 0 leaves it where it was built.
    const auto bacon = page.foods()[4];

    // No order made yet: four free ones remain, so the free text stands where the price would be.
    page.setData("kaorouDianCanRes", reply(0, 0, 3));
    EXPECT_EQ(page.foods()[4], bacon) << "bacon in the centre";
    EXPECT_EQ(page.gainText()->text(), "潜力+1");
    EXPECT_TRUE(page.freeText()->visible());
    EXPECT_EQ(page.freeText()->text(), "免费4次");
    EXPECT_FALSE(page.priceLabel()->visible());
    EXPECT_EQ(page.leftText()->text(), "今日剩3次");
    EXPECT_EQ(page.couponText()->text(), "今日获得优惠券：3");
    ASSERT_NE(page.foodName(), nullptr);
    EXPECT_EQ(page.foodName()->parent(), &page);

    // A free order needs no gold.
    data()->player->yuanbao = 0;
    // mark() sets the point from which requests and log lines are counted, so each tap is judged
    // on its own.
    mark();
    // An ordinary order sends isAverage 0 and the steak's button sends 1; the server's reply then
    // decides which food lands on the grill.
    trigger(*page.diancanButton());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(33/2 {"isAverage":0})"));

    // No free order left: the price shows, and 19 gold is too little for 20.
    page.setData("kaorouDianCanRes", reply(0, 4, 3, 20));
    // The free text and the price share a place and exclude each other; chooseCount 4 switches
    // from one to the other.
    EXPECT_FALSE(page.freeText()->visible());
    EXPECT_TRUE(page.priceLabel()->visible());
    EXPECT_EQ(page.priceLabel()->text(), "20");
    data()->player->yuanbao = 19;
    mark();
    trigger(*page.diancanButton());
    EXPECT_THAT(sent(), IsEmpty());
    // Too little gold opens the top-up question and sends nothing to the server.
    EXPECT_THAT(log(), Contains(::testing::HasSubstr("ChongZhiConfirmWindow")));
    data()->player->yuanbao = 20;
    mark();
    trigger(*page.diancanButton());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(33/2 {"isAverage":0})"));

    // The steak: 100 gold.
    for (const std::int32_t gold : {99, 100}) {
        data()->player->yuanbao = gold;
        mark();
        trigger(*page.niupaiButton());
        if (gold < 100) {
            EXPECT_THAT(sent(), IsEmpty());
        } else {
            EXPECT_THAT(sentWithBodies(), ElementsAre(R"(33/2 {"isAverage":1})"));
        }
    }

    // The steak on the grill: no order, the feast may open.
    page.setData("kaorouDianCanRes", reply(4, 4, 3, 20));
    // The steak is the best food, so both order buttons are locked until another food is on the
    // grill; the sausage reply below unlocks them again.
    EXPECT_FALSE(page.niupaiButton()->isEnabled());
    EXPECT_FALSE(page.diancanButton()->isEnabled());
    EXPECT_TRUE(page.kaichiButton()->isEnabled());
    EXPECT_EQ(page.gainText()->text(), "潜力+8");
    page.setData("kaorouDianCanRes", reply(1, 4, 3, 20));
    EXPECT_TRUE(page.niupaiButton()->isEnabled());
    EXPECT_TRUE(page.diancanButton()->isEnabled());
}

TEST_F(KaoRouTest, OpeningTheFeastIsRefusedBeyondTheMembersLimit)
{
    struct Case {
        std::int32_t potential, total, pos;
        bool sent;
    };
    // The feast is allowed while the member's potential plus the food's gain stays within the
    // limit. Steak gives 8: 0 + 8 passes 6 and is refused, but just fits 8. A full member at 6 of
    // 6 can't take even bacon's 1, while food 3 still fits on 2 of 6.
    for (const Case& c : {Case{0, 6, 4, false}, Case{6, 6, 0, false}, Case{0, 8, 4, true}, Case{2, 6, 3, true}}) {
        SCOPED_TRACE(std::to_string(c.total) + " pos " + std::to_string(c.pos));
        auto& page = ordering(member(HERO, c.potential, c.total));
        page.setData("kaorouDianCanRes", reply(c.pos, 0, 3));
        mark();
        trigger(*page.kaichiButton());
        if (c.sent) {
            EXPECT_THAT(sentWithBodies(), ElementsAre("33/3 {\"roleId\":" + std::to_string(HERO) + "}"));
            EXPECT_THAT(notices(), IsEmpty());
        } else {
            EXPECT_THAT(sent(), IsEmpty());
            EXPECT_THAT(notices(), ElementsAre("此队员无法消化这么多好吃的"));
        }
        // ordering() builds a new cell for each case, so this one is taken off the stage first.
        cell->removeFromParent(true);
        cell.reset();
    }
}

TEST_F(KaoRouTest, TheCarouselMovesEveryPictureInOneFifthOfASecond)
{
    auto& page = ordering();
    page.setData("kaorouDianCanRes", reply(1, 0, 3));
    // The move from food 0 to food 1 is run to its end, so the positions read next are resting
    // places.
    advance(0.2);
    const auto foods = page.foods();
    // With food 1 in the centre, food k stands at slot k + 3.
    for (std::int32_t k = 0; k < 5; ++k) {
        // With food p in the centre, food k stands at slot 4 + k - p. For p = 1 that is k + 3, so
        // the five foods fill slots 3 to 7 and slot 8 is empty.
        const auto& picture = foods[std::size_t(k + 3)];
        ASSERT_NE(picture, nullptr) << k;
        EXPECT_DOUBLE_EQ(picture->x(), page.slots()[std::size_t(k + 3)].x) << k;
    }
    EXPECT_EQ(foods[8], nullptr);

    // 1 → 3: two slots left, in 0.2 s.
    page.setData("kaorouDianCanRes", reply(3, 0, 3));
    // One tween for each food's picture; position, alpha and scale all travel in the same tween.
    EXPECT_EQ(page.tweens().size(), 5u);
    // The slots are reassigned at once and only the pictures lag behind. foods[3] held food 0,
    // whose new slot is 4 + 0 - 3 = 1.
    EXPECT_EQ(page.foods()[1], foods[3]);
    const double from = foods[3]->x();
    // Halfway through, the picture must lie strictly between its old and new places, which shows
    // that it slides and doesn't jump.
    advance(0.1);
    EXPECT_LT(foods[3]->x(), from);
    EXPECT_GT(foods[3]->x(), page.slots()[1].x);
    advance(0.1);
    // With food 3 in the centre the foods fill slots 1 to 5. The values are compared exactly,
    // since a finished tween has to land on the slot's own numbers.
    for (std::size_t i = 1; i < 6; ++i) {
        EXPECT_DOUBLE_EQ(page.foods()[i]->x(), page.slots()[i].x) << i;
        EXPECT_DOUBLE_EQ(page.foods()[i]->alpha(), page.slots()[i].alpha) << i;
        EXPECT_DOUBLE_EQ(page.foods()[i]->scaleX(), page.slots()[i].scale) << i;
    }
    // 3 → 0: three slots right.
    page.setData("kaorouDianCanRes", reply(0, 0, 3));
    advance(0.2);
    // Food 0 in the centre puts the foods in slots 4 to 8, one to the right of where they stood in
    // `foods`, which was copied while food 1 was in the centre.
    for (std::size_t i = 4; i < 9; ++i) EXPECT_EQ(page.foods()[i], foods[i - 1]) << i;
    EXPECT_DOUBLE_EQ(foods[3]->x(), page.slots()[4].x) << "bacon back in the centre";
}

TEST_F(KaoRouTest, AMoveStartedDuringTheLastEndsItsTweensAndDisposalRemovesThem)
{
    auto& page = ordering();
    page.setData("kaorouDianCanRes", reply(0, 0, 3));
    page.setData("kaorouDianCanRes", reply(2, 0, 3));
    advance(0.05);
    // The tweens are copied here because the next reply replaces the page's list; the copy keeps
    // them alive so the juggler can still be asked about them.
    const auto first = page.tweens();
    page.setData("kaorouDianCanRes", reply(4, 0, 3)); // within 0.2 s of the last
    // Were the old tweens left running, two would pull the same picture towards different slots,
    // and the one finishing last would decide its place.
    for (const auto& tween : first)
        EXPECT_FALSE(juggler->contains(static_cast<const engine::animation::IAnimatable*>(tween.get())));
    advance(0.2);
    // The steak, food 4, is in the centre, so food k stands at slot k.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(page.foods()[i]->x(), page.slots()[i].x) << i;

    page.setData("kaorouDianCanRes", reply(1, 0, 3));
    const auto last = page.tweens();
    ASSERT_FALSE(last.empty());
    // Replacing the sub-page disposes the ordering page, which must take its running tweens off
    // the juggler, or they would go on changing pictures of a page that is gone.
    cell->setData("kaorouDuiHuan", coupons(1)); // the page goes mid-move
    for (const auto& tween : last)
        EXPECT_FALSE(juggler->contains(static_cast<const engine::animation::IAnimatable*>(tween.get())));
    // Running the clock past the move's end exercises the juggler after the page has been
    // disposed.
    advance(0.2);
}

TEST_F(KaoRouTest, WithNoFeastLeftThePageHandsOverThroughTheHubOrStays)
{
    // No hub on the stage: the page stays with none left, and the potential follows the bag.
    auto& page = ordering(member(HERO, 2, 100));
    // A feast reply carries no potential; the page looks the member up in the role bag. With no
    // bag saved, the numbers of the chosen member's record stay.
    page.setData("kaorouKaiChiRes", reply(2, 0, 3));
    EXPECT_EQ(page.potentialText()->text(), "2/100") << "no bag: unchanged";
    auto bag = base::make<player::RoleBagData>();
    auto hero = base::make<player::RoleData>();
    hero->role_id = HERO;
    hero->level = 30;
    hero->potentialOfTea = 9;
    bag->roles.array.push_back(hero);
    // From here the page finds the member in the bag: the 9 points come from the bag's record, and
    // the limit of 60 goes with its level 30, replacing the 100 of the chosen record.
    data()->saveClintData("RoleBagData", bag);
    // No feasts are left, yet the page stays: the hand-over to the exchange page goes through the
    // hub, and this cell stands alone on the stage.
    page.setData("kaorouKaiChiRes", reply(1, 0, 0, 0, 12, 6));
    EXPECT_EQ(shown<KaoRouDianCanPage>(), &page);
    EXPECT_EQ(page.leftText()->text(), "今日剩0次");
    EXPECT_EQ(page.potentialText()->text(), "9/60");
}

TEST_F(KaoRouTest, TheHubCarriesTheFeastFromChoiceToExchange)
{
    auto* qiyu = feastInHub();
    ASSERT_NE(qiyu, nullptr);
    ASSERT_TRUE(cell->isCreate());

    // The picker's choice reaches the cell directly; the page asks for the feast.
    choose(member(HERO));
    mark();
    qiyu->setData("kaorouDianCan", member(HERO));
    settle();
    ASSERT_NE(shown<KaoRouDianCanPage>(), nullptr);
    // The ordering page asks for the feast's state itself once built, so choosing a member needs
    // no separate query.
    EXPECT_THAT(sent(), Contains("33/1"));
    qiyu->setData("kaorouDianCanRes", reply(0, 0, 1));
    // The last feast eaten: the reply's counts go to the exchange page in its place.
    qiyu->setData("kaorouKaiChiRes", reply(3, 1, 0, 0, 12, 6));
    auto* exchange = shown<KaoRouDuiHuanPage>();
    ASSERT_NE(exchange, nullptr);
    EXPECT_EQ(exchange->totalQuan(), 12);
    EXPECT_EQ(exchange->todayQuan(), 6);
    // The counts can be read from the new page at once, but its texts are checked only after it
    // has settled; the same pointer afterwards shows that it was not made twice.
    settle();
    ASSERT_EQ(shown<KaoRouDuiHuanPage>(), exchange);
    ASSERT_NE(exchange->ownCountText(), nullptr);
    ASSERT_NE(exchange->todayText(), nullptr);
    EXPECT_EQ(exchange->ownCountText()->text(), "12");
    EXPECT_EQ(exchange->todayText()->text(), "今日获得优惠券：6");
}

TEST_F(KaoRouTest, AResultOpensItsPopUpOnceWhateverPagesTheHubShowsAfter)
{
    auto* qiyu = feastInHub();
    ASSERT_NE(qiyu, nullptr);
    const auto pages = std::int32_t(qiyu->scroll()->cells().size());
    ASSERT_GE(pages, 3) << "a page beside the feast and one two pages off";
    // A page beside the feast (the list builds the feast again) and one two pages off (the list
    // strips it; coming back builds it anew).
    const std::int32_t beside = feastAt + 1 < pages ? feastAt + 1 : feastAt - 1;
    const std::int32_t away = feastAt + 2 < pages ? feastAt + 2 : feastAt - 2;
    // With the feast in the middle of three pages there is no page two off on either side; the
    // index would be -1, and the test can't run.
    ASSERT_GE(away, 0);
    // Counts the open pop-ups of a name by closing them until none is found, so a second call
    // starts from zero and reports only what opened in between.
    const auto openCount = [](const char* name) {
        std::size_t count = 0;
        while (qz::ui::data::Screens::openPopUp(name)) {
            qz::ui::data::Screens::closePopUps(name);
            ++count;
        }
        return count;
    };
    // Visits both kinds of page and returns to the feast after each, so it is built again over a
    // live page and also from nothing. It ends beside the feast, so the feast has to be shown
    // again before its page is looked at.
    const auto wander = [&] {
        showPage(*qiyu, beside);
        showPage(*qiyu, feastAt);
        showPage(*qiyu, away);
        showPage(*qiyu, feastAt);
        showPage(*qiyu, beside);
    };

    choose(member(HERO));
    qiyu->setData("kaorouDianCan", member(HERO));
    settle();
    qiyu->setData("kaorouDianCanRes", reply(0, 0, 3));
    qiyu->setData("kaorouKaiChiRes", reply(2, 0, 2));
    EXPECT_EQ(openCount("KaoRouKaiChiResultPopWindow"), 1u);
    wander();
    // A cell that kept the result among its stored data would replay it at each rebuild and open
    // the pop-up again.
    EXPECT_EQ(openCount("KaoRouKaiChiResultPopWindow"), 0u) << "nothing eaten since";
    showPage(*qiyu, feastAt);
    ASSERT_NE(shown<KaoRouDianCanPage>(), nullptr);

    cell->setData("kaorouDuiHuan", coupons(50));
    ASSERT_NE(shown<KaoRouDuiHuanPage>(), nullptr);
    // The smaller exchange costs 5 coupons, so 50 becomes 45; the cell must also store this count
    // for pages built later.
    qiyu->setData("kaorouDuiHuanRes", reply(0, 0, 0, 0, 45, 2));
    EXPECT_EQ(openCount("KaoRouDuiHuanResultPopWindow"), 1u);
    wander();
    EXPECT_EQ(openCount("KaoRouDuiHuanResultPopWindow"), 0u) << "nothing exchanged since";
    ASSERT_NE(shown<KaoRouDuiHuanPage>(), nullptr);
    EXPECT_EQ(shown<KaoRouDuiHuanPage>()->totalQuan(), 45) << "the page built anew shows the last counts";

    // A result that comes while the page is stripped only makes the page built next.
    showPage(*qiyu, away);
    qiyu->setData("kaorouDuiHuanRes", reply(0, 0, 0, 0, 40, 2));
    wander();
    EXPECT_EQ(openCount("KaoRouDuiHuanResultPopWindow"), 0u) << "the new page is not handed the result";
    ASSERT_NE(shown<KaoRouDuiHuanPage>(), nullptr);
    // The result itself is dropped, but its count of 40 is kept, so the player sees the right
    // number of coupons on return.
    EXPECT_EQ(shown<KaoRouDuiHuanPage>()->totalQuan(), 40);
}

TEST_F(KaoRouTest, TheExchangeOffersNeedTheirCoupons)
{
    struct Case {
        std::int32_t owned;
        std::vector<std::string> sent;
        std::vector<std::string> notices;
    };
    // The counts stand at the edges of the two prices, 5 and 50: 4 buys neither, 5 buys only the
    // first offer and 50 is enough for each. With 50 both requests go out, because the page's
    // count changes with the reply and not with the tap.
    for (const Case& c :
         {Case{4, {}, {"优惠券不足5个！", "优惠券不足50个！"}}, Case{5, {R"(33/4 {"type":0})"}, {"优惠券不足50个！"}},
          Case{50, {R"(33/4 {"type":0})", R"(33/4 {"type":1})"}, {}}}) {
        SCOPED_TRACE(c.owned);
        alone().setData("kaorouDuiHuan", coupons(c.owned));
        settle();
        auto* page = shown<KaoRouDuiHuanPage>();
        ASSERT_NE(page, nullptr);
        mark();
        for (std::size_t row = 0; row < 2; ++row) {
            // The button's name in each row is the offer's number, the same number that is sent as
            // the request's type.
            const auto button = page->row(row)->getChildByName(std::to_string(row));
            ASSERT_NE(button, nullptr);
            trigger(*button);
        }
        EXPECT_EQ(sentWithBodies(), c.sent);
        EXPECT_EQ(notices(), c.notices);
        EXPECT_EQ(page->todayText()->text(), "今日获得优惠券：2");
        // Each case needs a page with its own count, so the cell is removed and the next round
        // builds another.
        cell->removeFromParent(true);
        cell.reset();
    }
}

TEST_F(KaoRouTest, AnExchangeReplyShowsTheNewCounts)
{
    // The pop-up's title takes the item's name from this table, so it has to be written before the
    // window opens.
    table("TeShu", R"({"sections": {"25070001": {"info": {"name": "修炼卷轴", "desc": "用于队员修炼"}}}})");
    alone().setData("kaorouDuiHuan", coupons(50));
    settle();
    auto* page = shown<KaoRouDuiHuanPage>();
    // The reply doesn't say what was exchanged; the page remembers the tapped offer as prizeId and
    // uses it to report 100 scrolls where offer 0 would give 10.
    trigger(*page->row(1)->getChildByName("1"));
    // The loading indicator of the tap doesn't matter here: the reply is handed straight to the
    // cell, with no coupons left and 9 got today.
    cell->setData("kaorouDuiHuanRes", reply(0, 0, 0, 0, 0, 9));
    EXPECT_EQ(shown<KaoRouDuiHuanPage>(), page);
    EXPECT_EQ(page->prizeId(), 1);
    EXPECT_EQ(page->ownCountText()->text(), "0");
    EXPECT_EQ(page->todayText()->text(), "今日获得优惠券：9");
    const auto opened = qz::ui::data::Screens::openPopUp("KaoRouDuiHuanResultPopWindow");
    auto* result = dynamic_cast<qz::ui::displays::qiyu::kaorou::KaoRouDuiHuanResultPopWindow*>(opened.get());
    ASSERT_NE(result, nullptr);
    // The window is built over more than one step, so its texts are read only after settling, a
    // frame and settling again.
    settle();
    frame();
    settle();
    ASSERT_NE(result->titleText(), nullptr);
    EXPECT_EQ(result->titleText()->text(), "恭喜队长！此次兑换获得100个修炼卷轴！");
    qz::ui::data::Screens::closePopUps("KaoRouDuiHuanResultPopWindow");
}

TEST_F(KaoRouTest, TheFeastResultReportsTheGainOfTheFoodThatWasOnTheGrill)
{
    auto& page = ordering();
    page.setData("kaorouDianCanRes", reply(0, 0, 3));
    // The feast reply already names the next food, 2, so the page must take the gain of the food
    // just eaten before it updates. The pop-up says +1 for the bacon while the page moves on to
    // +4.
    page.setData("kaorouKaiChiRes", reply(2, 0, 2));
    EXPECT_EQ(page.gainText()->text(), "潜力+4") << "the new food's gain";
    const auto opened = qz::ui::data::Screens::openPopUp("KaoRouKaiChiResultPopWindow");
    auto* window = dynamic_cast<qz::ui::displays::qiyu::kaorou::KaoRouKaiChiResultPopWindow*>(opened.get());
    ASSERT_NE(window, nullptr);
    settle();
    ASSERT_NE(window->gain(), nullptr);
    EXPECT_EQ(window->gain()->text(), "潜力+1");
    EXPECT_EQ(window->message()->text(), "你的队员品尝了美味的烤肉，潜力值增加了");
    EXPECT_EQ(window->head()->roleId(), HERO);
    window->closeWindow();
    // The window holds a pool while open, and -1 means none is held. Closing gives it back, and
    // the dispose that follows finds nothing left to give back.
    EXPECT_EQ(window->heldPool(), -1) << "the pool given back once";
    window->dispose();
}

TEST_F(KaoRouTest, TheSteaksFeastResultSaysPlusEightAndClosesOnAnEndedTouchOfOk)
{
    auto& page = ordering();
    page.setData("kaorouDianCanRes", reply(4, 4, 3, 20));
    // Bacon is next on the grill, so the +8 and the special title below can only come from the
    // steak that was eaten.
    page.setData("kaorouKaiChiRes", reply(0, 0, 2));
    const auto opened = qz::ui::data::Screens::openPopUp("KaoRouKaiChiResultPopWindow");
    auto* window = dynamic_cast<qz::ui::displays::qiyu::kaorou::KaoRouKaiChiResultPopWindow*>(opened.get());
    ASSERT_NE(window, nullptr);
    settle();
    ASSERT_NE(window->titleField(), nullptr);
    EXPECT_EQ(window->titleField()->text(), "队长！有惊喜！");
    EXPECT_EQ(window->gain()->text(), "潜力+8");
    const auto ok = window->okButton();
    ASSERT_NE(ok, nullptr);
    frame();
    // The point is taken after a frame, once the button has its final place on the stage.
    const base::Point at = middleOf(*ok);
    // The touch is split into its phases to show that the button acts on release and not on press.
    touchStep(engine::events::TouchPhase::BEGAN, at);
    EXPECT_NE(qz::ui::data::Screens::openPopUp("KaoRouKaiChiResultPopWindow"), nullptr) << "a touch that only began";
    touchStep(engine::events::TouchPhase::ENDED, at);
    EXPECT_EQ(qz::ui::data::Screens::openPopUp("KaoRouKaiChiResultPopWindow"), nullptr);
    // `opened` still owns the window after it has left the stage, so its pool can be read here.
    EXPECT_EQ(window->heldPool(), -1);
}

TEST_F(KaoRouTest, TheExchangeResultOffersTheSameExchangeAgainOrTheMemberList)
{
    table("TeShu", R"({"sections": {"25070001": {"info": {"name": "修炼卷轴", "desc": "用于队员修炼"}}}})");
    struct Case {
        std::int32_t prize, left;
        std::vector<std::string> sent, notices;
        bool closed;
    };
    // The coupons left decide whether the same offer can be repeated: offer 0 needs 5, so 9 is
    // enough and 4 is not; offer 1 needs 50, so 49 is refused and 50 passes. The window closes
    // only when a request goes out, leaving the member-list button within reach after a refusal.
    for (const Case& c :
         {Case{0, 9, {R"(33/4 {"type":0})"}, {}, true}, Case{0, 4, {}, {"优惠券不足5个！"}, false},
          Case{1, 49, {}, {"优惠券不足50个！"}, false}, Case{1, 50, {R"(33/4 {"type":1})"}, {}, true}}) {
        SCOPED_TRACE(std::to_string(c.prize) + " " + std::to_string(c.left));
        auto window = base::make<qz::ui::displays::qiyu::kaorou::KaoRouDuiHuanResultPopWindow>(base::Value::object(
            {{"prizeId", c.prize}, {"itemId", 25070001}, {"itemCount", c.prize ? 100 : 10}, {"totalQuan", c.left}}));
        // The window is made by hand with its arguments and added directly, so no exchange page or
        // cell takes part in this test.
        qz::ui::common::QZPopUpManager::addPopUp(window, true);
        settle();
        ASSERT_NE(window->titleText(), nullptr);
        EXPECT_EQ(window->titleText()->text(),
                  std::string("恭喜队长！此次兑换获得") + (c.prize ? "100" : "10") + "个修炼卷轴！");
        // No bag has been saved yet, and the window shows 0 owned in that case.
        EXPECT_EQ(window->countText()->text(), "拥有数量:0");
        mark();
        trigger(*window->goonButton());
        EXPECT_EQ(sentWithBodies(), c.sent);
        EXPECT_EQ(notices(), c.notices);
        EXPECT_EQ(qz::ui::data::Screens::openPopUp("KaoRouDuiHuanResultPopWindow") != nullptr, !c.closed);
        // A refused case leaves its window open, so it is closed here before the next case looks
        // for a window of the same name.
        qz::ui::data::Screens::closePopUps("KaoRouDuiHuanResultPopWindow");
    }
    // With three scrolls in the bag: the count owned; the member-list button switches to "0101".
    auto bag = base::make<player::ItemBagData>();
    auto scrolls = base::make<player::ItemData>();
    scrolls->itemid = 25070001;
    scrolls->quantity = 3;
    scrolls->uid = "u-scroll";
    bag->items.array.push_back(scrolls);
    // The bag is saved before the window is made, as the count owned comes from there and not from
    // the window's arguments, whose itemCount is 10.
    data()->saveClintData("BagData", bag);
    auto window = base::make<qz::ui::displays::qiyu::kaorou::KaoRouDuiHuanResultPopWindow>(
        base::Value::object({{"prizeId", 0}, {"itemId", 25070001}, {"itemCount", 10}, {"totalQuan", 30}}));
    qz::ui::common::QZPopUpManager::addPopUp(window, true);
    settle();
    // The height is given in design units and scaled with the interface, so the expected value is
    // scaled too.
    EXPECT_DOUBLE_EQ(window->height(), 700 * qz::common::Constants::uiScale());
    ASSERT_NE(window->titleField(), nullptr);
    EXPECT_EQ(window->titleField()->text(), "队长！有惊喜！");
    EXPECT_EQ(window->nameText()->text(), "修炼卷轴");
    EXPECT_EQ(window->descText()->text(), "用于队员修炼");
    EXPECT_EQ(window->countText()->text(), "拥有数量:3");
    mark();
    trigger(*window->fosterButton());
    // Going to the member list is a change of page on the client alone: nothing is sent, and the
    // window closes behind it.
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(log(), Contains("swapPage 0101"));
    EXPECT_EQ(qz::ui::data::Screens::openPopUp("KaoRouDuiHuanResultPopWindow"), nullptr);
}

} // namespace
} // namespace ui_test
