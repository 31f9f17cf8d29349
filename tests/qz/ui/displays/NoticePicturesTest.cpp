// The notice pop-up of each type and the disconnect pop-up through the shared screen-picture
// fixture, opened by name as the game opens them (golden/notice_*.png, golden/disconnect_*.png).
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class NoticePicturesTest : public screen_test::ScreenPictureTest {};

const char* const kGolden = "tests/qz/ui/displays/golden/";

TEST_F(NoticePicturesTest, TheNoticeOfEachType)
{
    for (const int type : {0, 1, 2}) {
        SCOPED_TRACE(type);
        qz::ui::ScreenData data;
        data.args = base::Value::array(
            {"提示", "要退出游戏吗？网络不稳定时，已完成的战斗仍会保存，稍后可以继续。", nullptr, type});
        expectScreen("NoticePopWindow", data, kGolden + std::string("notice") + std::to_string(type));
    }
}

TEST_F(NoticePicturesTest, TheDisconnectPopUp)
{
    qz::ui::ScreenData data;
    data.args = base::Value::array({4, "您的账号已在其他设备登录，请重新登录。"});
    expectScreen("DisconnectPop", data, kGolden + std::string("disconnect"));
}

} // namespace
