// The gift pack contents window and its rows: the window types, the names by kind (currencies,
// fragments, souls, rubbings, `extra.name`, an id -3 written back), rows in order and spaced by
// their height, OK running `sureFun` once before it closes, the pool released once whichever road
// closes the window, and what can be shown of a null or odd list. The stand-in's road: a pack used
// from its information window, the contents window opening on the reply.
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"

#include "qz/ui/displays/bag/BagWindowFixture.h"

#include "base/Point.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/game/GameClient.h"
#include "qz/net/client/QzClient.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/bag/ItemInfoWindow.h"
#include "qz/ui/displays/bag/LiBaoItemRanderer.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::ui::displays::bag::LiBaoInfoWindow;
using qz::ui::displays::bag::LiBaoItemRanderer;
using ::testing::ElementsAre;

// Shows the gift pack contents window on lists of plain objects and item records and reads back
// its rows, texts, traces and pool count. The rows are taken from the scroll container in display
// order, so a list of names or positions also checks the order of the entries. Most tests build
// the window directly; the one for odd lists makes it by name, and the last lets a server reply
// open it, passing from the item window through the request to the message handlers. Trace
// searches begin at an index noted beforehand, so older lines cannot satisfy them.
class LiBaoInfoWindowTest : public BagWindowTest {
protected:
    // A row of another class would come out as a null pointer, not be skipped, so the size always
    // equals the container's element count.
    static std::vector<std::shared_ptr<LiBaoItemRanderer>> rows(const LiBaoInfoWindow& window)
    {
        std::vector<std::shared_ptr<LiBaoItemRanderer>> out;
        for (std::int32_t i = 0; i < window.content()->numElements(); ++i) {
            out.push_back(std::dynamic_pointer_cast<LiBaoItemRanderer>(window.content()->getElementAt(i)));
        }
        return out;
    }
    static base::Value entry(std::int32_t itemid, std::int32_t quantity)
    {
        return base::Value::object({{"itemid", itemid}, {"quantity", quantity}});
    }
    bool traced(std::size_t from, const std::string& text) const
    {
        for (std::size_t i = from; i < traces.size(); ++i) {
            if (traces[i].find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(LiBaoInfoWindowTest, TheWindowTypeGivesTitleAndHeadline)
{
    struct Case {
        const char* type;
        const char* title;
        const char* headline;
    };
    // Two choices are made apart: "bag" alone changes the title and "libao" alone changes the
    // headline. An unknown type such as "shop" and the empty one fall back to the preview title
    // with the congratulating headline.
    for (const Case& c : {Case{"bag", "获得物品", "恭喜您获得"}, Case{"libao", "预览物品", "礼包包含以下物品："},
                          Case{"shop", "预览物品", "恭喜您获得"}, Case{"", "预览物品", "恭喜您获得"}}) {
        const auto window = show(base::make<LiBaoInfoWindow>(base::Value::array(), c.type));
        EXPECT_EQ(window->titleField()->text(), c.title) << c.type;
        EXPECT_EQ(window->label()->text(), c.headline) << c.type;
        EXPECT_EQ(window->content()->numElements(), 0);
        qz::ui::data::Screens::close(window);
    }
}

TEST_F(LiBaoInfoWindowTest, EachEntryIsOneRowNamedByItsKind)
{
    auto record = base::make<player::ItemData>(); // a record with its pack's own name
    record->itemid = 23000101;
    record->quantity = 1;
    record->extra->name = "活动礼包";
    // Kept in a variable because the window changes it: the array refers to the same object, so
    // after show() the id -3 reads -1 here, and the row is named like the entry with -1.
    const base::Value gold = entry(-3, 7);
    // Entries are neither merged nor dropped. 25000118 stands here twice with quantity 2 and must
    // give two rows of "x2", not one of "x4"; 25999999 gives a row with an empty name that still
    // shows "x6".
    const base::Value items = base::Value::array({
        entry(-1, 100),
        entry(-2, 5000),
        gold,
        entry(13000003, 4),
        entry(11000001, 10),
        entry(14000001, 2),
        entry(28000001, 1),
        entry(27000001, 3),
        entry(26000001, 1),
        entry(22000003, 1),
        entry(25000118, 2),
        entry(25000118, 2),
        entry(25999999, 6),
        record,
    });
    const auto window = show(base::make<LiBaoInfoWindow>(items, "bag"));
    std::vector<std::string> names, counts;
    for (const auto& row : rows(*window)) {
        names.push_back(row->nameField()->text());
        counts.push_back(row->countField()->text());
    }
    EXPECT_THAT(names, ElementsAre("元宝", "银币", "元宝", "风刃碎片", "疾风的魂魄", "火遁拓本 碎片", "火遁拓本",
                                   "攻击石", "忍道", "风刃", "体力丹", "体力丹", "", "活动礼包"));
    EXPECT_THAT(counts,
                ElementsAre("x100", "x5000", "x7", "x4", "x10", "x2", "x1", "x3", "x1", "x1", "x2", "x2", "x6", "x1"));
    EXPECT_EQ(gold.get("itemid").toInt(), -1) << "written back into the opener's object";
    // The row must hold the very record passed in, not a copy of its fields; the comparison is
    // between pointers.
    const auto last = rows(*window).back();
    EXPECT_EQ(last->item().asObject<player::ItemData>(), record);
}

TEST_F(LiBaoInfoWindowTest, RowsOfEqualHeightStepByTheirHeightAndFifteenUnits)
{
    const base::Value items = base::Value::array(
        {entry(-1, 1), entry(-2, 2), entry(24000103, 3), entry(25000118, 4), entry(25000100, 5), entry(-1, 6)});
    const auto window = show(base::make<LiBaoInfoWindow>(items, "libao"));
    const auto list = rows(*window);
    // Stops the test before list[0], which would be undefined on an empty vector. The id -1 stands
    // first and last, so six rows also mean that equal ids stay apart.
    ASSERT_EQ(list.size(), 6u);
    const double h = list[0]->renderHeight();
    EXPECT_GT(h, 0);
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i]->renderHeight(), h) << i;
        // Each step is the row height plus a scaled gap: with rows 80 high at scale 1 they start
        // at 0, 95 and 190.
        EXPECT_NEAR(list[i]->y(), double(i) * (h + 15 * qz::common::Constants::uiScale()), 0.01) << i;
    }
}

TEST_F(LiBaoInfoWindowTest, OkRunsTheFunctionOnceThenClosesAndTheCloseButtonNever)
{
    int ran = 0;
    auto window = show(base::make<LiBaoInfoWindow>(base::Value::array({entry(-1, 1)}), "bag"));
    // Set after the window is shown, so the function has to be looked up at the tap, not when the
    // button is built. The lambda refers to the local counter, which outlives both windows' use of
    // it.
    window->sureFun = LiBaoInfoWindow::SureFun([&ran] { ++ran; });
    const auto ok = window->okButton();
    frame();
    // Worked out before the first tap, since that tap closes the window and the button has no
    // place on the stage afterwards.
    const base::Point at = middleOf(*ok);
    stillTouchAt(at);
    stillTouchAt(at); // a second tap where the button stood
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(isOpen(window));
    EXPECT_TRUE(window->disposed());

    // The title bar's close button, tapped: the window goes without running the function.
    window = show(base::make<LiBaoInfoWindow>(base::Value::array({entry(-1, 1)}), "bag"));
    window->sureFun = LiBaoInfoWindow::SureFun([&ran] { ++ran; });
    ASSERT_TRUE(window->closeButton());
    frame();
    stillTouchAt(middleOf(*window->closeButton()));
    // The counter still holds the 1 from the first window; a run by the close button would make it
    // 2.
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(isOpen(window));
    EXPECT_TRUE(window->disposed());
}

TEST_F(LiBaoInfoWindowTest, ThePoolIsReleasedOnceWhicheverRoadClosesTheWindow)
{
    const std::size_t before = pools();
    auto window = show(base::make<LiBaoInfoWindow>(base::Value::array({entry(24000103, 1)}), "bag"));
    EXPECT_EQ(pools(), before + 1);
    tapOn(*window->okButton());
    EXPECT_EQ(pools(), before);
    // The shared pointer keeps the closed window alive, so a second disposal can be tried; it must
    // not lower the count again.
    window->dispose();
    EXPECT_EQ(pools(), before);

    // Taken away without its own close (the disconnect pop-up, Screens::closePopUps).
    window = show(base::make<LiBaoInfoWindow>(base::Value::array({entry(24000103, 1)}), "bag"));
    EXPECT_EQ(pools(), before + 1);
    // No button is tapped here, so the release must hang on disposal and not on the OK handler.
    qz::ui::data::Screens::closePopUps("LiBaoInfoWindow");
    EXPECT_TRUE(window->disposed());
    EXPECT_EQ(pools(), before);
}

TEST_F(LiBaoInfoWindowTest, WhatCanBeShownOfANullOrOddList)
{
    struct Case {
        base::Value items;
        std::size_t rows;
        const char* trace; // "" for none
    };
    // A null list counts as empty, a string is refused with a trace, and in a real list each odd
    // entry keeps its row: null, 5 and one currency make three. Where the trace is empty, the log
    // is not checked at all.
    const Case cases[] = {
        {base::Value(nullptr), 0, ""},
        {base::Value("x"), 0, "LiBaoInfoWindow: the items are no list"},
        {base::Value::array({nullptr, 5, entry(-2, 9)}), 3, "LiBaoItemRanderer: an entry that is no item"},
    };
    for (const Case& c : cases) {
        const std::size_t from = traces.size();
        const auto made = qz::ui::data::Screens::make("LiBaoInfoWindow", base::Value::array({c.items, "bag"}));
        const auto window = std::dynamic_pointer_cast<LiBaoInfoWindow>(made);
        ASSERT_NE(window, nullptr);
        show(window);
        ASSERT_TRUE(window->atlasLoadComplete());
        EXPECT_EQ(std::size_t(window->content()->numElements()), c.rows);
        if (*c.trace) {
            EXPECT_TRUE(traced(from, c.trace)) << c.trace;
        }
        qz::ui::data::Screens::close(window);
    }
}

TEST_F(LiBaoInfoWindowTest, APackUsedFromItsWindowOpensItsContentsOnTheStandInsReply)
{
    auto item = base::make<player::ItemData>();
    item->itemid = 23010001;
    const auto info = show(base::make<qz::ui::displays::bag::ItemInfoWindow>(base::Value::object({{"itemData", item}}),
                                                                             "物品信息", false));
    ASSERT_NE(info->leftButton(), nullptr);
    tapOn(*info->leftButton());
    EXPECT_THAT(sent(), ElementsAre("7/2"));
    qz::ui::common::Loading::showLoading(10, ""); // the wait for the reply, which the reply ends

    namespace fs = std::filesystem;
    const tools::standin::Fixtures fixtures(
        {fs::path(QZ_CONTENT_DIR) / "standin", fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
    tools::standin::GameModules modules(fixtures);
    const auto answer = modules.answerHttp(7, 2, "127.0.0.1", 1);
    ASSERT_TRUE(answer.error.empty()) << answer.error;
    // The body is a list of messages, and each goes through the game's own client, so the real
    // handlers close the item window and open the contents.
    base::Json::parse(answer.body).forEachElement([](const base::Value& message) {
        qz::game::GameClient::inst().client()->dispatchMessage(message);
    });
    step();
    const auto contents =
        std::dynamic_pointer_cast<LiBaoInfoWindow>(qz::ui::data::Screens::openPopUp("LiBaoInfoWindow"));
    ASSERT_NE(contents, nullptr);
    // This is the title of type "bag", so the reply shows the contents as received, not as a
    // preview.
    EXPECT_EQ(contents->titleField()->text(), "获得物品");
    EXPECT_EQ(contents->content()->numElements(), 2);
    // The reply is what closes the item window; after the tap alone a gift pack's window stays
    // open.
    EXPECT_FALSE(isOpen(info));
    EXPECT_TRUE(info->disposed());
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
}

} // namespace
} // namespace ui_test
