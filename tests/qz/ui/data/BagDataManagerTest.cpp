// The item bag's data manager against fixture tables: the look-ups before and after the bag, the
// server's single-item updates and what they reach, the transfer scrolls and the result pop-ups.
#include "qz/ui/data/ManagerFixture.h"

#include "base/Json.h"
#include "kit/data/ListCollection.h"

#include "qz/common/Constants.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/game/handlers/RecordedUiRoot.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/net/data/player/ItemRecords.h"
#include "qz/ui/common/DataPersistenceServer.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/displays/pop/newFunctionTip/NewFunctionTipPops.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::common::DataPersistenceServer;
using qz::ui::common::QZPopUpManager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test stores a bag under "BagData", calls the manager, then reads back the stored record and
// the requests, log lines and pop-ups that the call left behind. SetUp puts the tables in place
// before start(), and stock() replaces the whole bag, so a test can begin from a known state more
// than once. A stored null stands for the time before the bag reply. Records are often compared by
// pointer, because the manager keeps the server's record in the bag instead of copying its values.
constexpr const char* kTeShu = R"({"entries": {
    "25050001": {"info": {"name": "s1"}},
    "25050003": {"info": {"name": "s3"}},
    "25070001": {"info": {"name": "xl"}, "spec": {"type": "xiulian"}}}})";

// The uid is the prefix plus the id, so item(30, 2) carries "u30". Two entries of one id share
// that uid and can be told apart only by quantity or pointer.
std::shared_ptr<player::ItemData> item(std::int32_t id, std::int32_t quantity, const char* uid = "u")
{
    auto it = base::make<player::ItemData>();
    it->itemid = id;
    it->quantity = quantity;
    it->uid = std::string(uid) + std::to_string(id);
    return it;
}

class BagDataManagerTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        table("TeShu", kTeShu);
        table("Role", R"({"sections": {"Role": {}}})");
        start();
    }

    // A bag of (id, quantity) entries, as the bag reply stores it.
    std::shared_ptr<player::ItemBagData> stock(std::vector<std::pair<std::int32_t, std::int32_t>> entries)
    {
        // The returned pointer is the bag that was stored, so a test may compare what the manager
        // hands out with b->items[0].
        auto bag = base::make<player::ItemBagData>();
        for (const auto& [id, quantity] : entries) bag->items.array.push_back(item(id, quantity));
        data()->saveClintData("BagData", bag);
        return bag;
    }

    // Packs each entry into one number, id * 100 + quantity: 30 with 2 becomes 3002. This reads
    // back clearly only for quantities from 0 to 99. A missing bag and an empty one both give an
    // empty list.
    std::vector<std::int32_t> ids() const
    {
        std::vector<std::int32_t> out;
        const auto stored = data()->getDataByType("BagData").asObject<player::ItemBagData>();
        if (stored) {
            for (const auto& e : stored->items) out.push_back(e->itemid * 100 + e->quantity);
        }
        return out;
    }
};

TEST_F(BagDataManagerTest, BeforeTheBagTheLookUpsAnswerEmptyAndOnlyTheEntryAsks)
{
    EXPECT_EQ(bag().getItemCount(25050001), 0);
    EXPECT_EQ(bag().getItemUid(25050001), "");
    // Without a bag the new count is dropped, and unlike getItemInBag this sends no request.
    bag().updateItemCount(25050001, 3);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(bag().getItemInBag(25050001), nullptr);
    EXPECT_EQ(bag().getItemInBag(25050001), nullptr);
    EXPECT_THAT(sent(), ElementsAre("7/1", "7/1")); // every call asks while there is no bag
}

TEST_F(BagDataManagerTest, TheFirstEntryOfAnIdIsTheOneSeen)
{
    const auto b = stock({{30, 2}, {40, 5}, {30, 9}});
    EXPECT_EQ(bag().getItemCount(30), 2);
    EXPECT_EQ(bag().getItemUid(30), "u30");
    EXPECT_EQ(bag().getItemInBag(30), b->items[0]);
    // The amount is a difference added to the first entry: 2 - 5 leaves -3, with no clamping at
    // zero.
    bag().updateItemCount(30, -5); // below zero: kept, nothing delivered
    EXPECT_EQ(bag().getItemCount(30), -3);
    // A quantity of 0 removes just the first entry of id 30; the second, with 9, stays behind the
    // 40 and gives 3009.
    bag().onItemUpdate(item(30, 0));
    EXPECT_THAT(ids(), ElementsAre(4005, 3009));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(BagDataManagerTest, ItemUpdates)
{
    struct Case {
        const char* name;
        std::int32_t id;
        std::int32_t quantity;
        std::vector<std::int32_t> after;
    };
    // A replaced entry keeps its place in the bag (3007 before 4005), while a new id goes to the
    // end.
    const Case cases[] = {
        {"held, to zero: removed", 30, 0, {4005}},
        {"held, to 7: replaced", 30, 7, {3007, 4005}},
        {"not held, 0: unchanged", 50, 0, {3002, 4005}},
        {"not held, 3: appended", 50, 3, {3002, 4005, 5003}},
    };
    for (const auto& c : cases) {
        // Stocked afresh on each pass, so that one case's removal or append does not reach the
        // next.
        stock({{30, 2}, {40, 5}});
        const auto update = item(c.id, c.quantity);
        bag().onItemUpdate(update);
        EXPECT_EQ(ids(), c.after) << c.name;
        if (c.quantity > 0) {
            EXPECT_EQ(bag().getItemInBag(c.id), update) << c.name; // the record itself
        }
    }
    // With null stored, the update itself has to create the bag, whether or not there is an item
    // to put in it.
    data()->saveClintData("BagData", nullptr);
    bag().onItemUpdate(item(60, 4)); // before any bag: a bag of just that item
    EXPECT_THAT(ids(), ElementsAre(6004));
    data()->saveClintData("BagData", nullptr);
    bag().onItemUpdate(item(60, 0));
    EXPECT_THAT(ids(), IsEmpty()); // a new empty bag, stored
}

TEST_F(BagDataManagerTest, AnUpdateReachesTheTransferPopUpTheEventsPageAndItsOwnChatItemOnly)
{
    stock({{30, 2}});
    auto chat = base::make<qz::net::data::message::MessageChatItem>();
    chat->itemid = 30;
    chat->quantity = 2;
    data()->saveClintData("MessageChatItem", chat);
    const auto transfer = onBoard("QiYuPage"); // also a data screen, standing in for the transfer pop-up
    mark();
    // Id 40 differs from the chat item's 30, so its quantity stays 2; the events page is told all
    // the same.
    bag().onItemUpdate(item(40, 1)); // another item: no pop-up, the chat item untouched
    EXPECT_EQ(chat->quantity, 2);
    EXPECT_THAT(log(), ElementsAre("QiYuPage.onItemDataChanged"));

    // From here the same screen is also the player's transfer pop-up. The log still shows one call
    // for the events page; the pop-up's delivery is looked for in the journal under "BagData".
    data()->roleData->setChuangongPop(transfer);
    mark();
    bag().onItemUpdate(item(30, 6));
    EXPECT_EQ(chat->quantity, 6);
    EXPECT_THAT(log(), ElementsAre("QiYuPage.onItemDataChanged"));
    const auto& journal = qz::game::handlers::PlaceholderJournal::entries();
    EXPECT_TRUE(std::any_of(journal.begin(), journal.end(),
                            [](const auto& e) { return e.screen == "QiYuPage" && e.key == "BagData"; }));
}

TEST_F(BagDataManagerTest, TheTrainingTipOncePerPlayerAndHeldDuringAFight)
{
    qz::common::Constants::ShowNewFunctionTip = true;
    // Starts from empty saved values, so "isXiuLian" is not yet set and the first scroll can raise
    // the tip.
    DataPersistenceServer::onInit(base::Value::object());
    stock({});
    // With this page index the tip goes to delayPopWindow() and is not shown at once.
    static_cast<qz::game::handlers::RecordedUiRoot&>(*GameHandle::getInstance().ui()).pageIndex = "07";
    // The table gives 25070001 the type "xiulian". Its arrival sets the saved flag, sends "3/7"
    // and queues the tip.
    bag().onItemUpdate(item(25070001, 1));
    EXPECT_EQ(DataPersistenceServer::getValueForKey("isXiuLian"), std::optional<std::string>("true"));
    EXPECT_THAT(sent(), ElementsAre("3/7"));
    // An ASSERT, because the next check reads element 0 and must not run on an empty queue.
    ASSERT_EQ(QZPopUpManager::delayPopWindow().size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<qz::ui::displays::pop::newFunctionTip::NewFunctionTipPop_XiuLian>(
                  QZPopUpManager::delayPopWindow()[0]),
              nullptr);
    EXPECT_THAT(kit::core::PopUpManager::popUps(), IsEmpty()); // waits for the fight's end

    // Taking the item out first makes the next update a fresh arrival, so only the saved flag can
    // hold back a second tip.
    bag().onItemUpdate(item(25070001, 0));
    bag().onItemUpdate(item(25070001, 1)); // the flag is set: no second tip
    EXPECT_EQ(QZPopUpManager::delayPopWindow().size(), 1u);
}

TEST_F(BagDataManagerTest, TheTransferScrollsAreCopiesWithTheirEntries)
{
    const auto b = stock({{25050003, 4}});
    const base::Value scrolls = bag().getChuanGongJuans();
    ASSERT_EQ(scrolls.length(), 2u); // 25050002 has no record
    EXPECT_EQ(scrolls.at(0).get("itemId").toInt(), 25050001);
    // 25050001 is in the table but not in the bag: the scroll is still listed, with null content.
    // 25050003 is held, so its content is the bag's own record.
    EXPECT_TRUE(scrolls.at(0).get("content").isNull());
    EXPECT_EQ(scrolls.at(1).get("content").asObject<player::ItemData>(), b->items[0]);
    // The table's own records stay as they were.
    const base::Value record = qz::common::dat::DatTool::getDatObj("TeShu", 25050003);
    // The two added fields must stay off the shared table record, or later look-ups of the scroll
    // would carry an old bag entry.
    EXPECT_FALSE(record.has("itemId"));
    EXPECT_FALSE(record.has("content"));
    EXPECT_THAT(sent(), IsEmpty());

    // Without a bag both scrolls are still listed, and the whole call sends one bag request, not
    // one for each scroll.
    data()->saveClintData("BagData", nullptr);
    EXPECT_EQ(bag().getChuanGongJuans().length(), 2u);
    EXPECT_THAT(sent(), ElementsAre("7/1"));
}

TEST_F(BagDataManagerTest, ResultPopUps)
{
    auto pack = base::make<player::LibaoData>();
    pack->itemid = 23000001; // a gift pack
    bag().onOpenLibao(pack);
    // A null result is accepted and opens nothing: the list below holds just the first pack's
    // window.
    bag().onOpenLibao(nullptr);
    // Only the role id is set, so the other numbers reach the window as their default 0.
    auto card = base::make<player::ExpCardUseRes>();
    card->roleId = 10000001;
    bag().onUseExpCardRes(card);
    EXPECT_THAT(itemLists(), ElementsAre("LiBaoInfoWindow [[],\"bag\"]"));
    EXPECT_THAT(log(), ElementsAre("TeamRoleAddExpResultPopWindow.new "
                                   "[{\"roleId\":10000001,\"expAdd\":0,\"oldLevel\":0,\"curLevel\":0}]"));
}

} // namespace
} // namespace ui_test
