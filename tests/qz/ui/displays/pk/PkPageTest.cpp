// The arena page "05" on the interface root: its tabs by server and level, the tab it reopens on,
// its views made once and kept, the routing of the arena keys, the page cache's hooks; the ranking
// view's requests, status line, scroll to the player's own row; and the challenge road from the
// ranking's rows over the stand-in's answers: the purchase window, the will query and its window,
// a fight reaching "07", the score, the line-ups, the invitation.
#include "qz/ui/displays/pk/PkFixture.h"

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "kit/data/ListCollection.h"
#include "platform/Timers.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/game/mod/ModArena.h"
#include "qz/net/data/arena/ArenaRecords.h"
#include "qz/net/data/arena/ReportList.h"
#include "qz/net/data/fight/fight.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/PkListRender.h"
#include "qz/ui/displays/kuafu/KuaFuPkView.h"
#include "qz/ui/displays/kuafu/ZhanBaoView.h"
#include "qz/ui/displays/pk/FriendInviteView.h"
#include "qz/ui/displays/pk/HuiFuYiZhiWindow.h"
#include "qz/ui/displays/pk/PkListView.h"
#include "qz/ui/displays/pk/PkPrizeListView.h"
#include "qz/ui/displays/pk/UseItemWindow.h"
#include "qz/ui/displays/pop/BuyItemPop.h"
#include "qz/ui/displays/pop/CashShopBuyResult.h"
#include "qz/ui/displays/title/TitleBars.h"

#include <gmock/gmock.h>

#include <functional>

namespace ui_test {
namespace {

using qz::ui::components::listRender::PkListRender;
using qz::ui::displays::kuafu::KuaFuPkView;
using qz::ui::displays::kuafu::ZhanBaoView;
using qz::ui::displays::pk::FriendInviteView;
using qz::ui::displays::pk::HuiFuYiZhiWindow;
using qz::ui::displays::pk::PkListView;
using qz::ui::displays::pk::PkPage;
using qz::ui::displays::pk::PkPrizeListView;
using qz::ui::displays::pk::UseItemWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// An arena panel: `shown`, `enemies`, `targets` and `weaker` players around the player's own row.
base::Value panelJson(double rank, int challenge, int shown = 0, int enemies = 0, int targets = 0, int weaker = 0)
{
    base::Value panel = base::Value::object({{"rank", rank}, {"score", 320}, {"challenge", challenge}, {"level", 40}});
    int player = 1;
    const auto players = [&](const char* key, int count, bool enemy) {
        base::Value list = base::Value::array();
        for (int i = 0; i < count; ++i, ++player) {
            list.push(base::Value::object({{"serverid", 1},
                                           {"playerid", 10000 + player},
                                           {"name", "忍者" + std::to_string(player)},
                                           {"level", 30 + player},
                                           {"rank", 10 * player},
                                           {"faces", base::Value::array({1001})},
                                           {"enemy", enemy}}));
        }
        panel.set(key, list);
    };
    players("showPlayers", shown, false);
    players("enemyPlayers", enemies, true);
    players("challengePlayers", targets, false);
    players("weakPlayers", weaker, false);
    return panel;
}

std::shared_ptr<qz::net::data::arena::ArenaPanel> panel(const base::Value& json)
{
    auto made = base::make<qz::net::data::arena::ArenaPanel>();
    EXPECT_TRUE(made->fromObject(json));
    return made;
}

class PkPageTest : public PkFixture {
protected:
    // The arena page's ranking view; null when the page or the view is missing.
    static std::shared_ptr<PkListView> ranking()
    {
        const auto shown = page();
        return shown ? std::dynamic_pointer_cast<PkListView>(shown->view(0)) : nullptr;
    }
    // Delivers a panel as the arena listener does (stored, then handed over).
    void deliverPanel(const base::Value& json)
    {
        const auto record = panel(json);
        data().saveClintData("AreanPanelData", base::Value(record));
        handle().sendDataToUI("AreanPanelData", base::Value(record), 0);
        run();
    }
    // The row of the ranking whose record matches, brought into view.
    PkListRender& row(const std::function<bool(const base::Value&)>& matches)
    {
        auto& list = *ranking()->list();
        const auto rows = list.dataProvider();
        for (std::int32_t i = 0; rows && i < rows->length(); ++i) {
            if (!matches(rows->getItemAt(i))) continue;
            list.scrollToDisplayIndex(i);
            run();
            for (std::int32_t c = 0; list.getRenderByIndex(c); ++c) {
                auto* found = dynamic_cast<PkListRender*>(list.getRenderByIndex(c).get());
                if (found &&
                    found->data().get("playerid").toString() == rows->getItemAt(i).get("playerid").toString() &&
                    found->data().get("type").toString() == rows->getItemAt(i).get("type").toString())
                    return *found;
            }
        }
        ADD_FAILURE() << "no such row";
        throw std::runtime_error("no such row");
    }
    PkListRender& rowOfType(const std::string& type)
    {
        return row([&](const base::Value& r) { return r.get("type").toString() == type; });
    }
    // "05" on the ranking with the stand-in's panel (13/1), the guide finished (the page cached),
    // for the stand-in's player (3/1).
    void openOnTheStandInsPanel()
    {
        finishGuide();
        answer(3, 1);
        pk().curPageIndex = 0;
        go("05");
        answer(13, 1);
        run();
        ASSERT_NE(ranking(), nullptr);
    }
    std::vector<std::string> arenaOpens(std::size_t from) const
    {
        std::vector<std::string> out;
        for (const auto& b : bodies(from)) {
            if (b.rfind("13/1 ", 0) == 0) out.push_back(b);
        }
        return out;
    }
};

TEST_F(PkPageTest, TheCrossServerTabsNeedTheServersArenaAndLevel25)
{
    qz::common::Constants::Config_Channel = 7;
    struct Case {
        const char* name;
        std::int32_t level;
        const char* kuafu; // the game configuration's "kuafu", null for none
        std::size_t tabs;
    };
    const Case cases[] = {
        {"level 24 on a cross-server server", 24, R"({"allopen": "0", "serverids": [{"serverid": 7}]})", 2},
        {"level 25 there", 25, R"({"allopen": "0", "serverids": [{"serverid": 7}]})", 4},
        {"level 25 with no list at all", 25, nullptr, 4},
        {"level 40 outside the list", 40, R"({"allopen": "0", "serverids": [{"serverid": 8}]})", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        playerAt(c.level);
        data().gameConfig =
            c.kuafu ? base::Value::object({{"kuafu", base::Json::parse(c.kuafu)}}) : base::Value::object();
        go("05");
        ASSERT_NE(page(), nullptr);
        EXPECT_EQ(page()->tabPanel()->btns().size(), c.tabs);
        EXPECT_EQ(PkPage::showsKuaFu(), c.tabs == 4);
        EXPECT_NE(qz::ui::common::ScreenAtlases::of("PkPage"), nullptr) << "the rows' atlas";
        go("01"); // the guide is not finished: the page is disposed, not cached
        EXPECT_EQ(page(), nullptr);
        EXPECT_EQ(qz::ui::common::ScreenAtlases::of("PkPage"), nullptr) << "cleared with the page";
    }
}

TEST_F(PkPageTest, ItReopensOnTheLastTabAndKeepsEachViewItMade)
{
    playerAt(25);
    pk().curPageIndex = 1;
    go("05");
    const auto shown = page();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->tabPanel()->selectIndex(), 1);
    EXPECT_EQ(shown->view(0), nullptr) << "the ranking is not made before its tab is chosen";
    ASSERT_NE(shown->view(1), nullptr);
    EXPECT_EQ(shown->contentView()->numChildren(), 1);
    EXPECT_EQ(shown->contentView()->getChildAt(0), shown->view(1));
    EXPECT_EQ(shown->view(1)->className(), "PkPrizeListView");

    std::size_t from = traces.size();
    tapTab(0);
    const auto list = shown->view(0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(pk().curPageIndex, 0);
    EXPECT_THAT(arenaOpens(from), ElementsAre("13/1 {}")) << "made: the panel asked for at once";
    tapTab(1);
    from = traces.size();
    tapTab(0);
    EXPECT_EQ(shown->view(0), list) << "the same view again";
    EXPECT_EQ(shown->contentView()->getChildAt(0), list);
    EXPECT_THAT(arenaOpens(from), ElementsAre("13/1 {}")) << "and asked again on every re-add";
    tapTab(3);
    EXPECT_EQ(shown->view(3)->className(), "ZhanBaoView");
    EXPECT_EQ(pk().curPageIndex, 3);
}

TEST_F(PkPageTest, EachKeyGoesToItsViewWhenItExistsAndHidesTheBusyIndicator)
{
    playerAt(25);
    pk().curPageIndex = 2;
    go("05");
    const auto shown = page();
    ASSERT_NE(shown, nullptr);
    tapTab(0);
    deliverPanel(panelJson(57, 3, 1, 0, 1, 1));
    const auto list = ranking();
    ASSERT_NE(list, nullptr);
    const auto rows = list->list()->dataProvider();

    using qz::ui::common::Loading;
    const auto hand = [&](const char* key, base::Value value) {
        SCOPED_TRACE(key);
        Loading::showLoading(10, "");
        shown->setData(key, value);
        EXPECT_FALSE(Loading::isLoading()) << "every key hides the busy indicator";
    };
    const auto kuafu = std::dynamic_pointer_cast<KuaFuPkView>(shown->view(2));
    ASSERT_NE(kuafu, nullptr);
    hand("kuaFuPkPlayer", base::Json::parse(R"({"rank": 3, "challenge": 2, "open": 1})"));
    ASSERT_NE(kuafu->panel(), nullptr) << "kept while its tab is not shown";
    EXPECT_EQ(kuafu->panel()->rank, 3);
    auto challenge = base::make<qz::net::data::arena::ArenaChallenge>();
    challenge->remainCount = 5;
    hand("ArenaJinJiCount", base::Value(challenge));
    EXPECT_EQ(list->stateTxt()->text(), "当前排名：57         当前剩余挑战次数：5") << "both counts";
    EXPECT_EQ(kuafu->stateTxt()->text(), "当前排名：3         当前剩余挑战次数：5");
    EXPECT_EQ(list->list()->dataProvider(), rows) << "the count rewrites the line only";
    // Keys of views not made yet, and of none, are dropped.
    hand("ArenaScore", base::Json::parse(R"({"score": 9})"));
    hand("kuaFuPkZhanBao", base::Json::parse(R"({"reports": []})"));
    hand("leitaiZhanKongRes", base::Json::parse(R"({"value": 1})"));

    // Once made, the prizes and the reports take their keys too.
    for (const std::int32_t tab : {1, 3}) {
        tapTab(tab);
    }
    hand("ArenaScore", base::Json::parse(R"({"score": 9, "remain": 0})"));
    hand("kuaFuPkZhanBao", base::Json::parse(R"({"reports": [], "info": "x"})"));
    const auto prizes = std::dynamic_pointer_cast<PkPrizeListView>(shown->view(1));
    ASSERT_NE(prizes, nullptr);
    ASSERT_NE(prizes->score(), nullptr);
    EXPECT_EQ(prizes->score()->score, 9);
    const auto reports = std::dynamic_pointer_cast<ZhanBaoView>(shown->view(3));
    ASSERT_NE(reports, nullptr);
    ASSERT_NE(reports->reports(), nullptr);
    EXPECT_EQ(reports->reports()->info, "x");
}

TEST_F(PkPageTest, TheCacheStopsThePrizesCountdownAndRedrawsTheChosenTabFromTheStoredKey)
{
    finishGuide();
    pk().curPageIndex = 1;
    pk().arenTime = platform::getTimer();
    data().saveClintData("ArenaScore", base::Json::parse(R"({"score": 44, "remain": 3600})"));
    go("05");
    const auto shown = page();
    ASSERT_NE(shown, nullptr);
    const auto prizes = std::dynamic_pointer_cast<PkPrizeListView>(shown->view(1));
    ASSERT_NE(prizes, nullptr);
    EXPECT_TRUE(prizes->counting()) << "the stored score shown at once";
    go("01");
    EXPECT_FALSE(prizes->counting()) << "stopped in the cache";
    data().saveClintData("ArenaScore", base::Json::parse(R"({"score": 45, "remain": 3600})"));
    go("05");
    EXPECT_EQ(page(), shown) << "from the page cache";
    EXPECT_TRUE(prizes->counting());
    EXPECT_EQ(prizes->score()->score, 45) << "redrawn from the stored key";

    // Back on the ranking: the stored panel is drawn again, the countdown left stopped.
    tapTab(0);
    go("01");
    data().saveClintData("AreanPanelData", base::Value(panel(panelJson(12, 4, 0, 0, 1, 0))));
    const std::size_t from = traces.size();
    go("05");
    EXPECT_EQ(shown->tabPanel()->selectIndex(), 0);
    EXPECT_EQ(ranking()->stateTxt()->text(), "当前排名：12         当前剩余挑战次数：4");
    EXPECT_THAT(arenaOpens(from), ElementsAre("13/1 {}")) << "and a fresh panel asked for";
    EXPECT_FALSE(prizes->counting()) << "the prizes' countdown stays stopped";
}

TEST_F(PkPageTest, TheRankingShowsTheRankAndChallengesAndScrollsToThePlayersOwnRow)
{
    pk().curPageIndex = 0;
    const std::size_t from = traces.size();
    go("05");
    EXPECT_THAT(arenaOpens(from), ElementsAre("13/1 {}"));
    const auto list = ranking();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->stateTxt()->text(), "当前排名：0         当前剩余挑战次数：0");
    ASSERT_NE(list->titleDesc(), nullptr);

    deliverPanel(panelJson(57, 3, 2, 1, 1, 6));
    EXPECT_EQ(list->stateTxt()->text(), "当前排名：57         当前剩余挑战次数：3");
    const auto rows = list->list()->dataProvider();
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->length(), 11);
    EXPECT_EQ(rows->getItemAt(4).get("type").toString(), "me");
    const double s = qz::common::Constants::uiScale();
    EXPECT_DOUBLE_EQ(list->list()->verticalScrollPosition(), 4 * 150 * s);

    deliverPanel(panelJson(1, 3, 0, 0, 0, 6));
    EXPECT_DOUBLE_EQ(list->list()->verticalScrollPosition(), 0) << "the own row first";
}

TEST_F(PkPageTest, APanelBeforeTheViewIsOnTheStageIsOnlyKept)
{
    auto view = base::make<PkListView>();
    view->setData("AreanPanelData", base::Value(panel(panelJson(9, 2))));
    EXPECT_NE(view->panel(), nullptr);
    EXPECT_EQ(view->list(), nullptr);
    view->setData("ArenaScore", base::Json::parse(R"({"rank": 1})"));
    EXPECT_EQ(view->panel()->rank, 9) << "other keys are ignored";
    view->dispose();
}

// On loopback the answer to the view's own request comes before its atlas: the view draws the
// panel it kept once it is built.
TEST_F(PkPageTest, APanelKeptWhileTheAtlasLoadsIsDrawnWhenTheViewIsBuilt)
{
    auto view = base::make<PkListView>();
    view->setData("AreanPanelData", base::Value(panel(panelJson(57, 3, 2, 1, 1, 6))));
    root().stageView()->addChild(view);
    run();
    ASSERT_NE(view->list(), nullptr);
    EXPECT_EQ(view->stateTxt()->text(), "当前排名：57         当前剩余挑战次数：3");
    const auto rows = view->list()->dataProvider();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->length(), 11);
    view->removeFromParent(true);
}

// Before the guide is finished the page is not cached: each visit makes it anew, while the panel of
// the first visit stays stored, so the stand-in's answer comes a second late. The stored rows show
// meanwhile, and the fresh panel replaces them when it comes.
TEST_F(PkPageTest, APageMadeAnewDrawsTheStoredPanelUntilTheFreshOneComes)
{
    pk().curPageIndex = 0;
    data().saveClintData("AreanPanelData", base::Value(panel(panelJson(12, 4, 2, 1, 1, 6))));
    go("05");
    answer(13, 1);
    run();
    ASSERT_NE(ranking(), nullptr);
    ASSERT_NE(ranking()->list(), nullptr);
    EXPECT_EQ(ranking()->stateTxt()->text(), "当前排名：12         当前剩余挑战次数：4");
    auto rows = ranking()->list()->dataProvider();
    ASSERT_NE(rows, nullptr) << "the stored rows at once";
    EXPECT_EQ(rows->length(), 11);
    EXPECT_NE(ranking()->list()->getRenderByIndex(0), nullptr) << "and laid out";

    clock->advance(qz::game::mod::ModArena::PANEL_REPLACE_DELAY);
    run();
    EXPECT_EQ(ranking()->stateTxt()->text(), "当前排名：57         当前剩余挑战次数：8");
    rows = ranking()->list()->dataProvider();
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->length(), 7) << "the stand-in's panel";
    EXPECT_EQ(rows->getItemAt(5).get("type").toString(), "me");
}

TEST_F(PkPageTest, TheChallengeRoadOverTheStandIn)
{
    ASSERT_NO_FATAL_FAILURE(openOnTheStandInsPanel());
    EXPECT_EQ(ranking()->stateTxt()->text(), "当前排名：57         当前剩余挑战次数：8");
    const auto target = [](const base::Value& r) { return r.get("type").toString() == "attack"; };

    // The fixture player has no will: the will query, whose answer opens the will window.
    data().player->yuanqi = 0;
    std::size_t from = traces.size();
    tap(*row(target).btn());
    EXPECT_THAT(bodies(from), ElementsAre("13/8 {}"));
    answer(13, 8);
    run();
    ASSERT_EQ(open<HuiFuYiZhiWindow>().size(), 1u);
    EXPECT_EQ(open<HuiFuYiZhiWindow>()[0]->data()->used, 3);
    closeAll();

    // No challenges left: the purchase window, whatever the will, and nothing sent.
    auto stored = data().getDataByType("AreanPanelData").asObject<qz::net::data::arena::ArenaPanel>();
    ASSERT_NE(stored, nullptr);
    stored->challenge = 0;
    from = traces.size();
    tap(*row(target).btn());
    run();
    EXPECT_THAT(bodies(from), IsEmpty());
    ASSERT_EQ(open<UseItemWindow>().size(), 1u);
    EXPECT_EQ(UseItemWindow::window(), open<UseItemWindow>()[0]);
    closeAll();
    EXPECT_EQ(UseItemWindow::window(), nullptr);
    stored->challenge = 8;

    // The player's own row, named as the player is, and its score.
    EXPECT_EQ(rowOfType("me").name()->text(), "林风");
    from = traces.size();
    tap(*rowOfType("me").btn());
    EXPECT_THAT(bodies(from), ElementsAre("13/2 {}"));

    // The line-up of a shown player; a shown player without a server has none.
    from = traces.size();
    tap(*rowOfType("show").btn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(9/5 {"serverid":1,"playerid":10021})"));

    // A tap on an opponent's plate: the invitation with the row.
    tap(*row(target).bg());
    ASSERT_EQ(open<FriendInviteView>().size(), 1u);
    EXPECT_TRUE(open<FriendInviteView>()[0]->showInvite());
    EXPECT_EQ(open<FriendInviteView>()[0]->data().get("playerid").toInt(), 10041);
    closeAll();

    // With will: the fight, and its report plays on "07".
    data().player->yuanqi = 1;
    from = traces.size();
    tap(*row(target).btn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(13/3 {"serverid":1,"playerid":10041})"));
    answer(13, 3, R"({"serverid": 1, "playerid": 10041})");
    run();
    EXPECT_EQ(root().nowPageIndex(), "07");
    // The player's side fights with the player's line-up in its battle order, and the win's
    // silver, the prize its card shows, reaches the player's counter.
    const auto report = data().fightData->fightPeportData();
    ASSERT_NE(report, nullptr);
    const base::Value fought = report->toValue();
    ASSERT_EQ(fought["rounds"].length(), 3u);
    for (const auto& round : fought["rounds"].elements()) {
        std::vector<std::string> members;
        std::vector<std::int32_t> faces;
        for (const auto& member : round["team1"]["members"].elements()) {
            members.push_back(member["name"].toString());
            faces.push_back(member["face"].toInt());
        }
        EXPECT_THAT(members, ElementsAre("鸣风", "赤砂", "寒霜"));
        EXPECT_THAT(faces, ElementsAre(52000021, 52000023, 52000022));
        EXPECT_EQ(round["team1"]["name"].toString(), "林风");
    }
    EXPECT_EQ(fought["reward"]["itemid"].toInt(), 0) << "the card shows the silver";
    EXPECT_EQ(data().player->yinbi, 40000) << "20000 and the prize's 20000";
}

TEST_F(PkPageTest, ThePurchasesOverTheStandInLetTheChallengeGoOn)
{
    using qz::ui::displays::pop::BuyItemPop;
    ASSERT_NO_FATAL_FAILURE(openOnTheStandInsPanel());
    const auto target = [](const base::Value& r) { return r.get("type").toString() == "attack"; };
    data().player->yuanbao = 500;

    // No challenges left and none held: the purchase window's use opens the shop's buy pop-up
    // over it.
    auto stored = data().getDataByType("AreanPanelData").asObject<qz::net::data::arena::ArenaPanel>();
    ASSERT_NE(stored, nullptr);
    stored->challenge = 0;
    tap(*row(target).btn());
    run();
    const auto window = UseItemWindow::window();
    ASSERT_NE(window, nullptr);
    tap(*window->useBtn());
    run();
    const auto buy = open<BuyItemPop>();
    ASSERT_EQ(buy.size(), 1u);
    EXPECT_EQ(kit::core::PopUpManager::popUps().back(), buy[0]) << "over the purchase window";
    EXPECT_THAT(open<UseItemWindow>(), ElementsAre(window));

    // Bought: the stand-in's item update raises the badge; the shop's own result stays away.
    std::size_t from = traces.size();
    tap(*buy[0]->buyButton());
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(17/3 {"sn":6,"count":1})"));
    answer(17, 3, R"({"sn": 6, "count": 1})");
    run();
    EXPECT_THAT(open<qz::ui::displays::pop::CashShopBuyResult>(), IsEmpty());
    // The three held and the one bought.
    EXPECT_EQ(window->count(), 4);
    ASSERT_NE(window->countField(), nullptr);
    EXPECT_EQ(window->countField()->text(), "4");

    // Used: the stand-in's count reaches the status line; the rows stay as they were.
    const auto rows = ranking()->list()->dataProvider();
    from = traces.size();
    tap(*window->useBtn());
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(13/6 {"itemid":25040001,"data":1})"));
    EXPECT_EQ(UseItemWindow::window(), nullptr);
    answer(13, 6);
    run();
    EXPECT_EQ(ranking()->stateTxt()->text(), "当前排名：57         当前剩余挑战次数：13");
    EXPECT_EQ(ranking()->list()->dataProvider(), rows);

    // No will: a cup bought from the will window, the stand-in's will lets the challenge go.
    data().player->yuanqi = 0;
    tap(*row(target).btn());
    answer(13, 8);
    run();
    ASSERT_EQ(open<HuiFuYiZhiWindow>().size(), 1u);
    from = traces.size();
    tap(*open<HuiFuYiZhiWindow>()[0]->huifuBtn());
    run();
    EXPECT_THAT(bodies(from), ElementsAre("13/7 {}"));
    EXPECT_THAT(open<HuiFuYiZhiWindow>(), IsEmpty());
    answer(13, 7);
    run();
    EXPECT_EQ(data().player->yuanqi, 8);
    // The cup's price, 40 after three cups today, off the 470 left after the challenge item: the
    // home page's gold counter shows what is left.
    EXPECT_EQ(data().player->yuanbao, 430);
    from = traces.size();
    tap(*row(target).btn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(13/3 {"serverid":1,"playerid":10041})"));
    go("01");
    const auto bar = shown<qz::ui::displays::title::TitleInfoUI>();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->label(qz::ui::displays::title::TitleBarKind::Slot::Gold), nullptr);
    EXPECT_EQ(bar->label(qz::ui::displays::title::TitleBarKind::Slot::Gold)->text(), "430");
}

TEST_F(PkPageTest, AShownPlayerWithoutAServerHasNoLineUp)
{
    pk().curPageIndex = 0;
    go("05");
    base::Value json = panelJson(57, 3, 1, 0, 0, 0);
    json.get("showPlayers").at(0).set("serverid", 0);
    deliverPanel(json);
    const std::size_t from = traces.size();
    tap(*rowOfType("show").btn());
    run();
    EXPECT_TRUE(noticeShown("该队伍无法查看阵容"));
    EXPECT_THAT(bodies(from), IsEmpty());
}

} // namespace
} // namespace ui_test
