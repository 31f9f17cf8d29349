// The top bars on the interface root: the counters each variant shows from the player record and
// the level row (the silver rules, unclamped fractions, the experience bar's ends, the VIP picture),
// the refresh guards off the stage, the arena bar's line-up from the stored team, and the stamina
// recovery query that a touch ending on any bar sends with that bar's atlas.
#include "qz/ui/GameUIFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "qz/ui/data/DataManagers.h"

#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/game/GameClient.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZProgressBar.h"
#include "qz/ui/data/InfoPopDataManager.h"
#include "qz/ui/displays/title/BaseInfoView.h"
#include "qz/ui/displays/title/TitleBars.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ui_test;
using qz::net::data::player::PlayerData;
using qz::ui::components::QZKitControl;
using qz::ui::displays::title::TitleBarKind;
using qz::ui::displays::title::TitleInfoPk;
using qz::ui::displays::title::TitleInfoUI;
using qz::ui::displays::title::TitleInfoUI2;
using qz::ui::displays::title::TitleInfoUI3;
using Slot = TitleBarKind::Slot;

// Puts one player record into the store, opens pages of the interface root and reads the bars'
// counters by slot. The record is shared with the store, so a test edits a field in place and then
// either delivers "playerData" to the bound bars or changes the page to make a bar read the store
// again. A page has to be entered and settled with go() before barOnBoard() can find its bar. The
// touch test goes the other way, from a touch on a bar to the request found in the traces.
class TitleBarsTest : public GameUITest {
protected:
    void SetUp() override
    {
        GameUITest::SetUp();
        qz::ui::data::DataManagers::install();
        start();
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        auto& data = *handle().data();
        // The limits are kept apart from the record: a counter such as "7/12" takes 7 from the
        // player's yuanqi and 12 from max_yuanqi here.
        data.playerDat =
            base::Value::object({{"weiwang", 200}, {"max_tili", 30}, {"max_yuanqi", 12}, {"team_limit", 5}});
        player = base::make<PlayerData>();
        player->name = std::string("木叶小队");
        player->level = 12;
        player->vip = 3;
        player->yuanbao = 123456789;
        player->yinbi = 123456;
        // One above max_tili, so that a counter limited to its maximum would show up as "30/30".
        player->tili = 31;
        player->yuanqi = 7;
        player->weiwang = 50;
        // The store holds the same object as the fixture, so later edits to player reach it
        // without being stored again.
        data.player = player;
        deliver();
    }

    // The record stored and handed to the bound bars.
    void deliver() { handle().sendDataToUI("playerData", base::Value(player)); }

    void go(const std::string& code)
    {
        // The page is only usable after run(), which lets the swap and its loading settle.
        root().swapPage(code);
        run();
    }

    template <class Bar>
    static std::shared_ptr<Bar> barOnBoard()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            // The first page of the requested type wins. Null means that no such bar is on the
            // board now, though it may still exist in a cache.
            if (auto bar = std::dynamic_pointer_cast<Bar>(pages.pageAt(i))) return bar;
        }
        return nullptr;
    }

    template <class Bar>
    static std::string text(const Bar& bar, Slot slot)
    {
        const auto& label = bar.label(slot);
        // The marker keeps a variant that has no such slot apart from one whose label is empty.
        return label ? label->text() : "(none)";
    }

    // Editing this changes the stored record at once, but the texts follow only after deliver() or
    // a bar's return to the stage.
    std::shared_ptr<PlayerData> player;
};

TEST_F(TitleBarsTest, TheSilverRulesOfEachVariant)
{
    struct Case {
        TitleBarKind::Silver rule;
        double yinbi;
        const char* shown;
    };
    using S = TitleBarKind::Silver;
    // Tiered amounts stay whole up to 9999, then are divided by ten thousand, and from 100000000
    // by a hundred million. Fractions are cut, not rounded: 123456 gives 12万 and 99999999 gives
    // 9999万. Wan starts only above 1000000, so 1000000 stays whole, 1000001 gives 100万 and 1999999
    // gives 199万.
    for (const Case& c :
         {Case{S::Tiered, 9999, "9999"}, Case{S::Tiered, 10000, "1万"}, Case{S::Tiered, 123456, "12万"},
          Case{S::Tiered, 99999999, "9999万"}, Case{S::Tiered, 100000000, "1亿"}, Case{S::Tiered, 1234567890, "12亿"},
          Case{S::Wan, 1000000, "1000000"}, Case{S::Wan, 1000001, "100万"}, Case{S::Wan, 1999999, "199万"},
          Case{S::Plain, 1234567890, "1234567890"}, Case{S::Plain, 9999, "9999"}}) {
        SCOPED_TRACE(c.yinbi);
        EXPECT_EQ(TitleBarKind::silverText(c.rule, c.yinbi), c.shown);
    }
}

TEST_F(TitleBarsTest, TheHomeBarShowsTheRecordAndTheLevelRow)
{
    go("01");
    const auto bar = barOnBoard<TitleInfoUI>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(text(*bar, Slot::Gold), "123456789") << "gold is never abbreviated";
    EXPECT_EQ(text(*bar, Slot::Silver), "12万");
    EXPECT_EQ(text(*bar, Slot::Strength), "31/30") << "no clamping";
    EXPECT_EQ(text(*bar, Slot::Breath), "7/12");
    // The view stays the same across deliveries, so this reference also serves the checks after
    // each later deliver().
    const auto& info = *bar->infoView();
    EXPECT_EQ(info.nameText()->text(), "木叶小队");
    EXPECT_EQ(info.levelText()->text(), "12");
    // 50 of 200 is a quarter.
    EXPECT_DOUBLE_EQ(info.expBar()->value(), 0.25);
    EXPECT_EQ(info.expBar()->textField()->text(), "50/200");

    // The experience bar's ends: above 0 of 0 is full, 0 of 0 empty.
    handle().data()->playerDat.set("weiwang", 0);
    deliver();
    // The record still has 50 while the limit is 0. The bar answers with its full end here instead
    // of the result of a division by zero.
    EXPECT_DOUBLE_EQ(info.expBar()->value(), 1);
    player->weiwang = 0;
    deliver();
    EXPECT_DOUBLE_EQ(info.expBar()->value(), 0);
    EXPECT_EQ(info.expBar()->textField()->text(), "0/0");
}

TEST_F(TitleBarsTest, TheVipPictureIsReplacedAndRemoved)
{
    go("01");
    const auto bar = barOnBoard<TitleInfoUI>();
    ASSERT_NE(bar, nullptr);
    // Holding the old picture keeps it alive after its replacement, so its missing parent can be
    // checked below.
    const auto three = bar->infoView()->vipImage();
    ASSERT_NE(three, nullptr);
    player->vip = 4;
    deliver();
    const auto four = bar->infoView()->vipImage();
    ASSERT_NE(four, nullptr);
    EXPECT_NE(four, three);
    EXPECT_EQ(three->parent(), nullptr);
    EXPECT_EQ(four->parent(), bar->infoView().get());
    player->vip = 0;
    deliver();
    EXPECT_EQ(bar->infoView()->vipImage(), nullptr);
    EXPECT_EQ(four->parent(), nullptr);
    // An unknown level gives no picture and no error, and the view's pointer stays null.
    player->vip = 99; // no picture in the atlas
    deliver();
    EXPECT_EQ(bar->infoView()->vipImage(), nullptr);
}

TEST_F(TitleBarsTest, ADeliveryWhileCachedOffTheStageShowsWhenTheBarComesBack)
{
    // SetUp left the level at 12; the level counter on the member page below has to read 30.
    playerAt(30);
    go("01");
    const auto bar = barOnBoard<TitleInfoUI>();
    ASSERT_NE(bar, nullptr);
    go("0101"); // the member page's bar is TitleInfoUI2
    // The home bar has left the board but lives on in the cache and in the local pointer.
    ASSERT_EQ(barOnBoard<TitleInfoUI>(), nullptr);
    const auto second = barOnBoard<TitleInfoUI2>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->nameText()->text(), "木叶小队");
    EXPECT_EQ(text(*second, Slot::Silver), "123456") << "never abbreviated";
    EXPECT_EQ(text(*second, Slot::Level), "30");

    player->yuanbao = 5;
    // Both bars are offered the record, but only the one on the stage redraws its counters.
    deliver();
    EXPECT_EQ(text(*bar, Slot::Gold), "123456789") << "off the stage nothing changes";
    // The kept record is the shared object, so its yuanbao is already 5 while the label still
    // reads the old amount.
    EXPECT_EQ(bar->data(), player) << "but the record is kept";
    EXPECT_EQ(text(*second, Slot::Gold), "5");

    // There is no delivery after this edit, so the 6 can only come from the bar reading the record
    // as it returns.
    player->yuanbao = 6;
    go("01");
    EXPECT_EQ(barOnBoard<TitleInfoUI>(), bar);
    EXPECT_EQ(text(*bar, Slot::Gold), "6") << "the store's record shows on its return";
}

TEST_F(TitleBarsTest, TheArenaBarCountsTheStoredLineUpAndTheDungeonBarAbbreviatesAboveAMillion)
{
    playerAt(30);
    go("05");
    const auto pk = barOnBoard<TitleInfoPk>();
    ASSERT_NE(pk, nullptr);
    // The limit of 5 is already stored, yet the text is not "0/5": without a team the counter is
    // not computed at all.
    EXPECT_EQ(text(*pk, Slot::Zhen), "0/0") << "no team stored: the first text stays";
    EXPECT_EQ(text(*pk, Slot::Breath), "7/12");
    EXPECT_EQ(text(*pk, Slot::Silver), "(none)");

    auto team = base::make<qz::net::data::player::TeamRes>();
    // The resized entries hold no member data, which is enough because the bar counts the entries
    // and does not look into them.
    team->team->members.array.resize(3);
    handle().data()->saveClintData("teamRes", base::Value(team));
    // Storing the team does not redraw the bar by itself in this test; the delivery makes it count
    // again.
    deliver();
    EXPECT_EQ(text(*pk, Slot::Zhen), "3/5");

    // The smallest whole amount that the dungeon bar shortens.
    player->yinbi = 1000001;
    go("9901");
    const auto dungeon = barOnBoard<TitleInfoUI3>();
    ASSERT_NE(dungeon, nullptr);
    EXPECT_EQ(text(*dungeon, Slot::Silver), "100万");
    EXPECT_EQ(text(*dungeon, Slot::Gold), "123456789");
}

TEST_F(TitleBarsTest, TheCountersStandAtTheirDesignPlacesOnAWiderScreen)
{
    // At 768 × 1024 a design unit across is 1.2 pixels and uiScale 1.0667: the two differ.
    measure(768, 1024);
    const double d = 768 / 640.0, s = qz::common::Constants::uiScale();
    // With equal scales the table below could not tell a place scaled by d from one scaled by s.
    // Here design x 370 lies at 444 pixels by d but at about 395 by s.
    ASSERT_NE(d, s);
    struct Case {
        const char* code;
        Slot slot;
        double x, width; // pixels; the name bar's x counts from the stage's DPI, which tests leave unset
    };
    // Places on pages 01 and 05 scale with d, while their widths scale with s. The dungeon bar
    // places its counters by s and keeps a fixed width of 300 pixels. An x of -1 marks places that
    // are not compared.
    for (const Case& c : {Case{"01", Slot::Gold, 370 * d, 150 * s}, Case{"01", Slot::Silver, 370 * d, 150 * s},
                          Case{"01", Slot::Strength, 520 * d, 150 * s}, Case{"01", Slot::Breath, 520 * d, 150 * s},
                          Case{"05", Slot::Zhen, 395 * d, 150 * s}, Case{"05", Slot::Breath, 515 * d, 150 * s},
                          Case{"0101", Slot::Level, -1, 150 * s}, Case{"0101", Slot::Gold, -1, 150 * s},
                          Case{"0101", Slot::Silver, -1, 200 * s}, Case{"9901", Slot::Gold, 40 * s, 300},
                          Case{"9901", Slot::Silver, 190 * s, 300}}) {
        const std::string code = c.code;
        SCOPED_TRACE(code + " " + std::to_string(int(c.slot)));
        go(code);
        std::shared_ptr<qz::ui::components::QZIconLabel> label;
        if (code == "01") label = barOnBoard<TitleInfoUI>()->label(c.slot);
        if (code == "05") label = barOnBoard<TitleInfoPk>()->label(c.slot);
        if (code == "0101") label = barOnBoard<TitleInfoUI2>()->label(c.slot);
        if (code == "9901") label = barOnBoard<TitleInfoUI3>()->label(c.slot);
        ASSERT_TRUE(label && label->textField());
        if (c.x >= 0) {
            EXPECT_NEAR(label->x(), c.x, 1e-9);
        }
        // The text field's width is a whole number of pixels with the fraction cut: 200 * s is
        // about 213.3 and gives 213.
        EXPECT_EQ(label->textField()->width(), std::int32_t(c.width));
    }
}

TEST_F(TitleBarsTest, EachTouchEndingOnABarAsksOnceWithThatBarsAtlas)
{
    go("01");
    const auto bar = barOnBoard<TitleInfoUI>();
    ASSERT_NE(bar, nullptr);
    auto processor = base::make<engine::core::TouchProcessor>(stage);
    const auto touch = [&](double x, double y) {
        // Each phase gets its own processor step and frame, so the bar sees a begin followed by an
        // end and not both at once.
        for (const char* phase : {"began", "ended"}) {
            processor->enqueue(0, phase, x, y);
            processor->advanceTime(1.0 / 60);
            frame();
        }
    };
    // Requests sent while the page opened lie before this mark and are not counted.
    const std::size_t from = traces.size();
    // The bounds are taken in stage coordinates, the ones enqueue() expects, and the 5 pixels keep
    // the touch inside the label.
    const auto gold = bar->label(Slot::Gold)->getBounds(stage.get());
    touch(gold.x + 5, gold.y + 5);
    qz::ui::common::Loading::hideLoading(); // the busy indicator holds touches until the answer
    touch(gold.x + 5, gold.y + 5);
    // Two touches give two queries; a query on the begin phase as well would make four.
    EXPECT_THAT(sent(from), ::testing::ElementsAre("3/14", "3/14"));
    auto& infoPop = dynamic_cast<qz::ui::data::InfoPopDataManager&>(*handle().data()->infoPopData);
    EXPECT_EQ(infoPop._atlas, bar->getAtlas(TitleInfoUI::ATLAS));

    // A touch on the page below the bar asks nothing.
    qz::ui::common::Loading::hideLoading();
    const std::size_t later = traces.size();
    touch(320, 600);
    EXPECT_THAT(sent(later), ::testing::IsEmpty());
    // The processor belongs to this test and not to the fixture, so it is disposed here.
    processor->dispose();
}

} // namespace
