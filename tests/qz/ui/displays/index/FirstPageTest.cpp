// The home page on the interface root: the opening requests, the buttons each switch shows, where
// every button leads, the two badges, the head strip, the bag step of the guide and its hand-over
// to the bottom menu, and the chat ticker fed by the chat data manager.
#include "qz/ui/GameUIFixture.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"
#include "tools/standin/Server.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "qz/ui/data/DataManagers.h"

#include "base/Date.h"
#include "base/Json.h"
#include "base/Point.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/Constants.h"
#include "qz/common/DateUtil.h"
#include "qz/common/Services.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/GameClient.h"
#include "qz/game/mod/ModMessage.h"
#include "qz/net/data/message/MessageChatItem.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/ChatLine.h"
#include "qz/ui/common/UICacheManager2.h"
#include "qz/ui/components/ItemIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/MessageDataManager.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/index/BugLaBaPopWindow.h"
#include "qz/ui/displays/index/FirstPage.h"
#include "qz/ui/displays/index/TalkBox.h"
#include "qz/ui/displays/title/SystemNoticeView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace ui_test;
using qz::common::Constants;
using qz::common::SwitchConfig;
using qz::net::data::message::MessageChat;
using qz::ui::displays::guide::GuideManager;
using qz::ui::displays::index::BugLaBaPopWindow;
using qz::ui::displays::index::FirstPage;
using qz::ui::displays::index::TalkBox;
using Btn = FirstPage::Btn;
using ::testing::ElementsAre;

// Drives the home page by simulated touches and by data pushed through the game handle, and
// compares the page's parts, the current page code and the recorded requests. A test sets
// switches, level and stored data before go("01"), since the page reads much of this while it is
// being built. Where a setting changes later, the test goes to "03" and back so that the page is
// opened again. Whether that gives a new page or the cached one depends on the guide: tests that
// need the same object call finishGuide() first. Request checks mark the traces before the action
// and look only at what follows.
class FirstPageTest : public GameUITest {
protected:
    void SetUp() override
    {
        GameUITest::SetUp();
        qz::ui::data::DataManagers::install();
        start();
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        playerAt(20);
        // The limit decides the strip's rows: with 3 places and one member the rows are one
        // "full", two "open" and then "lock".
        handle().data()->playerDat = base::Value::object({{"team_limit", 3}});
        // Taps are fed to this processor by step(), so they pass through the engine's own hit test
        // and a button covered by another one does not get them.
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        // Goes before the base tear-down because it works on the stage that the base fixture
        // holds.
        processor->dispose();
        GameUITest::TearDown();
    }

    // Sets six switches at once in the shared configuration. A page already built keeps its
    // buttons, so call this before go("01").
    static void switches(bool on)
    {
        auto& v = SwitchConfig::values();
        v.openXSHD = v.openLeitai = v.openGuidao = v.openfumo = v.openFB = v.openFamily = on;
    }

    void go(const std::string& code)
    {
        root().swapPage(code);
        run();
    }
    // Null while another page is shown, even if the home page is still cached. Tests ask again
    // after a page change because the object may be a new one.
    static std::shared_ptr<FirstPage> home()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto page = std::dynamic_pointer_cast<FirstPage>(pages.pageAt(i))) return page;
        }
        return nullptr;
    }

    void step(const char* phase, double x, double y)
    {
        // The touch is queued first, and the processor then handles the queue for one sixtieth of
        // a second before the frame is run.
        processor->enqueue(0, phase, x, y);
        processor->advanceTime(1.0 / 60);
        frame();
    }
    // A tap at the centre of the target's own size (a button's skins may not be laid out yet).
    void tap(const engine::display::DisplayObject& target)
    {
        const base::Point centre = target.localToGlobal(base::Point(target.width() / 2, target.height() / 2));
        // Press and release are handled in separate steps, each with its own frame, as a button
        // has to see the press before the release triggers it.
        step("began", centre.x, centre.y);
        step("ended", centre.x, centre.y);
        run();
    }
    // Whether a system notice with the text is on the stage.
    bool noticeShown(const std::string& text) const
    {
        // Looks only at direct children of the stage and compares the whole text, so a notice with
        // more words around it does not count.
        for (int i = 0; i < stage->numChildren(); ++i) {
            const auto box = std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i));
            if (box && box->msg() == text) return true;
        }
        return false;
    }

    bool traced(const std::string& text, std::size_t from = 0) const
    {
        // The start is capped at the number of traces; a mark beyond the end then gives an empty
        // search and not an invalid iterator.
        return std::any_of(traces.begin() + std::min(from, traces.size()), traces.end(),
                           [&](const std::string& t) { return t.find(text) != std::string::npos; });
    }

    // Builds one member for each role id, in the given order and with repeats kept; an empty list
    // makes a team without members.
    static std::shared_ptr<qz::net::data::player::TeamRes> team(std::vector<std::int32_t> roles)
    {
        auto res = base::make<qz::net::data::player::TeamRes>();
        for (std::int32_t id : roles) {
            auto member = base::make<qz::net::data::player::TeamMember>();
            member->role->role_id = id;
            res->team->members.array.push_back(member);
        }
        return res;
    }
    // Gives the row types in list order, or nothing when the strip has no data provider yet.
    static std::vector<std::string> rowTypes(const FirstPage& page)
    {
        std::vector<std::string> out;
        const auto& provider = page.list()->dataProvider();
        if (!provider) return out;
        for (const auto& row : provider->data().elements()) out.push_back(row.get("type").toString());
        return out;
    }
    static std::string badgeText(const std::shared_ptr<engine::display::Sprite>& badge)
    {
        // The two texts in brackets keep apart a page without a badge and a badge without a text
        // field, so a failed comparison tells which it was.
        if (!badge) return "(none)";
        for (int i = 0; i < badge->numChildren(); ++i) {
            if (auto text = std::dynamic_pointer_cast<engine::text::TextField>(badge->getChildAt(i)))
                return text->text();
        }
        return "(no text)";
    }

    void seconds(double s)
    {
        // Time passes in frames of a sixtieth of a second. The added half rounds to the nearest
        // frame, so 3.9 seconds run 234 frames even if the product falls a hair short.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) frame();
    }

    std::shared_ptr<engine::core::TouchProcessor> processor;
};

TEST_F(FirstPageTest, WithoutChaptersItAsksForThemAndTheEquipmentBagWithThemNothing)
{
    const std::size_t from = traces.size();
    go("01");
    EXPECT_THAT(sent(from), ElementsAre("4/1", "5/1"));

    // Leaving for another page makes the second go("01") a real opening, whose requests can be
    // compared with the first.
    go("03");
    // An empty chapter record is enough: its presence stops both requests, the one for the
    // equipment bag too.
    handle().data()->saveClintData("ChapterData", base::Value(base::make<qz::net::data::player::QuestData>()));
    const std::size_t again = traces.size();
    go("01");
    ASSERT_TRUE(home());
    EXPECT_TRUE(sent(again).empty());
}

TEST_F(FirstPageTest, EachSwitchShowsItsButtonAndNothingElseDoes)
{
    // With chapters stored the opening requests fall away, so what is still sent here can be put
    // down to the switches.
    handle().data()->saveClintData("ChapterData", base::Value(base::make<qz::net::data::player::QuestData>()));
    switches(false);
    std::size_t from = traces.size();
    go("01");
    auto page = home();
    ASSERT_TRUE(page && page->atlasLoadComplete());
    for (Btn b : {Btn::Partner, Btn::Equip, Btn::Leader, Btn::Skill, Btn::RenDao, Btn::Family, Btn::War, Btn::Stroy,
                  Btn::Pk, Btn::Bag, Btn::Book, Btn::Message, Btn::Enemy, Btn::Chat, Btn::System}) {
        ASSERT_TRUE(page->button(b)) << static_cast<int>(b);
        EXPECT_TRUE(page->button(b)->visible());
    }
    // A closed switch shows in two ways: these three buttons are not made at all and must be
    // tested for null, while the next two exist but are invisible.
    EXPECT_FALSE(page->button(Btn::Guidao));
    EXPECT_FALSE(page->button(Btn::Fumo));
    EXPECT_FALSE(page->button(Btn::FB));
    EXPECT_FALSE(page->button(Btn::Xshd)->visible());
    EXPECT_FALSE(page->button(Btn::Leitai)->visible());
    EXPECT_TRUE(page->list());
    EXPECT_TRUE(sent(from).empty()) << "no prize count asked";

    // The dungeon without the secret-shop marker stands where that marker would.
    auto& v = SwitchConfig::values();
    v.openFB = true;
    go("03");
    go("01");
    page = home();
    const auto& war = page->button(Btn::War);
    const auto& stroy = page->button(Btn::Stroy);
    const double s = Constants::uiScale();
    ASSERT_TRUE(page->button(Btn::FB));
    EXPECT_FALSE(page->button(Btn::Guidao));
    // The place hangs on two neighbours: 15 units above the lower edge of one and 100 units left
    // of the right edge of the other. At a scale of 2 these are 30 and 200 pixels.
    EXPECT_DOUBLE_EQ(page->button(Btn::FB)->y(), war->y() + war->height() - 15 * s);
    EXPECT_DOUBLE_EQ(page->button(Btn::FB)->x(), stroy->x() + stroy->width() - 100 * s);

    // Every switch on: the markers, the events button (which asks for the prize count) and the ring.
    switches(true);
    go("03");
    // Marked after "03" is open, so only the home page's own opening is compared.
    from = traces.size();
    go("01");
    page = home();
    EXPECT_THAT(sent(from), ElementsAre("37/4"));
    EXPECT_TRUE(page->button(Btn::Xshd)->visible());
    EXPECT_TRUE(page->button(Btn::Leitai)->visible());
    ASSERT_TRUE(page->button(Btn::Guidao));
    // With the marker present the dungeon button keeps to the same line beside it.
    EXPECT_DOUBLE_EQ(page->button(Btn::Guidao)->y(), page->button(Btn::FB)->y());
    ASSERT_TRUE(page->button(Btn::Fumo));
}

TEST_F(FirstPageTest, ThePrizeBadgeShowsUnlessTheConfigurationClosesIt)
{
    switches(true);
    go("01");
    auto page = home();
    // Sent while the page is shown, so this covers the path of a live delivery; counts stored
    // beforehand are covered by the mail badge test.
    handle().sendDataToUI("reward_items_update", 2);
    EXPECT_EQ(badgeText(page->gainTip()), "2");
    const double s = Constants::uiScale();
    EXPECT_DOUBLE_EQ(page->gainTip()->x(), page->button(Btn::Xshd)->x() + 75 * s);
    handle().sendDataToUI("reward_items_update", 0);
    EXPECT_EQ(badgeText(page->gainTip()), "2") << "a zero is ignored";

    // The setting is looked at on each delivery: with 0 a count of 3 takes down the badge already
    // shown, and with 1 the same count brings it back without reopening the page.
    handle().data()->gameConfig = base::Value::object({{"REWARD_OPEN", 0}});
    handle().sendDataToUI("reward_items_update", 3);
    EXPECT_FALSE(page->gainTip());
    handle().data()->gameConfig = base::Value::object({{"REWARD_OPEN", 1}});
    handle().sendDataToUI("reward_items_update", 3);
    EXPECT_EQ(badgeText(page->gainTip()), "3");
}

TEST_F(FirstPageTest, EveryButtonLeadsToItsPageOrCall)
{
    switches(true); // the guide not loaded: every visit builds the page anew
    struct Case {
        Btn button;
        const char* code;
    };
    for (const Case& c :
         {Case{Btn::Partner, "0101"}, Case{Btn::Equip, "0102"}, Case{Btn::Skill, "0103"}, Case{Btn::Leader, "0104"},
          Case{Btn::RenDao, "0503"}, Case{Btn::Family, "0506"}, Case{Btn::War, "03"}, Case{Btn::Stroy, "04"},
          Case{Btn::Pk, "05"}, Case{Btn::Fumo, "0111"}, Case{Btn::Bag, "0105"}, Case{Btn::Book, "0106"},
          Case{Btn::Message, "0107"}, Case{Btn::Enemy, "0109"}, Case{Btn::Chat, "0110"}, Case{Btn::System, "0108"},
          Case{Btn::Xshd, "0901"}}) {
        SCOPED_TRACE(c.code);
        // A high level keeps level limits, such as the ring's 16, from standing in the way of a
        // button.
        playerAt(99);
        SwitchConfig::values().openFB = c.button != Btn::Fumo; // the dungeon button lies over the marker
        // The detour makes the next go("01") build a page that reads the switch set just above.
        go("03");
        go("01");
        auto page = home();
        ASSERT_TRUE(page && page->button(c.button));
        tap(*page->button(c.button));
        EXPECT_EQ(root().nowPageIndex(), c.code);
    }

    // The guild behind its switch stays on the home page with the notice.
    SwitchConfig::values().openFamily = false;
    // The loop ended on another page, so this opens a new home page. The guild button is still
    // there with its switch closed; only its tap is turned away.
    go("01");
    tap(*home()->button(Btn::Family));
    EXPECT_EQ(root().nowPageIndex(), "01");
    EXPECT_TRUE(noticeShown("暂未开放，敬请期待"));

    // The marker asks for the secret shop, which opens when its answer arrives; the dungeon asks for
    // the dungeon list.
    SwitchConfig::values().openFB = true;
    // The home page is on the board at this point and has no new dungeon button until it is opened
    // again.
    go("03");
    go("01");
    std::size_t from = traces.size();
    tap(*home()->button(Btn::Guidao));
    EXPECT_THAT(sent(from), ElementsAre("17/5"));
    // No answer is given to 17/5 in this test, so the page has to stay where it is.
    EXPECT_EQ(root().nowPageIndex(), "01");
    from = traces.size();
    tap(*home()->button(Btn::FB));
    EXPECT_THAT(sent(from), ElementsAre("99/1"));
}

// The enchantment marker and the dungeon button stand 10 units apart on one line under the events
// button: with both switches on, as the fixture world has them, the dungeon button lies over the
// marker and takes its taps. The stand-in's dungeon-off and enchantment-off worlds show each on its
// own, where a tap on it reaches it.
TEST_F(FirstPageTest, TheStandInsWorldsShowTheEnchantmentMarkerAndTheDungeonEachOnItsOwn)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* world; // "": the fixture world
        bool fumo, fb;
        const char* tapped;       // the button tapped at its centre
        const char* leadsTo;      // the page it reaches, or
        const char* request = ""; // the request it sends
    };
    for (const Case& c : {Case{"", true, true, "fumo", "01", "99/1"}, Case{"dungeon-off", true, false, "fumo", "0111"},
                          Case{"enchantment-off", false, true, "fb", "01", "99/1"}}) {
        SCOPED_TRACE(*c.world ? c.world : "the fixture world");
        std::vector<fs::path> folders;
        // The common folder serves all three cases; a named world puts its own folder in front of
        // it.
        if (*c.world) folders.push_back(tools::standin::Options::worldFixtures(c.world));
        folders.push_back(fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures");
        const tools::standin::Fixtures fixtures(folders);
        tools::standin::GameModules world(fixtures);
        const auto login = world.answerHttp(2, 2, "127.0.0.1", 1, base::Value::object());
        ASSERT_EQ(login.error, "");
        // All switches are closed first, so whatever is open afterwards comes from this world's
        // login settings and not from the case before.
        switches(false);
        SwitchConfig::checkSwitch(base::Json::parse(login.body)[std::size_t(0)]["data"]["setting"]);
        playerAt(99);
        go("03");
        go("01");
        auto page = home();
        ASSERT_TRUE(page);
        EXPECT_EQ(bool(page->button(Btn::Fumo)), c.fumo);
        EXPECT_EQ(bool(page->button(Btn::FB)), c.fb);
        // In the first case the marker is the target but 99/1 is expected: its centre lies under
        // the dungeon button, which takes the tap, and the page stays "01".
        const auto& target = page->button(std::string(c.tapped) == "fumo" ? Btn::Fumo : Btn::FB);
        ASSERT_TRUE(target);
        const std::size_t from = traces.size();
        tap(*target);
        EXPECT_EQ(root().nowPageIndex(), c.leadsTo);
        // Cases without a request are judged by the page they reach alone.
        if (*c.request) EXPECT_THAT(sent(from), ElementsAre(c.request));
    }
}

TEST_F(FirstPageTest, TheRingOpensFromLevelSixteen)
{
    SwitchConfig::values().openLeitai = true;
    // One level below the limit: the button is shown and can be tapped, but it gives a notice and
    // sends nothing.
    playerAt(15);
    go("01");
    std::size_t from = traces.size();
    tap(*home()->button(Btn::Leitai));
    EXPECT_EQ(root().nowPageIndex(), "01");
    EXPECT_TRUE(sent(from).empty());
    EXPECT_TRUE(noticeShown(FirstPage::LEITAI_NOTICE));

    // The page is not reopened between the two taps, so the level has to be read at the tap and
    // not when the page is built.
    playerAt(16);
    from = traces.size();
    tap(*home()->button(Btn::Leitai));
    // Must stop the test when nothing was sent, because front() on an empty list is undefined.
    ASSERT_FALSE(sent(from).empty());
    EXPECT_EQ(sent(from).front(), "40/1") << "then the contest hub asks for its own";
    auto* qiyu = qz::ui::data::manager<qz::ui::data::QiYuDataManager>();
    ASSERT_NE(qiyu, nullptr);
    // The button leaves the wanted section with the manager and opens the hub "09", so both have
    // to be right for the ring to come up.
    EXPECT_EQ(qiyu->showFirePageType, "leitaiZhanIndex");
    EXPECT_EQ(root().nowPageIndex(), "09");
}

TEST_F(FirstPageTest, TheMailBadgeKeepsItsNumberUntilTheMailButtonOrTheCache)
{
    // Needed for the end of the test, which expects the same page object back after the visit to
    // "0107".
    finishGuide();
    go("01");
    auto page = home();
    EXPECT_FALSE(page->messegeTip());
    handle().sendDataToUI("mailNewMessege", 3);
    EXPECT_EQ(badgeText(page->messegeTip()), "3");
    const double s = Constants::uiScale();
    EXPECT_DOUBLE_EQ(page->messegeTip()->x(), page->button(Btn::Message)->x() + 55 * s);
    EXPECT_DOUBLE_EQ(page->messegeTip()->y(), page->button(Btn::Message)->y() - 10 * s);
    // A delivered zero does not remove the badge. The mail button does that, and it also sets the
    // stored count to 0, as checked below.
    handle().sendDataToUI("mailNewMessege", 0);
    EXPECT_EQ(badgeText(page->messegeTip()), "3") << "a zero is ignored";

    tap(*page->button(Btn::Message));
    EXPECT_EQ(root().nowPageIndex(), "0107");
    EXPECT_FALSE(page->messegeTip());
    EXPECT_EQ(handle().data()->getDataByType("mailNewMessege"), base::Value(0));

    // Back from the page cache both counts are read again.
    handle().data()->saveClintData("mailNewMessege", 5);
    handle().data()->saveClintData("reward_items_update", 4);
    go("01");
    ASSERT_EQ(home(), page) << "kept in the page cache";
    EXPECT_EQ(badgeText(page->messegeTip()), "5");
    EXPECT_EQ(badgeText(page->gainTip()), "4");
}

// A count of three digits and more shows every digit, on its dot, about the dot's centre.
TEST_F(FirstPageTest, TheMailBadgeShowsEveryDigitOfALargeCount)
{
    finishGuide();
    go("01");
    auto page = home();
    const double s = Constants::uiScale();
    const auto& mail = page->button(Btn::Message);
    for (const std::int32_t n : {7, 100, 1234567}) {
        SCOPED_TRACE(n);
        handle().sendDataToUI("mailNewMessege", n);
        const auto badge = page->messegeTip();
        ASSERT_TRUE(badge);
        // The order is fixed: the dot is child 0 and the number child 1, drawn over it.
        ASSERT_EQ(badge->numChildren(), 2);
        const auto dot = std::dynamic_pointer_cast<engine::display::Image>(badge->getChildAt(0));
        const auto number = std::dynamic_pointer_cast<engine::text::TextField>(badge->getChildAt(1));
        ASSERT_TRUE(dot && number);
        EXPECT_EQ(number->text(), std::to_string(n));
        const auto glyphs = number->glyphs();
        // Counts the glyphs laid out, as a text field can hold the full string and still leave out
        // digits that do not fit: 1234567 needs seven.
        ASSERT_EQ(glyphs.size(), std::to_string(n).size()) << "a digit is not drawn";
        for (const auto& g : glyphs) {
            EXPECT_GE(g.box.x, dot->x() - 0.5);
            EXPECT_LE(g.box.x + g.box.width, dot->x() + dot->width() + 0.5) << "a digit runs off its dot";
        }
        // The plain width of the dot's picture, not the drawn width, which may be stretched for a
        // long number. At scale 1 with the button at 100 and a picture 20 wide, the centre is 100
        // + 55 + 10 = 165; a dot stretched to 60 then has to start at 135 to keep that centre.
        const double dotWidth = dot->texture()->width() * s;
        EXPECT_NEAR(badge->x() + dot->width() / 2, mail->x() + 55 * s + dotWidth / 2, 0.5) << "off the dot's place";
    }
}

TEST_F(FirstPageTest, TheStripTakesTheTeamOnlyOnStageAndAReturnOpensAFreshPool)
{
    finishGuide();
    handle().data()->saveClintData("teamRes", base::Value(team({1003})));
    go("01");
    auto page = home();
    EXPECT_THAT(rowTypes(*page), ElementsAre("full", "open", "open", "lock"));

    handle().sendDataToUI("teamRes", base::Value(team({1003, 1003})));
    EXPECT_THAT(rowTypes(*page), ElementsAre("full", "full", "open", "lock")) << "the second replaces the rows";

    go("03");
    ASSERT_FALSE(page->inStage());
    // An empty team would turn the two "full" rows to "open" if the page took it at once; off the
    // stage the rows must not change.
    page->setData("teamRes", base::Value(team({})));
    EXPECT_THAT(rowTypes(*page), ElementsAre("full", "full", "open", "lock")) << "only stored off the stage";

    // Ten returns from the cache leave as many pools as one.
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    go("01");
    // Counted after the first return, so the nine that follow show whether each one closes the
    // pool it replaces.
    const std::size_t afterOne = pools.pools().size();
    const std::int32_t firstPool = page->poolid();
    for (int i = 0; i < 9; ++i) {
        go("03");
        go("01");
    }
    EXPECT_EQ(pools.pools().size(), afterOne);
    EXPECT_NE(page->poolid(), firstPool);
    // The pool itself has to be gone; a new id on the page alone would not prove that.
    EXPECT_EQ(pools.getPoolByIndex(firstPool), nullptr);
    EXPECT_THAT(rowTypes(*page), ElementsAre("full", "full", "open", "lock")) << "the stored team again";
}

TEST_F(FirstPageTest, TheBagStepRingsTheBagButtonAndHandsOverToTheBottomMenu)
{
    struct Case {
        int ones, length, step;
        bool laterText;
        int barStep;
    };
    // The first number is the count of steps already done. Steps count from zero, so 21 done of 24
    // makes 21 the next one, and the bottom menu follows with 22.
    for (const Case& c : {Case{21, 24, 21, false, 22}, Case{17, 20, 17, true, 18}}) {
        SCOPED_TRACE(c.length);
        // The guide is loaded while another page is shown, so the home page finds the open step
        // when it is built.
        go("03");
        loadGuide(c.ones, c.length);
        go("01");
        auto page = home();
        ASSERT_TRUE(page);
        auto& guide = GuideManager::getInstance();
        ASSERT_TRUE(guide.shown());
        const auto& shown = *guide.shown();
        EXPECT_EQ(shown.step, c.step);
        EXPECT_EQ(shown.laterText, c.laterText);
        EXPECT_DOUBLE_EQ(shown.circleScale, 0.4);
        EXPECT_EQ(shown.arrowDirection, 1);
        const auto& bag = page->button(Btn::Bag);
        // The guide's mark is given in stage coordinates, at the lower right corner of the bag
        // button.
        const base::Point corner = bag->localToGlobal(base::Point(bag->width(), bag->height()));
        EXPECT_DOUBLE_EQ(shown.x, corner.x);
        EXPECT_DOUBLE_EQ(shown.y, corner.y);

        guide.finishOneGuide(c.step);
        run();
        EXPECT_EQ(root().nowPageIndex(), "0105");
        EXPECT_TRUE(page->disposed()) << "the unfinished guide keeps no page";
        EXPECT_FALSE(guide.shown());
        // Checks both sides of the delay: at 199 the menu's step must still be missing, and at 200
        // it must be there.
        clock->advance(199);
        settle();
        EXPECT_FALSE(guide.shown());
        clock->advance(1);
        settle();
        ASSERT_TRUE(guide.shown()) << "the bottom menu's next step";
        EXPECT_EQ(guide.shown()->step, c.barStep);
    }
}

TEST_F(FirstPageTest, TheTickerShowsEachLineForSixSecondsInOrder)
{
    finishGuide();
    go("01");
    auto page = home();
    auto& chat = *handle().data()->msgData;
    // The first line is shown at once and does not wait in the queue, so after three lines the
    // queue holds two.
    chat.onMessageChat(chatLine("A", "hi"));
    chat.onMessageChat(chatLine("B", "hi", 5));
    chat.onMessageChat(chatLine("C", "yo"));
    const auto box = page->talkBox();
    ASSERT_TRUE(box);
    EXPECT_DOUBLE_EQ(box->y(), page->button(Btn::Chat)->y());
    EXPECT_EQ(box->text()->text(), "A:hi");
    EXPECT_EQ(box->quene().size(), 2u);
    EXPECT_DOUBLE_EQ(box->alpha(), 1);
    seconds(2);
    EXPECT_EQ(box->text()->text(), "A:hi");
    // Now 5.9 seconds in: the first line is still the text but has almost faded out. The next 0.2
    // seconds carry it past the sixth second, when the second line takes over.
    seconds(3.9);
    EXPECT_EQ(box->text()->text(), "A:hi");
    EXPECT_LT(box->alpha(), 0.1);
    seconds(0.2);
    EXPECT_EQ(box->text()->text(), "B(VIP5):hi");
    seconds(6);
    EXPECT_EQ(box->text()->text(), "C:yo");
    EXPECT_TRUE(box->quene().empty());
    // The third line began at about 12 seconds and the clock now stands at 18.2, so its time is
    // over and nothing is left to follow.
    seconds(6.1);
    EXPECT_FALSE(box->isTalking);
    EXPECT_DOUBLE_EQ(box->alpha(), 0) << "transparent after the last, its text kept";
    EXPECT_EQ(box->text()->text(), "C:yo");
    EXPECT_FALSE(box->tweenUp());
    EXPECT_FALSE(box->tweenHide());
}

TEST_F(FirstPageTest, ALongLineGrowsTheBubbleUpwardTheQueueKeepsTwelveAndDisposeLeavesNoTween)
{
    finishGuide();
    go("01");
    auto page = home();
    auto& chat = *handle().data()->msgData;
    chat.onMessageChat(chatLine("A", "hi"));
    const auto box = page->talkBox();
    const double pointerY = box->pointer()->y();
    const double shortHeight = box->bubble()->height();
    // Ends the hold and then the fade by hand, in that order, which leaves the box idle. Otherwise
    // the long line would wait in the queue and the bubble would not change yet.
    box->onTweenComplete(0);
    box->onTweenComplete(1);
    chat.onMessageChat(chatLine("A", std::string(300, 'w')));
    EXPECT_GT(box->bubble()->height(), shortHeight);
    EXPECT_DOUBLE_EQ(box->pointer()->y(), pointerY) << "the pointer stays";
    const double s = Constants::uiScale();
    // The bubble's lower edge stays 3 units below the pointer's top and the height grows upward:
    // with the pointer at 500, a height of 120 and scale 1 it starts at 383.
    EXPECT_DOUBLE_EQ(box->bubble()->y(), pointerY - box->bubble()->height() + 3 * s);
    EXPECT_DOUBLE_EQ(box->text()->y(), box->bubble()->y());
    EXPECT_DOUBLE_EQ(box->text()->height(), box->text()->textBounds().height + 20 * s);

    // The long line is still showing, so all fourteen have to wait. Twelve fit, which pushes out
    // q0 and q1.
    for (int i = 0; i < 14; ++i) chat.onMessageChat(chatLine("q" + std::to_string(i), "x"));
    ASSERT_EQ(box->quene().size(), TalkBox::QUEUE_LINES);
    EXPECT_EQ(box->quene().front()->name, "q2") << "the oldest waiting lines dropped";

    // A copy of the pointer, which keeps the tween alive past dispose() so that the juggler can
    // still be asked about it.
    const auto hold = box->tweenUp();
    ASSERT_TRUE(hold && juggler->contains(hold.get()));
    page->dispose();
    EXPECT_FALSE(juggler->contains(hold.get()));
    EXPECT_TRUE(box->quene().empty());
}

TEST_F(FirstPageTest, GuildLinesReachTheShownHomePageWithThePrefixAndAPushReachesTheTicker)
{
    finishGuide();
    go("01");
    auto page = home();
    auto& chat = *qz::ui::data::manager<qz::ui::data::MessageDataManager>();
    handle().data()->msgData->onMessageFamilyChat(chatLine("A", "hi"));
    EXPECT_EQ(page->talkBox()->text()->text(), "[家族]A:hi");
    // The prefix is written into the sender's name of the shared record, so the guild chat list
    // shows it as well as the ticker.
    EXPECT_EQ(chat.familyChatList().back()->name, "[家族]A") << "the record itself carries it";

    // The home page is now only in the cache. The prefix depends on the page being on the board,
    // so this line keeps its plain name.
    go("0110");
    handle().data()->msgData->onMessageFamilyChat(chatLine("A", "yo"));
    EXPECT_EQ(chat.familyChatList().back()->name, "A") << "no home page on the board";

    // A chat push of the server, through the message module's listener.
    go("01");
    const auto box = page->talkBox();
    // Frees the ticker from the guild line, which no time has passed to end, so that the pushed
    // line is shown at once.
    box->onTweenComplete(0);
    box->onTweenComplete(1);
    const auto& listener = qz::game::GameClient::inst().listenerOf<qz::game::mod::ModMessage>();
    ASSERT_TRUE(listener);
    listener->onMessageChat(chatLine("W", "pushed"));
    EXPECT_EQ(box->text()->text(), "W:pushed");
}

TEST_F(FirstPageTest, ALineBeforeTheAtlasesIsDropped)
{
    // Made without going onto the board, so its atlases have not been loaded and there is no
    // ticker to take the line. The test also has to dispose of it itself.
    auto page = base::make<FirstPage>();
    page->onMessageChat(chatLine("A", "hi"));
    EXPECT_FALSE(page->talkBox());
    page->dispose();
}

} // namespace

// The loudspeaker offer, made by name as the world chat makes it.
class BugLaBaPopWindowTest : public FirstPageTest {
protected:
    std::shared_ptr<BugLaBaPopWindow> open(std::int32_t itemid, std::int32_t quantity)
    {
        auto item = base::make<qz::net::data::message::MessageChatItem>();
        item->itemid = itemid;
        item->quantity = quantity;
        // The window takes its item as the only entry of an argument array. The result is null if
        // the name leads to another type, so callers check it or use it at their own risk.
        auto window = std::dynamic_pointer_cast<BugLaBaPopWindow>(
            qz::ui::data::Screens::popUp("BugLaBaPopWindow", base::Value::array({base::Value(item)})));
        run();
        return window;
    }
    static std::vector<std::string> openPopUps()
    {
        std::vector<std::string> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            // Pop-ups that are not of this control type are passed over, so an empty result speaks
            // only for those that are.
            if (auto* control = dynamic_cast<qz::ui::components::QZKitControl*>(popUp.get()))
                out.push_back(control->className());
        }
        return out;
    }
};

TEST_F(BugLaBaPopWindowTest, ItTellsTheItemAndWhatIsHeld)
{
    const auto window = open(25000121, 0);
    ASSERT_TRUE(window && window->atlasLoadComplete());
    EXPECT_DOUBLE_EQ(window->width(), 620);
    EXPECT_DOUBLE_EQ(window->height(), 560);
    EXPECT_EQ(window->titleField()->text(), "购买小喇叭");
    EXPECT_EQ(window->titleDesc()->text(), "报告队长！使用小喇叭可以让忍界内其他队长都听到您的发言");
    EXPECT_EQ(window->nameTxt()->text(), "小喇叭");
    EXPECT_EQ(window->itemDesc()->text(), "在世界频道发言时使用，全服玩家都能听到。");
    EXPECT_EQ(window->itemCount()->text(), "已经拥有数量：0");
    EXPECT_EQ(window->item()->itemId(), 25000121);
    // Both buttons keep 50 from their side of the 620 wide window; a right button 200 wide would
    // stand at 620 - 200 - 50 = 370.
    EXPECT_DOUBLE_EQ(window->leftBtn()->x(), 50);
    EXPECT_DOUBLE_EQ(window->rightBtn()->x(), 620 - window->rightBtn()->width() - 50);
}

TEST_F(BugLaBaPopWindowTest, BuyHandsOverToTheBuyPopUpInOneStepCloseOnlyCloses)
{
    auto window = open(25000121, 0);
    std::size_t from = traces.size();
    tap(*window->rightBtn());
    // Tells two things at once: the buy pop-up is open, and the offer has already left the list.
    EXPECT_THAT(openPopUps(), ElementsAre("BuyItemPop"));
    EXPECT_TRUE(window->disposed());
    // Only the beginning of the arguments is compared: the store's own entry for the item is
    // handed over, not the chat record the window was opened with.
    EXPECT_TRUE(traced(R"(BuyItemPop.new [{"itemData":{"sn":5,"itemid":25000121,"onsale":1,"price":20,"origPrice":20,)"
                       R"("data":{"info":{"name":"小喇叭")",
                       from));
    // Clears the buy pop-up, which would otherwise still be listed when the close button is
    // checked.
    kit::core::PopUpManager::reset();

    window = open(25000121, 2);
    EXPECT_EQ(window->itemCount()->text(), "已经拥有数量：2");
    tap(*window->leftBtn());
    EXPECT_TRUE(openPopUps().empty());
    EXPECT_TRUE(window->disposed());

    // An item the store does not sell: buying only closes.
    window = open(25000118, 0);
    // Marked after the window is open, so the message has to come from the tap on the buy button.
    from = traces.size();
    tap(*window->rightBtn());
    EXPECT_TRUE(openPopUps().empty());
    EXPECT_TRUE(traced("BugLaBaPopWindow: no \"daoju\" entry of 25000118", from));
}
