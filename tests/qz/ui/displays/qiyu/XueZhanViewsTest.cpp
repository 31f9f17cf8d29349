// The gate-climbing war's views as the war's cell shows them (made by name with the cell's atlas
// and the record): the front page's runs, places and buttons; the gate's skip rule, cards and their
// fights, the cards' placement at both screen sizes and the head pool's completion after the view
// went; the head start's texts and its four requests; the node bonus's cards by the stars left,
// their costs and requests, and an offer the table lacks; the node prize on both roads, its cells,
// texts, silver a star, the collect request and the list whose OK asks for the front page after the
// view is gone; the ranking row; and the result pop-up's two ways out.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "base/Point.h"
#include "engine/core/TouchProcessor.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/WarDataLink.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"
#include "qz/ui/displays/qiyu/XueZhanCell.h"
#include "qz/ui/displays/qiyu/XueZhanIndexCell.h"
#include "qz/ui/displays/qiyu/XueZhanPrizeCell_IOS.h"
#include "qz/ui/displays/qiyu/XueZhanRankItemRenderer.h"
#include "qz/ui/displays/qiyu/XueZhanRankWindow.h"
#include "qz/ui/displays/qiyu/XueZhanResultCell.h"
#include "qz/ui/displays/qiyu/XueZhanSelectedPropCell2_IOS.h"
#include "qz/ui/displays/qiyu/XueZhanSelectedPropCell_IOS.h"
#include "qz/ui/displays/qiyu/XueZhanTeamCell_IOS.h"
#include "qz/ui/displays/qiyu/XueZhanViews.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace ui_test {
namespace {

namespace battle = qz::net::data::battle;
using engine::events::Event;
using qz::common::Constants;
using qz::ui::common::Loading;
using qz::ui::common::QZPopUpManager;
using namespace qz::ui::displays::qiyu;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Parses a JSON text into a shared record. A text the record refuses is reported with the JSON
// itself but does not stop the test: the half-filled record still comes back, so the checks that
// follow may fail as well.
template <class Record>
std::shared_ptr<Record> parsed(const std::string& json)
{
    auto record = base::make<Record>();
    EXPECT_TRUE(record->fromObject(base::Json::parse(json))) << json;
    return record;
}

// The texts of every text field under `object`, depth first.
void textsOf(const engine::display::DisplayObject& object, std::vector<std::string>& out)
{
    // The two casts are tested apart, not as either-or, so a text field that is also a container
    // gives its own text first and then those of its children. Children are visited by index,
    // which makes the result follow display order; the tests that compare whole lists with
    // ElementsAre rest on that.
    if (const auto* field = dynamic_cast<const engine::text::TextField*>(&object)) out.push_back(field->text());
    if (const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < container->numChildren(); ++i) textsOf(*container->getChildAt(i), out);
    }
}
std::vector<std::string> textsOf(const engine::display::DisplayObject& object)
{
    std::vector<std::string> out;
    textsOf(object, out);
    return out;
}

// Fixture for the war's views. SetUp lays out the atlases and the table, registers the screens and
// starts the manager; a test then feeds a record through show() or one of its typed wrappers and
// presses buttons on the view it gets back. The war's cell is made by the first show() and kept,
// so a second show() in the same test replaces the page the way a new record would. Page height,
// the split switch and the icon atlas are process-wide, and TearDown puts them back.
class XueZhanViewsTest : public ManagerTest {
protected:
    // A player's tap on the button's middle, the busy indicator of the last request hidden as its
    // reply would.
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        // A fatal check inside a helper leaves just the helper: with a null button the tap is
        // skipped and the test goes on to its next expectation.
        ASSERT_TRUE(button);
        qz::ui::common::Loading::hideLoading();
        tapOn(*button);
    }
    void SetUp() override
    {
        ManagerTest::SetUp();
        // The files go into the temporary storage before start(), so they are in place by the time
        // a cell or pop-up asks for an atlas by name.
        for (const char* atlas : {"ui_xuezhan", "ui_xuezhan_index", "ui_xuezhan_team", "ui_xuezhan_prop",
                                  "ui_xuezhan_prop2", "ui_xuezhan_prize", "ui_xuezhan_rank", "ui_tab", "ui_icon"})
            putContentAtlas(tmp / "storage", atlas);
        putContentTable(tmp / "storage", "Battle");
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<XueZhanCell>();
        XueZhanViews::addTo(directory);
        directory.addScreen<XueZhanRankWindow>();
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        // The interface icon atlas, as the root loads it before the first page.
        icons = onStage("icons", {"ui_icon"});
        // The atlas is fetched from the probe after its load has been settled and a frame has run;
        // asked for earlier, it could still be missing.
        settle();
        frame();
        qz::common::GameUIAtlases::inst().atlas_icon = icons->getAtlas("ui_icon");
        // The views lay themselves out against this static height. Tests that check positions set
        // their own value, scaled by uiScale().
        qz::ui::data::QiYuDataManager::pageHeight = 780;
    }
    void TearDown() override
    {
        // NaN marks the height as unset, so a later test that forgets to set it gets NaN
        // positions, which equal nothing, instead of this test's leftovers.
        qz::ui::data::QiYuDataManager::pageHeight = std::numeric_limits<double>::quiet_NaN();
        // Put back here and not in the test that flips it, because a fatal check there could leave
        // in the middle of a case with the switch still on.
        qz::common::SwitchConfig::values().openQiYuFenli = false;
        // The page goes before the pop-ups, and the shared icon atlas is let go before the probe
        // that loaded it. The base fixture is torn down last, since all of these were built on top
        // of it.
        if (cell) cell->removeFromParent(true);
        cell.reset();
        for (const auto& popUp : kit::core::PopUpManager::popUps()) kit::core::PopUpManager::removePopUp(popUp, true);
        qz::common::GameUIAtlases::inst().atlas_icon.reset();
        icons.reset();
        ManagerTest::TearDown();
    }

    // The war's cell alone on the stage, showing the view of `key` for `record`, built; the marks
    // set after.
    template <class View>
    std::shared_ptr<View> show(const char* key, const base::Value& record)
    {
        // The first call hands the record over before the cell reaches the stage; later calls go
        // to the living cell, which swaps its page. A test that needs a fresh layout has to drop
        // the cell itself.
        if (!cell) {
            cell = base::make<XueZhanCell>();
            cell->setData(key, record);
            stage->addChild(cell);
        } else {
            cell->setData(key, record);
        }
        settle();
        frame();
        // Marked after the page is built, so requests and log lines a test reads afterwards come
        // from its own actions and not from building the view.
        mark();
        // Null when the cell shows a page of another type than the caller named. The failure is
        // recorded here with the key, but callers still need their own ASSERT_TRUE before they use
        // the view.
        auto view = std::dynamic_pointer_cast<View>(cell->currentPage());
        EXPECT_TRUE(view && view->atlasLoadComplete()) << key;
        return view;
    }
    std::shared_ptr<XueZhanTeamCell_IOS> gate(const std::string& json)
    {
        // The key picks the page and the record type must match it; these three wrappers keep key,
        // record and view class together so that a test writes just the JSON.
        return show<XueZhanTeamCell_IOS>("xueZhanGateInfo", base::Value(parsed<battle::BattleGateInfo>(json)));
    }
    std::shared_ptr<XueZhanPrizeCell_IOS> prize(const std::string& json)
    {
        return show<XueZhanPrizeCell_IOS>("xueZhanNodePrize", base::Value(parsed<battle::BattleNodePrize>(json)));
    }
    std::shared_ptr<XueZhanSelectedPropCell2_IOS> nodeBuff(const std::string& json)
    {
        return show<XueZhanSelectedPropCell2_IOS>("xueZhanNodeBuffer",
                                                  base::Value(parsed<battle::BattleNodeBuff>(json)));
    }
    // A still tap on the middle of `target`, through the stage's touches.
    void tap(const engine::display::DisplayObject& target)
    {
        // A processor of its own drives the stage, and is disposed at the end so that it does not
        // outlast the tap. Unlike press(), this takes any display object and leaves the busy
        // indicator as it was.
        const auto touches = base::make<engine::core::TouchProcessor>(stage);
        frame();
        // Bounds are taken in stage space after a frame, so that the touch point matches where the
        // target is drawn. Both phases use the same point, with a frame between them, which makes
        // it a tap and not a drag.
        const auto b = target.getBounds(stage.get());
        for (const char* phase : {"began", "ended"}) {
            touches->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 2);
            touches->advanceTime(1.0 / 60);
            frame();
        }
        touches->dispose();
    }
    static void teamOf(int members)
    {
        // Saves a team of blank members as the player's team. Just the count matters to the prize
        // view, which looks up its silver a star by it.
        auto team = base::make<player::TeamRes>();
        team->team = base::make<player::TeamData>();
        for (int i = 0; i < members; ++i) team->team->members.array.push_back(base::make<player::TeamMember>());
        data()->saveClintData("teamRes", team);
    }
    static std::string opponents(int count)
    {
        // Builds the JSON list of opponents. opponents(2) gives two entries with vs1 2900 and 2901
        // and star 1 and 2; opponents(0) gives an empty list, still valid JSON.
        std::string list;
        for (int i = 0; i < count; ++i)
            list += std::string(i ? "," : "") + R"({"role_id": 1001, "vs0": 3200, "vs1": )" + std::to_string(2900 + i) +
                    R"(, "star": )" + std::to_string(i + 1) + "}";
        return "[" + list + "]";
    }
    static std::vector<std::shared_ptr<qz::ui::displays::bag::LiBaoInfoWindow>> lists()
    {
        // The item lists among the open pop-ups, in the manager's order. The shared pointers keep
        // a window alive for the test even after it has been closed.
        std::vector<std::shared_ptr<qz::ui::displays::bag::LiBaoInfoWindow>> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (auto window = std::dynamic_pointer_cast<qz::ui::displays::bag::LiBaoInfoWindow>(popUp))
                out.push_back(window);
        return out;
    }

    // Empty until the first show(). Tests that change the screen size reset it so that the next
    // view is built at the new scale.
    std::shared_ptr<XueZhanCell> cell;
    std::shared_ptr<Probe> icons;
};

// The front page.

TEST_F(XueZhanViewsTest, TheFrontPageCountsTheRunsAndItsFightButtonAsksUntilTheThirdRun)
{
    struct Case {
        std::int32_t enter;
        const char* runs;
        bool asks;
    };
    // Runs left are 3 less the runs entered: enter 2 gives "2 done, 1 left" and the button still
    // sends 24/2, while enter 3 leaves 0 and the tap is answered with a notice and no request.
    for (const Case& c : {Case{0, "已闯关 0 场  剩 3 场机会", true}, Case{2, "已闯关 2 场  剩 1 场机会", true},
                          Case{3, "已闯关 3 场  剩 0 场机会", false}}) {
        SCOPED_TRACE(c.enter);
        const auto view = show<XueZhanIndexCell>("xueZhanIndex", base::Value::object({{"enter", c.enter}}));
        ASSERT_TRUE(view);
        EXPECT_EQ(view->parentAtlas(), cell->getAtlas(XueZhanCell::ATLAS)) << "the cell's atlas";
        EXPECT_EQ(view->titleField()->text(), c.runs);
        press(view->pkBtn());
        if (c.asks) {
            EXPECT_TRUE(Loading::isLoading());
            EXPECT_THAT(sentWithBodies(), ElementsAre("24/2 {}"));
            EXPECT_THAT(log(), IsEmpty());
        } else {
            EXPECT_THAT(sent(), IsEmpty());
            EXPECT_THAT(log(), ElementsAre("showSystemNotice 报告队长，挑战次数已用完"));
        }
        // The limit is enforced when the button is tapped, not by disabling it; a disabled button
        // would swallow the tap and the player would not see the notice.
        EXPECT_TRUE(view->pkBtn()->isEnabled()) << "the button stays enabled";
        Loading::hideLoading();
    }
}

TEST_F(XueZhanViewsTest, TheFrontPageShowsPlacesUpToTwentyAndItsRankButtonOpensTheRanking)
{
    const std::string head = "今日单场最多：闯关  12  得勾玉  27\r进入排行榜有额外奖励.预测今日排名： ";
    // The boundary: place 20 is printed as a number, 21 becomes "beyond 20".
    for (const auto& [place, shown] : {std::pair{20, "20"}, std::pair{21, "20开外"}}) {
        const auto view = show<XueZhanIndexCell>(
            "xueZhanIndex", base::Value::object({{"gates", 12}, {"stars", 27}, {"paihang", place}}));
        ASSERT_TRUE(view);
        EXPECT_EQ(view->descField()->text(), head + shown);
    }
    // This is the page from the last round of the loop. Its record had no "enter", which counts as
    // 0 runs, so the title must still read 0 done and 3 left after setData offers 3.
    const auto view = std::dynamic_pointer_cast<XueZhanIndexCell>(cell->currentPage());
    view->setData("xueZhanIndex", base::Value::object({{"enter", 3}}));
    EXPECT_EQ(view->titleField()->text(), "已闯关 0 场  剩 3 场机会") << "it takes nothing through setData";
    // The player data holds the war's manager by a base type; the cast is needed to reach
    // rankWindow().
    auto* war = dynamic_cast<qz::ui::data::XueZhanDataManager*>(data()->xueZhanData.get());
    ASSERT_TRUE(war);
    press(view->rankBtn());
    EXPECT_NE(war->rankWindow(), nullptr);
    // The window opens at the press, but it has to load its atlas and be built before its tab asks
    // for data, hence the wait before the request is checked.
    settle();
    frame();
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(24/6 {"players":5})")) << "the ranking asks for its tab";
}

// The gate.

TEST_F(XueZhanViewsTest, TheSkipRuleDecidesTheHintAndHowEveryCardFights)
{
    struct Case {
        std::int32_t historyStars;
        std::int32_t currGates;
        bool skip;
    };
    auto& war = qz::common::WarDataLink::current();
    // All four cases fit historyStars >= 9 * (currGates + 1). With 26 stars, gate 1 needs 18 and
    // can be skipped, gate 2 needs 27 and cannot; with no gate passed yet the line runs between 8
    // and 9.
    for (const Case& c : {Case{26, 1, true}, Case{26, 2, false}, Case{8, 0, false}, Case{9, 0, true}}) {
        SCOPED_TRACE(std::to_string(c.historyStars) + "/" + std::to_string(c.currGates));
        const auto view = gate(R"({"historyStars": )" + std::to_string(c.historyStars) + R"(, "currGates": )" +
                               std::to_string(c.currGates) + R"(, "npclist": )" + opponents(3) + "}");
        ASSERT_TRUE(view);
        EXPECT_EQ(view->skipHint()->visible(), c.skip);
        EXPECT_EQ(view->skipHint()->text(), "本次闯关可以跳过");
        ASSERT_EQ(view->cells().size(), 3U);
        for (std::int32_t i = 0; i < 3; ++i) {
            const auto& card = view->cells()[std::size_t(i)];
            EXPECT_EQ(card->isSkip(), c.skip);
            // Set to a value neither outcome produces, so the check below proves that the press
            // wrote it: 0 for a fight that may be skipped, 1 for one that may not.
            war.setJumpRound(4);
            mark();
            press(card->btn());
            // The request carries the card's place in the list, counted from 0, and not the
            // opponent's role; all three opponents here share the same role_id.
            EXPECT_THAT(sentWithBodies(), ElementsAre(R"(24/5 {"mobIndex":)" + std::to_string(i) + "}"));
            EXPECT_EQ(war.jumpRound(), c.skip ? 0 : 1);
            EXPECT_TRUE(Loading::isLoading());
            Loading::hideLoading();
        }
    }
}

TEST_F(XueZhanViewsTest, TwoOpponentsOrFewerShowNoCardNoHintButTheRest)
{
    // Cards come in threes or not at all. The 90 history stars are far above what gate 1 needs, so
    // it is the short list of opponents that hides the hint here, not the skip rule.
    for (int count : {0, 2}) {
        SCOPED_TRACE(count);
        const auto view = gate(R"({"maxGates": 12, "maxStars": 27, "currGates": 1, "currStars": 4, "starsRemain": 2,
            "historyStars": 90, "hp": 0, "atk": 15, "def": 0, "mp": 5, "npclist": )" +
                               opponents(count) + "}");
        ASSERT_TRUE(view);
        EXPECT_THAT(view->cells(), IsEmpty());
        EXPECT_FALSE(view->skipHint()->visible());
        EXPECT_EQ(
            view->titleField()->text(),
            "阻止穹的永夜计划，只许成功不许失败\r今日单场最多：闯关  12  得勾玉 27\r已闯过 1 关    累计得勾玉4   剩2");
        EXPECT_TRUE(view->rankBtn() && view->rankBtn()->parent() == view.get());
        const auto texts = textsOf(*view);
        EXPECT_THAT(texts, Contains("当前加成："));
        std::vector<std::string> bonuses;
        // The bonus values are told from the other texts by their percent sign, and display order
        // gives hp, atk, def, mp.
        for (const auto& t : texts)
            if (t.ends_with("%")) bonuses.push_back(t);
        EXPECT_THAT(bonuses, ElementsAre("0%", "15%", "0%", "5%")) << "hp, atk, def, mp, 0 included";
    }
}

TEST_F(XueZhanViewsTest, CardsStandByThePlacementRuleAtBothSizes)
{
    struct Case {
        int width;
        int height;
        double pageHeight; // design units
        bool roomForThree;
    };
    for (const Case& c : {Case{640, 960, 960, true}, Case{750, 1334, 960, true}, Case{640, 960, 560, false},
                          Case{750, 1334, 560, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " page " +
                     std::to_string(c.pageHeight));
        // The old cell was laid out for the previous size. It is dropped before measure(), and the
        // scale is read after it, so that the view and the expected values use the same units.
        if (cell) cell->removeFromParent(true);
        cell.reset();
        measure(c.width, c.height);
        const double u = Constants::uiScale();
        qz::ui::data::QiYuDataManager::pageHeight = c.pageHeight * u;
        const auto view = gate(R"({"npclist": )" + opponents(3) + "}");
        ASSERT_TRUE(view);
        const auto& panel = view->panel();
        const auto& cards = view->cells();
        const double h = cards[0]->height();
        // The cards may use the strip from 60 units above the panel's lower edge down to 30 units
        // above the bonus label, which itself stands 145 units above the page's end: 815 units
        // down on a 960 page, 415 on a 560 one.
        double top = panel->y() + panel->height() - 60 * u;
        const double label = view->bonusLabel()->y();
        EXPECT_DOUBLE_EQ(label, c.pageHeight * u - 145 * u);
        const double available = label - 30 * u - top;
        // Confirms that the case really takes the branch it was written for; if the card art
        // changed height, this fails first and explains the position failures after it.
        EXPECT_EQ(available > 3 * h, c.roomForThree);
        double step;
        if (available > 3 * h) {
            // With room to spare, the cards stand edge to edge and half the slack goes above them.
            // Say scale 1, card height 100, top 150 and label 500: available is 320, over 300, the
            // slack is 50, so the cards start at 175, 275 and 375. The floor and trunc calls keep
            // to whole pixels as the view does, so the exact comparison holds.
            top += std::floor(std::trunc(label - top - 3 * h) / 2);
            step = std::trunc(h);
        } else {
            // When cramped, the cards share the strip but overlap by no more than about 30 units.
            // With the same card and the label at 400, available is 220 and the step is the larger
            // of 73 and 70; a still shorter page would stay at 70 and let the cards run past the
            // strip.
            step = std::max(std::trunc(available / 3), std::trunc(h - 30 * u));
        }
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_DOUBLE_EQ(cards[i]->y(), top + double(i) * step) << i;
            EXPECT_DOUBLE_EQ(cards[i]->x(), std::floor(std::trunc(c.width - cards[0]->width()) / 2)) << i;
        }
    }
}

TEST_F(XueZhanViewsTest, TheSkipHintShowsOverTheCardsAndTakesNoTouch)
{
    for (const auto& [width, height] : {std::pair{640, 960}, std::pair{750, 1334}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        if (cell) cell->removeFromParent(true);
        cell.reset();
        measure(width, height);
        qz::ui::data::QiYuDataManager::pageHeight = 780 * Constants::uiScale();
        const auto view = gate(R"({"historyStars": 90, "currGates": 1, "npclist": )" + opponents(3) + "}");
        ASSERT_TRUE(view);
        const auto& hint = *view->skipHint();
        ASSERT_TRUE(hint.visible());
        const auto& card = *view->cells()[0];
        for (const auto& each : view->cells()) {
            // Child indexes compare drawing order because the hint and the cards are children of
            // the same view; a higher index is drawn later, thus on top.
            EXPECT_GT(view->getChildIndex(&hint), view->getChildIndex(each.get())) << "drawn over the cards";
        }
        const auto at = hint.localToGlobal(base::Point(hint.width() / 2, hint.height() / 2));
        const bool covered = card.getBounds(stage.get()).contains(at.x, at.y);
        // The overlap is demanded at the smaller size alone. It shows that the drawing order and
        // the touch rule matter there, since the hint's middle really lies on a card.
        if (width == 640) {
            EXPECT_TRUE(covered) << "the first card's top stands above the hint";
        }
        // Over the cards, the hint takes no touch: a touch there goes where it would without it.
        const auto* hit = stage->hitTest(at, true);
        while (hit && hit != &hint) hit = hit->parent();
        EXPECT_EQ(hit, nullptr);
    }
}

TEST_F(XueZhanViewsTest, TheHeadPoolsCompletionFlattensTheHeadsAndAfterTheViewWentDoesNothing)
{
    auto view = gate(R"({"npclist": )" + opponents(3) + "}");
    ASSERT_TRUE(view);
    const auto pool = qz::common::image::ResTexturePool::getInstance().getPoolByIndex(view->poolId());
    ASSERT_TRUE(pool) << "open while the view lives";
    // Called by hand in place of the pool, so the test decides whether the completion comes before
    // or after the view is gone.
    view->imageLoadComplete();
    for (const auto& card : view->cells()) EXPECT_TRUE(card->header()->isFlattened());

    // The next record replaces the view while its heads load; the late completion finds nothing.
    const std::int32_t poolId = view->poolId();
    // The id is read while the view is still in place, and the test's own pointer keeps the object
    // alive past its removal. That allows the late completion to be called on a disposed view,
    // with its cards cleared and its pool released.
    show<XueZhanIndexCell>("xueZhanIndex", base::Value::object({{"enter", 1}}));
    EXPECT_TRUE(view->disposed());
    EXPECT_THAT(view->cells(), IsEmpty());
    EXPECT_FALSE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(poolId)) << "released";
    EXPECT_NO_THROW(view->imageLoadComplete());
    view.reset();

    // No card made: the completion does nothing either.
    const auto none = gate(R"({"npclist": []})");
    EXPECT_NO_THROW(none->imageLoadComplete());
}

// The head start.

TEST_F(XueZhanViewsTest, TheHeadStartShowsItsValuesAsSentAndEachButtonSendsItsType)
{
    // Zeros are sent on purpose: both texts must print 0 and not a blank.
    const auto view = show<XueZhanSelectedPropCell_IOS>("xueZhanYesterdayBuffer",
                                                        base::Value::object({{"yestodayStars", 0}, {"buffValue", 0}}));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->titleField()->text(), "您昨天单场战斗最高得星 0，可提前为一项属性");
    EXPECT_EQ(view->propField()->text(), "0%");
    // In button order. Each press must send its own type, so a button wired to its neighbour's
    // type fails at its index.
    const char* types[] = {"hp", "atk", "def", "mp"};
    const auto buttons = view->buttons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        mark();
        press(buttons[i]);
        EXPECT_THAT(sentWithBodies(), ElementsAre(std::string(R"(24/3 {"type":")") + types[i] + "\"}"));
        EXPECT_TRUE(Loading::isLoading());
        Loading::hideLoading();
    }
    // One row, centred, 3 units apart.
    const double u = Constants::uiScale();
    // Equal margins left and right mean that the first x plus the last right edge equals the stage
    // width. The small tolerance absorbs rounding from the scaling.
    EXPECT_NEAR(buttons[0]->x() + buttons[3]->x() + buttons[3]->width(), Constants::StageWidth, 1e-9);
    EXPECT_NEAR(buttons[1]->x() - buttons[0]->x() - buttons[0]->width(), 3 * u, 1e-9);
}

// The node bonus.

TEST_F(XueZhanViewsTest, TheNodeBonusEnablesTheCardsTheStarsLeftPayFor)
{
    struct Case {
        std::int32_t starsRemain;
        std::array<bool, 3> enabled;
    };
    // The cards cost 3, 15 and 30 stars. Each price is tried one star below and exactly at it, so
    // 14 enables one card and 15 enables two: having just enough is enough.
    for (const Case& c : {Case{2, {false, false, false}}, Case{3, {true, false, false}}, Case{14, {true, false, false}},
                          Case{15, {true, true, false}}, Case{29, {true, true, false}}, Case{30, {true, true, true}}}) {
        SCOPED_TRACE(c.starsRemain);
        const auto view = nodeBuff(R"({"buff": 1, "starsRemain": )" + std::to_string(c.starsRemain) + "}");
        ASSERT_TRUE(view);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(view->cells()[i]->btn()->isEnabled(), c.enabled[i]) << i;
    }
}

TEST_F(XueZhanViewsTest, ANodeCardShowsItsCostAndAttributeAndSendsItsPlace)
{
    const auto view = nodeBuff(
        R"({"gates": 4, "currStars": 9, "starsRemain": 30, "hp": 10, "atk": 0, "def": 5, "mp": 0, "buff": 2})");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->titleField()->text(), "已闯过 4 关     累计得勾玉9    剩30");
    ASSERT_TRUE(view->progressStar());
    const char* pictures[] = {"big_gong", "big_fang", "big_cha"}; // offer 2: atk, def, mp
    const char* costs[] = {"3", "15", "30"};
    for (std::int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // A card prints its price twice, alone and after the word for cost. The picture depends on
        // the offer number, while the request carries just the place in the row.
        const auto& card = view->cells()[std::size_t(i)];
        EXPECT_EQ(regionOf(card->picture().get(), view->parentAtlas()), pictures[i]);
        EXPECT_THAT(textsOf(*card), ElementsAre(costs[i], std::string("消耗    ") + costs[i]));
        mark();
        press(card->btn());
        EXPECT_THAT(sentWithBodies(), ElementsAre(R"(24/4 {"select":)" + std::to_string(i) + "}"));
        Loading::hideLoading();
    }
    // The row centred, 30 units apart; the bonuses bought on the label's line.
    const double u = Constants::uiScale();
    const auto& cards = view->cells();
    EXPECT_NEAR(cards[0]->x() + cards[2]->x() + cards[2]->width(), Constants::StageWidth, 1e-9);
    EXPECT_NEAR(cards[1]->x() - cards[0]->x() - cards[0]->width(), 30 * u, 1e-9);
    std::vector<std::string> bonuses;
    for (const auto& t : textsOf(*view))
        if (t.ends_with("%")) bonuses.push_back(t);
    EXPECT_THAT(bonuses, ElementsAre("10%", "0%", "5%", "0%"));
}

TEST_F(XueZhanViewsTest, AnOfferTheTableLacksOrANameOutsideTheFourGivesACardWithoutPictureThatStillSends)
{
    // Offer 9 is not in "Buffs"; a record whose names are not the four's comes from a table of its own.
    table("Battle", R"({"sections": {"Buffs": {"4": {"0": "hp", "1": "speed", "2": ""}}}})");
    for (const auto& [buff, withPicture] :
         {std::pair{9, std::array{false, false, false}}, std::pair{4, std::array{true, false, false}}}) {
        SCOPED_TRACE(buff);
        mark();
        const auto view = nodeBuff(R"({"starsRemain": 30, "buff": )" + std::to_string(buff) + "}");
        ASSERT_TRUE(view);
        std::size_t traced = 0;
        for (const auto& t : traces)
            if (t.find("PropCell: offer " + std::to_string(buff)) != std::string::npos) ++traced;
        // One trace for each card left without a picture: three for offer 9, two for offer 4.
        EXPECT_EQ(traced, std::size_t(std::count(withPicture.begin(), withPicture.end(), false)));
        for (std::int32_t i = 0; i < 3; ++i) {
            const auto& card = view->cells()[std::size_t(i)];
            EXPECT_EQ(card->picture() != nullptr, withPicture[std::size_t(i)]) << i;
            mark();
            // The press works without a picture because the request is built from the card's place
            // and needs no attribute name.
            press(card->btn());
            EXPECT_THAT(sentWithBodies(), ElementsAre(R"(24/4 {"select":)" + std::to_string(i) + "}"));
            Loading::hideLoading();
        }
    }
}

// The node prize.

TEST_F(XueZhanViewsTest, NoPrizeShowsTheNoticeInTheBoxAndContinueAsksForTheFrontPage)
{
    teamOf(3);
    // 11 stars against a best of 11: equalling the best is not beating it. The silver and gold in
    // the record are therefore not shown, and the button carries the "continue" picture and sends
    // 24/1 instead of collecting.
    const auto view = prize(R"({"gate": 5, "nodeStars": 11, "maxStars": 11, "yinbi": 500, "yuanbao": 5})");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->message()->text(), "未超出今天最佳成绩（11玉），无奖励");
    EXPECT_THAT(view->prizeCells(), IsEmpty());
    const double u = Constants::uiScale();
    EXPECT_DOUBLE_EQ(view->message()->y(), view->prizeSkin()->y() + 85 * u) << "inside the box";
    EXPECT_EQ(regionOf(view->prizeBtn()->defaultIcon().get(), view->ownAtlas()), "text_jixuxuezhan1");
    press(view->prizeBtn());
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_THAT(sentWithBodies(), ElementsAre("24/1 {}"));
    EXPECT_THAT(lists(), IsEmpty());
}

TEST_F(XueZhanViewsTest, APrizeLaysItsCellsOutFromEightyAndTheRuleTextsNameTheBlock)
{
    struct Case {
        std::string json;
        std::vector<double> cells;
        const char* message;
    };
    // Cells stand at 80 and then every 120: gold, silver and one item give 80, 200, 320. Without
    // gold the rest move up to 80 and 200, leaving no gap. The message counts the surplus over the
    // best, 14 - 11 = 3. The last case has a surplus but no goods, and still offers to collect.
    const Case cases[] = {
        {R"({"gate": 5, "nodeStars": 14, "maxStars": 11, "yinbi": 500, "yuanbao": 5,
             "items": [{"itemid": 25070001, "quantity": 2}]})",
         {80, 200, 320},
         "超出今天最佳成绩3颗玉，获得"},
        {R"({"gate": 10, "nodeStars": 12, "maxStars": 11, "yinbi": 500, "items": [{"itemid": 25070001, "quantity": 2}]})",
         {80, 200},
         "超出今天最佳成绩1颗玉，获得"},
        {R"({"gate": 10, "nodeStars": 12, "maxStars": 11})", {}, "超出今天最佳成绩1颗玉，获得"},
    };
    teamOf(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto view = prize(c.json);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->message()->text(), c.message);
        std::vector<double> at;
        // Rounded to six decimals so that whole vectors can be compared with ==.
        for (const auto& made : view->prizeCells()) at.push_back(std::round(made->mx() * 1e6) / 1e6);
        EXPECT_EQ(at, c.cells);
        EXPECT_EQ(regionOf(view->prizeBtn()->defaultIcon().get(), view->ownAtlas()), "text_lingqujiangli1");
    }
    // The gate number is the end of its block of five: 5 names gates 1-5, 10 names 6-10. Silver a
    // star depends on block and team size together, 150 for the first block with three members and
    // 400 for the second with five.
    const auto five = prize(cases[0].json);
    EXPECT_EQ(five->titleField()->text(), "每过5关，就有奖励。  1 =      150银币\r1-5关得勾玉数:14");
    EXPECT_THAT(five->footnote()->text(), ::testing::StartsWith("1-5关首次达到5.15.30.45玉时"));
    teamOf(5);
    const auto ten = prize(cases[1].json);
    EXPECT_EQ(ten->titleField()->text(), "每过5关，就有奖励。  1 =      400银币\r6-10关得勾玉数:12");
    EXPECT_THAT(ten->footnote()->text(), ::testing::StartsWith("6-10关首次达到"));
}

TEST_F(XueZhanViewsTest, ABlockOrTeamSizeTheTableLacksLeavesTheSilverEmpty)
{
    // One pair misses by block (gate 15), the other by team size (six members). Either way the
    // view is still built, with the number left out of the title and a trace written.
    for (const auto& [gateNo, members] : {std::pair{15, 3}, std::pair{5, 6}}) {
        teamOf(members);
        mark();
        const auto view = prize(R"({"gate": )" + std::to_string(gateNo) + R"(, "nodeStars": 3, "maxStars": 3})");
        ASSERT_TRUE(view);
        EXPECT_THAT(view->titleField()->text(), ::testing::StartsWith("每过5关，就有奖励。  1 =      银币\r"));
        bool traced = false;
        for (const auto& t : traces) traced = traced || t.find("no silver a star for gate") != std::string::npos;
        EXPECT_TRUE(traced);
    }
}

TEST_F(XueZhanViewsTest, CollectSendsOnceAndOpensTheListWhoseOkAsksForTheFrontPageAfterTheViewWent)
{
    teamOf(3);
    auto view = prize(R"({"gate": 5, "nodeStars": 14, "maxStars": 11, "yinbi": 500, "yuanbao": 5,
        "items": [{"itemid": 25070001, "quantity": 2}]})");
    ASSERT_TRUE(view);
    press(view->prizeBtn());
    EXPECT_THAT(sentWithBodies(), ElementsAre("24/8 {}"));
    // Gold becomes item -1 and silver item -2, ahead of the real items, the same order as the
    // cells on the page.
    EXPECT_THAT(itemLists(), ElementsAre(R"(LiBaoInfoWindow [[{"itemid":-1,"quantity":5},{"itemid":-2,"quantity":500},)"
                                         R"({"itemid":25070001,"quantity":2}],"bag"])"))
        << "opened at once, without an answer";
    // Closed without its OK, so no front page request goes out; the two requests counted below are
    // therefore the two collects.
    QZPopUpManager::removePopUp(lists().back(), true); // the list lies over the button
    press(view->prizeBtn());
    EXPECT_EQ(lists().size(), 1U) << "the button stays enabled: one list a tap";
    EXPECT_EQ(sent().size(), 2U);

    // The next record replaces the view under the list; its OK still asks for the front page.
    settle();
    frame();
    const auto window = lists().front();
    EXPECT_EQ(window->titleField()->text(), "获得物品");
    show<XueZhanIndexCell>("xueZhanIndex", base::Value::object({{"enter", 1}}));
    EXPECT_TRUE(view->disposed());
    // Drops the test's last hold on the view, so the OK handler has to work without it.
    view.reset();
    mark();
    press(window->okButton());
    EXPECT_THAT(sentWithBodies(), ElementsAre("24/1 {}"));
    EXPECT_TRUE(Loading::isLoading());
    EXPECT_THAT(lists(), IsEmpty());
}

TEST_F(XueZhanViewsTest, AnEmptyPrizeOpensAListWithoutRows)
{
    // One star over the best but nothing to give: the button still collects, and the list opens
    // with no rows instead of being left out.
    const auto view = prize(R"({"gate": 5, "nodeStars": 12, "maxStars": 11})");
    ASSERT_TRUE(view);
    EXPECT_THAT(view->prizeCells(), IsEmpty());
    press(view->prizeBtn());
    EXPECT_THAT(itemLists(), ElementsAre(R"(LiBaoInfoWindow [[],"bag"])"));
}

// The ranking row.

TEST_F(XueZhanViewsTest, TheRankingRowShowsThePlaceFromOneAndItsButtonAsksForTheLineUp)
{
    putContentAtlas(tmp / "storage", "ui_xuezhan_rank");
    const auto holder = onStage("rank", {"ui_xuezhan_rank"});
    settle();
    const auto atlas = holder->getAtlas("ui_xuezhan_rank");
    const auto row = base::make<XueZhanRankItemRenderer>();
    stage->addChild(row);
    const auto item = [&](std::int32_t serverid, std::int32_t index) {
        return base::Value::object({{"player", base::Value(parsed<battle::BattleRecord>(
                                                   R"({"serverid": )" + std::to_string(serverid) +
                                                   R"(, "playerid": 10021, "level": 40, "gates": 12, "stars": 27,
                                                      "paihangCount": 3, "name": "林风"})"))},
                                    {"atlas", base::Value(atlas)},
                                    {"index", index}});
    };
    // The index counts from 0 and the row shows it from 1: index 0 reads "1", index 19 reads "20".
    row->setData(item(1, 0));
    const auto children = row->numChildren();
    EXPECT_THAT(textsOf(*row), ElementsAre("林风", "闯关：12   得勾玉：27\r连续进榜3天", "40", "1"));
    EXPECT_DOUBLE_EQ(row->height(), 147 * Constants::uiScale());
    press(row->btn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(9/5 {"serverid":1,"playerid":10021})"));

    // Recycled: the old parts go before the new ones are drawn.
    const auto oldButton = row->btn();
    row->setData(item(0, 19));
    // An equal child count shows that the second setData replaced the parts instead of stacking
    // new ones on the old; the old button must be off the row too, or it would still answer taps
    // with the old player.
    EXPECT_EQ(row->numChildren(), children);
    EXPECT_EQ(oldButton->parent(), nullptr);
    EXPECT_EQ(textsOf(*row).back(), "20");
    EXPECT_DOUBLE_EQ(row->height(), 147 * Constants::uiScale());
    mark();
    // Server 0 marks a line with no player to ask for, so the button stays silent. The request
    // would otherwise carry that server and the player id.
    press(row->btn());
    EXPECT_THAT(sent(), IsEmpty()) << "server 0: nothing";
    // The row was put on the stage by the test itself, so TearDown does not know of it.
    row->removeFromParent(true);
}

// The result pop-up.

TEST_F(XueZhanViewsTest, TheResultShowsTheRunAndBothWaysOutGoToTheHubAndAskForTheFrontPage)
{
    struct Case {
        bool split;
        bool ok; // else the close button
        const char* page;
    };
    // The switch decides which page the hub opens on, "09" when on and "04" when off. Both ways
    // out are run with both settings, since they must end alike.
    for (const Case& c :
         {Case{true, true, "09"}, Case{false, true, "04"}, Case{true, false, "09"}, Case{false, false, "04"}}) {
        SCOPED_TRACE(std::string(c.page) + (c.ok ? " OK" : " close"));
        qz::common::SwitchConfig::values().openQiYuFenli = c.split;
        auto* war = dynamic_cast<qz::ui::data::XueZhanDataManager*>(data()->xueZhanData.get());
        // A lost battle is what opens the pop-up; the zeros check that an empty run still prints
        // its numbers. The window is then the last in the pop-up list.
        war->onBattleFail(parsed<battle::BattleResult>(R"({"gate": 0, "star": 0})"));
        settle();
        frame();
        const auto window = std::dynamic_pointer_cast<XueZhanResultCell>(kit::core::PopUpManager::popUps().back());
        ASSERT_TRUE(window && window->okBtn());
        EXPECT_EQ(window->titleField()->text(), "忍战结束");
        EXPECT_EQ(window->resultLine()->text(), "本次战斗结束，您的队员们闯过了0关");
        EXPECT_EQ(window->starCount()->text(), "0");
        EXPECT_THAT(textsOf(*window), Contains("累计得勾玉："));
        mark();
        if (c.ok) {
            press(window->okBtn());
        } else {
            tap(*window->closeButton());
        }
        EXPECT_THAT(log(), Contains(std::string("swapPage ") + c.page));
        // OK also closes the window, so a request tied to both the button and the closing would go
        // out twice; exactly one is expected.
        EXPECT_THAT(sentWithBodies(), ElementsAre("24/1 {}")) << "once, whichever closes it";
        EXPECT_TRUE(Loading::isLoading());
        EXPECT_FALSE(QZPopUpManager::isPopUp(window.get()));
        // The close path uses tap(), which does not hide the indicator first, so one left over
        // from this case would make the next check pass for nothing.
        Loading::hideLoading();
    }
}

} // namespace
} // namespace ui_test
