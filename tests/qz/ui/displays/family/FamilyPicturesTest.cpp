// The guild page "0506" through the shared picture fixture: the create-or-join view, the home of a
// leader with 14 events (the challenge switch on), the home with the default notice and no events,
// and both guild pop-ups.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/common/SwitchConfig.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::common::SwitchConfig;

class FamilyPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [] {
            SwitchConfig::values().openFamily = true;
            SwitchConfig::values().openFamilyChuangGuan = true;
        };
    }
    void TearDown() override
    {
        SwitchConfig::values().openFamily = false;
        SwitchConfig::values().openFamilyChuangGuan = false;
        ScreenPictureTest::TearDown();
    }
    // The open reply: a guild with `events` events of every kind.
    static qz::ui::ScreenData guild(int id, const std::string& notice, int events)
    {
        std::string list;
        const char* names[] = {"林风", "小樱", "鸣人", "卡卡西"};
        for (int i = 0; i < events; ++i) {
            list += std::string(i ? "," : "") + R"({"memberName": ")" + names[i % 4] +
                    R"(", "otherName": "佐助", "type": )" + std::to_string(1 + i % 8) + R"(, "value": )" +
                    std::to_string(1 + i) + R"(, "seconds": )" + std::to_string(i * 5000) + "}";
        }
        qz::ui::ScreenData data;
        data.keys = {{"familyopen", base::Json::parse(R"({"banghui_id": )" + std::to_string(id) +
                                                      R"(, "level": 3, "exp": 1250, "name": "木叶", "memberCount": 12,
                                                      "notice": ")" +
                                                      notice + R"(", "myrank": 1, "events": [)" + list + "]}")}};
        return data;
    }
};

TEST_F(FamilyPicturesTest, CreateOrJoin)
{
    expectScreen("0506", guild(0, "", 0), "tests/qz/ui/displays/family/golden/create_or_join");
}

TEST_F(FamilyPicturesTest, TheLeadersHomeWithFourteenEvents)
{
    expectScreen("0506", guild(7, "每天记得建设，周末一起闯关！", 14),
                 "tests/qz/ui/displays/family/golden/home_leader");
}

TEST_F(FamilyPicturesTest, TheHomeWithTheDefaultNotice)
{
    expectScreen("0506", guild(7, "", 0), "tests/qz/ui/displays/family/golden/home_default_notice");
}

TEST_F(FamilyPicturesTest, TheCreationPopUp)
{
    expectScreen("FamilyCreatePopWindow", {}, "tests/qz/ui/displays/family/golden/create_popup");
}

TEST_F(FamilyPicturesTest, TheNoticeEditor)
{
    expectScreen("FamilyModifyNoticePopWindow", {}, "tests/qz/ui/displays/family/golden/notice_editor");
}

} // namespace
