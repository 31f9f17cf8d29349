// The mail page on the interface root: where its mails come from, the four tabs over the first 30
// places, the prize reply (the mail marked, the list refreshed or not by tab, the prize pop-up),
// pushed mails, and the delayed scroll reset after the page is gone.
#include "qz/ui/displays/mail/MailFixture.h"

#include "base/Json.h"
#include "qz/game/GameClient.h"
#include "qz/game/mod/ModMail.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::net::data::mail::MailType;
using qz::net::data::mail::PrizeRes;
using qz::ui::common::Loading;
using qz::ui::displays::bag::LiBaoInfoWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Prize replies are built in memory and handed straight to the interface, and their effect is read
// from the mails' status, the list's data provider and the pop-up.
class MailPageTest : public MailTest {
protected:
    // serverid and playerid are what ties the reply to a mail. The items are pairs of item id and
    // count, kept in the order given.
    static std::shared_ptr<PrizeRes> prize(std::int32_t serverid, std::int32_t playerid, std::int32_t yuanbao,
                                           std::int32_t yinbi,
                                           std::vector<std::pair<std::int32_t, std::int32_t>> items = {})
    {
        auto out = base::make<PrizeRes>();
        out->serverid = serverid;
        out->playerid = playerid;
        // The inner prize record is filled without being made here, so a new PrizeRes has to bring
        // its own.
        out->prize->yuanbao = yuanbao;
        out->prize->yinbi = yinbi;
        for (const auto& [id, count] : items) {
            auto item = base::make<qz::net::data::message::MessageChatItem>();
            item->itemid = id;
            item->quantity = count;
            out->prize->items.array.push_back(item);
        }
        return out;
    }
    // The open prize pop-up's items as "itemid x quantity".
    static std::vector<std::string> prizeShown()
    {
        std::vector<std::string> out;
        const auto window = openOf<LiBaoInfoWindow>();
        // A missing pop-up and one without items both give an empty result, so tests that expect
        // no window ask openOf directly.
        if (!window) return out;
        window->items().forEachElement([&](const base::Value& v) {
            const auto item = v.asObject<qz::net::data::player::ItemData>();
            if (item) out.push_back(std::to_string(item->itemid) + "x" + std::to_string(item->quantity));
        });
        return out;
    }
    void deliverPrize(const std::shared_ptr<PrizeRes>& res)
    {
        handle().sendDataToUI("MailSystemPrize", base::Value(res));
        run();
    }
};

TEST_F(MailPageTest, AStoredListIsShownAtOnceAndOtherwiseAskedForOnceUnderTheIndicator)
{
    go("01");
    // Marks the end of the trace so far, so that only requests sent by opening the page are
    // compared.
    std::size_t from = traces.size();
    auto page = openMail();
    ASSERT_TRUE(page && page->atlasLoadComplete());
    // Exactly one request is expected, and the list stays empty until the reply is delivered
    // below.
    EXPECT_THAT(sentBodies(from), ElementsAre("15/1 {}"));
    EXPECT_THAT(shown(*page), IsEmpty());

    const auto list = mailList({mail(MailType::FRIEND, 0), mail(MailType::SYSTEM, 1)});
    handle().sendDataToUI("MailData", base::Value(list));
    run();
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_EQ(page->mailList(), list) << "the stored record itself";
    EXPECT_EQ(shown(*page).size(), 2u);

    // Leaving for another page and coming back makes a new mail page, which must find the
    // delivered list already stored.
    go("01");
    from = traces.size();
    page = openMail();
    ASSERT_TRUE(page);
    EXPECT_THAT(sent(from), IsEmpty()) << "the stored list is not asked for again";
    EXPECT_FALSE(Loading::isLoading());
    EXPECT_THAT(shown(*page), ElementsAre(list->mails[0], list->mails[1]));
}

TEST_F(MailPageTest, EveryTabLooksAtTheFirstThirtyPlacesOnly)
{
    auto list = base::make<MailList>();
    // Places 0 to 29 hold ten system mails (0, 3, up to 27), one arena notice at 5 and nineteen
    // friend mails. Those are the sizes expected from the tabs, while the ten places from 30 on
    // must not show at all.
    for (std::int32_t i = 0; i < 40; ++i) {
        const std::int32_t type = i == 5 || i == 35 ? MailType::FIGHT_ARENA
                                  : i % 3 == 0      ? MailType::SYSTEM
                                                    : MailType::FRIEND;
        list->mails.array.push_back(mail(type, 0, "", 1, i));
    }
    store(list);
    go("01");
    const auto page = openMail();
    ASSERT_TRUE(page);
    EXPECT_EQ(shown(*page).size(), 30u);
    pickTab(*page, 1);
    EXPECT_THAT(shown(*page), ElementsAre(list->mails[5])) << "the notice at place 35 is beyond the first 30";
    pickTab(*page, 2);
    EXPECT_EQ(shown(*page).size(), 19u);
    pickTab(*page, 3);
    EXPECT_EQ(shown(*page).size(), 10u);

    // Picking the shown tab again builds its list anew.
    const auto before = page->list()->dataProvider();
    // The handler is called directly because the selected tab does not change. `before` keeps the
    // old collection alive, so a new one cannot reuse its address and pass for the same.
    page->tabBar_changeHandler();
    EXPECT_NE(page->list()->dataProvider(), before);
    EXPECT_EQ(shown(*page).size(), 10u);

    // The stored record is emptied in place with no delivery, so every pick has to read it again
    // and cope with no mails.
    list->mails.array.clear();
    for (std::int32_t tab : {0, 1, 2, 3}) {
        pickTab(*page, tab);
        EXPECT_THAT(shown(*page), IsEmpty()) << "tab " << tab;
    }
}

TEST_F(MailPageTest, APrizeReplyMarksItsMailAndShowsWhatWasGained)
{
    // The first three mails share server 7 and player 70, so the type and then the position decide
    // which one is marked. The fourth differs in its ids and is kept for the empty prize.
    const auto list = mailList({mail(MailType::FRIEND, 0, "", 7, 70), mail(MailType::SYSTEM, 1, "a", 7, 70),
                                mail(MailType::SYSTEM, 1, "b", 7, 70), mail(MailType::SYSTEM, 1, "c", 8, 80)});
    store(list);
    go("01");
    const auto page = openMail();
    ASSERT_TRUE(page);

    auto before = page->list()->dataProvider();
    deliverPrize(prize(7, 70, 0, 500));
    EXPECT_EQ(list->mails[0]->status, 0) << "not a system mail";
    EXPECT_EQ(list->mails[1]->status, 2) << "the one nearer the front";
    EXPECT_EQ(list->mails[2]->status, 1);
    EXPECT_NE(page->list()->dataProvider(), before) << "tab 0 is rebuilt";
    // Currencies appear as items with negative ids, -1 for yuanbao and -2 for yinbi. The yuanbao
    // amount of 0 gets no entry.
    EXPECT_THAT(prizeShown(), ElementsAre("-2x500"));
    EXPECT_EQ(openOf<LiBaoInfoWindow>()->winType(), "bag");
    // Closed each time so that the next prizeShown cannot read the previous pop-up.
    closeAll();

    // Currency first, then the items in order; no match still opens the window.
    deliverPrize(prize(9, 90, 30, 500, {{25000121, 2}, {24000093, 1}}));
    // The larger item id stays in front, so the items keep the reply's order and are not sorted.
    EXPECT_THAT(prizeShown(), ElementsAre("-1x30", "-2x500", "25000121x2", "24000093x1"));
    closeAll();

    // An empty prize opens nothing and refreshes the list.
    before = page->list()->dataProvider();
    // Both amounts are zero and there are no items, yet the mail of 8/80 still goes from 1 to 2.
    deliverPrize(prize(8, 80, 0, 0));
    EXPECT_EQ(list->mails[3]->status, 2);
    EXPECT_EQ(openOf<LiBaoInfoWindow>(), nullptr);
    EXPECT_NE(page->list()->dataProvider(), before);

    // On the battle and friend tabs the list stays; the pop-up still opens.
    for (std::int32_t tab : {1, 2}) {
        pickTab(*page, tab);
        // Taken after the pick, since picking a tab builds a new provider itself and would hide
        // what the reply does.
        before = page->list()->dataProvider();
        deliverPrize(prize(7, 70, 5, 0));
        EXPECT_EQ(page->list()->dataProvider(), before) << "tab " << tab;
        EXPECT_THAT(prizeShown(), ElementsAre("-1x5"));
        closeAll();
    }
    // The replies in the loop matched mail 1 once more, although it already had status 2, and so
    // never reached mail 2.
    EXPECT_EQ(list->mails[2]->status, 1) << "a reply marks the first match again, claimed or not";
    pickTab(*page, 3);
    before = page->list()->dataProvider();
    // No mail belongs to 9/90, so the rebuild depends on the tab shown and not on a match.
    deliverPrize(prize(9, 90, 1, 0));
    EXPECT_NE(page->list()->dataProvider(), before) << "tab 3 is rebuilt";
}

TEST_F(MailPageTest, APrizeReplyWithoutItemsOrAnyRecordGivesTheCurrenciesOnly)
{
    store(mailList({mail(MailType::SYSTEM, 1, "", 7, 70)}));
    go("01");
    const auto page = openMail();
    ASSERT_TRUE(page);
    // Filled through fromObject, because the helper above can only make a proper item array. Here
    // items is a plain string, which must read as no items and leave the 500 yinbi intact.
    const auto res = base::make<PrizeRes>();
    res->fromObject(
        base::Json::parse(R"({"serverid":7,"playerid":70,"prize":{"yuanbao":0,"yinbi":500,"items":"none"}})"));
    deliverPrize(res);
    EXPECT_THAT(prizeShown(), ElementsAre("-2x500"));
    closeAll();
    // A plain object with a serverid is not a PrizeRes, so it must be ignored without opening a
    // window or leaving the indicator on.
    handle().sendDataToUI("MailSystemPrize", base::Value::object({{"serverid", 7}}));
    run();
    EXPECT_EQ(openOf<LiBaoInfoWindow>(), nullptr) << "a value that is no prize record gives nothing";
    EXPECT_FALSE(Loading::isLoading());
}

TEST_F(MailPageTest, APushedMailShowsAtTheNextTabPick)
{
    const auto list = mailList({mail(MailType::FRIEND, 0), mail(MailType::SYSTEM, 1)});
    store(list);
    go("01");
    const auto page = openMail();
    ASSERT_TRUE(page);
    const auto pushed = mail(MailType::FRIEND, 0, "新邮件");
    // Calls the mail listener directly. It adds the mail to the stored record the page shares,
    // which is why `list` grows to 3 while the rows on show stay at 2.
    qz::game::GameClient::inst().listenerOf<qz::game::mod::ModMail>()->onPushMail(pushed);
    run();
    EXPECT_EQ(shown(*page).size(), 2u) << "the open list is unchanged";
    EXPECT_EQ(list->mails.size(), 3u);
    // Going to another tab and back makes the page rebuild tab 0 from the record.
    pickTab(*page, 2);
    pickTab(*page, 0);
    ASSERT_EQ(shown(*page).size(), 3u);
    // The pushed mail goes in at the front, ahead of the two already stored.
    EXPECT_EQ(shown(*page)[0], pushed);
}

TEST_F(MailPageTest, TheScrollResetIsQuietAfterThePageIsGone)
{
    store(mailList({mail(MailType::FRIEND, 0), mail(MailType::SYSTEM, 1)}));
    go("01");
    auto page = openMail();
    ASSERT_TRUE(page);
    // Long enough for the reset of the first showing to run while the page is still open.
    wait(1100);
    EXPECT_EQ(page->list()->verticalScrollPosition(), 0);
    // The pick starts another delayed reset, and the page is left before it is due.
    pickTab(*page, 3);
    go("01");
    EXPECT_EQ(mailPage(), nullptr);
    // The test's own pointer still keeps the page object alive here, but its list is already gone,
    // which is the state a late reset would meet.
    EXPECT_EQ(page->list(), nullptr);
    page.reset();
    // Nothing is asserted after this wait: the test passes if the delay runs out without a fault
    // once the pointer is released.
    wait(1500);
}

} // namespace
} // namespace ui_test
