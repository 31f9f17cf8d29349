// The road of an eight-gates run on the interface root, over the real data managers and the
// stand-in's answers: the events hub "04" sends its batch and takes every answer; the training's
// page shown queries 38/4 and shows the stand-in's run in progress at once; a continue's scripted
// reply doubles the run (its animation, then the running view and the notice), and a rest's ends
// it (the run-ended animation, the idle view and the points taken).
#include "qz/ui/displays/pk/PkFixture.h"

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/SwitchConfig.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/FakeEffects.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/bamen/BaMenCell.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::skills::effects::EffectFactory;
using qz::ui::displays::qiyu::bamen::BaMenCell;
using ::testing::Contains;
using ::testing::ElementsAre;

class BaMenRoadTest : public PkFixture {
protected:
    void SetUp() override
    {
        PkFixture::SetUp();
        putContentTable(tmp / "storage", "Train");
        data_test::FakeEffects::install(effects, made);
        qz::common::SwitchConfig::values().openBaMen = true;
    }
    void TearDown() override
    {
        closeAll();
        qz::common::SwitchConfig::values().openBaMen = false;
        qz::ui::data::EffectSlot::setFactory({});
        PkFixture::TearDown();
    }
    static std::shared_ptr<qz::ui::displays::qiyu::QiYuPage> hub()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i)
            if (auto page = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(pages.pageAt(i))) return page;
        return nullptr;
    }
    // A training reply of module 38 as the server sends it.
    static void reply(int action, const char* data)
    {
        qz::game::GameClient::inst().client()->dispatchMessage(
            base::Value::object({{"mod", 38}, {"act", action}, {"data", base::Json::parse(data)}}));
    }
    void wait(double ms)
    {
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
        }
        run();
    }
    void ended(std::int32_t key)
    {
        for (auto it = made.rbegin(); it != made.rend(); ++it) {
            if ((*it)->keys.at(0).get("effectKey").toInt() == key) {
                (*it)->end(0);
                break;
            }
        }
        run();
    }

    std::vector<std::string> effects;
    std::vector<std::shared_ptr<data_test::FakeEffects>> made;
};

TEST_F(BaMenRoadTest, TheStandInsRunIsShownThenDoubledAndEndedByScriptedReplies)
{
    std::size_t from = traces.size();
    go("04");
    EXPECT_THAT(bodies(from), Contains("38/4 {}")) << "the hub's batch asks for the training";
    answerAll(from);
    const auto page = hub();
    ASSERT_TRUE(page);
    std::shared_ptr<BaMenCell> cell;
    std::int32_t at = 0;
    const auto& cells = page->scroll()->cells();
    for (; at < std::int32_t(cells.size()) && !cell; ++at)
        cell = std::dynamic_pointer_cast<BaMenCell>(cells[std::size_t(at)]);
    ASSERT_TRUE(cell) << "the training is listed at level 40";
    from = traces.size();
    page->headerList()->setSelectedItemIndex(at - 1);
    run(30);
    wait(300); // the page's query 200 ms after it is shown
    ASSERT_TRUE(cell->bgImg());
    ASSERT_THAT(bodies(from), Contains("38/4 {}"));
    answer(38, 4);
    run();

    // The stand-in's run: multiplier 3 tenths after two continues, eight runs left.
    ASSERT_TRUE(cell->data());
    EXPECT_EQ(cell->gain()->text(), "4");
    EXPECT_EQ(cell->probYuan()->text(), "40");
    EXPECT_EQ(cell->mustItem()->text(), "3");
    EXPECT_EQ(cell->leftTime()->text(), "剩余练功次数: 8/4");
    EXPECT_TRUE(cell->stopTrainBtn()->visible());
    EXPECT_FALSE(cell->trainBtn()->visible());

    // A continue doubles it: its animation first, then the view and the notice.
    from = traces.size();
    tap(*cell->mayTrainBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(38/2 {"type":1})"));
    reply(2, R"({"type": "timeroom_continue", "trainInfo": {"lastTimes": 8, "doubleTimes": 3, "doubleNum": 20},
                 "gain": 0, "double": 20})");
    run();
    EXPECT_EQ(cell->gain()->text(), "4") << "the animation plays";
    ended(EffectFactory::KEY_LIANGONG);
    EXPECT_EQ(cell->gain()->text(), "30");
    EXPECT_EQ(cell->probYuan()->text(), "80");
    EXPECT_TRUE(noticeShown("恭喜队长,本次练功所得翻倍"));

    // A rest ends it: the points taken, the idle view.
    from = traces.size();
    tap(*cell->stopTrainBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(38/2 {"type":0})"));
    reply(2, R"({"type": "timeroom_continue", "trainInfo": {"lastTimes": 7, "doubleTimes": 0, "doubleNum": 0},
                 "gain": 30, "double": 10})");
    run();
    ended(EffectFactory::KEY_SHOUGONG);
    EXPECT_EQ(cell->gain()->text(), "15");
    EXPECT_TRUE(cell->trainBtn()->visible());
    EXPECT_FALSE(cell->stopTrainBtn()->visible());
    EXPECT_EQ(cell->leftTime()->text(), "剩余练功次数: 7/4");
    EXPECT_TRUE(noticeShown("恭喜队长，练功结束，共获得30修炼点"));
}

} // namespace
} // namespace ui_test
