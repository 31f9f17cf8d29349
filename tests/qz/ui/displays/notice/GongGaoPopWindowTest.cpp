// The announcement board on the interface root: its size and list, one card per frame with the
// cards 3 points apart and a long text's card taller, the list's height while building and after,
// what a card shows of announcements of other forms, no announcements, closing early (no card
// after that, nothing left listening, the pool and the back-key place given back), the back key,
// and the daily sign-in's road to the board.
#include "qz/ui/NoticesStub.h"
#include "qz/ui/displays/setting/SettingFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/QZUtil.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/common/layerScrollController/Layer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/QianDaoManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/notice/GongGaoItemRender.h"
#include "qz/ui/displays/notice/GongGaoList.h"
#include "qz/ui/displays/notice/GongGaoPopWindow.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::displays::notice::GongGaoItemRender;
using qz::ui::displays::notice::GongGaoList;
using qz::ui::displays::notice::GongGaoPopWindow;
using ::testing::ElementsAre;

// The two dates are the same for each announcement, so cards differ by title and content alone.
base::Value announcement(const std::string& title, const std::string& content)
{
    return base::Value::object({{"time", 20140101}, {"endtime", 20991231}, {"title", title}, {"content", content}});
}

// Twelve repeats of one sentence, enough to wrap over many lines and make a card clearly taller
// than one with a short text.
std::string longText()
{
    std::string text;
    for (int i = 0; i < 12; ++i) text += "服务器将于本周四凌晨进行维护，届时将无法登录游戏。";
    return text;
}

// The fixture keeps its own pointer to the stub it installs. A test sets notices->list first, then
// opens the board, then calls frame() once for each card it wants made.
class GongGaoPopWindowTest : public SettingTest {
protected:
    void SetUp() override
    {
        SettingTest::SetUp();
        notices = base::make<NoticesStub>();
        // Set after the base SetUp, so that the stub is the manager in place when a board opens.
        handle().data()->noticeData = notices;
    }
    // The board opened by name as its openers do, built (its atlases in), no frame run yet.
    std::shared_ptr<GongGaoPopWindow> openBoard()
    {
        qz::ui::data::Screens::popUp("GongGaoPopWindow", base::Value::array({"公 告"}));
        settle();
        const auto board = openOf<GongGaoPopWindow>();
        // A non-fatal check, since ASSERT macros cannot be used in a function that returns a
        // value. The board may thus come back null.
        EXPECT_TRUE(board && board->atlasLoadComplete());
        return board;
    }
    // Gives null for an element that is not a GongGaoItemRender. Callers use the result unchecked,
    // so they assert the number of elements first.
    static std::shared_ptr<GongGaoItemRender> card(const GongGaoList& list, int i)
    {
        return std::dynamic_pointer_cast<GongGaoItemRender>(list.getElementAt(i));
    }

    std::shared_ptr<NoticesStub> notices;
};

TEST_F(GongGaoPopWindowTest, CardsComeOneAFrameThreePointsApartAndTheListTakesItsFinalHeight)
{
    // The long text stands in the middle on purpose: the third card's position then depends on the
    // second card's own height, and the first and third, both short, must come out equally tall.
    notices->list = base::Value::array({announcement("本地测试服务器", "这是本地测试服务器的公告。"),
                                        announcement("维护公告", longText()), announcement("活动", "周末双倍经验。")});
    const auto board = openBoard();
    ASSERT_TRUE(board);
    const double u = Constants::uiScale();
    EXPECT_DOUBLE_EQ(board->height(), Constants::StageHeight - 65 * u);
    EXPECT_EQ(board->title(), "公 告");
    EXPECT_EQ(board->titleField()->text(), "公 告");
    const auto list = board->list();
    ASSERT_TRUE(list);
    EXPECT_DOUBLE_EQ(list->x(), 35 * u);
    EXPECT_DOUBLE_EQ(list->y(), 100 * u);
    EXPECT_DOUBLE_EQ(list->width(), board->width() - 70 * u);
    // While cards are still being made the list leaves 20 scaled units at the bottom. The frame
    // that makes the last card reduces this to 15, so the list grows by 5 * RationScreenHeight.
    const double building = Constants::MainBoardHeight - list->y() - 20 * Constants::RationScreenHeight;
    EXPECT_DOUBLE_EQ(list->height(), building);
    EXPECT_EQ(list->numElements(), 0);

    // i counts both frames and cards. The third frame must add its card and set the final height
    // together.
    for (int i = 1; i <= 3; ++i) {
        frame();
        ASSERT_EQ(list->numElements(), i) << "frame " << i;
        EXPECT_DOUBLE_EQ(list->height(),
                         i < 3 ? building
                               : Constants::MainBoardHeight - list->y() - 15 * Constants::RationScreenHeight);
    }
    // The gap is converted by numberDPITransPC, not by the interface scale u that the other
    // distances use. Each card starts at the previous card's y plus its renderHeight plus this
    // gap.
    const double gap = qz::common::QZUtil::numberDPITransPC(3);
    EXPECT_DOUBLE_EQ(card(*list, 0)->y(), 0);
    for (int i = 1; i < 3; ++i)
        EXPECT_DOUBLE_EQ(card(*list, i)->y(), card(*list, i - 1)->y() + card(*list, i - 1)->renderHeight() + gap);
    for (int i = 0; i < 3; ++i) {
        const auto& c = *card(*list, i);
        // 567 units, but never wider than the list (550 on the board), whose clip would cut its border.
        EXPECT_DOUBLE_EQ(c.background()->width(), std::min(567 * u, list->width()));
        EXPECT_LE(c.background()->width(), list->width()) << "the card's right border is cut";
        // Of the 100 units added to the two text heights, 10 lie between title and content, as the
        // next check shows; the other 90 are the rest of the card.
        EXPECT_DOUBLE_EQ(c.renderHeight(), c.titleField()->height() + c.contentField()->height() + 100 * u);
        EXPECT_DOUBLE_EQ(c.contentField()->y(), c.titleField()->y() + c.titleField()->height() + 10 * u);
    }
    EXPECT_EQ(card(*list, 1)->itemTitle(), "维护公告");
    EXPECT_GT(card(*list, 1)->renderHeight(), card(*list, 0)->renderHeight() + 100 * u) << "a long text, a tall card";
    EXPECT_DOUBLE_EQ(card(*list, 0)->renderHeight(), card(*list, 2)->renderHeight());

    // With the last card made, the list must stop listening for frames, or it would go on doing
    // work for as long as the board is open.
    EXPECT_FALSE(list->drawing());
    EXPECT_FALSE(list->hasEventListener(engine::events::Event::ENTER_FRAME));
    for (const char* layer : {GongGaoItemRender::LAYER_BG, GongGaoItemRender::LAYER_TEXT})
        EXPECT_FALSE(list->getLayerTouchable(layer)) << layer;
    EXPECT_TRUE(list->layerNamed(GongGaoItemRender::LAYER_BG)->isFlattened());
    EXPECT_FALSE(list->layerNamed(GongGaoItemRender::LAYER_TEXT)->isFlattened());
    // Three more frames would be time enough for a fourth card if the list still looked at its
    // source.
    notices->list.push(announcement("迟来的", "打开时读过了。"));
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(list->numElements(), 3) << "the list is read once";
}

// An entry of an unexpected form still gets a card, so four entries give four cards. A number is
// shown by its digits, as with 20140705; null or an array gives an empty field; an entry that is
// not an object leaves both fields empty.
TEST_F(GongGaoPopWindowTest, ACardShowsTextsAndNumbersAndNothingOfOtherKinds)
{
    notices->list =
        base::Value::array({base::Value::object({{"title", 20140705}, {"content", nullptr}}), "一段文字",
                            base::Value::object({{"title", "标题"}, {"content", base::Value::array({1})}}), 7});
    const auto board = openBoard();
    for (int i = 0; i < 4; ++i) frame();
    const auto list = board->list();
    ASSERT_EQ(list->numElements(), 4);
    std::vector<std::string> shown;
    // The bar keeps the two fields apart, so "标题|" shows a title with empty content.
    for (int i = 0; i < 4; ++i)
        shown.push_back(card(*list, i)->titleField()->text() + "|" + card(*list, i)->contentField()->text());
    EXPECT_THAT(shown, ElementsAre("20140705|", "|", "标题|", "|"));
}

TEST_F(GongGaoPopWindowTest, NoAnnouncementsGiveAnEmptyList)
{
    // Only an array at the top level counts as announcements. The last form wraps one in an object
    // and must still give no cards.
    for (const base::Value& list : {base::Value(nullptr), base::Value::array(), base::Value("公告"),
                                    base::Value::object({{"gonggao", base::Value::array({1})}})}) {
        SCOPED_TRACE(base::Json::stringify(list).value_or("?"));
        notices->list = list;
        const auto board = openBoard();
        ASSERT_TRUE(board);
        for (int i = 0; i < 3; ++i) frame();
        EXPECT_EQ(board->list()->numElements(), 0);
        EXPECT_FALSE(board->list()->drawing());
        // Closed before the next round, so that openOf finds the board just opened and not this
        // one.
        board->closeWindow();
    }
    handle().data()->noticeData = nullptr;
    const auto board = openBoard();
    frame();
    EXPECT_EQ(board->list()->numElements(), 0) << "no notice manager reads as none";
}

// Eight announcements and two frames leave six cards unmade at the moment of closing.
TEST_F(GongGaoPopWindowTest, ClosingBeforeTheLastCardMakesNoMoreCards)
{
    base::Value list = base::Value::array();
    for (int i = 0; i < 8; ++i) list.push(announcement("公告 " + std::to_string(i), longText()));
    notices->list = list;
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    // Both sizes are taken before the board opens, so the checks measure what this board adds and
    // later gives back, whatever else is registered.
    const std::size_t poolsBefore = pools.pools().size();
    const std::size_t queuedBefore = qz::ui::common::ReturnPanelHandler::inst().size();
    auto board = openBoard();
    EXPECT_EQ(pools.pools().size(), poolsBefore + 1);
    EXPECT_EQ(qz::ui::common::ReturnPanelHandler::inst().size(), queuedBefore + 1);
    frame();
    frame();
    // A pointer of its own to the list, so it can still be examined after the board has been
    // disposed and released.
    const auto shownList = board->list();
    ASSERT_EQ(shownList->numElements(), 2);

    board->closeWindow();
    EXPECT_TRUE(board->disposed());
    EXPECT_FALSE(shownList->parent());
    EXPECT_FALSE(shownList->drawing());
    EXPECT_FALSE(shownList->hasEventListener(engine::events::Event::ENTER_FRAME));
    EXPECT_TRUE(shownList->items().isNull());
    // Lets go of the test's reference, so the frames below run without the test keeping the board
    // alive.
    board.reset();
    // Ten frames are more than the six missing cards would need, so a listener left behind would
    // show itself. The count expected is 0, not 2: closing also removes the cards already made.
    for (int i = 0; i < 10; ++i) frame();
    EXPECT_EQ(shownList->numElements(), 0) << "no card made after the close";
    EXPECT_EQ(shownList->drawIndex(), 0);
    EXPECT_EQ(pools.pools().size(), poolsBefore) << "its texture pool is given back";
    EXPECT_EQ(qz::ui::common::ReturnPanelHandler::inst().size(), queuedBefore) << "it left the back-key queue";
    EXPECT_FALSE(openOf<GongGaoPopWindow>());
}

TEST_F(GongGaoPopWindowTest, TheBackKeyAndTheCloseButtonCloseIt)
{
    notices->list = base::Value::array({announcement("本地测试服务器", "这是本地测试服务器的公告。")});
    const auto board = openBoard();
    run();
    // Takes the back key's road through the queue; true means that a panel was there to close.
    EXPECT_TRUE(qz::ui::common::ReturnPanelHandler::inst().removeOne());
    EXPECT_TRUE(board->disposed());
    EXPECT_FALSE(openOf<GongGaoPopWindow>());

    // A new board after the first was disposed, so the close button is tried on its own.
    const auto second = openBoard();
    run();
    ASSERT_TRUE(second->closeButton());
    tap(*second->closeButton());
    EXPECT_TRUE(second->disposed());
    EXPECT_FALSE(openOf<GongGaoPopWindow>());
}

TEST_F(GongGaoPopWindowTest, TheDailySignInOpensTheBoard)
{
    notices->list = base::Value::array({announcement("本地测试服务器", "这是本地测试服务器的公告。")});
    // The cast gives null if another kind of manager is installed, hence the assertion before the
    // call.
    auto* signIn = dynamic_cast<qz::ui::data::QianDaoManager*>(handle().data()->qiandaoPopData.get());
    ASSERT_TRUE(signIn);
    signIn->openNoticePopWindow(true);
    // Does what openBoard does after its pop-up call, since here the manager opens the window and
    // supplies the title itself.
    settle();
    const auto board = openOf<GongGaoPopWindow>();
    ASSERT_TRUE(board);
    EXPECT_TRUE(kit::core::PopUpManager::overlayOf(board.get())) << "modal";
    EXPECT_EQ(board->titleField()->text(), "公 告");
    frame();
    ASSERT_EQ(board->list()->numElements(), 1);
    EXPECT_EQ(card(*board->list(), 0)->titleField()->text(), "本地测试服务器");
}

} // namespace
} // namespace ui_test
