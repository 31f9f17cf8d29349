// The mail rows: what each type and status shows (one table), what every button sends and changes,
// the answered states surviving a rebuild, a recycled row keeping nothing of its last mail, and
// the age line.
#include "qz/ui/displays/mail/MailFixture.h"

#include "base/Point.h"
#include "engine/text/TextField.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/friend/LeaveMessegeWindow.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::net::data::mail::MailType;
using qz::ui::common::Loading;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Button = qz::ui::displays::mail::MailItemRender2::Button;

// The opening shared by the arena bodies; each case adds its own ending. With content "15", status
// 1 ends in a fall to rank 15, while status 2 says the rank is unchanged and leaves the content
// out.
const std::string ARENA = "对方在竞技场中挑战本队伍，队员们";
// The scroll's name is written into this text, so a raid mail compared with it must carry "残卷甲" as
// its content.
const std::string RAID = "对方偷袭了本队伍，想抢夺本队伍的“残卷甲”忍术残卷，队员奋力反抗，";

// The page is opened on an empty list, and the rows under test are built one at a time by rowOf
// from a mail the test holds. The test can therefore read back what a button wrote into that mail.
class MailRowTest : public MailTest {
protected:
    // The empty list is stored before the page opens. A failed assertion here keeps the test body
    // from running, so tests use page without checking it.
    void SetUp() override
    {
        MailTest::SetUp();
        store(mailList({}));
        go("01");
        page = openMail();
        ASSERT_TRUE(page);
    }
    // Drops the sender's line: "忍者甲\n通知" gives "通知". Without a line break, find returns npos,
    // adding 1 wraps it to 0, and the whole text comes back.
    static std::string body(const MailRow& row)
    {
        const std::string text = row.tfText()->text();
        return text.substr(text.find('\n') + 1);
    }
    // A player's tap at the middle of the button, on the row laid over the page.
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        ASSERT_TRUE(button);
        run(); // a closed pop-up's overlay leaves, the row's buttons take their size
        const base::Point at = centre(*button);
        step("began", at.x, at.y);
        step("ended", at.x, at.y); // no run after it: the wait for a reply still shows
    }
    // A missing button counts as not shown, so a false result does not tell a hidden button from
    // one that was never made. Tests that care compare the pointer with null.
    static bool shows(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        return button && button->visible() && button->touchable();
    }
    std::shared_ptr<MailPage> page;
};

TEST_F(MailRowTest, EveryTypeAndStatusShowsItsLineOfTheTable)
{
    struct Case {
        std::int32_t type;
        std::int32_t status;
        std::string body;
        Button button;
        const char* label; // null: no label
    };
    // A null label means the row has no label at all, while "" means it has one with empty text,
    // as for a friend request of status 5. Statuses 7, 4 and 5 check what a row falls back to. The
    // friend request of status 0 is absent because it has several buttons; it has its own test
    // below.
    const Case cases[] = {
        {MailType::FIGHT_ARENA, 0, ARENA + "齐心协力，将对方击败。", Button::None, nullptr},
        {MailType::FIGHT_ARENA, 1, ARENA + "被对方击败，排名滑落至15。", Button::Arena, nullptr},
        {MailType::FIGHT_ARENA, 2, ARENA + "被对方击败，排名保持不变。", Button::Arena, nullptr},
        {MailType::FIGHT_ARENA, 7, "", Button::None, nullptr},
        {MailType::FIGHT_OTHER, 0, RAID + "击退对手。", Button::None, nullptr},
        {MailType::FIGHT_OTHER, 1, RAID + "奈何不敌对手残卷被对方抢走。", Button::FanJi, nullptr},
        {MailType::FIGHT_OTHER, 2, RAID + "奈何不敌对手残卷被对方抢走。", Button::None, nullptr},
        {MailType::FRIEND, 4, "你好", Button::Message, nullptr},
        {MailType::SYSTEM, 1, "你好", Button::Claim, nullptr},
        {MailType::SYSTEM, 2, "你好", Button::None, "已领取"},
        {MailType::SYSTEM, 0, "你好", Button::None, nullptr},
        {MailType::FRIEND_REQUEST, 1, "忍者甲队长想加你为好友，与你共闯忍者世界。", Button::Message, "已同意"},
        {MailType::FRIEND_REQUEST, 2, "忍者甲队长想加你为好友，与你共闯忍者世界。", Button::Message, "已拒绝"},
        {MailType::FRIEND_REQUEST, 5, "忍者甲队长想加你为好友，与你共闯忍者世界。", Button::None, ""},
        {9, 1, "", Button::None, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.status));
        // Friend requests and type 9 get "你好" as well, and the table expects it not to appear in
        // their bodies.
        const std::string content = c.type == MailType::FIGHT_ARENA   ? "15"
                                    : c.type == MailType::FIGHT_OTHER ? "残卷甲"
                                                                      : "你好";
        const auto row = rowOf(*page, mail(c.type, c.status, content));
        EXPECT_EQ(row->tfText()->text(), "忍者甲\n" + c.body);
        EXPECT_EQ(row->btnKind(), c.button);
        EXPECT_EQ(row->btn() != nullptr, c.button != Button::None);
        EXPECT_EQ(row->btn2(), nullptr);
        EXPECT_EQ(row->btn3(), nullptr);
        // Fatal, because the next check reads through the label pointer.
        ASSERT_EQ(row->label() != nullptr, c.label != nullptr);
        if (c.label) {
            EXPECT_EQ(row->label()->text(), c.label);
        }
        EXPECT_EQ(row->tfTime()->text(), "1分钟前");
        row->removeFromParent(true);
    }
}

// These two buttons are hidden in the row only. The mail keeps status 1, so building the row
// again, by rowOf or by createUI, brings the button back. A claim or an answered request differs
// in that it changes the status.
TEST_F(MailRowTest, TheArenaAndCounterAttackButtonsHideUntilTheRowIsRebuilt)
{
    const auto arena = mail(MailType::FIGHT_ARENA, 1, "15");
    auto row = rowOf(*page, arena);
    press(row->btn());
    // Checked before any further frame, since the run below carries the game off to page "05".
    EXPECT_FALSE(shows(row->btn()));
    run();
    EXPECT_EQ(root().nowPageIndex(), "05");
    EXPECT_EQ(arena->status, 1);
    go("01");
    // The arena button left the mail page, so the fixture's pointer is renewed before more rows
    // are laid over it.
    page = openMail();
    EXPECT_TRUE(shows(rowOf(*page, arena)->btn())) << "a row built again shows it again";

    const auto raid = mail(MailType::FIGHT_OTHER, 1, "残卷甲", 3, 33);
    row = rowOf(*page, raid);
    // Marks the end of the traces so far; sentBodies(from) then sees just what the press sent.
    const std::size_t from = traces.size();
    press(row->btn());
    EXPECT_EQ(qz::ui::data::manager<qz::ui::data::WarDataManager>()->fightFromPage, "0107");
    EXPECT_THAT(sentBodies(from), ElementsAre(R"(13/3 {"serverid":3,"playerid":33})"));
    EXPECT_FALSE(shows(row->btn()));
    EXPECT_EQ(raid->status, 1);
    row->createUI();
    EXPECT_TRUE(shows(row->btn()));
}

TEST_F(MailRowTest, AClaimShowsClaimedAtOnceAndAsksForThePrize)
{
    // Ids 4 and 44 are unlike the other mails' ids, so the request body below shows that they were
    // taken from this mail.
    const auto system = mail(MailType::SYSTEM, 1, "奖励", 4, 44);
    const auto row = rowOf(*page, system);
    const std::size_t from = traces.size();
    press(row->btn());
    ASSERT_TRUE(row->label());
    EXPECT_EQ(row->label()->text(), "已领取");
    EXPECT_TRUE(row->label()->visible());
    EXPECT_FALSE(shows(row->btn()));
    EXPECT_EQ(system->status, 2) << "written before the reply";
    EXPECT_THAT(sentBodies(from), ElementsAre(R"(15/5 {"serverid":4,"playerid":44})"));
    EXPECT_TRUE(Loading::isLoading());
    // A reply with nothing filled in is enough to end the loading display.
    handle().sendDataToUI("MailSystemPrize", base::Value(base::make<qz::net::data::mail::PrizeRes>()));
    run();
    EXPECT_FALSE(Loading::isLoading());
    // The rebuild goes by the stored status, now 2, so the button is gone altogether where before
    // it was merely hidden.
    row->createUI();
    EXPECT_EQ(row->btn(), nullptr);
    EXPECT_EQ(row->label()->text(), "已领取");
}

// A pending request holds two visible buttons, with btn3 and the label prepared but hidden. An
// answer swaps the pairs in place and writes status 1 or 2. A later createUI sees that status and
// builds the answered form, where the message button is btn itself.
TEST_F(MailRowTest, AFriendRequestIsAnsweredInPlaceAndStaysAnswered)
{
    const double ratio = page->scaleY();
    for (const bool agree : {true, false}) {
        SCOPED_TRACE(agree ? "agree" : "reject");
        const auto request = mail(MailType::FRIEND_REQUEST, 0, "", 5, 55, "忍者乙");
        const auto row = rowOf(*page, request);
        EXPECT_EQ(body(*row), "忍者乙队长想加你为好友，与你共闯忍者世界。");
        EXPECT_EQ(row->btnKind(), Button::Reject);
        EXPECT_TRUE(shows(row->btn()) && shows(row->btn2()));
        EXPECT_FALSE(row->btn3()->visible());
        EXPECT_FALSE(row->label()->visible());
        EXPECT_LT(row->btn2()->x(), row->btn()->x());

        const std::size_t from = traces.size();
        // btn rejects and btn2, to its left, agrees.
        press(agree ? row->btn2() : row->btn());
        EXPECT_EQ(row->label()->text(), agree ? "已同意" : "已拒绝");
        EXPECT_TRUE(row->label()->visible());
        EXPECT_FALSE(shows(row->btn()));
        EXPECT_FALSE(shows(row->btn2()));
        EXPECT_TRUE(shows(row->btn3()));
        EXPECT_EQ(request->status, agree ? 1 : 2);
        EXPECT_THAT(sentBodies(from), ElementsAre(std::string(agree ? "21/7" : "21/8") + R"( {"sid":5,"pid":55})"));
        // Read before createUI, after which btn3 is null.
        const double at120 = row->btn3()->y();

        row->createUI();
        EXPECT_EQ(row->btnKind(), Button::Message);
        EXPECT_EQ(row->btn3(), nullptr);
        EXPECT_LT(row->btn()->y(), at120) << "the rebuilt row's message button stands at 110";
        // The two positions, 120 and 110, differ by 10 units, scaled by the screen height ratio;
        // the tolerance is 1.
        EXPECT_NEAR(at120 - row->btn()->y(), 10 * qz::common::Constants::RationScreenHeight, 1) << ratio;
        EXPECT_EQ(row->label()->text(), agree ? "已同意" : "已拒绝");

        // The message button writes to the requesting team.
        closeAll();
        press(row->btn());
        run();
        const auto window = openOf<qz::ui::displays::friend_::LeaveMessegeWindow>();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->serverId(), 5);
        EXPECT_EQ(window->playerId(), 55);
        closeAll();

        // Handed a system mail, the row keeps nothing of the request.
        row->setData(base::Value::object({{"mailItem", base::Value(mail(MailType::SYSTEM, 0, "通知"))},
                                          {"atlas", base::Value(page->getAtlas(MailPage::ATLAS))}}));
        // A system mail of status 0 has no button or label of its own, so anything found here
        // would be left over from the request.
        EXPECT_EQ(row->btn(), nullptr);
        EXPECT_EQ(row->btn2(), nullptr);
        EXPECT_EQ(row->btn3(), nullptr);
        EXPECT_EQ(row->label(), nullptr);
        EXPECT_EQ(body(*row), "通知");
        row->removeFromParent(true);
    }
}

// Age 0 is raised to one second. Larger ages use the biggest unit that fits, up to days, and drop
// the rest: 1700000000 / 86400 is about 19675.9, shown as 19675 days. Exactly 3600 is already an
// hour and exactly 86400 a day.
TEST_F(MailRowTest, TheAgeLineCountsFromOneSecond)
{
    for (const auto& [age, text] : std::vector<std::pair<std::int32_t, std::string>>{
             {0, "1秒前"}, {3600, "1小时前"}, {86400, "1天前"}, {1700000000, "19675天前"}}) {
        const auto row = rowOf(*page, mail(MailType::FRIEND, 0, "", 1, 1, "甲", age));
        EXPECT_EQ(row->tfTime()->text(), text) << age;
        row->removeFromParent(true);
    }
}

} // namespace
} // namespace ui_test
