// The recharge rebate's data manager: the activity replies with the entry button, the second query
// for another activity, the one rebate window (counted only while open), the window's rows and the
// claims.
#include "qz/ui/data/ManagerFixture.h"

#include "kit/core/PopUpManager.h"
#include "qz/net/data/huodong/cz/CzHuodongRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/data/CzylDataManager.h"
#include "qz/ui/displays/pop/DisconnectPop.h"

#include "kit/data/ListCollection.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/chongzhiyouli/ChongZhiYouLiPopWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::net::data::huodong::cz::CzHuodongGainRes;
using qz::net::data::huodong::cz::CzHuodongQueryRes;
using qz::ui::common::QZPopUpManager;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The tiers of "total" are an object with its keys out of order, and "every" is an array; prize
// lists come as an object keyed "0" as well as an array. The manager has to cope with both shapes,
// which the row test checks by order and by items.
constexpr const char* kResource = R"({
    "info": {"beginTime": "2014-07-05 10:00:00", "endTime": "2014-07-31", "desc": "充值返利"},
    "actions": {
        "total": {
            "3": {"cash": 3000, "items": {"0": {"id": 0, "count": 300, "level": 0, "type": "yuanBao"}}},
            "1": {"cash": 100, "items": [{"id": 24000001, "count": 2, "level": 1, "type": "item"}]},
            "2": {"cash": 1000, "items": {}}
        },
        "every": [{"cash": 60, "items": []}]
    }
})";

// Builds a query reply with fixed claim counts. One index is a number and another is the text "2",
// and tier 3 appears in both groups with different values, 1 and 5, so a lookup that ignored the
// group would be caught. Without `resource` the reply has no description.
std::shared_ptr<CzHuodongQueryRes> reply(std::int32_t huoDongId, std::int32_t chargeTotal = 0,
                                         const char* resource = nullptr)
{
    auto r = base::make<CzHuodongQueryRes>();
    r->huoDongId = huoDongId;
    r->chargeTotal = chargeTotal;
    r->resultGainInfo = base::Json::parse(R"({"total": [{"index": 3, "value": 1}, {"index": "2", "value": 2}],
                                              "every": [{"index": 3, "value": 5}]})");
    if (resource) r->resource = base::Json::parse(resource);
    return r;
}

class CzylDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_xianshidajiang");
        table("Role", R"({"sections": {"Role": {}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        // 2 is the lowest level at which the button and the window appear; tests for the other
        // side lower it to 1.
        data()->player->level = 2;
    }

    static qz::ui::data::CzylDataManager& czyl()
    {
        return dynamic_cast<qz::ui::data::CzylDataManager&>(*data()->czylData);
    }
    // The rebate windows open.
    static std::size_t windows()
    {
        std::size_t n = 0;
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            // The cast gives null for pop-ups of other types, so the comparison adds 1 for a
            // rebate window and 0 for anything else.
            n += std::dynamic_pointer_cast<qz::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow>(popUp) != nullptr;
        }
        return n;
    }
};

TEST_F(CzylDataManagerTest, TheEntryButtonFollowsTheActivityAndTheLevel)
{
    struct Case {
        std::int32_t huoDongId;
        std::int32_t level;
        const char* button;
    };
    for (const Case& c :
         {Case{0, 5, "showXsdjBtn false"}, Case{4, 1, "showXsdjBtn false"}, Case{4, 2, "showXsdjBtn true"}}) {
        SCOPED_TRACE(c.huoDongId * 100 + c.level);
        // Clearing the held reply keeps one case from meeting the activity of the case before,
        // which would start a second query instead of deciding the button. czylOpen begins as
        // true, so in the first two cases the false must have been written by the reply.
        czyl().setRes(nullptr);
        czyl().setCzylOpen(true);
        czyl().setGameUIClickbtn(false);
        data()->player->level = c.level;
        mark();
        czyl().receiveCZYLResult(reply(c.huoDongId));
        EXPECT_THAT(log(), ElementsAre(c.button));
        EXPECT_EQ(czyl().czylOpen(), c.huoDongId > 0 && c.level >= 2);
        EXPECT_FALSE(czyl().gameUIClickbtn());
    }
    // A closed activity clears the asked-for window too.
    czyl().setRes(nullptr);
    czyl().setGameUIClickbtn(true);
    czyl().receiveCZYLResult(reply(0));
    EXPECT_FALSE(czyl().gameUIClickbtn());
    EXPECT_FALSE(czyl().czylOpen());

    // On the one channel that has it, the entry button shows as well.
    auto shell = std::make_shared<qz::common::ShellSettings>();
    shell->flag = qz::common::ShellLink::PLATFORM_MI;
    qz::common::ShellLink::install(shell);
    mark();
    // The activity is closed here, id 0, and the channel's button is still shown; it does not
    // depend on the rebate being open.
    czyl().receiveCZYLResult(reply(0));
    EXPECT_THAT(log(), ElementsAre("showXsdjBtn false", "showEnterBtn"));
    EXPECT_THAT(sent(), IsEmpty());
}

// While a reply for activity 6 is held, one for 7 is not taken over. The manager sends 28/1 with
// isQueryResource set, raises erciUpdate and leaves the held reply and the button alone. With
// erciUpdate raised, the next reply is accepted without a further query and the flag drops again,
// which keeps the two from asking in a circle.
TEST_F(CzylDataManagerTest, AnotherActivityAsksOnceMoreAndItsReplyReplacesTheOneHeld)
{
    const auto first = reply(6, 10, kResource);
    czyl().receiveCZYLResult(first);
    EXPECT_EQ(czyl().res(), first);
    mark();
    czyl().receiveCZYLResult(reply(7, 20));
    EXPECT_THAT(sent(), ElementsAre("28/1"));
    // Searching begins at traceFrom, so requests traced before the mark do not count. rfind with
    // position 0 matches at the start of the text only.
    EXPECT_TRUE(std::any_of(traces.begin() + traceFrom, traces.end(), [](const std::string& t) {
        return t.rfind("sendRequest_28_1", 0) == 0 && t.find("\"isQueryResource\": true") != std::string::npos;
    }));
    EXPECT_TRUE(czyl().erciUpdate);
    EXPECT_EQ(czyl().res(), first);
    EXPECT_THAT(log(), IsEmpty()) << "nothing decided before the second reply";

    const auto second = reply(7, 20); // whichever activity it carries
    mark();
    czyl().receiveCZYLResult(second);
    EXPECT_EQ(czyl().res(), second);
    EXPECT_FALSE(czyl().erciUpdate);
    EXPECT_THAT(sent(), IsEmpty());

    // The same activity with the description now: it replaces the one without; a new total moves
    // the totals and claims only.
    const auto described = reply(7, 20, kResource);
    czyl().receiveCZYLResult(described);
    EXPECT_EQ(czyl().res(), described);
    const auto later = reply(7, 50);
    // The claims are emptied so that their transfer can be seen: isLingJiang for tier 3 of "total"
    // falls from 1 to 0.
    later->resultGainInfo = base::Json::parse(R"({"total": [], "every": []})");
    czyl().receiveCZYLResult(later);
    // A reply without a description must not push out the one that has it, or the window would
    // lose its rows. Its total, 50, is copied into the held reply instead, while newRes() gives
    // the latest reply itself.
    EXPECT_EQ(czyl().res(), described);
    EXPECT_EQ(described->chargeTotal, 50);
    EXPECT_EQ(czyl().isLingJiang("total", 3), 0);
    EXPECT_EQ(czyl().newRes(), later);
}

TEST_F(CzylDataManagerTest, OneWindowAtATimeCountedOnlyWhileOpen)
{
    // This flag stands for a click that is waiting for the reply. The reply opens the window and
    // clears it; the second click finds the window open, so the count stays at 1.
    czyl().setGameUIClickbtn(true);
    czyl().receiveCZYLResult(reply(6, 0, kResource));
    EXPECT_FALSE(czyl().gameUIClickbtn());
    czyl().setGameUIClickbtn(true);
    czyl().receiveCZYLResult(reply(6, 0));
    EXPECT_EQ(windows(), 1u);
    ASSERT_NE(czyl().pop(), nullptr);

    // The disconnect pop-up closes every other window; the next click opens a new one.
    mark();
    QZPopUpManager::removePopUpExceptClassName(QZPopUpManager::PopUpClass::of<qz::ui::displays::pop::DisconnectPop>());
    // The window was closed from outside, not through removePop(), yet pop() must report null.
    // Otherwise the manager would take it for still open and the next click would open nothing.
    EXPECT_EQ(czyl().pop(), nullptr);
    czyl().receiveCZYLGainResult(base::make<CzHuodongGainRes>());
    EXPECT_THAT(log(), IsEmpty()) << "a closed window is not refreshed";
    czyl().openCZYLWindow();
    EXPECT_EQ(windows(), 1u);

    // The window is built over several turns of the loop, and its list is needed for the next
    // check, which is why the list is asserted before it is used.
    for (int i = 0; i < 20; ++i) loop->runOnce(0); // built
    const auto shown = std::dynamic_pointer_cast<qz::ui::displays::chongzhiyouli::ChongZhiYouLiPopWindow>(czyl().pop());
    ASSERT_TRUE(shown && shown->list());
    const auto rows = shown->list()->dataProvider();
    czyl().receiveCZYLGainResult(base::make<CzHuodongGainRes>());
    // A different provider object is the sign of a refresh; the rows themselves could be equal.
    EXPECT_NE(shown->list()->dataProvider(), rows) << "the open window rebuilt its rows";
    czyl().removePop();
    EXPECT_EQ(czyl().pop(), nullptr);
    EXPECT_TRUE(kit::core::PopUpManager::popUps().empty());

    // Below level 2 no window.
    data()->player->level = 1;
    mark();
    czyl().openCZYLWindow();
    EXPECT_EQ(windows(), 0u);
}

// Without a reply or a description the method still returns a collection, an empty one. With both,
// eight rows come out: a title, the times, the three tiers by ascending number, the second title,
// its one tier, and the description.
TEST_F(CzylDataManagerTest, TheWindowsRows)
{
    EXPECT_EQ(czyl().getCZYLRenderListData(nullptr, 3)->length(), 0) << "no activity";
    czyl().receiveCZYLResult(reply(6, 120));
    EXPECT_EQ(czyl().getCZYLRenderListData(nullptr, 3)->length(), 0) << "no description";

    czyl().setRes(reply(6, 120, kResource));
    const auto rows = czyl().getCZYLRenderListData(nullptr, 3);
    EXPECT_THAT(column(rows, "type"),
                ElementsAre("total", "time", "total", "total", "total", "every", "every", "desc"));
    EXPECT_THAT(column(rows, "index"),
                ElementsAre("undefined", "undefined", "1", "2", "3", "undefined", "0", "undefined"));
    // Tier 1 has no claim record and counts 0, tier 2 gets its 2 through an index sent as text,
    // and tier 3 gets 1. The row of "every" has index 0, taken from its place in the array, and no
    // record either.
    EXPECT_THAT(column(rows, "isLingJiang"),
                ElementsAre("undefined", "undefined", "0", "2", "1", "undefined", "0", "undefined"));
    EXPECT_THAT(column(rows, "ybCount"),
                ElementsAre("undefined", "undefined", "100", "1000", "3000", "undefined", "60", "undefined"));
    // The time of day is cut off and the dashes become dots. Tier rows carry the date as well as
    // the time row; titles and the description do not.
    EXPECT_THAT(column(rows, "beginTime"), ElementsAre("undefined", "2014.07.05", "2014.07.05", "2014.07.05",
                                                       "2014.07.05", "undefined", "2014.07.05", "undefined"));
    EXPECT_THAT(column(rows, "isShowTitle"), ElementsAre("true", "undefined", "undefined", "undefined", "undefined",
                                                         "true", "undefined", "undefined"));
    const base::Value& data = rows->data();
    EXPECT_EQ(data.at(1).get("endTime"), base::Value("2014.07.31"));
    EXPECT_EQ(data.at(1).get("totalCharge"), base::Value(120));
    EXPECT_EQ(data.at(7).get("desc"), base::Value("充值返利"));
    EXPECT_EQ(data.at(6).get("isTotal"), base::Value(false));
    // The second argument of the call comes back in the tier rows as poolid.
    EXPECT_EQ(data.at(2).get("poolid"), base::Value(3));
    // Tier 3's prizes came as an object keyed "0" and leave as an array, so the row's user sees
    // one shape for every tier.
    EXPECT_EQ(base::Json::stringify(data.at(4).get("items")).value_or("?"),
              R"([{"id":0,"count":300,"level":0,"type":"yuanBao"}])");
    EXPECT_EQ(base::Json::stringify(data.at(2).get("items")).value_or("?"),
              R"([{"id":24000001,"count":2,"level":1,"type":"item"}])");
    // Tier 3's claims come from its own group only.
    EXPECT_EQ(czyl().isLingJiang("every", 3), 5);
    EXPECT_EQ(czyl().isLingJiang("total", 4), 0);
}

TEST_F(CzylDataManagerTest, AClaimShowsItsPrizesOrForgetsThem)
{
    czyl().setRes(reply(6, 120, kResource));
    const auto prizes = base::Json::parse(R"([{"id": 0, "count": 300, "type": "yuanBao"},
        {"id": 0, "count": 5000, "type": "yinBi"}, {"id": 24000001, "count": 2, "type": "item"}])");
    // The reply carries success and the claim counts but no prizes, so the list has to be put into
    // currItems before the reply arrives; the window shows what is held there.
    czyl().currItems = prizes;
    auto granted = base::make<CzHuodongGainRes>();
    granted->success = true;
    granted->resultGainInfo = base::Json::parse(R"({"total": [], "every": []})");
    czyl().requestCZYLGains(3, "total", 6);
    EXPECT_THAT(sent(), ElementsAre("28/2"));
    czyl().receiveCZYLGainResult(granted);
    EXPECT_THAT(log(), IsEmpty());
    const auto lists = itemLists();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_THAT(lists[0], HasSubstr("LiBaoInfoWindow [[{"));
    // Currencies both come with id 0 and are told apart by type: yuanBao becomes item -1 and yinBi
    // -2, while an ordinary item keeps its own id. The count is passed on as quantity.
    for (const auto& [id, quantity] : {std::pair{-1, 300}, {-2, 5000}, {24000001, 2}}) {
        EXPECT_THAT(lists[0],
                    HasSubstr("\"itemid\":" + std::to_string(id) + ",\"quantity\":" + std::to_string(quantity)));
    }
    EXPECT_THAT(lists[0], HasSubstr("],\"bag\"]"));
    EXPECT_EQ(czyl().isLingJiang("total", 3), 0) << "the claim state taken over";

    // Here success is left at its default, which the manager treats as a refusal: the prizes held
    // for the claim are null afterwards, so they cannot be shown for a later one.
    auto refused = base::make<CzHuodongGainRes>();
    mark();
    czyl().receiveCZYLGainResult(refused);
    EXPECT_TRUE(czyl().currItems.isNull());
    // An empty list, unlike null, is a claim with no prizes in it. A granted reply has to get
    // through that without a logged call.
    czyl().currItems = base::Value::array();
    granted->success = true;
    czyl().receiveCZYLGainResult(granted);
    EXPECT_THAT(log(), IsEmpty());
}

} // namespace
} // namespace ui_test
