// Deliveries a screen declares: one line per key, the record read as the handler's parameter says,
// deliveries kept until the build and applied once after it, keys not declared traced once.
#include "qz/ui/UiFixture.h"

#include "base/Object.h"
#include "engine/display/Image.h"
#include "qz/common/QZUtil.h"
#include "qz/game/handlers/GameHandle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ui_test;
using qz::game::handlers::GameHandle;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Delivers records to a page by key and checks which typed handler gets them, in what order and
// when. BagPage declares three keys whose handlers take a reference, a shared pointer and a plain
// value, and each handler adds a line to one vector, so calls can be counted and their order
// compared. Bag and Mails are unrelated record types, which lets one serve as the wrong record for
// the other's key. A page is built during settle: deliveries before that are held back, later ones
// reach the handler at once. Refused deliveries are looked for in the traces.
class Bag : public base::Object {
public:
    explicit Bag(int count = 0) : count(count) {}
    int count;
};
class Mails : public base::Object {
public:
    int unread = 3;
};

// A page with three data keys.
class BagPage : public Probe {
public:
    BagPage() : Probe("bag", {"ui_bag"})
    {
        // The handler's parameter decides what a key accepts: a reference needs a Bag, a shared
        // pointer takes Mails or null, and a plain value takes the record as it is.
        onData("BagData", &BagPage::showBag);
        onData("MailData", &BagPage::showMails);
        onData("playerData", &BagPage::showPlayer);
    }

    // A log of handler calls in order; tests clear it to look at later deliveries alone.
    std::vector<std::string> shown;

private:
    void showBag(const Bag& bag) { shown.push_back("bag " + std::to_string(bag.count)); }
    void showMails(std::shared_ptr<Mails> mails)
    {
        shown.push_back(mails ? "mails " + std::to_string(mails->unread) : "mails cleared");
    }
    // Asks for a region that the test's atlas does not have, so the trace shows under whose name
    // the request was made: the page's.
    void showPlayer(const base::Value& player)
    {
        shown.push_back("player " + player["level"].toString());
        // Built already: what it draws asks in its own name.
        qz::common::QZUtil::getImage("player_frame", getAtlas("ui_bag"));
    }
};

class DeclaredDataTest : public PageTest {
protected:
    // The page is on the stage but not built yet; callers run settle before they count on its
    // handlers.
    std::shared_ptr<BagPage> page()
    {
        auto p = base::make<BagPage>();
        stage->addChild(p);
        return p;
    }

    static base::Value player(int level) { return base::Value::object({{"level", level}}); }

    // Picks traces by a part of their text, so other messages in between do not disturb the
    // comparison.
    std::vector<std::string> tracesWith(const std::string& part) const
    {
        std::vector<std::string> out;
        for (const auto& t : traces) {
            if (t.find(part) != std::string::npos) out.push_back(t);
        }
        return out;
    }
};

TEST_F(DeclaredDataTest, EachKeyReachesItsHandlerAsItsRecord)
{
    putAtlas("ui_bag", {{"bag_bg", 8}});
    auto p = page();
    settle();
    // Stops here if the page was not built, since the checks below expect each delivery to be
    // handled at once.
    ASSERT_EQ(p->timesBuilt(), 1);

    p->setData("BagData", base::Value(base::make<Bag>(4)));
    p->setData("MailData", base::Value(base::make<Mails>()));
    // Null is a valid delivery for a shared pointer and reaches the handler as an empty one, which
    // logs "mails cleared".
    p->setData("MailData", base::Value(nullptr));
    p->setData("playerData", player(30));
    EXPECT_THAT(p->shown, ElementsAre("bag 4", "mails 3", "mails cleared", "player 30"));
    EXPECT_TRUE(p->takesData("BagData"));
    EXPECT_FALSE(p->takesData("FriendData"));
    EXPECT_THAT(tracesWith("no region"), ElementsAre("BagPage: no region \"player_frame\" in ui_bag"));

    // A value that is not the record the handler takes: traced, the handler not called.
    p->shown.clear();
    // Three ways to be refused: a record of the wrong type, null where a reference is needed, and
    // a number where Mails or null is expected. The last trace says "or null" because that key
    // takes it.
    p->setData("BagData", base::Value(base::make<Mails>()));
    p->setData("BagData", base::Value(nullptr));
    p->setData("MailData", 7);
    EXPECT_THAT(p->shown, IsEmpty());
    EXPECT_THAT(tracesWith("; ignored"), ElementsAre("BagPage: the data \"BagData\" is no Bag; ignored",
                                                     "BagPage: the data \"BagData\" is no Bag; ignored",
                                                     "BagPage: the data \"MailData\" is no Mails or null; ignored"));
}

TEST_F(DeclaredDataTest, AKeyNotDeclaredIsTracedOnceAndIgnored)
{
    putAtlas("ui_bag", {{"bag_bg", 8}});
    auto p = page();
    settle();
    // Three deliveries of one undeclared key leave a single trace, while the second key still gets
    // its own.
    for (int i = 0; i < 3; ++i) p->setData("FriendData", i);
    p->setData("", 1);
    EXPECT_THAT(p->shown, IsEmpty());
    EXPECT_THAT(tracesWith("not among"),
                ElementsAre("BagPage: the data \"FriendData\" is not among the keys it takes; ignored",
                            "BagPage: the data \"\" is not among the keys it takes; ignored"));
}

TEST_F(DeclaredDataTest, DeliveriesBeforeTheBuildAreAppliedOnceAfterIt)
{
    putAtlas("ui_bag", {{"bag_bg", 8}});
    auto p = base::make<BagPage>();
    // Before it is even on the stage, and while its atlas is read: kept, the latest per key, in
    // order of arrival.
    p->setData("playerData", player(1));
    p->setData("BagData", base::Value(base::make<Bag>(1)));
    stage->addChild(p);
    // Replaces the first player record and also moves it behind the bag: the order is that of the
    // latest arrivals, so "bag 1" comes before "player 2", and "player 1" is never shown.
    p->setData("playerData", player(2));
    p->setData("MailData", base::Value(nullptr));
    EXPECT_THAT(p->shown, IsEmpty());

    settle();
    ASSERT_EQ(p->timesBuilt(), 1);
    EXPECT_THAT(p->shown, ElementsAre("bag 1", "player 2", "mails cleared"));
    EXPECT_THAT(builds, ElementsAre("bag")) << "built before the deliveries are applied";
    frame();
    p->shown.clear();
    // A second settle after the log is cleared would bring out any delivery that was still held.
    settle();
    EXPECT_THAT(p->shown, IsEmpty()) << "applied once";
    p->setData("BagData", base::Value(base::make<Bag>(9)));
    EXPECT_THAT(p->shown, ElementsAre("bag 9")) << "built: at once";

    // Kept for a page disposed before its build: never applied.
    auto gone = base::make<BagPage>();
    // Kept and then dropped with the page; the delivery after dispose() is ignored as well.
    gone->setData("BagData", base::Value(base::make<Bag>(5)));
    gone->dispose();
    gone->setData("BagData", base::Value(base::make<Bag>(6)));
    EXPECT_THAT(gone->shown, IsEmpty());
}

TEST_F(DeclaredDataTest, TheGameHandleDeliversToAPageOnTheBoardBeforeItsAtlasIsIn)
{
    startHandle("05");
    putAtlas("ui_bag", {{"bag_bg", 8}});
    auto& handle = GameHandle::getInstance();
    // Ties the key to the page's class, so the handle can find the page on the board by its type.
    handle.registerUiWithData("BagData", GameHandle::ScreenClass::of<BagPage>());
    auto p = base::make<BagPage>();
    handle.ui()->stageView()->addChild(p);
    stage->addChild(game);
    // Sent while the atlas has not been read, so the page has to keep the record until its build
    // in settle.
    handle.sendDataToUI("BagData", base::Value(base::make<Bag>(2)));
    EXPECT_THAT(p->shown, IsEmpty());
    settle();
    EXPECT_THAT(p->shown, ElementsAre("bag 2"));
}

} // namespace
