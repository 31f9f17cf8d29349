// The quick battle's results over the campaign data manager's stored sweep: the title, one row per
// fight, a row's gains, member lines and found item by the member count (and 15 px lower on iOS),
// the found item's name by its kind, and the window without a stored result.
#include "qz/ui/displays/war/WarFixture.h"

#include "engine/text/TextField.h"
#include "engine/textures/TextureAtlas.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/common/ChannelLink.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/PayChannel.h"
#include "qz/ui/displays/suzhan/SuZhanListRender.h"
#include "qz/ui/displays/suzhan/SuZhanPopWindow.h"

#include <gmock/gmock.h>

#include <cmath>

namespace ui_test {
namespace {

using qz::ui::displays::suzhan::SuZhanListRender;
using qz::ui::displays::suzhan::SuZhanPopWindow;
using ::testing::ElementsAre;

// Feeds made-up fights to the campaign data manager as a finished sweep, which stores them and
// opens the results window. Window tests read the title and the list of that pop-up, while row
// tests build renderers of their own on the stage from the manager's stored entries, so sweep()
// has to come before row(). Because those rows are not part of a window, the fixture keeps and
// disposes them itself. The expected places are design units times the interface scale, apart from
// the few that are raw pixels.
class SuZhanPopWindowTest : public WarTest {
protected:
    void TearDown() override
    {
        const auto popUps = kit::core::PopUpManager::popUps();
        for (const auto& popUp : popUps) kit::core::PopUpManager::removePopUp(popUp, true);
        // The rows were added to the stage directly, so removing the pop-ups does not reach them.
        // They go before the base fixture is torn down.
        for (auto& row : rows) row->dispose();
        rows.clear();
        WarTest::TearDown();
    }

    // A fight: {weiwang, yinbi, itemid, quantity} and the members' {role, exp}.
    static std::shared_ptr<player::MissionRes> fight(std::int32_t exp, std::int32_t silver, std::int32_t item,
                                                     std::int32_t count,
                                                     std::vector<std::pair<std::int32_t, std::int32_t>> members)
    {
        auto gain = base::make<player::MissionRes>();
        // The fight's experience travels in weiwang; the exp field further down belongs to a
        // single member.
        gain->weiwang = exp;
        gain->yinbi = silver;
        gain->itemid = item;
        gain->quantity = count;
        for (const auto& [role, got] : members) {
            auto e = base::make<player::RoleExpGain>();
            e->role = role;
            e->exp = got;
            gain->expGains.array.push_back(e);
        }
        return gain;
    }
    void sweep(std::vector<std::shared_ptr<player::MissionRes>> gains, std::int32_t mission = 1)
    {
        auto res = base::make<player::SweepMissionRes>();
        res->chapter = 1;
        res->mission = mission;
        res->gains.array = std::move(gains);
        // The manager stores the result and opens the window in answer to this record; no window
        // is made by hand.
        war().onSweepMissionRes(res);
        for (int i = 0; i < 4; ++i) {
            settle();
            frame();
        }
    }
    // The newest results window open.
    static std::shared_ptr<SuZhanPopWindow> window()
    {
        std::shared_ptr<SuZhanPopWindow> found;
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            // The search runs on to the end, so with several result windows open the last in the
            // list wins. Null means that none is open.
            if (auto window = std::dynamic_pointer_cast<SuZhanPopWindow>(popUp)) found = window;
        }
        return found;
    }
    // A row on the stage showing row `i` of the manager's results.
    SuZhanListRender& row(std::size_t i)
    {
        auto made = base::make<SuZhanListRender>();
        stage->addChild(made);
        // Reads the stored result, so a sweep must have been received and i must lie within its
        // fights.
        made->setData(war().getSuZhanResultInfo()->data().at(i));
        rows.push_back(made);
        // The reference survives further calls: rows may move its pointers as it grows, but not
        // the rows they own.
        return *made;
    }
    static double s() { return qz::common::Constants::uiScale(); }

    std::vector<std::shared_ptr<SuZhanListRender>> rows;
};

TEST_F(SuZhanPopWindowTest, TheTitleNamesTheStageAndTheListHasARowPerFight)
{
    sweep({fight(12, 300, 0, 0, {}), fight(15, 310, 0, 0, {})});
    const auto shown = window();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->titleField()->text(), "速战[林间小路]");
    ASSERT_TRUE(shown->list());
    EXPECT_EQ(shown->list()->dataProvider()->length(), 2);
    // The stored index counts from 0 and the caption from 1.
    EXPECT_EQ(row(0).titleText()->text(), "第1次");
    EXPECT_EQ(row(1).titleText()->text(), "第2次");
    EXPECT_EQ(row(0).height(), 300 * s());

    shown->closeWindow();
    // The window leaves the list of pop-ups within closeWindow(), with no frame in between.
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty());
}

TEST_F(SuZhanPopWindowTest, ClosingLeavesTheSharedFrameAtlasToTheOtherOpenFrames)
{
    // A second window of the same kind is a second user of the frame atlas, opened without any
    // sweep.
    auto other = base::make<SuZhanPopWindow>();
    qz::ui::common::QZPopUpManager::addPopUp(other, true);
    sweep({fight(1, 1, 0, 0, {})});
    const auto shown = window();
    ASSERT_TRUE(shown && shown != other);
    const auto frameAtlas = other->getAtlas(SuZhanPopWindow::ATLAS);
    ASSERT_TRUE(frameAtlas);
    // The region is fetched while both windows are open, so the test can follow the same texture
    // after each closing.
    const auto region = frameAtlas->getTexture(frameAtlas->getNames().front());
    shown->closeWindow();
    // Some frames pass so that a release put off to a later frame would be noticed as well.
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_FALSE(freed(region)) << "the other window's frame still draws";
    other->closeWindow();
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_TRUE(freed(region)) << "the loader releases it with its last control";
}

TEST_F(SuZhanPopWindowTest, WithoutAStoredResultTheBracketsAreEmptyAndTheListToo)
{
    qz::ui::common::QZPopUpManager::addPopUp(base::make<SuZhanPopWindow>(), true);
    for (int i = 0; i < 4; ++i) {
        settle();
        frame();
    }
    const auto shown = window();
    ASSERT_TRUE(shown && shown->list());
    EXPECT_EQ(shown->titleField()->text(), "速战[]");
    EXPECT_EQ(shown->list()->dataProvider()->length(), 0);
}

TEST_F(SuZhanPopWindowTest, TheGainsLineAndTheMembersInPairs)
{
    // Three shapes of fight: three members with an item, neither members nor item, and an item
    // without members.
    sweep({fight(12, 300, 21000001, 2, {{1001, 30}, {1002, 31}, {1003, 32}}), fight(5, 6, 0, 0, {}),
           fight(5, 6, 22000001, 1, {})});
    auto& three = row(0);
    EXPECT_EQ(three.teamText()->text(), "队伍");
    EXPECT_EQ(three.expLabel()->text(), "+12");
    EXPECT_EQ(three.silverLabel()->text(), "+300");
    const double w = qz::common::Constants::StageWidth;
    // A row 540 design units wide is centred on the stage, with the left edge cut to a whole
    // pixel.
    EXPECT_EQ(three.teamText()->x(), std::floor((w - 540 * s()) / 2));
    EXPECT_EQ(three.teamText()->y(), 45 * s());
    EXPECT_EQ(three.expLabel()->y(), 50 * s());
    EXPECT_EQ(three.membersText()->text(), "队员经验");
    const double membersY = three.membersText()->y();
    EXPECT_EQ(membersY, 90 * s());

    // Two lines, then one on the left; they meet at the centre.
    ASSERT_EQ(three.memberLines().size(), 3u);
    EXPECT_EQ(three.memberLines()[0]->text(), "鸣风 +30");
    const auto at = [](const std::shared_ptr<engine::text::TextField>& line) {
        return std::make_pair(line->x(), line->y());
    };
    EXPECT_EQ(at(three.memberLines()[0]), std::make_pair(20 * s(), membersY + 35 * s()));
    EXPECT_EQ(at(three.memberLines()[1]), std::make_pair(w / 2 + 20 * s(), membersY + 35 * s()));
    // Members fill two columns: index 2 is in the second line on the left, so it lies 2 * 35 units
    // below the caption and starts at x 20 again.
    EXPECT_EQ(at(three.memberLines()[2]), std::make_pair(20 * s(), membersY + 70 * s()));
    EXPECT_EQ(three.memberLines()[0]->hAlign(), "right");
    EXPECT_EQ(three.memberLines()[1]->hAlign(), "left");
    ASSERT_TRUE(three.foundLabel());
    EXPECT_EQ(three.foundLabel()->text(), "意外获得：");
    // Each started pair of members takes 45 units here, though the lines themselves are 35 apart.
    // Three members make two pairs, which puts the item 90 units below the caption.
    EXPECT_EQ(three.foundLabel()->y(), membersY + 2 * 45 * s());
    // The quantity stands before the item's name.
    EXPECT_EQ(three.foundItem()->text(), "2个火遁");
    EXPECT_EQ(three.foundItem()->x(), three.foundLabel()->x() + 100 * s());

    // No members: nothing under the caption; no item: no line.
    auto& none = row(1);
    EXPECT_TRUE(none.memberLines().empty());
    EXPECT_FALSE(none.foundLabel());
    EXPECT_FALSE(none.foundItem());
    auto& alone = row(2);
    ASSERT_TRUE(alone.foundLabel());
    // No members make zero pairs, so nothing is added to the caption's y.
    EXPECT_EQ(alone.foundLabel()->y(), alone.membersText()->y()) << "directly at the caption";

    // The last fight number a record can hold still counts from 1.
    auto& last = row(0);
    // One more than this index no longer fits 32 bits, so the sum has to be made in a wider type:
    // 2147483647 becomes 2147483648 and not a negative number. The object has no gains, which the
    // row accepts.
    last.setData(base::Value::object({{"index", 2147483647}}));
    EXPECT_EQ(last.titleText()->text(), "第2147483648次");

    // New data rebuilds the row from nothing.
    three.setData(war().getSuZhanResultInfo()->data().at(1));
    EXPECT_TRUE(three.memberLines().empty());
    EXPECT_FALSE(three.foundLabel());
    EXPECT_EQ(three.titleText()->text(), "第2次");
}

TEST_F(SuZhanPopWindowTest, OnIosTheFoundItemLies15PixelsLower)
{
    auto channel = std::make_shared<PayChannel>();
    channel->ios = true;
    // Installed before the row is built, because the row takes the platform into account when it
    // places the item.
    qz::common::ChannelLink::install(channel);
    sweep({fight(1, 1, 21000001, 1, {{1001, 3}})});
    auto& shown = row(0);
    ASSERT_TRUE(shown.foundLabel());
    // One member makes one pair, so 45 scaled units are added. The 15 is in plain pixels and does
    // not follow uiScale.
    EXPECT_EQ(shown.foundLabel()->y(), shown.membersText()->y() + 45 * s() + 15);
    EXPECT_EQ(shown.foundItem()->y(), shown.foundLabel()->y());
}

TEST_F(SuZhanPopWindowTest, TheFoundItemIsNamedByItsKind)
{
    struct Case {
        std::int32_t id;
        const char* name;
    };
    // The leading digits choose the kind. For a scroll the hundred thousands digit ends the name,
    // so 12200001 gives 残卷2 and 12000001 gives 残卷0. An unknown item gives an empty name, but an
    // unknown soul keeps its ending: 11999999 gives 的魂魄 with no hero before it.
    for (const Case& c : {Case{12200001, "残卷2"}, Case{12000001, "残卷0"}, Case{11000001, "疾风的魂魄"},
                          Case{13000001, "苦无碎片"}, Case{21000001, "火遁"}, Case{22000001, "苦无"},
                          Case{25070001, "修炼卷轴"}, Case{25999999, ""}, Case{11999999, "的魂魄"}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SuZhanListRender::getItemNameByItemId(c.id), c.name);
    }
    EXPECT_EQ(SuZhanListRender::getRoleNameByRoleId(1001), "鸣风");
    // A role without a record gives an empty name and no error.
    EXPECT_EQ(SuZhanListRender::getRoleNameByRoleId(4242), "");
}

} // namespace
} // namespace ui_test
