// The item information window: the action button by kind and special type, what it does and
// whether the window stays, the buttons' places, the description cut at its box, the texture pool
// of each window released once, and the window made by name, also without an item.
#include "qz/ui/displays/bag/ItemInfoWindow.h"

#include "qz/ui/displays/bag/BagWindowFixture.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/fonts/FontSize.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ui_test {
namespace {

using qz::ui::displays::bag::ItemInfoWindow;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Opens the item window on a record that carries just an id and a quantity of one, then judges it
// by its accessors, the requests and log lines recorded, the traces and the number of texture
// pools. The helper hands its window to the inherited show(), so a test starts from a built window
// and can read its fields at once. Pop-ups and pools are shared state, so pool counts are compared
// with a starting value and the table test closes its pop-ups between cases.
class ItemInfoWindowTest : public BagWindowTest {
protected:
    // With isShow true the action button is left out even for an item that would have one:
    // 25000109 gives "text_xiulian" with false and no label with true.
    std::shared_ptr<ItemInfoWindow> open(std::int32_t itemid, bool isShow = false)
    {
        auto item = base::make<player::ItemData>();
        item->itemid = itemid;
        item->quantity = 1;
        return show(base::make<ItemInfoWindow>(base::Value::object({{"itemData", item}}), "物品信息", isShow));
    }
};

TEST_F(ItemInfoWindowTest, TheActionButtonAndWhatItDoesFollowTheKindAndSpecialType)
{
    struct Case {
        std::int32_t itemid;
        bool isShow;
        const char* label; // "" for none
        const char* did;   // the request sent or the line logged on the tap
        bool staysOpen;
    };
    const Case cases[] = {
        {23000101, false, "text_kaiqi", "7/2", true},                            // gift pack
        {25000100, false, "text_kaiqi", "7/2", true},                            // chest
        {25000103, false, "text_kaiqi", "7/2", true},                            // key
        {25000106, false, "text_chuancheng", "swapPage 0101", false},            // inheritance scroll
        {25000109, false, "text_xiulian", "swapPage 0101", false},               // training scroll
        {25000112, false, "text_shiyong", "TeamCreateWindow.new [true]", false}, // rename item
        {25000115, false, "text_shiyong", "swapPage 0102", false},               // refining material
        {25000118, false, "text_shiyong", "7/2", true},                          // other special item
        {24000103, false, "", "", true},                                         // auxiliary item
        {22000003, false, "", "", true},                                         // equipment
        {21000002, false, "", "", true},                                         // skill
        {13000003, false, "", "", true},                                         // equipment fragment
        {25000109, true, "", "", true},                                          // display only
        {23000101, true, "", "", true},
    };
    const double s = qz::common::Constants::uiScale();
    for (const Case& c : cases) {
        // Names the case in a failure, as "25000109 shown"; the id alone would not do, since
        // 25000109 and 23000101 each stand in the table twice.
        SCOPED_TRACE(std::to_string(c.itemid) + (c.isShow ? " shown" : ""));
        const auto window = open(c.itemid, c.isShow);
        ASSERT_TRUE(window->atlasLoadComplete());
        EXPECT_EQ(window->actionLabel(), c.label);
        const auto& close = window->rightButton();
        ASSERT_NE(close, nullptr);
        EXPECT_GE(window->content()->getChildIndex(close.get()), 0) << "the buttons scroll with the card";
        EXPECT_NEAR(close->y(), window->card()->y() + window->card()->height() + 30 * s, 0.01);
        // Taken after the window is built and before the tap, because the matchers below demand
        // exactly one entry or none, so nothing recorded by earlier cases may count.
        mark();
        if (*c.label == '\0') {
            EXPECT_EQ(window->leftButton(), nullptr);
            EXPECT_NEAR(close->x() + close->width() / 2, window->width() / 2, 0.5) << "centred";
            qz::ui::data::Screens::close(window);
            continue;
        }
        const auto& action = window->leftButton();
        ASSERT_NE(action, nullptr);
        EXPECT_NEAR(action->x(), 35 * s, 0.01);
        // The right margin equals the left one: at scale 1, in a window 640 wide, a close button
        // 200 wide must stand at 640 - 200 - 35 = 405.
        EXPECT_NEAR(window->width() - close->x() - close->width(), action->x(), 0.01) << "mirrored";
        EXPECT_EQ(action->y(), close->y());
        tapOn(*action);
        step(1);
        // The std::string makes this a comparison of the text; == on two const char* would compare
        // addresses.
        if (std::string(c.did) == "7/2") {
            EXPECT_THAT(sentWithBodies(),
                        ElementsAre(HasSubstr("7/2 {\"itemid\":" + std::to_string(c.itemid) + ",\"data\":null}")));
            EXPECT_THAT(log(), IsEmpty());
        } else {
            EXPECT_THAT(sent(), IsEmpty());
            EXPECT_THAT(log(), ElementsAre(c.did));
        }
        // A request alone does not close the window, and no reply comes in this test; the page
        // swaps and the rename window close it at once. A window that has gone must also be
        // disposed, hence the opposite value on the next line.
        EXPECT_EQ(isOpen(window), c.staysOpen);
        EXPECT_EQ(window->disposed(), !c.staysOpen);
        closeAll();
    }
}

TEST_F(ItemInfoWindowTest, ALongDescriptionIsCutAtItsBox)
{
    const auto window = open(25000109);
    const auto& text = window->description();
    const auto& panel = window->textPanel();
    ASSERT_NE(text, nullptr);
    EXPECT_THAT(text->text(), HasSubstr("请合理安排。")) << "the whole text, shown as far as the box goes";
    // Guards the test itself: with a description short enough to fit, the size checks below would
    // prove nothing about cutting. The height is measured at the field's own width, since wrapping
    // decides it.
    EXPECT_GT(qz::common::QZUtil::getTextHeight(text->width(), text->text(), qz::ui::fonts::FontSize::NORMAL()),
              text->height())
        << "the fixture's description needs more than the box";
    // The insets are plain units, not multiplied by the interface scale: a panel 300 wide and 200
    // high gives a field of 290 by 180, starting 10 below the panel's top and so ending 10 above
    // its bottom.
    EXPECT_NEAR(text->height(), panel->height() - 20, 1);
    EXPECT_NEAR(text->width(), panel->width() - 10, 1);
    EXPECT_NEAR(text->y(), panel->y() + 10, 0.01);
    EXPECT_LE(text->y() + text->height(), panel->y() + panel->height());
}

TEST_F(ItemInfoWindowTest, TwoWindowsOfOneItemHaveTwoPoolsEachReleasedOnce)
{
    const std::size_t before = pools();
    const auto first = open(23000101);
    const auto second = open(23000101);
    EXPECT_EQ(pools(), before + 2);
    EXPECT_NE(first->poolId(), second->poolId());
    qz::ui::data::Screens::close(first);
    EXPECT_EQ(pools(), before + 1);
    // The count alone would not show which pool went, so the second window's pool is looked up by
    // its own id.
    EXPECT_NE(qz::common::image::ResTexturePool::getInstance().getPoolByIndex(second->poolId()), nullptr);
    first->dispose(); // again: nothing more
    EXPECT_EQ(pools(), before + 1);
    qz::ui::data::Screens::close(second);
    EXPECT_EQ(pools(), before);
}

TEST_F(ItemInfoWindowTest, MadeByNameWithTheOpenersArgumentsAndWithoutAnItem)
{
    auto item = base::make<player::ItemData>();
    item->itemid = 25000100;
    const auto made = qz::ui::data::Screens::make(
        "ItemInfoWindow", base::Value::array({base::Value::object({{"itemData", item}}), "哈哈！捡到宝啦！", false}));
    const auto window = std::dynamic_pointer_cast<ItemInfoWindow>(made);
    ASSERT_NE(window, nullptr);
    // Read before show(): the id and the title must be there from construction, not only once the
    // atlases are in.
    EXPECT_EQ(window->itemId(), 25000100);
    EXPECT_EQ(window->title(), "哈哈！捡到宝啦！");
    show(window);
    EXPECT_EQ(window->titleField()->text(), "哈哈！捡到宝啦！");
    EXPECT_EQ(window->actionLabel(), "text_kaiqi");
    qz::ui::data::Screens::close(window);

    // No arguments, three nulls, and three values of the wrong type: a number as the item, a
    // number as the title, a string as the flag. Each must still give a window that can be closed,
    // with id 0 and an empty description.
    for (const base::Value& args : {base::Value::array(), base::Value::array({nullptr, nullptr, nullptr}),
                                    base::Value::array({base::Value::object({{"itemData", 7}}), 3, "x"})}) {
        // Taken before the window is made, so the message is found whether construction or
        // building writes it.
        const std::size_t traced = traces.size();
        const auto empty =
            std::dynamic_pointer_cast<ItemInfoWindow>(qz::ui::data::Screens::make("ItemInfoWindow", args));
        ASSERT_NE(empty, nullptr);
        show(empty);
        ASSERT_TRUE(empty->atlasLoadComplete());
        EXPECT_EQ(empty->itemId(), 0);
        EXPECT_EQ(empty->leftButton(), nullptr);
        EXPECT_NE(empty->rightButton(), nullptr);
        EXPECT_EQ(empty->description()->text(), "");
        bool said = false;
        for (std::size_t i = traced; i < traces.size(); ++i)
            said |= traces[i].find("ItemInfoWindow: no itemData") != std::string::npos;
        EXPECT_TRUE(said);
        qz::ui::data::Screens::close(empty);
    }
}

} // namespace
} // namespace ui_test
