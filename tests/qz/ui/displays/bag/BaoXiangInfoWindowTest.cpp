// The chest result window: the headline by the first item or the ten-fold opening, the rows' two
// lines (the amount only for the currencies, a gem from the stone table's "items"), the rows filled
// a frame after the window and spaced by their height, nothing drawn into a window closed before
// that frame, and the pool released once.
#include "qz/ui/displays/bag/BaoXiangInfoWindow.h"

#include "qz/ui/displays/bag/BagWindowFixture.h"

#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/common/layerScrollController/LayerElementBase.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Screens.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::ui::displays::bag::BaoXiangInfoWindow;
using ::testing::ElementsAre;

class BaoXiangInfoWindowTest : public BagWindowTest {
protected:
    static std::shared_ptr<player::LibaoData> result(std::vector<std::pair<std::int32_t, std::int32_t>> items)
    {
        auto data = base::make<player::LibaoData>();
        data->itemid = 25000100;
        for (const auto& [id, quantity] : items) {
            auto item = base::make<player::SimpleItemData>();
            item->itemid = id;
            item->quantity = quantity;
            data->items.array.push_back(item);
        }
        return data;
    }
    // Each row's texts, top to bottom, joined by "|".
    static std::vector<std::string> lines(const BaoXiangInfoWindow& window)
    {
        std::vector<std::string> out;
        for (std::int32_t i = 0; i < window.content()->numElements(); ++i) {
            auto row = std::dynamic_pointer_cast<qz::ui::common::layerScrollController::LayerElementBase>(
                window.content()->getElementAt(i));
            std::string text;
            if (const auto* fields = row->getChildrenByName("layerText")) {
                for (const auto& field : *fields) {
                    const auto* t = dynamic_cast<const engine::text::TextField*>(field.get());
                    text += (text.empty() ? "" : "|") + (t ? t->text() : std::string("?"));
                }
            }
            out.push_back(text);
        }
        return out;
    }
};

TEST_F(BaoXiangInfoWindowTest, TheHeadlineNamesTheFirstItemOrTheTenfoldOpening)
{
    struct Case {
        std::vector<std::pair<std::int32_t, std::int32_t>> items;
        bool tenfold;
        const char* headline;
    };
    const Case cases[] = {
        {{{-1, 100}, {-2, 5}}, false, "恭喜队长，获得100个元宝！"},
        {{{-2, 5000}}, false, "恭喜队长，获得5000个银币！"},
        {{{24000103, 3}}, false, "恭喜队长，获得3个金疮药！"},
        {{{27000001, 2}}, false, "恭喜队长，获得2个攻击石！"},
        {{{22000003, 1}}, false, "恭喜队长，获得1个风刃！"},
        {{{25999999, 1}}, false, "恭喜队长，获得1个！"}, // no record: names nothing
        {{{-1, 100}}, true, "恭喜队长，成功开启10次宝箱！"},
        {{}, false, "恭喜您获得"},
        {{}, true, "恭喜队长，成功开启10次宝箱！"},
    };
    for (const Case& c : cases) {
        const auto window = show(base::make<BaoXiangInfoWindow>(result(c.items), c.tenfold));
        EXPECT_EQ(window->titleField()->text(), "开启宝箱");
        EXPECT_EQ(window->label()->text(), c.headline);
        EXPECT_EQ(std::size_t(window->content()->numElements()), c.items.size());
        qz::ui::data::Screens::close(window);
    }
}

TEST_F(BaoXiangInfoWindowTest, RowsShowNameAndDescriptionAndTheAmountOnlyForCurrencies)
{
    const auto window = show(base::make<BaoXiangInfoWindow>(
        result({{-1, 100}, {24000103, 3}, {24000103, 3}, {27000001, 2}, {27000101, 1}, {-2, 7}}), false));
    // A gem's name and description come from the stone table (one without a description shows
    // none).
    EXPECT_THAT(lines(*window), ElementsAre("元宝|100", "金疮药|战斗中恢复生命。", "金疮药|战斗中恢复生命。", "攻击石|",
                                            "攻击石碎片|开启宝箱所得的攻击石碎片。", "银币|7"));
    const auto rowAt = [&window](std::int32_t i) {
        return std::dynamic_pointer_cast<qz::ui::common::layerScrollController::LayerElementBase>(
            window->content()->getElementAt(i));
    };
    const double h = rowAt(0)->renderHeight();
    const double s = qz::common::Constants::uiScale();
    for (std::int32_t i = 0; i < window->content()->numElements(); ++i) {
        const auto row = rowAt(i);
        ASSERT_EQ(row->renderHeight(), h);
        EXPECT_NEAR(row->y(), i * (h + 10 * s), 0.01) << i;
    }
}

TEST_F(BaoXiangInfoWindowTest, TheRowsComeAFrameLaterAndNeverIntoAClosedWindow)
{
    const std::size_t before = pools();
    auto window = base::make<BaoXiangInfoWindow>(result({{-1, 100}}), false);
    qz::ui::common::QZPopUpManager::addPopUp(window, true);
    settle(); // built; the list waits for the next frame
    ASSERT_TRUE(window->atlasLoadComplete());
    EXPECT_EQ(window->content()->numElements(), 0);
    frame();
    EXPECT_EQ(window->content()->numElements(), 1);
    tapOn(*window->okButton());
    EXPECT_TRUE(window->disposed());
    EXPECT_EQ(pools(), before);

    window = base::make<BaoXiangInfoWindow>(result({{-1, 100}}), true);
    qz::ui::common::QZPopUpManager::addPopUp(window, true);
    settle();
    window->drawList(); // a late call on a window about to close
    window->closeWindow();
    window->drawList();
    step();
    EXPECT_EQ(window->content(), nullptr);
    EXPECT_EQ(pools(), before);
}

TEST_F(BaoXiangInfoWindowTest, MadeByNameWithTheManagersArgumentsOrNothing)
{
    const auto made = qz::ui::data::Screens::make("BaoXiangInfoWindow", base::Value::array({result({{-2, 50}}), true}));
    const auto window = std::dynamic_pointer_cast<BaoXiangInfoWindow>(made);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isTenCi());
    show(window);
    EXPECT_EQ(window->content()->numElements(), 1);
    qz::ui::data::Screens::close(window);

    for (const base::Value& args :
         {base::Value::array(), base::Value::array({nullptr, nullptr}),
          base::Value::array({base::Value::object({{"items", base::Value::array({nullptr, 3})}})})}) {
        const auto odd =
            std::dynamic_pointer_cast<BaoXiangInfoWindow>(qz::ui::data::Screens::make("BaoXiangInfoWindow", args));
        ASSERT_NE(odd, nullptr);
        show(odd);
        ASSERT_TRUE(odd->atlasLoadComplete());
        EXPECT_EQ(odd->label()->text(), args.length() == 1 ? "恭喜队长，获得0个！" : "恭喜您获得");
        qz::ui::data::Screens::close(odd);
    }
}

// The window's own height is 0.6 of the stage's from its initialisation on; its frame keeps the base
// window's size, by which it is centred and laid out.
TEST_F(BaoXiangInfoWindowTest, ItsOwnHeightIsSixTenthsOfTheStage)
{
    auto window = base::make<BaoXiangInfoWindow>(result({{-1, 100}}), false);
    const double frameHeight = window->height();
    qz::ui::common::QZPopUpManager::addPopUp(window, true);
    settle();
    ASSERT_TRUE(window->atlasLoadComplete());
    EXPECT_DOUBLE_EQ(window->getBounds(window.get()).height, 0.6 * qz::common::Constants::StageHeight);
    EXPECT_DOUBLE_EQ(window->height(), frameHeight) << "the frame keeps the base window's size";
    tapOn(*window->okButton());
}

} // namespace
} // namespace ui_test
