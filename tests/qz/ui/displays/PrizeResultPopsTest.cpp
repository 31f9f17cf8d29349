// The two prize result pop-ups over the real data managers: the arena exchange's words (always
// training scrolls, the owned count of the scroll whatever the item), its exchange-again and
// training buttons, both made by name as their managers make them; the war ranking prize without a
// close button, its zero amounts and its collect request.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/battle/BattleRecords.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/displays/pop/PkPrizeGetResultPop.h"
#include "qz/ui/displays/pop/XueZhanRankPrizeWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::common::QZPopUpManager;
using qz::ui::displays::pop::PkPrizeGetResultPop;
using qz::ui::displays::pop::XueZhanRankPrizeWindow;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Opens the two prize pop-ups by name over a started game and checks their words, their layout and
// the requests their buttons cause. A test stores a bag if the window needs one, builds the prize
// record and hands it to show(), which adds the window and steps it until it is built. Taps then
// close the window, and the checks read the request list and the log. The interface icon atlas is
// global state, so it is set after start() and given back before the base class tears down.
class PrizeResultPopsTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        // Atlases and tables have to be in place before start(), since the managers and windows
        // read them from then on.
        for (const char* atlas : {"ui_popupwindow", "ui_icon"}) putContentAtlas(tmp / "storage", atlas);
        table("Role", R"({"sections": {"Role": {}}})");
        // Only these two items have a record here. Any other id in the tests gives an empty name
        // and description.
        table("TeShu", R"({"entries": {"25070001": {"info": {"name": "修炼卷轴", "desc": "队员修炼所需"}},
                                       "25070002": {"info": {"name": "体力丹", "desc": "恢复体力"}}}})");
        start();
        // The interface icon atlas, as the root loads it before the first page.
        icons = onStage("icons", {"ui_icon"});
        settle();
        frame();
        qz::common::GameUIAtlases::inst().atlas_icon = icons->getAtlas("ui_icon");
    }
    void TearDown() override
    {
        // The atlas holder outlives a single test, so its reference goes before the probe that
        // supplied it.
        qz::common::GameUIAtlases::inst().atlas_icon.reset();
        icons.reset();
        for (const auto& popUp : kit::core::PopUpManager::popUps()) kit::core::PopUpManager::removePopUp(popUp, true);
        ManagerTest::TearDown();
    }

    // A bag of (id, quantity) entries, as the bag reply stores it.
    static void stock(std::vector<std::pair<std::int32_t, std::int32_t>> entries)
    {
        auto bag = base::make<player::ItemBagData>();
        for (const auto& [id, quantity] : entries) {
            auto entry = base::make<player::ItemData>();
            entry->itemid = id;
            entry->quantity = quantity;
            bag->items.array.push_back(entry);
        }
        // An empty list still stores a bag, which the window reads as owning 0.
        data()->saveClintData("BagData", bag);
    }

    // Made by name with `args` as the opener makes it, shown and stepped until built.
    template <class Window>
    std::shared_ptr<Window> show(const char* name, const base::Value& args)
    {
        auto window = std::dynamic_pointer_cast<Window>(qz::ui::data::Screens::make(name, args));
        EXPECT_TRUE(window) << name;
        QZPopUpManager::addPopUp(window, true);
        stepUntilBuilt();
        return window;
    }
    // Building takes several passes, so loads are settled before each frame, three times over. The
    // closing mark() makes later checks start from the built window.
    void stepUntilBuilt()
    {
        for (int i = 0; i < 3; ++i) {
            settle();
            frame();
        }
        mark();
    }
    // The one open pop-up of that class; null when none or several are open.
    template <class Window>
    static std::shared_ptr<Window> theOpen()
    {
        std::vector<std::shared_ptr<Window>> open;
        for (const auto& popUp : kit::core::PopUpManager::popUps())
            if (auto found = std::dynamic_pointer_cast<Window>(popUp)) open.push_back(found);
        // Two open windows also give null, so a reply that opened its pop-up twice fails the test
        // instead of passing on the first one.
        return open.size() == 1 ? open.front() : nullptr;
    }
    // The prize travels as the only element of the argument array. prizeId is what the
    // exchange-again button sends back, itemId picks the name and description, and count goes into
    // the title line.
    std::shared_ptr<PkPrizeGetResultPop> exchange(std::int32_t prizeId, std::int32_t itemId, std::int32_t count)
    {
        auto prize = base::make<qz::net::data::arena::ArenaPrize>();
        prize->prizeId = prizeId;
        prize->itemId = itemId;
        prize->itemCount = count;
        return show<PkPrizeGetResultPop>("PkPrizeGetResultPop", base::Value::array({prize}));
    }
    // Compares by address. The caller's shared pointer keeps a closed window alive, so the
    // question stays valid after a tap has closed it.
    static bool isOpen(const std::shared_ptr<engine::display::DisplayObject>& window)
    {
        return kit::core::PopUpManager::isPopUp(window.get());
    }

    std::shared_ptr<Probe> icons;
};

TEST_F(PrizeResultPopsTest, TheExchangeSpeaksOfTrainingScrollsWhateverTheItem)
{
    struct Case {
        std::int32_t itemId;
        std::vector<std::pair<std::int32_t, std::int32_t>> bag;
        const char *name, *desc, *owned;
    };
    // The second case tells the two counts apart: the bag holds 9 of the exchanged item 25070002
    // and 4 of the scroll 25070001, and the window must show 4.
    for (const Case& c : {Case{25070001, {}, "修炼卷轴", "队员修炼所需", "拥有数量:0"},
                          Case{25070002, {{25070002, 9}, {25070001, 4}}, "体力丹", "恢复体力", "拥有数量:4"},
                          Case{20001, {{25070002, 1}}, "", "", "拥有数量:0"},
                          // Silver, and a kind without its table: no record, yet the window builds.
                          Case{-2, {{25070001, 2}}, "", "", "拥有数量:2"}, Case{14000001, {}, "", "", "拥有数量:0"}}) {
        SCOPED_TRACE(c.itemId);
        // Each round replaces the bag under the same key, and it does so before the window is
        // made, because the owned count is read from it.
        stock(c.bag);
        const auto window = exchange(2, c.itemId, 3);
        ASSERT_TRUE(window && window->titleDesc()) << "built";
        EXPECT_EQ(window->titleField()->text(), "队长！有惊喜！");
        EXPECT_TRUE(window->closeButton());
        // The 3 is the prize's item count; the scroll's name stands here even when the item is
        // another one.
        EXPECT_EQ(window->titleDesc()->text(), "恭喜队长！此次兑换获得3个修炼卷轴！");
        EXPECT_EQ(window->nameTxt()->text(), c.name);
        EXPECT_EQ(window->itemDesc()->text(), c.desc);
        EXPECT_EQ(window->itemCount()->text(), c.owned);
        EXPECT_EQ(window->bottomDesc()->text(), "队员修炼，激发潜能，获得更强实力");
        EXPECT_DOUBLE_EQ(window->nameTxt()->y(), window->item()->y());
        EXPECT_DOUBLE_EQ(window->goonButton()->y(), window->fosterButton()->y());
        // The two buttons mirror each other: the right one ends as far from the right edge as the
        // left one begins from the left. With a width of 600, a left button at 50 and a right one
        // 200 wide, x is 600 - 50 - 200 = 350.
        EXPECT_DOUBLE_EQ(window->goonButton()->x(),
                         window->width() - window->fosterButton()->x() - window->goonButton()->width());
        EXPECT_THAT(sent(), IsEmpty()) << "the bag was held";
        window->closeWindow();
    }
}

TEST_F(PrizeResultPopsTest, ExchangeAgainAsksForTheSamePrizeAndTheReplyIsANewPopUp)
{
    stock({});
    auto window = exchange(7, 25070001, 1);
    ASSERT_TRUE(window && window->goonButton()) << "built";
    tapOn(*window->goonButton());
    EXPECT_FALSE(isOpen(window));
    const auto asked = sentWithBodies();
    // One tap makes exactly one request, and it carries the 7 given to exchange(), not the item
    // id.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_THAT(asked[0], HasSubstr("13/5"));
    EXPECT_THAT(asked[0], HasSubstr("\"prizeId\":7"));

    // The reply queues a fresh pop-up of its own, whose training button leads to the training page.
    auto reply = base::make<qz::net::data::arena::ArenaPrize>();
    reply->prizeId = 7;
    reply->itemId = 25070001;
    reply->itemCount = 1;
    mark();
    // The reply goes straight into the manager, which opens the window itself; the test makes none
    // by name here.
    dynamic_cast<qz::ui::data::PkDataManager&>(*data()->pkData).onArenaGainPrizeResult(reply);
    EXPECT_THAT(log(), Contains(HasSubstr("PkPrizeGetResultPop.new")));
    stepUntilBuilt();
    // The first window was closed by its tap, so the new one is the only one of its class.
    window = theOpen<PkPrizeGetResultPop>();
    ASSERT_TRUE(window && window->fosterButton()) << "built";
    tapOn(*window->fosterButton());
    EXPECT_FALSE(isOpen(window));
    EXPECT_THAT(log(), Contains("swapPage 0101"));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(PrizeResultPopsTest, TheWarPrizeHasOnlyItsCollectButton)
{
    struct Case {
        base::Value prize;
        std::vector<std::string> texts;
    };
    // yuanbao is left unset on purpose: its row must still appear, with "0".
    auto zero = base::make<qz::net::data::battle::BattlePaihangPrize>();
    zero->rank = 5;
    zero->yinbi = 30000;
    const std::string line5 = "恭喜队长，您在上一次的忍界大战中排行第5名，获得如下奖励";
    // The first prize is a record and the second a plain object with its keys in another order, so
    // the window has to read both by field name.
    for (const Case& c :
         {Case{base::Value(zero), {line5, "元宝", "0", "银币", "30000"}},
          Case{base::Value::object({{"yinbi", 12}, {"yuanbao", 100}, {"rank", 7}}),
               {"恭喜队长，您在上一次的忍界大战中排行第7名，获得如下奖励", "元宝", "100", "银币", "12"}}}) {
        const auto window = show<XueZhanRankPrizeWindow>("XueZhanRankPrizeWindow", base::Value::array({c.prize}));
        ASSERT_TRUE(window && window->lingQuButton()) << "built";
        EXPECT_EQ(window->titleField()->text(), "忍战排行奖励");
        EXPECT_FALSE(window->closeButton()) << "collecting is the only way out";
        std::vector<std::string> shown;
        for (const auto& text : window->texts()) shown.push_back(text->text());
        // Compares the whole list in order, the sentence first and then label and amount for each
        // currency, so a missing or extra text fails too.
        EXPECT_EQ(shown, c.texts);
        // Index 1 is the first label and index 2 its amount, which stands 50 scaled units lower.
        EXPECT_DOUBLE_EQ(window->texts()[2]->y() - window->texts()[1]->y(), 50 * qz::common::Constants::uiScale());
        tapOn(*window->lingQuButton());
        EXPECT_FALSE(isOpen(window));
        // Collecting sends a single request in each round, whichever form the prize came in.
        EXPECT_THAT(sent(), ElementsAre("24/9"));
    }
}

} // namespace
} // namespace ui_test
