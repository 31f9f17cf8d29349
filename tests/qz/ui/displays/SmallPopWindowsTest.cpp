// The catalogue's small pop-ups over the real data managers: the web page (its address by title,
// the view shown on "complete" with the busy indicator hidden, the back key while it loads), the
// challenge limit (price, text and buttons by VIP level, the recharge, the data centre's
// recharge confirmation and the reset request), the advancement help, the lucky cat's result, the
// random event (a soul, a guidance at three levels, a guidance of no row, an item of no table) and
// the world boss's automatic battle (the fee in its three places, the callback, the types).
#include "qz/ui/data/ManagerFixture.h"

#include "base/Date.h"
#include "engine/text/TextField.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "platform/native/StageWebView.h"
#include "platform/stage/NativeStage.h"
#include "qz/common/Constants.h"
#include "qz/common/DateUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/net/data/huodong/ZhaoCaiRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/pop/ChongZhiPopWindow.h"
#include "qz/ui/displays/pop/KouYeWindow.h"
#include "qz/ui/displays/pop/QuestTimePopWindow.h"
#include "qz/ui/displays/pop/RandomResPopWindow.h"
#include "qz/ui/displays/pop/RongHeHelpWindow.h"
#include "qz/ui/displays/pop/URLPopWindow.h"
#include "qz/ui/displays/pop/ZhaoCaiResultWindow.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"
#include "tools/standin/Server.h"

#include <filesystem>

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using qz::ui::common::Loading;
using qz::ui::common::QZPopUpManager;
using qz::ui::data::Screens;
using namespace qz::ui::displays::pop;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The fixed reading makes results exact: the web page's addresses below end in v=1797000000123.
constexpr double kNow = 1797000000123; // the game clock's reading, in epoch milliseconds

// Each test gets its own small tables, a fixed clock and a fresh player. Windows are made by name
// or directly, shown through the pop-up manager and driven by frames and taps; what they leave
// open is closed in TearDown.
class SmallPopWindowsTest : public ManagerTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, and the atlases and tables are all written before start().
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_popupwindow2", "ui_small_popup_window", "ui_zhaocai_result", "ui_number",
                                  "ui_icon", "ui_chongzhi", "ui_vip", "ui_role_head"})
            putContentAtlas(tmp / "storage", atlas);
        // Two heroes only. The soul event below resolves to 10000123 and shows its name and
        // description; ids outside this table serve as the missing ones.
        table("Role", R"({"sections": {"Role": {
            "10000002": {"name": "岩心", "apt": 1, "gender": 10, "face": 52000002, "exp": 100},
            "10000123": {"name": "苍岚", "apt": 3, "gender": 10, "face": 52000001, "exp": 100,
                         "desc": "行走于山野之间的剑客。"}}}})");
        // The guidance rows: `exp` is the amount at level 1, and `face` decides which head is
        // shown. Any id other than 1 and 2 has no row.
        table("Huodong", R"({"sections": {"zhidian": {
            "1": {"name": "云游前辈", "face": 52000002, "exp": 100},
            "2": {"name": "山中隐士", "face": 52000003, "exp": 15}}}})");
        // The automatic battle's fee, expected three times in its text.
        table("WorldBoss", R"({"sections": {"tuoguan": {"0": {"cost": 20}}}})");
        // The caches are shared by the whole process, so rows read by an earlier test would
        // otherwise hide the tables just written.
        qz::common::dat::DatTool::clearCaches();
        qz::common::DateUtil::setClock([] { return kNow; });
        start();
        // Copies every row of the Role table into the live role data, under the same ids, so that
        // windows looking a hero up there find the test's heroes.
        const base::Value roles = qz::common::RoleDataLink::current().roleDats();
        qz::common::dat::DatTool::getDatObj("Role", base::Value("Role"))
            .forEachField([&](const std::string& id, const base::Value& hero) { roles.set(id, hero); });
        // A new player for each test, so that VIP level and yuanbao set by one never reach the
        // next. Level 1 is the base for the guidance amounts.
        data()->player = base::make<qz::net::data::player::PlayerData>();
        data()->player->level = 1;
    }
    void TearDown() override
    {
        // Windows go while the fixture they were built on still stands, and the process-wide clock
        // is given back before the base fixture is torn down.
        closeAll();
        qz::common::DateUtil::setClock(nullptr);
        ManagerTest::TearDown();
    }

    // Adds the window and runs a few frames, so the caller gets it built. A test that needs the
    // state before the first frame calls addPopUp itself.
    template <class Window>
    std::shared_ptr<Window> show(std::shared_ptr<Window> window)
    {
        QZPopUpManager::addPopUp(window, true);
        step();
        return window;
    }
    // Makes the window through the screen registry, with its arguments as one array, which also
    // checks the registered name. A wrong name or class is reported and gives null.
    template <class Window>
    std::shared_ptr<Window> made(const char* name, base::Value args)
    {
        auto window = std::dynamic_pointer_cast<Window>(Screens::make(name, args));
        EXPECT_TRUE(window) << name;
        return window ? show(window) : nullptr;
    }
    // Each round settles pending work before it draws a frame. Three rounds are the default
    // because a window may need more than one to load and build.
    void step(int frames = 3)
    {
        for (int i = 0; i < frames; ++i) {
            settle();
            frame();
        }
    }
    // Asks the manager, not the window. The caller's shared pointer keeps the object alive, so the
    // question is still valid after the window has closed.
    static bool isOpen(const std::shared_ptr<engine::display::DisplayObject>& window)
    {
        return kit::core::PopUpManager::isPopUp(window.get());
    }
    static void closeAll()
    {
        // A copy of the list, because each removal changes the manager's own list while this loop
        // runs.
        const auto open = kit::core::PopUpManager::popUps();
        for (const auto& popUp : open) kit::core::PopUpManager::removePopUp(popUp, true);
    }
    // Finds the first open pop-up of the class, or null. It serves for windows that another window
    // opened, to which the test holds no pointer.
    template <class Window>
    static std::shared_ptr<Window> openOf()
    {
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (auto window = std::dynamic_pointer_cast<Window>(popUp)) return window;
        }
        return nullptr;
    }
    // A player's tap at the middle of the button, through the stage.
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button)
    {
        ASSERT_TRUE(button);
        tapOn(*button);
    }
    // A quest already challenged 5 times. `refreshCount` sets the price of the next reset; chapter
    // 2 and id 7 are what the reset request must carry back as "chapter" and "mission".
    static base::Value quest(std::int32_t refreshCount)
    {
        return base::Value::object({{"challengeTimes", 5}, {"refreshCount", refreshCount}, {"chapter", 2}, {"id", 7}});
    }
    // Type 2 is a soul, with the soul's item id; type 1 is a guidance, with the id of its row in
    // the "zhidian" table.
    static base::Value event(std::int32_t type, std::int32_t id)
    {
        auto res = base::make<qz::net::data::player::RandEventRes>();
        res->type = type;
        res->id = id;
        return base::Value(res);
    }
};

TEST_F(SmallPopWindowsTest, TheWebPageAddressFollowsItsTitle)
{
    struct Case {
        const char* url;
        const char* title;
        const char* loaded;
    };
    // The feedback and mail-binding titles leave the address as given. The other two get the time
    // as `v`, joined with "?" when the address has no query and with "&" when it has one.
    for (const Case& c : {Case{"http://h/fb.php", "意见反馈", "http://h/fb.php"},
                          Case{"http://h/bind.php?u=a", "绑定邮箱", "http://h/bind.php?u=a"},
                          Case{"http://h/notice.html", "公 告", "http://h/notice.html?v=1797000000123"},
                          Case{"http://h/notice.php?s=1", "活动", "http://h/notice.php?s=1&v=1797000000123"}}) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(URLPopWindow::addressFor(c.url, c.title, kNow), c.loaded);
    }
    EXPECT_EQ(base::make<URLPopWindow>("http://h/notice.html")->url(), "http://h/notice.html?v=1797000000123")
        << "the default title is the announcement's";
    const auto feedback = made<URLPopWindow>("URLPopWindow", base::Value::array({"http://h/fb.php", "意见反馈"}));
    ASSERT_TRUE(feedback->view());
    // Exactly one load, of the address as it stands.
    EXPECT_THAT(feedback->view()->loadedUrls(), ElementsAre("http://h/fb.php"));

    // The record of a made window hides an account session (every "_session" value of the query).
    const std::size_t from = log().size();
    const auto session = made<URLPopWindow>(
        "URLPopWindow", base::Value::array({"http://h/faqin.php?_session=ab%2Fc&server_id=1", "意见反馈"}));
    // The window itself keeps the full session, still percent-encoded. Only the log line checked
    // below hides it, so the page can still be opened.
    EXPECT_EQ(session->url(), "http://h/faqin.php?_session=ab%2Fc&server_id=1");
    const auto lines = log();
    // Compares everything logged since `from`, so a second line repeating the address would fail
    // here too.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + std::ptrdiff_t(from), lines.end()),
              std::vector<std::string>{
                  R"(URLPopWindow.new ["http://h/faqin.php?_session=(hidden)&server_id=1","意见反馈"])"});
    // Only a query key that is exactly "_session" is hidden, up to the next "&" or "#". A longer
    // key that ends in it, or the same text in the path, stays as it is.
    for (const auto& [given, shown] :
         {std::pair{"http://h/p?_session=x", "http://h/p?_session=(hidden)"},
          std::pair{"http://h/p?a=1&_session=x#top", "http://h/p?a=1&_session=(hidden)#top"},
          std::pair{"http://h/p?my_session=x", "http://h/p?my_session=x"},
          std::pair{"http://h/_session=x", "http://h/_session=x"}})
        EXPECT_EQ(URLPopWindow::recordedAddress(given), shown) << given;
}

TEST_F(SmallPopWindowsTest, TheWebViewShowsOnceItsPageCompletedAndTheBackKeyClosesIt)
{
    auto& back = qz::ui::common::ReturnPanelHandler::inst();
    // The queue is shared and may already hold entries, so later checks count from this size.
    const std::size_t queued = back.size();
    const auto native = platform::NativeStage::headless(640, 960, platform::NativeStage::HeadlessGpu::Recording);
    // The function holds its own pointer to the stage, which therefore lives at least until the
    // source is cleared at the end of the test.
    kit::core::CurrentEngine::setNativeSource([native] {
        return kit::core::CurrentEngine::Native{native, base::Rectangle{0, 0, 640, 960}};
    });
    const auto page = made<URLPopWindow>("URLPopWindow", base::Value::array({"http://h/notice.html"}));
    EXPECT_EQ(back.size(), queued + 1);
    // The window fills the 640 by 960 stage apart from 16 units of height: 944.
    EXPECT_DOUBLE_EQ(page->height(), 960 - 16);
    EXPECT_DOUBLE_EQ(page->width(), 640);
    EXPECT_EQ(page->titleField()->text(), "公 告");
    // The frames run by made() were enough for this page to complete, so its view is on the stage
    // and the indicator is gone.
    ASSERT_TRUE(page->isLoaded());
    EXPECT_EQ(page->view()->stage(), native) << "on the native stage";
    EXPECT_FALSE(Loading::isLoading());

    // A second page, built at once over the first (the frame's atlas is loaded): still loading.
    const auto loading = base::make<URLPopWindow>("http://h/fb.php", "意见反馈");
    // Added without step(): with no frame run in between, the page cannot complete and the loading
    // state can be observed.
    QZPopUpManager::addPopUp(loading, true);
    ASSERT_TRUE(loading->view()) << "built at once";
    EXPECT_FALSE(loading->isLoaded());
    EXPECT_FALSE(loading->view()->stage()) << "hidden until its page completes";
    EXPECT_TRUE(Loading::isLoading());
    // Kept apart because the window drops its own pointer when it closes, and the test must still
    // see that the view was disposed.
    const auto view = loading->view();

    // The back key takes the newest entry, so the second page closes and the first stays open.
    EXPECT_TRUE(back.removeOne());
    EXPECT_FALSE(isOpen(loading));
    EXPECT_TRUE(view->disposed());
    EXPECT_FALSE(loading->view());
    EXPECT_FALSE(Loading::isLoading()) << "the indicator it showed goes with it";
    EXPECT_EQ(back.size(), queued + 1) << "it left the back-key queue";
    step();
    EXPECT_TRUE(isOpen(page));
    // Closing the page itself must also take it out of the queue, which returns to its starting
    // size.
    page->returnToLastPnl();
    EXPECT_FALSE(isOpen(page));
    EXPECT_EQ(back.size(), queued);
    // The source is shared by the process; left set, it would hand this stage to later tests.
    kit::core::CurrentEngine::setNativeSource({});
}

TEST_F(SmallPopWindowsTest, TheChallengeLimitOffersTheResetByVipLevel)
{
    struct Case {
        std::int32_t vip, yuanbao, refreshCount;
        const char* text;
        std::vector<std::string> log; // after the second button
        std::vector<std::string> sent;
        bool recharge;
    };
    // Three outcomes of the OK button. VIP 2 is below the needed 3 and gets the recharge window.
    // VIP 3 with 5 yuanbao cannot pay 10 and gets the recharge confirmation. VIP 3 with 30 pays (2
    // + 1) * 10 = 30, so a balance equal to the price is enough, and request 4/7 is sent.
    const Case cases[] = {
        {2, 100, 0, "您今天已经挑战 5 次，达到上限。\nVIP3可花费 10元宝 把次数归零，快去充值。", {}, {}, true},
        {3,
         5,
         0,
         "您今天已经挑战 5 次，达到上限。\nVIP3可花费 10元宝 把次数归零，确定吗？",
         {"open ChongZhiConfirmWindow"},
         {},
         false},
        {3, 30, 2, "您今天已经挑战 5 次，达到上限。\nVIP3可花费 30元宝 把次数归零，确定吗？", {}, {"4/7"}, false},
    };
    for (const Case& c : cases) {
        // Gives each case its own number: 2100, 3005 and 3030.
        SCOPED_TRACE(c.vip * 1000 + c.yuanbao);
        // The player is set before the window is made, since the text depends on the VIP level.
        data()->player->vip = c.vip;
        data()->player->yuanbao = c.yuanbao;
        const auto window = made<QuestTimePopWindow>("QuestTimePopWindow", base::Value::array({quest(c.refreshCount)}));
        EXPECT_EQ(window->titleField()->text(), "达到今日挑战次数上限");
        EXPECT_EQ(window->desc()->text(), c.text);
        EXPECT_EQ(window->cost(), (c.refreshCount + 1) * 10);
        // Marks the place just before the tap, so that the checks below speak of what the button
        // did and not of the window's making.
        mark();
        press(window->okButton());
        EXPECT_FALSE(isOpen(window));
        std::vector<std::string> opened;
        for (const auto& line : log()) {
            // Keeps "open" and the window's name and drops the arguments: the search starts at 5,
            // just past "open ". Without a further space the whole line is kept.
            if (line.rfind("open ", 0) == 0) opened.push_back(line.substr(0, line.find(' ', 5)));
        }
        EXPECT_EQ(opened, c.log);
        EXPECT_EQ(sent(), c.sent);
        if (!c.sent.empty()) {
            EXPECT_THAT(sentWithBodies().at(0), HasSubstr(R"({"chapter":2,"mission":7})"));
        }
        // Gives a window opened by the tap its frames before it is looked for.
        step();
        EXPECT_EQ(openOf<ChongZhiPopWindow>() != nullptr, c.recharge);
        // Otherwise the recharge window of the first case would still be found in the next ones.
        closeAll();
    }
    // The last case left VIP 3 and 30 yuanbao, and this reset costs 10. The player could pay, so
    // the empty list shows that the exit button itself sends nothing.
    const auto window = made<QuestTimePopWindow>("QuestTimePopWindow", base::Value::array({quest(0)}));
    mark();
    press(window->exitButton());
    EXPECT_FALSE(isOpen(window));
    EXPECT_THAT(sent(), IsEmpty());
}

TEST_F(SmallPopWindowsTest, TheResetCostHoldsForAnyCountTheServerSends)
{
    // The cost is (count + 1) * 10, held between 0 and the largest int. 214748363 gives
    // 2147483640, which still fits; 214748364 would give 2147483650 and stops at 2147483647. A
    // count of -7 would give -60 and becomes 0.
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {214748363, 2147483640},
        {214748364, 2147483647},  // one more would pass the largest int
        {429496729, 2147483647},  // would wrap round to 4
        {2147483647, 2147483647}, // the count's own largest
        {-1, 0},
        {-7, 0},
    };
    data()->player->vip = 3;
    data()->player->yuanbao = 1000;
    for (const auto& [count, cost] : cases) {
        SCOPED_TRACE(count);
        const auto window = made<QuestTimePopWindow>("QuestTimePopWindow", base::Value::array({quest(count)}));
        EXPECT_EQ(window->cost(), cost);
        // The text must state the same held cost that the window checks against the balance.
        EXPECT_THAT(window->desc()->text(), HasSubstr("花费 " + std::to_string(cost) + "元宝"));
        mark();
        press(window->okButton());
        // Only the four large costs are checked for silence; at cost 0 this test makes no claim
        // about what is sent.
        if (cost > 1000) {
            EXPECT_THAT(sent(), IsEmpty()) << "a thousand yuanbao never cover it";
        }
        closeAll();
    }
}

TEST_F(SmallPopWindowsTest, TheHelpAndTheLuckyCatSayWhatTheyMust)
{
    const auto help = made<RongHeHelpWindow>("RongHeHelpWindow", base::Value::array({true}));
    EXPECT_EQ(help->titleField()->text(), "进阶帮助");
    ASSERT_TRUE(help->desc());
    EXPECT_THAT(help->desc()->text(), ::testing::StartsWith("\n\n1、进阶时，如果有多个队员"));
    // The two line breaks before each number tie the match to the start of a paragraph, not to a
    // digit inside another rule.
    for (const char* rule :
         {"\n\n2、", "\n\n3、", "\n\n4、", "\n\n5、进阶操作流程：选择需要进阶的队员→选择进阶者→点击进阶→确认进阶。"}) {
        EXPECT_THAT(help->desc()->text(), HasSubstr(rule));
    }
    EXPECT_TRUE(help->closeButton()) << "made with the close button";

    // The record holds what was paid and what came back; different amounts show that the sentence
    // does not swap them.
    auto result = base::make<qz::net::data::huodong::ZhaoCaiResult>();
    result->cost = 100;
    result->ybCount = 150;
    const auto cat = made<ZhaoCaiResultWindow>("ZhaoCaiResultWindow", base::Value::array({base::Value(result)}));
    EXPECT_EQ(cat->text()->text(), "招财猫感受到了你的虔诚，将你献上的100元宝变成了150元宝！");
    ASSERT_TRUE(cat->digits());
    // An empty row of digits would have no width, so this shows that the number was really drawn.
    EXPECT_GT(cat->digits()->width(), 0);
    press(cat->okButton());
    EXPECT_FALSE(isOpen(cat));
}

TEST_F(SmallPopWindowsTest, ARandomEventShowsTheSoulOrTheGuidance)
{
    // The soul's id differs from its hero's by 1000000: 11000123 stands for hero 10000123.
    const auto soul = made<RandomResPopWindow>("RandomResPopWindow", base::Value::array({event(2, 11000123)}));
    EXPECT_EQ(soul->titleField()->text(), "获得魂魄");
    const auto head = std::dynamic_pointer_cast<qz::ui::components::RoleHeadCell>(soul->item());
    ASSERT_TRUE(head);
    EXPECT_EQ(head->roleId(), 10000123);
    EXPECT_EQ(soul->titleDesc()->text(), "恭喜队长！获得苍岚的魂魄1个");
    EXPECT_EQ(soul->nameTxt()->text(), "苍岚");
    EXPECT_EQ(soul->itemDesc()->text(), "行走于山野之间的剑客。");
    // The count is already part of the sentence above, so this field stays blank for a soul.
    EXPECT_EQ(soul->itemCount()->text(), "");
    EXPECT_EQ(soul->bottomDesc()->text(), "到魂魄列表中，查看所有魂魄");
    press(soul->leftButton());
    EXPECT_FALSE(isOpen(soul));

    struct Case {
        std::int32_t id, level;
        const char* exp;
    };
    // Each level above the first adds a tenth of the row's amount: 100 at level 3 gives 100 * 1.2
    // = 120, and 15 at level 2 gives 15 * 1.1 = 16.5. Whole results are written without a decimal
    // point, and fractions are kept.
    for (const Case& c : {Case{1, 1, "100"}, Case{1, 3, "120"}, Case{2, 2, "16.5"}}) {
        SCOPED_TRACE(std::to_string(c.id) + "@" + std::to_string(c.level));
        // Set before the window is made, because its text is worked out from the player's level.
        data()->player->level = c.level;
        const auto guidance = made<RandomResPopWindow>("RandomResPopWindow", base::Value::array({event(1, c.id)}));
        EXPECT_EQ(guidance->titleField()->text(), "高人指点");
        EXPECT_EQ(guidance->itemDesc()->text(),
                  std::string("指点结束后，拜谢前辈，即可让所有上阵弟子获得") + c.exp + "点经验");
        EXPECT_EQ(guidance->titleDesc()->text(), "你的队员天赋不错，就让我来指点他们一段时间吧！");
        const auto master = std::dynamic_pointer_cast<qz::ui::components::RoleHeadCell>(guidance->item());
        ASSERT_TRUE(master);
        // The head follows the row's face, 52000002 to 10000002 and 52000003 to 10000003. The
        // second hero is not in the test's Role table, so the id must hold without a row there.
        EXPECT_EQ(master->roleId(), c.id == 1 ? 10000002 : 10000003);
        closeAll();
    }

    // A guidance of no row: nothing to show, and still closable.
    const auto unknown = made<RandomResPopWindow>("RandomResPopWindow", base::Value::array({event(1, 9)}));
    // The table has rows 1 and 2 only, so id 9 finds nothing. The window must stay open with empty
    // texts, and its button must still work.
    EXPECT_TRUE(isOpen(unknown));
    EXPECT_FALSE(unknown->item());
    EXPECT_EQ(unknown->titleDesc()->text(), "");
    EXPECT_EQ(unknown->itemDesc()->text(), "");
    press(unknown->leftButton());
    EXPECT_FALSE(isOpen(unknown));

    // An item of no table: closed right after the build.
    const auto none = base::make<RandomResPopWindow>(event(2, 5));
    // No hero of the Role table answers to soul id 5. The window is added by hand, and the frames
    // after it let it build and close itself.
    QZPopUpManager::addPopUp(none, true);
    step();
    EXPECT_FALSE(isOpen(none));
}

TEST_F(SmallPopWindowsTest, TheAutomaticBattleStatesItsFeeAndCallsBackOnOk)
{
    // Read from the WorldBoss table written in SetUp.
    EXPECT_EQ(KouYeWindow::fee(), 20);
    int oks = 0;
    // Counts the calls, so that a callback run twice would show as well as one never run.
    const KouYeWindow::OkFunc onOk([&] { ++oks; });
    // The callback travels inside a value here, as the screen registry takes only values; further
    // down the constructor receives it directly.
    const auto both = made<KouYeWindow>("KouYeWindow", base::Value::array({false, 0, base::Value(onOk)}));
    EXPECT_EQ(both->titleField()->text(), "托管说明");
    const std::string& rules = both->desc()->text();
    EXPECT_THAT(rules, HasSubstr("若余额不足20时"));
    EXPECT_THAT(rules, HasSubstr("立即扣除20元宝并开启托管"));
    EXPECT_THAT(rules, HasSubstr("基础花费都是20元宝"));
    // No brace left over means that every placeholder of the text was filled in.
    EXPECT_EQ(rules.find('{'), std::string::npos);
    EXPECT_EQ(rules.front(), '\n');
    EXPECT_EQ(rules.back(), '\n');
    ASSERT_TRUE(both->exitButton());
    // With two buttons, OK stands to the left of cancel.
    EXPECT_LT(both->okButton()->x(), both->exitButton()->x());
    press(both->exitButton());
    EXPECT_EQ(oks, 0) << "cancel only closes";
    EXPECT_FALSE(isOpen(both));

    // A new window, as the first one closed on cancel. It shares the same counter, which must now
    // go from 0 to 1.
    const auto confirm = show(base::make<KouYeWindow>(false, 0, onOk));
    press(confirm->okButton());
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(isOpen(confirm));

    const auto bare = show(base::make<KouYeWindow>(false, 1));
    EXPECT_FALSE(bare->exitButton()) << "type 1: OK alone";
    // The lone button is centred: its x is half of the width it leaves free, rounded by the
    // window's own helper so that both sides agree exactly.
    EXPECT_DOUBLE_EQ(bare->okButton()->x(),
                     KouYeWindow::halved(bare->background()->width() - bare->okButton()->width()));
    press(bare->okButton());
    EXPECT_FALSE(isOpen(bare)) << "without a callback OK only closes";
}

// The vip world's player, as the client reads the world's player answer: VIP 5, so the challenge
// limit offers the reset that only VIP 3 and above may buy.
TEST_F(SmallPopWindowsTest, TheVipWorldsPlayerIsOfferedTheChallengeReset)
{
    namespace fs = std::filesystem;
    // The vip world's own fixtures together with the common ones.
    const tools::standin::Fixtures fixtures(
        {tools::standin::Options::worldFixtures("vip"), fs::path(QZ_SOURCE_DIR) / "tools/standin/fixtures"});
    tools::standin::GameModules world(fixtures);
    const auto reply = world.answerHttp(3, 1, "127.0.0.1", 1, base::Value::object());
    ASSERT_EQ(reply.error, "");
    auto player = base::make<qz::net::data::player::PlayerData>();
    // The reply's body is an array of messages, and the player is the "data" of the first. The
    // cast picks the operator that takes an index over the one that takes a key.
    ASSERT_TRUE(player->fromObject(base::Json::parse(reply.body)[std::size_t(0)]["data"]));
    EXPECT_EQ(player->vip, 5);
    EXPECT_EQ(player->vip_levelup_need, 500);
    // Replaces the fixture's plain player, so the window reads the values that came through the
    // real record parsing.
    data()->player = player;
    const auto window = made<QuestTimePopWindow>("QuestTimePopWindow", base::Value::array({quest(0)}));
    // The text names the level needed, not the player's own, so it still says VIP3 for a VIP 5
    // player. No reset has been bought yet, so the price is (0 + 1) * 10 = 10.
    EXPECT_EQ(window->desc()->text(), "您今天已经挑战 5 次，达到上限。\nVIP3可花费 10元宝 把次数归零，确定吗？");
}

} // namespace
} // namespace ui_test
