// The mail page "0107" through the shared picture fixture: the all tab with one mail of every kind,
// the system tab after a claim, and the prize pop-up of a claim's reply.
#include "support/ScreenPictures.h"

#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/mail/MailRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/mail/MailItemRender2.h"
#include "qz/ui/displays/mail/MailPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using qz::net::data::mail::MailItem;
using qz::net::data::mail::MailList;
using qz::net::data::mail::MailType;
using qz::ui::displays::mail::MailItemRender2;
using qz::ui::displays::mail::MailPage;

// Each test fills a MailList through add and passes it to openMail, inside the function given to
// expectScreen beside the path of its golden picture.
class MailPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The server id is fixed at 1, so the player id tells two senders apart. What content means
    // depends on the type: a rank for an arena fight, a scroll's name for a raid, plain text for a
    // system or friend mail.
    static void add(MailList& list, std::int32_t type, std::int32_t status, const std::string& content,
                    std::int32_t playerid, const std::string& name, std::int32_t time)
    {
        auto mail = base::make<MailItem>();
        mail->type = type;
        mail->status = status;
        mail->content = content;
        mail->serverid = 1;
        mail->playerid = playerid;
        mail->name = name;
        mail->time = time;
        list.mails.array.push_back(mail);
    }
    // The list is saved before the page opens, so it is in place when the page builds. The cast
    // gives null if no MailPage is on the stage, so callers assert the result.
    std::shared_ptr<MailPage> openMail(const std::shared_ptr<MailList>& list)
    {
        qz::ui::data::ManagerSupport::save("MailData", base::Value(list));
        open("0107");
        run(4);
        return std::dynamic_pointer_cast<MailPage>(qz::ui::data::Screens::onStage("MailPage"));
    }
};

TEST_F(MailPicturesTest, TheAllTabWithAMailOfEveryKind)
{
    expectScreen("", {}, "tests/qz/ui/displays/mail/golden/mail_all", {}, [this] {
        auto list = base::make<MailList>();
        add(*list, MailType::FIGHT_ARENA, 1, "15", 10002, "忍者乙", 45);
        add(*list, MailType::FRIEND_REQUEST, 0, "", 10004, "忍者丁", 3600);
        add(*list, MailType::SYSTEM, 1, "开服奖励：五百银币", 1, "系统", 86400);
        add(*list, MailType::FIGHT_OTHER, 1, "残卷一", 10003, "忍者丙", 120);
        add(*list, MailType::FRIEND, 0, "明天一起打副本", 10002, "忍者乙", 7200);
        // 9 has no MailType name here. The table in MailRowTest expects such a row to have an
        // empty body and no button.
        add(*list, 9, 0, "", 10005, "忍者戊", 30);
        ASSERT_TRUE(openMail(list));
        clock->advance(1100);
        loop->runOnce(0);
        run();
    });
}

TEST_F(MailPicturesTest, TheSystemTabAfterAClaim)
{
    expectScreen("", {}, "tests/qz/ui/displays/mail/golden/mail_system_claimed", {}, [this] {
        auto list = base::make<MailList>();
        // The three system mails differ in status: 1 offers the claim button, 2 shows the claimed
        // label and 0 shows neither.
        add(*list, MailType::SYSTEM, 1, "开服奖励：五百银币", 1, "系统", 86400);
        add(*list, MailType::FRIEND, 0, "你好", 10002, "忍者乙", 60);
        add(*list, MailType::SYSTEM, 2, "登录奖励", 2, "系统", 172800);
        add(*list, MailType::SYSTEM, 0, "维护通知", 3, "系统", 259200);
        const auto page = openMail(list);
        ASSERT_TRUE(page);
        // The rows of the newly chosen tab need frames before row 0 can be fetched, hence the run
        // that follows.
        page->tabPanel()->setSelectIndex(3);
        run(4);
        const auto row = std::dynamic_pointer_cast<MailItemRender2>(page->list()->getRenderByIndex(0));
        ASSERT_TRUE(row);
        row->onShowPrizeInfoHandler();
        // The claim raises the loading display until a reply comes. None is sent here, so it is
        // taken down by hand to keep it out of the picture.
        qz::ui::common::Loading::hideLoading();
        run();
    });
}

TEST_F(MailPicturesTest, ThePrizeOfAClaim)
{
    expectScreen("", {}, "tests/qz/ui/displays/mail/golden/mail_prize", {}, [this] {
        auto list = base::make<MailList>();
        add(*list, MailType::SYSTEM, 1, "开服奖励", 1, "系统", 86400);
        ASSERT_TRUE(openMail(list));
        auto res = base::make<qz::net::data::mail::PrizeRes>();
        // The ids are those of the mail added above, though the pop-up is raised by the reply
        // alone: no claim button was pressed first.
        res->serverid = 1;
        res->playerid = 1;
        res->prize->yuanbao = 50;
        res->prize->yinbi = 500;
        handle().sendDataToUI("MailSystemPrize", base::Value(res));
        run(10);
    });
}

} // namespace
