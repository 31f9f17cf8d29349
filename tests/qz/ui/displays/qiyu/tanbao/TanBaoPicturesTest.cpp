// The dice treasure hunt through the shared picture fixture: its page of the events hub "04" with
// three free dice; the board "0501" fresh from the stand-in's board, mid-chain (the halo on its
// flight to square 8) and with a square turned to its back face; the gains window with a row of
// every kind.
#include "support/ScreenPictures.h"

#include "qz/ui/data/FakeEffects.h"

#include "base/Json.h"
#include "engine/animation/Juggler.h"
#include "kit/core/PopUpManager.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/skills/effects/EffectFactory.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoCell.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoItemIcon.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoPage.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/tanbao/golden/";
// Place k of `choices` names the prize entry on square k. Squares 7 and 8 hold entries 8 and 7, so
// a picture that mixed up square and entry numbers would differ there.
constexpr const char* kBoard =
    R"({"free": 3, "pos": 3, "choices": [19,1,2,3,4,5,6,8,7,9,10,11,12,13,14,15,16,17,18,0]})";

using qz::ui::displays::qiyu::tanbao::TanBaoCell;
using qz::ui::displays::qiyu::tanbao::TanBaoManager;
using qz::ui::displays::qiyu::tanbao::TanBaoPage;

class TanBaoPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void TearDown() override
    {
        // The fake factory was installed over this fixture's `effects` and `made`, so it is taken
        // out before the fixture goes.
        qz::ui::data::EffectSlot::setFactory({});
        ScreenPictureTest::TearDown();
    }
    static std::shared_ptr<TanBaoPage> page()
    {
        // Looks through the open pages by type and gives null when the board is not among them, so
        // the tests assert on it before using it.
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i)
            if (auto found = std::dynamic_pointer_cast<TanBaoPage>(pages.pageAt(i))) return found;
        return nullptr;
    }
    static qz::ui::ScreenData board()
    {
        qz::ui::ScreenData data;
        // The reply is handed over under the key "tanBaoRequest" as the page opens, so the board
        // has its prizes without a query being answered.
        data.keys = {{"tanBaoRequest", base::Json::parse(kBoard)}};
        return data;
    }
    void money()
    {
        // A player is made only when none exists, then gold and silver are fixed so that the
        // amounts drawn on the board stay the same from run to run.
        auto& player = handle().data()->player;
        if (!player) player = base::make<qz::net::data::player::PlayerData>();
        {
            player->yuanbao = 1280;
            player->yinbi = 56000;
        }
    }
    void steps(int n)
    {
        // Tweens need the juggler moved by hand: each step runs one frame and then adds 1/60 s, so
        // steps(40) is about 0.67 s of tween time.
        for (int i = 0; i < n; ++i) {
            run(1);
            juggler->advanceTime(1.0 / 60);
        }
    }
    std::vector<std::string> effects;
    std::vector<std::shared_ptr<data_test::FakeEffects>> made;
};

TEST_F(TanBaoPicturesTest, TheHubCellWithThreeFreeDice)
{
    expectScreen("", {}, std::string(GOLDEN) + "cell", {}, [this] {
        // The level is set before the hub opens, because the hub's list depends on it and the hunt
        // has to be in it.
        if (const auto& player = handle().data()->player) player->level = 20;
        open("04");
        std::shared_ptr<qz::ui::displays::qiyu::QiYuPage> hub;
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren() && !hub; ++i)
            hub = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(pages.pageAt(i));
        ASSERT_NE(hub, nullptr);
        std::shared_ptr<TanBaoCell> cell;
        const auto& cells = hub->scroll()->cells();
        for (std::size_t i = 0; i < cells.size() && !cell; ++i) {
            cell = std::dynamic_pointer_cast<TanBaoCell>(cells[i]);
            // Cells and header items share their order, so the index at which the cell is found
            // also selects its header.
            if (cell) hub->headerList()->setSelectedItemIndex(std::int32_t(i));
        }
        ASSERT_NE(cell, nullptr);
        run(30);
        // The count is given after the hub has run some frames, then ten more let the cell draw
        // it.
        hub->setData("tanBaoOpen", base::Json::parse(R"({"free": 3})"));
        run(10);
    });
}

TEST_F(TanBaoPicturesTest, TheBoardFresh)
{
    // beforeStart has to be set before expectScreen(), so that the fake effects are in place when
    // the client starts.
    beforeStart = [this] { data_test::FakeEffects::install(effects, made); };
    expectScreen("", {}, std::string(GOLDEN) + "board", {}, [this] {
        money();
        open("0501", board());
        ASSERT_TRUE(page());
        steps(40);
    });
}

TEST_F(TanBaoPicturesTest, TheBoardMidChainWithTheHaloOnItsWay)
{
    beforeStart = [this] { data_test::FakeEffects::install(effects, made); };
    expectScreen("", {}, std::string(GOLDEN) + "halo", {}, [this] {
        money();
        open("0501", board());
        ASSERT_TRUE(page());
        steps(40);
        // Effects made while the board opened are dropped, so made.back() below can only be one
        // created by the roll, here the die.
        made.clear();
        page()->setData("tanBaoDie", base::Json::parse(R"({"free": 2, "pos": 8, "oldPos": 3, "msg": "银币x5000"})"));
        ASSERT_FALSE(made.empty());
        made.back()->loaded();
        // Ending the die effect starts the halo's flight. The picture is taken after 18 steps, 0.3
        // s, while the halo is still in the air.
        made.back()->end(0);
        steps(18); // past the halo flight's middle
    });
}

TEST_F(TanBaoPicturesTest, TheBoardWithASquareTurned)
{
    beforeStart = [this] { data_test::FakeEffects::install(effects, made); };
    expectScreen("", {}, std::string(GOLDEN) + "flipped", {}, [this] {
        money();
        open("0501", board());
        ASSERT_TRUE(page());
        steps(40);
        // The turn is started directly instead of by a touch; 40 steps are enough for it to finish
        // and show the back face.
        page()->icons()[2]->startTween();
        steps(40);
    });
}

// Gold, silver and the ninjutsu grades at the top; the material grades, the wish star and the
// seclusion item at the end of the list.
TEST_F(TanBaoPicturesTest, TheGainsWindowWithEveryKindOfRow)
{
    // The list is longer than its window, so the same data is drawn twice: once at the top and
    // once scrolled to the end.
    for (const bool end : {false, true}) {
        SCOPED_TRACE(end);
        expectScreen("", {}, std::string(GOLDEN) + (end ? "gains_end" : "gains"), {}, [this, end] {
            auto* hunt = qz::ui::data::manager<TanBaoManager>();
            ASSERT_NE(hunt, nullptr);
            // The prize list and the gains are both set before the window opens, since its rows
            // are built from the two together.
            hunt->tanbaoItems = hunt->getTanBaoItems();
            hunt->gains = base::Json::parse("[1,2,3,1,1,0,1,2,1,1,2,1,1,0,1,0,1,0,2,1]");
            qz::ui::data::Screens::popUp("TanBaoGainwidow", base::Value::array());
            run(40);
            if (!end) return;
            for (const auto& popUp : kit::core::PopUpManager::popUps()) {
                // The window is found by type among the open pop-ups, because popUp() is called by
                // name and its result is not used.
                if (auto* gains = dynamic_cast<qz::ui::displays::qiyu::tanbao::TanBaoGainwidow*>(popUp.get()))
                    gains->list()->scrollToDisplayIndex(12);
            }
            // Gives the scroll time to come to rest before the picture is compared.
            run(20);
        });
    }
}

} // namespace
