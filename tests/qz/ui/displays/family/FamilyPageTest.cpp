// The guild page "0506" on the interface root: its gates, the open request on every entry, the
// two views by the reply, the notice change's reply; the home view's texts, shared state, event
// feed and buttons; the notice editor and the creation pop-up typed on the headless native text.
#include "FamilyScreenTest.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "base/Json.h"
#include "base/Point.h"
#include "base/Rectangle.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/controls/TextInput.h"
#include "kit/core/CurrentEngine.h"
#include "kit/core/PopUpManager.h"
#include "kit/core/PropertyProxy.h"
#include "platform/stage/NativeStage.h"
#include "qz/common/SwitchConfig.h"
#include "qz/game/GameClient.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/MessageDataManager.h"
#include "qz/ui/displays/family/FamilyContent.h"
#include "qz/ui/displays/family/FamilyCreatePopWindow.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyModifyNoticePopWindow.h"
#include "qz/ui/displays/family/FamilyPage.h"
#include "qz/ui/displays/title/SystemNoticeView.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"
#include "tools/dattool/DatTableWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using qz::common::SwitchConfig;
using qz::ui::displays::family::FamilyContent;
using qz::ui::displays::family::FamilyCreatePopWindow;
using qz::ui::displays::family::FamilyDataManager;
using qz::ui::displays::family::FamilyModifyNoticePopWindow;
using qz::ui::displays::family::FamilyPage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace banghui = qz::net::data::banghui;

class FamilyPageTest : public family_test::FamilyScreenTest {
protected:
    static std::shared_ptr<FamilyPage> page() { return shownPage<FamilyPage>(); }
    static FamilyDataManager& family() { return *qz::ui::data::manager<FamilyDataManager>(); }

    // Builds the reply to the open request. Id 0 stands for no guild and leads to the
    // create-or-join view; another id leads to the home view. The notice may be absent, empty or
    // filled, and the home treats the first two alike.
    static std::shared_ptr<banghui::BanghuiOpenInfo> guild(std::int32_t id, std::int32_t myrank = 1,
                                                           std::optional<std::string> notice = "每天记得建设",
                                                           int events = 3, std::int32_t level = 3)
    {
        auto info = base::make<banghui::BanghuiOpenInfo>();
        info->banghui_id = id;
        info->level = level;
        info->exp = 1250;
        info->name = "木叶";
        info->memberCount = 12;
        info->notice = std::move(notice);
        info->myrank = myrank;
        for (int i = 0; i < events; ++i) {
            auto e = base::make<banghui::BangEvent>();
            e->memberName = "族人" + std::to_string(i);
            e->type = 5;
            // Ages step by a minute: event 0 is shown as "刚刚" and event 1 as "1分钟前".
            e->seconds = 60 * i;
            info->events.array.push_back(e);
        }
        return info;
    }
    // "0506" entered and answered with `info`.
    std::shared_ptr<FamilyPage> entered(const std::shared_ptr<banghui::BanghuiOpenInfo>& info)
    {
        // The page is entered before the reply is sent, as it shows neither view until the reply
        // arrives. The run() after it lets the chosen view be built.
        go("0506");
        handle().sendDataToUI("familyopen", base::Value(info));
        run();
        return page();
    }
};

TEST_F(FamilyPageTest, TheGatesThenOneOpenRequestOnEveryEntry)
{
    // Starts on another page, so that a refused entry leaves page() null.
    go("01");
    SwitchConfig::values().openFamily = false;
    std::size_t from = traces.size();
    go("0506");
    EXPECT_EQ(page(), nullptr);
    EXPECT_TRUE(noticeShown("暂未开放，敬请期待"));
    EXPECT_THAT(sent(from), IsEmpty());

    SwitchConfig::values().openFamily = true;
    // One level below the limit; 15 itself is let in further down.
    playerAt(14);
    go("0506");
    EXPECT_EQ(page(), nullptr);
    EXPECT_TRUE(noticeShown("家族系统将在15级后开放，努力升级吧~"));
    EXPECT_THAT(sent(from), IsEmpty());

    playerAt(15);
    go("0506");
    ASSERT_NE(page(), nullptr);
    // The mark still dates from before both refused entries, so this one request covers all three
    // attempts.
    EXPECT_THAT(bodies(from), ElementsAre("34/1 {}"));
    EXPECT_EQ(page()->createOrJoin(), nullptr) << "nothing until the reply";
    EXPECT_EQ(page()->familyContent(), nullptr);
    go("01");
    from = traces.size();
    go("0506");
    EXPECT_THAT(sent(from), ElementsAre("34/1")) << "built anew, asked again";
}

TEST_F(FamilyPageTest, TheReplyChoosesTheView)
{
    auto shown = entered(guild(0));
    ASSERT_TRUE(shown && shown->createOrJoin());
    EXPECT_EQ(shown->familyContent(), nullptr);
    // One more run before the button is used: the view exists already, but joinBtn is looked at
    // only after this.
    run();
    ASSERT_TRUE(shown->createOrJoin()->joinBtn());
    tap(*shown->createOrJoin()->joinBtn());
    run();
    EXPECT_EQ(root().nowPageIndex(), "0507");

    shown = entered(guild(1));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->createOrJoin(), nullptr);
    ASSERT_TRUE(shown->familyContent());
    EXPECT_TRUE(shown->container()->contains(shown->familyContent().get())) << "in the scroll container";

    // Leaves and returns so that the null reply meets a new page with neither view, not the home
    // built above.
    go("01");
    go("0506");
    handle().sendDataToUI("familyopen", nullptr);
    run();
    EXPECT_EQ(page()->createOrJoin(), nullptr);
    EXPECT_EQ(page()->familyContent(), nullptr);
}

TEST_F(FamilyPageTest, TheNoticeChangeReply)
{
    // The reply carries only a number: 1 is success, and 0 must change nothing.
    const auto res = [](std::int32_t value) {
        auto r = base::make<banghui::BangRes>();
        r->value = value;
        return base::Value(r);
    };
    auto shown = entered(guild(0));
    // Set by hand here, as sending from the editor would do; the reply has no text of its own.
    family().curNotice = "新公告";
    handle().sendDataToUI("familyChangeNoticeRes", res(1));
    run();
    EXPECT_FALSE(noticeShown("修改公告成功")) << "no home shown";

    shown = entered(guild(7));
    // The failure is tried before the success. In the other order the success message might still
    // be on display and spoil the check that none is shown.
    handle().sendDataToUI("familyChangeNoticeRes", res(0));
    run();
    EXPECT_FALSE(noticeShown("修改公告成功"));
    EXPECT_EQ(shown->familyContent()->familyNoticeTf()->text(), "每天记得建设");
    handle().sendDataToUI("familyChangeNoticeRes", res(1));
    run();
    EXPECT_TRUE(noticeShown("修改公告成功"));
    // The new text comes from the manager's curNotice, which was set before the home was even
    // built.
    EXPECT_EQ(shown->familyContent()->familyNoticeTf()->text(), "新公告");
}

TEST_F(FamilyPageTest, TheHomeShowsTheGuildAndRecordsThePost)
{
    const auto shown = entered(guild(7, 2));
    const auto& home = *shown->familyContent();
    EXPECT_EQ(home.familyNameTf()->text(), "木叶");
    EXPECT_EQ(home.familyLevelTf()->text(), "3");
    // The 30 and the 4000 are not in the reply; they follow from the guild's level, 3 by default
    // here. Level 42 below has no such limits, and both become 0.
    EXPECT_EQ(home.familyRenShuTf()->text(), "人数：12/30");
    EXPECT_EQ(home.familyExpTf()->text(), "经验：1250/4000");
    // Showing the home also records the viewer's post and the guild id in shared state, and the
    // member page takes the post from there.
    EXPECT_EQ(family().myRank, 2);
    EXPECT_EQ(handle().data()->familyId, 7);

    const auto unknown = entered(guild(7, 1, "", 0, 42));
    EXPECT_EQ(unknown->familyContent()->familyRenShuTf()->text(), "人数：12/0");
    EXPECT_EQ(unknown->familyContent()->familyExpTf()->text(), "经验：1250/0");
    EXPECT_EQ(unknown->familyContent()->familyNoticeTf()->text(), FamilyContent::DEFAULT_NOTICE);
    EXPECT_EQ(unknown->familyContent()->familyDynamicInfo()->text(), "");
    EXPECT_EQ(entered(guild(7, 1, std::nullopt))->familyContent()->familyNoticeTf()->text(),
              FamilyContent::DEFAULT_NOTICE);
}

TEST_F(FamilyPageTest, TheFeedShowsAtMostFourteenEventsLineByLine)
{
    // Above the limit, exactly at it and below it: 20 events are cut to 14, 14 stay whole, and 3
    // are not padded.
    for (const auto& [events, lines] : {std::pair{20, 14}, std::pair{14, 14}, std::pair{3, 3}}) {
        const auto& home = *entered(guild(7, 1, "n", events))->familyContent();
        const std::string sentences = home.familyDynamicInfo()->text();
        const std::string ages = home.familyDynamicTime()->text();
        // Every event ends in a line break, the last one included, so the number of breaks equals
        // the number of events shown.
        EXPECT_EQ(std::count(sentences.begin(), sentences.end(), '\n'), lines) << events;
        EXPECT_EQ(std::count(ages.begin(), ages.end(), '\n'), lines) << events;
        EXPECT_EQ(sentences.substr(0, sentences.find('\n')), "族人0 加入了本家族");
        // The 18 counts UTF-8 bytes: two characters of 3 and a break make 7, then a digit, three
        // characters of 3 and a break make 11.
        EXPECT_EQ(ages.substr(0, 18), "刚刚\n1分钟前\n") << "line k of both columns is event k";
    }
}

TEST_F(FamilyPageTest, OnlyTheLeaderOpensTheEditor)
{
    // The leader's post comes last, because it alone leaves an editor open, which would be found
    // by the checks of later posts.
    for (const std::int32_t rank : {2, 0, 4, 1}) {
        const auto& home = *entered(guild(7, rank))->familyContent();
        tap(*home.familyNoticeBg());
        EXPECT_EQ(popUp<FamilyModifyNoticePopWindow>() != nullptr, rank == 1) << rank;
    }
}

TEST_F(FamilyPageTest, EveryButtonLeadsWhereItSays)
{
    // The button is given as a pointer to its getter, since each case has a home view of its own
    // to call it on. The sends default to empty for the cases that stay on the page.
    struct Case {
        const std::shared_ptr<qz::ui::components::QZButton>& (FamilyContent::*button)() const;
        bool challenge;
        const char* page;                    // "" when the page stays
        const char* notice;                  // "" when none
        std::vector<std::string> sends = {}; // what the page opened asks for
    };
    const Case cases[] = {
        {&FamilyContent::jiansheBtn, false, "0511", "", {"34/17"}},
        {&FamilyContent::caiquanBtn, false, "0512", "", {"34/18"}},
        {&FamilyContent::guanliBtn, false, "0508", "", {"34/25"}},
        {&FamilyContent::chengyuanBtn, false, "0510", "", {"34/4"}},
        {&FamilyContent::paihangBtn, false, "0509", "", {"34/3"}},
        {&FamilyContent::zhanzhengBtn, false, "", "暂未开放敬请期待"},
        {&FamilyContent::zhanzhengBtn, true, "", "暂未开放敬请期待"},
        {&FamilyContent::zhanlipinBtn, false, "", "暂未开放敬请期待"},
        {&FamilyContent::zhanlipinBtn, true, "0516", "", {"34/41"}},
        {&FamilyContent::chuangGuanBtn, true, "0513", "", {"34/29"}},
    };
    for (const auto& c : cases) {
        // Set before the entry, so that the home is built under it: it decides whether
        // chuangGuanBtn is visible and whether zhanlipinBtn leads on or only shows a notice.
        SwitchConfig::values().openFamilyChuangGuan = c.challenge;
        const auto shown = entered(guild(7, 4));
        const auto& home = *shown->familyContent();
        EXPECT_EQ(home.chuangGuanBtn()->visible(), c.challenge);
        // Taken after the entry, so the guild page's own open request is left out and only what
        // the tap causes is compared.
        const std::size_t from = traces.size();
        tap(*(home.*c.button)());
        run();
        const std::string where = *c.page ? c.page : "0506";
        EXPECT_EQ(root().nowPageIndex(), where) << where;
        if (*c.notice) {
            EXPECT_TRUE(noticeShown(c.notice));
        }
        EXPECT_EQ(sent(from), c.sends) << where;
    }
    SwitchConfig::values().openFamilyChuangGuan = false;
    const auto& home = *entered(guild(7, 4))->familyContent();
    // Set to another tab first, so that the 1 afterwards can only come from the tap.
    qz::ui::data::manager<qz::ui::data::MessageDataManager>()->chatIndex = 0;
    tap(*home.liaotianBtn());
    run();
    EXPECT_EQ(qz::ui::data::manager<qz::ui::data::MessageDataManager>()->chatIndex, 1) << "the guild tab";
    EXPECT_EQ(root().nowPageIndex(), "0110");
}

TEST_F(FamilyPageTest, TheNoticeEditor)
{
    native = typing();
    const auto& home = *entered(guild(7, 1))->familyContent();
    tap(*home.familyNoticeBg());
    auto editor = popUp<FamilyModifyNoticePopWindow>();
    ASSERT_TRUE(editor);
    run();
    EXPECT_EQ(editor->titleField()->text(), "修改家族公告");
    auto& input = *editor->textArea();
    EXPECT_EQ(input.text(), FamilyModifyNoticePopWindow::defaultText);
    // Focus events are dispatched by hand: gaining focus clears the placeholder, and losing it
    // with an empty field puts the placeholder back.
    input.dispatchEventWith(kit::controls::TextInput::EVENT_FOCUS_IN);
    EXPECT_EQ(input.text(), "");
    input.dispatchEventWith(kit::controls::TextInput::EVENT_FOCUS_OUT);
    EXPECT_EQ(input.text(), FamilyModifyNoticePopWindow::defaultText);

    // The placeholder and an empty text send nothing; the window stays.
    std::size_t from = traces.size();
    tap(*editor->sendBtn());
    input.setText("");
    tap(*editor->sendBtn());
    // One check for both taps, the first with the placeholder and the second with no text at all.
    EXPECT_THAT(sent(from), IsEmpty());
    ASSERT_EQ(popUp<FamilyModifyNoticePopWindow>(), editor);

    // At most 50 characters are typed.
    std::string fifty;
    // The limit counts characters and not bytes: these fifty take 150 bytes in UTF-8 and still
    // fit, and the next character is dropped.
    for (int i = 0; i < 50; ++i) fifty += "家";
    type(input, fifty);
    native->injectText("族");
    EXPECT_EQ(input.text(), fifty);

    // Spaces only are sent as they are.
    input.setText("   ");
    from = traces.size();
    tap(*editor->sendBtn());
    EXPECT_THAT(bodies(from), ElementsAre(R"(34/11 {"notice":"   "})"));
    // The text is remembered at sending time, because the success reply later takes the new notice
    // from here.
    EXPECT_EQ(family().curNotice, "   ");
    EXPECT_EQ(popUp<FamilyModifyNoticePopWindow>(), nullptr);
    EXPECT_TRUE(editor->disposed());

    // Close sends nothing and leaves the notice as it was.
    tap(*home.familyNoticeBg());
    editor = popUp<FamilyModifyNoticePopWindow>();
    ASSERT_TRUE(editor);
    run();
    from = traces.size();
    tap(*editor->guanbiBtn());
    EXPECT_EQ(popUp<FamilyModifyNoticePopWindow>(), nullptr);
    EXPECT_THAT(sent(from), IsEmpty());
    // Still the old notice, even though one was sent above: the home changes only with the reply,
    // and none was delivered.
    EXPECT_EQ(home.familyNoticeTf()->text(), "每天记得建设");
}

TEST_F(FamilyPageTest, TheCreationChecksInOrder)
{
    native = typing();
    auto shown = entered(guild(0));
    run();
    // The button is tapped only after the additional run() above, as with joinBtn in the view
    // test.
    tap(*shown->createOrJoin()->createBtn());
    run();
    ASSERT_TRUE(popUp<FamilyCreatePopWindow>());
    EXPECT_EQ(popUp<FamilyCreatePopWindow>()->titleField()->text(), "创建家族");
    EXPECT_EQ(popUp<FamilyCreatePopWindow>()->vipNeed(), "3");
    EXPECT_EQ(popUp<FamilyCreatePopWindow>()->yuanbaoNum(), "500");

    struct Case {
        // An untouched placeholder is treated as a name and is refused for its length, so this
        // case expects the same notice as a name that is too long.
        const char* typed; // null: the untouched placeholder
        std::int32_t vip;
        std::int32_t yuanbao;
        const char* notice; // "" when sent
    };
    // A Chinese character counts two and a Latin letter one, with a limit of ten: "火影忍者ab" is 8 +
    // 2 and passes, while eleven letters or six Chinese characters do not. An empty name is
    // reported before the missing rank and money, and missing money before the length. Spaces
    // count as a name.
    const Case cases[] = {
        {"火影忍者村", 3, 500, ""},
        {nullptr, 5, 900, "家族名最长为五个汉字"},
        {"火影忍者村木", 3, 500, "家族名最长为五个汉字"},
        {"abcdefghij", 3, 500, ""},
        {"abcdefghijk", 3, 500, "家族名最长为五个汉字"},
        {"火影忍者ab", 3, 500, ""},
        {"", 0, 0, "请输入家族名称"},
        {"火影忍者村木", 3, 499, "元宝不足"},
        {"木叶", 2, 500, "VIP等级不足"},
        {"  ", 3, 500, ""},
    };
    for (const auto& c : cases) {
        const std::string label = c.typed ? c.typed : "(placeholder)";
        // A refused attempt leaves the window open for the next case, while a sent one closes it,
        // so it is opened again only when needed.
        if (!popUp<FamilyCreatePopWindow>()) {
            tap(*shown->createOrJoin()->createBtn());
            run();
        }
        auto window = popUp<FamilyCreatePopWindow>();
        ASSERT_TRUE(window) << label;
        // Changed while the window is already open, so the checks must read the player's values at
        // the tap and not when the window was built.
        handle().data()->player->vip = c.vip;
        handle().data()->player->yuanbao = c.yuanbao;
        auto& input = *window->inputTf();
        if (c.typed) {
            // A window kept from a refused case still holds the earlier name, which would
            // otherwise run together with the new one.
            input.setText("");
            type(input, c.typed);
            EXPECT_EQ(input.text(), c.typed) << label;
        }
        // Takes an earlier case's notice box off the stage. Several cases expect the same text,
        // and a leftover box would satisfy noticeShown without a new one.
        for (int i = 0; i < stage->numChildren(); ++i) {
            if (auto box = std::dynamic_pointer_cast<qz::ui::displays::title::SystemNoticeView>(stage->getChildAt(i)))
                box->removeFromParent(true);
        }
        const std::size_t from = traces.size();
        // Kept by shared pointer so that the button can be tapped once more after its window has
        // closed.
        auto ok = window->btnOk();
        tap(*ok);
        run();
        if (*c.notice) {
            EXPECT_TRUE(noticeShown(c.notice)) << label;
            EXPECT_THAT(sent(from), IsEmpty()) << label;
            EXPECT_EQ(popUp<FamilyCreatePopWindow>(), window) << label;
        } else {
            // Building a string from typed needs it to be non-null; the one null case expects a
            // notice and so never reaches this branch.
            EXPECT_THAT(bodies(from), ElementsAre("34/2 {\"bangName\":\"" + std::string(c.typed) + "\"}")) << label;
            EXPECT_EQ(popUp<FamilyCreatePopWindow>(), nullptr) << label;
            const std::size_t again = traces.size();
            tap(*ok);
            run();
            EXPECT_THAT(sent(again), IsEmpty()) << "a second tap sends nothing";
        }
    }
}

TEST_F(FamilyPageTest, WithoutTheFoundingRecordNeitherBadgeNorPriceAndTheChecksAgainstZero)
{
    // Replaces the guild table with one that has only a level entry, so the lookup for the price
    // and the needed rank finds nothing. This has to happen before the window is made.
    putStorage("quillframe/dat/Banghui.dat",
               tools::dattool::DatTableWriter::buildFromJson(R"({"entries": {"levelup": {"1": {"exp": 1}}}})"));
    const std::size_t tracedFrom = traces.size();
    auto window = base::make<FamilyCreatePopWindow>();
    qz::ui::common::QZPopUpManager::addPopUp(window, true);
    run();
    EXPECT_EQ(window->vipImage(), nullptr);
    EXPECT_EQ(window->goldLabel(), nullptr);
    // The missing record must be reported in the trace, so that the absent badge and price do not
    // pass unnoticed.
    EXPECT_TRUE(std::any_of(traces.begin() + long(tracedFrom), traces.end(),
                            [](const std::string& t) { return t.find("no \"info\" record") != std::string::npos; }));
    // With no record the limits are zero, and a player with 0 of both still meets them, so the
    // request goes out.
    handle().data()->player->vip = 0;
    handle().data()->player->yuanbao = 0;
    window->inputTf()->setText("木叶");
    const std::size_t from = traces.size();
    tap(*window->btnOk());
    run();
    EXPECT_THAT(bodies(from), ElementsAre(R"(34/2 {"bangName":"木叶"})"));
}

TEST_F(FamilyPageTest, AClosedPopUpLeavesTheSharedFrameAtlasToTheWindowsStillOpen)
{
    // Two windows are open at once and both use the shared frame atlas; closing one must not take
    // it from the other.
    auto editor = base::make<FamilyModifyNoticePopWindow>();
    qz::ui::common::QZPopUpManager::addPopUp(editor, true);
    auto founding = base::make<FamilyCreatePopWindow>();
    qz::ui::common::QZPopUpManager::addPopUp(founding, true);
    run();
    const auto frameAtlas = editor->getAtlas(qz::ui::components::QZPopupWindow::ATLAS);
    ASSERT_TRUE(frameAtlas);
    // Exactly the needed rank and price, so the tap on OK passes the checks and closes the
    // founding window.
    handle().data()->player->vip = 3;
    handle().data()->player->yuanbao = 500;
    founding->inputTf()->setText("木叶");
    tap(*founding->btnOk());
    run();
    EXPECT_TRUE(founding->disposed());
    ASSERT_FALSE(editor->disposed());
    EXPECT_EQ(editor->getAtlas(qz::ui::components::QZPopupWindow::ATLAS), frameAtlas) << "still loaded";
    // The manager's list is checked as well: the editor could still return its atlas after the
    // manager had already dropped the entry.
    const auto& items = qz::ui::uiatlas::QZUIAtlasManager::getInstance().atlasItems();
    EXPECT_TRUE(std::any_of(items.begin(), items.end(),
                            [](const auto& item) { return item->name == qz::ui::components::QZPopupWindow::ATLAS; }));
    tap(*editor->guanbiBtn());
    EXPECT_TRUE(editor->disposed());
}

} // namespace
