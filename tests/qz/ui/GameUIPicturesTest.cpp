// The interface root drawn on the screen-picture fixture (support/ScreenPictures.h) and compared
// with golden pictures (tests/qz/ui/golden/): the login page as the root starts, the home page with
// its top bar, the frame's bars, the title background and a system notice, and the full-screen
// fight page with a ring fight's first column flown in.
//
// The last test is the tool for looking at any screen: it opens the page code or class named by
// QZ_SCREEN with the JSON of QZ_SCREEN_DATA (ScreenData's JSON form) and writes the picture to
// QZ_SCREEN_PNG (screen.png unless told), on a stage of QZ_SCREEN_SIZE ("750x1334"; 640x960
// unless told):
//
//   QZ_SCREEN=0108 QZ_SCREEN_PNG=/tmp/setting.png build/asan/test_qz_ui --gtest_filter='*Named*'
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "engine/animation/Juggler.h"
#include "platform/bitmap/ImageCodec.h"
#include "qz/game/handlers/GameHandle.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

using qz::ui::ScreenData;
using screen_test::ScreenPictureTest;

class GameUIPictureTest : public ScreenPictureTest {};

TEST_F(GameUIPictureTest, TheLoginPageAsTheRootStarts)
{
    expectScreen("", {}, "tests/qz/ui/golden/screen_00");
}

TEST_F(GameUIPictureTest, TheHomePageWithItsBarsAndASystemNotice)
{
    expectScreen("01", {}, "tests/qz/ui/golden/screen_01", {}, [this] {
        handle().addSystemNotice("系统公告：欢迎来到忍者世界");
        juggler->advanceTime(1.0); // risen and fully shown
    });
}

TEST_F(GameUIPictureTest, TheFullScreenFightPageWithItsReport)
{
    ScreenData report;
    report.keys = {{"", base::Json::parse(R"({"type": 7, "result": {"winner": 1, "round": 1}, "rounds": [
        {"team1": {"name": "林风", "qishi": 20, "members": [{"face": 52000011, "name": "鸣风", "hp": 900},
                                                          {"face": 52000011, "name": "赤砂", "hp": 700}]},
         "team2": {"name": "寒山", "qishi": 18, "members": [{"face": 52000012, "name": "寒霜", "hp": 800}]}}]})")}};
    expectScreen("07", report, "tests/qz/ui/golden/screen_07", {}, [this] {
        for (int i = 0; i < 60; ++i) {
            clock->advance(16);
            run(1);
        }
    });
}

TEST_F(GameUIPictureTest, OpensTheScreenNamedInTheEnvironmentAndWritesItsPicture)
{
    const char* name = std::getenv("QZ_SCREEN");
    if (!name || !*name) GTEST_SKIP() << "QZ_SCREEN names no screen";
    screen_test::ScreenSize size{640, 960};
    if (const char* given = std::getenv("QZ_SCREEN_SIZE")) {
        ASSERT_EQ(std::sscanf(given, "%dx%d", &size.width, &size.height), 2) << "QZ_SCREEN_SIZE is WIDTHxHEIGHT";
    }
    std::string why;
    QZ_NEED_HEADLESS(begin(size, why) ? gpu.get() : nullptr, why);
    const char* json = std::getenv("QZ_SCREEN_DATA");
    start();
    const auto opened = open(name, ScreenData::fromJson(json && *json ? base::Json::parse(json) : base::Value()));
    ASSERT_FALSE(opened.refused) << "the switch to " << opened.code << " was refused: " << opened.notice;
    const char* png = std::getenv("QZ_SCREEN_PNG");
    const std::string path = png && *png ? png : "screen.png";
    platform::ImageCodec::writePng(shot(), path);
    std::cout << "wrote " << path << "\n";
}

} // namespace
