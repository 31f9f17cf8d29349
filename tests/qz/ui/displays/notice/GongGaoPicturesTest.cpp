// The announcement board through the shared picture fixture: the stand-in's announcement (the
// content build's account reply, read as the notice data manager reads it) and a long one under it.
#include "qz/ui/NoticesStub.h"
#include "support/ScreenPictures.h"

#include "base/Value.h"
#include "qz/game/dataCenter/managers/DataManagers.h"
#include "qz/game/dataCenter/managers/INoticeDataManager.h"
#include "qz/ui/data/NoticeDocuments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace managers = qz::game::dataCenter::managers;

// The stand-in's announcements, then a long one.
base::Value announcements()
{
    std::ifstream in(std::filesystem::path(QZ_CONTENT_DIR) / "standin" / "account" / "gonggao.json", std::ios::binary);
    const auto reply = qz::ui::data::notices::readAnnouncements(std::string(std::istreambuf_iterator<char>(in), {}));
    base::Value list = base::Value::array();
    if (reply) {
        for (const auto& entry : reply->entries) list.push(entry.record);
    }
    std::string text;
    for (int i = 0; i < 6; ++i)
        text += "服务器将于本周四凌晨二时至六时进行停机维护，届时将无法登录游戏，请各位队长提前做好准备。";
    list.push(base::Value::object({{"title", "停机维护公告"}, {"content", text}}));
    return list;
}

class GongGaoPicturesTest : public screen_test::ScreenPictureTest {};

TEST_F(GongGaoPicturesTest, TheStandInsAnnouncementAndALongOne)
{
    const base::Value list = announcements();
    ASSERT_EQ(list.length(), 2U) << "the stand-in's one announcement and the long one";
    beforeStart = [list] {
        managers::DataManagerFactory<managers::INoticeDataManager>::install(
            [list] { return std::shared_ptr<managers::INoticeDataManager>(base::make<ui_test::NoticesStub>(list)); });
    };
    expectScreen("GongGaoPopWindow", qz::ui::ScreenData::fromJson(base::Value::array({"公 告"})),
                 "tests/qz/ui/displays/notice/golden/board", {}, [this] { run(5); });
}

} // namespace
