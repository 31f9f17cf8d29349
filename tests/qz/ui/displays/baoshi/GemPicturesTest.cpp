// The gem page "0517" and the gem pop-ups through the shared picture fixture: the inlay tab for a
// piece of strength 12 with a gem, an open and a locked socket; the picker over a bag of four
// stacks, one selected, also once a merge pop-up opened over it has closed; the merge tab over a
// bag of three stacks in bag order and sorted; the merge pop-up at 0, after two pluses and for a
// level-10 gem.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "engine/events/Event.h"
#include "kit/core/PopUpManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/baoshi/GemLevelUpPanel.h"
#include "qz/ui/displays/baoshi/GemstoneLevelUpPopWindow.h"
#include "qz/ui/displays/baoshi/GemstonePage.h"
#include "qz/ui/displays/baoshi/GemstoneSelectPopWindow.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::displays::baoshi::GemLevelUpPanel;
using qz::ui::displays::baoshi::GemstoneLevelUpPopWindow;
using qz::ui::displays::baoshi::GemstonePage;
using qz::ui::displays::baoshi::GemstoneSelectPopWindow;

constexpr const char* kPiece = R"({"equip_id": 22000001, "name": "青锋剑", "apt": 2, "uid": "eq-1", "level": 12,
                                   "attr": 120, "attrType": "attack+", "teamMember": -1, "stones": [27010001, 0, 0]})";
constexpr const char* kBag = R"({"items": [{"itemid": 27010001, "quantity": 6},
    {"itemid": 27010002, "quantity": 3}, {"itemid": 27020001, "quantity": 2}, {"itemid": 27060001, "quantity": 1}]})";

class GemPicturesTest : public screen_test::ScreenPictureTest {
protected:
    static void trigger(qz::ui::components::QZButton& button)
    {
        button.dispatchEventWith(engine::events::Event::TRIGGERED);
    }
    static std::shared_ptr<GemstonePage> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<GemstonePage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    template <class Window>
    static std::shared_ptr<Window> shown()
    {
        for (const auto& open : kit::core::PopUpManager::popUps()) {
            if (auto window = std::dynamic_pointer_cast<Window>(open)) return window;
        }
        return nullptr;
    }
    // The merge tab of "0517" over the stored bag, as its own query is answered.
    void mergeTab(bool sorted)
    {
        const auto gems = page();
        if (!gems || !gems->titlePanel()) return;
        gems->titlePanel()->setSelectIndex(1);
        run();
        handle().sendDataToUI("baoshiOpenRes", base::Json::parse(R"({"items": [{"itemid": 27010003, "quantity": 2},
            {"itemid": 27010010, "quantity": 5}, {"itemid": 27010007, "quantity": 3}]})"));
        run();
        const auto merge = std::dynamic_pointer_cast<GemLevelUpPanel>(gems->currentView());
        if (merge && sorted) {
            trigger(*merge->sortButton());
            run();
        }
        run(10);
    }
    void selectPickerRow()
    {
        run();
        if (const auto window = shown<GemstoneSelectPopWindow>(); window && window->list())
            window->list()->setSelectedIndex(1);
        run();
    }
};

TEST_F(GemPicturesTest, TheInlayTabWithAGemAnOpenAndALockedSocket)
{
    qz::ui::ScreenData data;
    data.handOvers = {{"selectEquip.xiangQian", base::Json::parse(kPiece)}};
    expectScreen("0517", data, "tests/qz/ui/displays/baoshi/golden/inlay_tab");
}

TEST_F(GemPicturesTest, TheMergeTabInBagOrderAndSorted)
{
    qz::ui::ScreenData data;
    data.handOvers = {{"selectEquip.xiangQian", base::Json::parse(kPiece)}};
    data.keys = {{"baoshiOpenRes", base::Json::parse(R"({"items": [{"itemid": 27010003, "quantity": 2},
        {"itemid": 27010010, "quantity": 5}, {"itemid": 27010007, "quantity": 3}]})")}};
    expectScreen("0517", data, "tests/qz/ui/displays/baoshi/golden/merge_tab", {}, [this] { mergeTab(false); });
    expectScreen("0517", data, "tests/qz/ui/displays/baoshi/golden/merge_tab_sorted", {}, [this] { mergeTab(true); });
}

TEST_F(GemPicturesTest, TheMergePopUpAtZeroAfterTwoPlusesAndAtTheTopLevel)
{
    qz::ui::ScreenData data;
    data.args = base::Json::parse(R"([{"itemid": 27010001, "quantity": 7}])");
    expectScreen("GemstoneLevelUpPopWindow", data, "tests/qz/ui/displays/baoshi/golden/merge_pop_zero");
    expectScreen("GemstoneLevelUpPopWindow", data, "tests/qz/ui/displays/baoshi/golden/merge_pop_six", {}, [this] {
        run();
        if (const auto window = shown<GemstoneLevelUpPopWindow>(); window && window->plusButton()) {
            trigger(*window->plusButton());
            trigger(*window->plusButton());
        }
        run();
    });
    data.args = base::Json::parse(R"([{"itemid": 27010010, "quantity": 5}])");
    expectScreen("GemstoneLevelUpPopWindow", data, "tests/qz/ui/displays/baoshi/golden/merge_pop_top");
}

// The merge pop-up shares the frame atlas with the picker: closing it leaves the picker as it was
// (before the picker's own test, which draws the golden last when they are drawn again).
TEST_F(GemPicturesTest, ClosingTheMergePopUpLeavesThePickerUnderItDrawn)
{
    qz::ui::ScreenData data;
    data.keys = {{"baoshiOpenRes", base::Json::parse(kBag)}};
    data.args = base::Value::array({15, "eq-1", 1});
    expectScreen("GemstoneSelectPopWindow", data, "tests/qz/ui/displays/baoshi/golden/picker_selected", {}, [this] {
        selectPickerRow();
        qz::ui::data::manager<qz::ui::data::GemStoneDataManger>()->showGemstoneLevelupPop(
            base::Json::parse(R"({"itemid": 27010001, "quantity": 7})"));
        run(10);
        const auto merge = shown<GemstoneLevelUpPopWindow>();
        ASSERT_TRUE(merge && merge->okButton()) << "the merge pop-up was built over the picker";
        merge->closeWindow();
        run(10);
        ASSERT_TRUE(shown<GemstoneSelectPopWindow>());
    });
}

TEST_F(GemPicturesTest, ThePickerWithASelectedRow)
{
    qz::ui::ScreenData data;
    data.keys = {{"baoshiOpenRes", base::Json::parse(kBag)}};
    data.args = base::Value::array({15, "eq-1", 1});
    expectScreen("GemstoneSelectPopWindow", data, "tests/qz/ui/displays/baoshi/golden/picker_selected", {},
                 [this] { selectPickerRow(); });
}

} // namespace
