// The comprehension pages through the shared screen-picture fixture (golden/think_*.png): the
// comprehension page fresh and with three materials, the material picker with two rows marked, and
// the result page after a success and after a failure.
#include "base/Json.h"
#include "qz/common/Constants.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/skill/SkillThinkPage.h"
#include "qz/ui/displays/skill/SkillThinkSelectElementRender.h"
#include "qz/ui/displays/skill/SkillThinkSelectPage.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::ui::data::Screens;
using qz::ui::displays::skill::SkillThinkPage;
using qz::ui::displays::skill::SkillThinkSelectPage;

// 疾风 (grade S, "ADD_ATTR" attack with a second effect, hp) at level 3 with 5 gathered: limit 40.
const char* const kTarget = R"({"skill_id": 21010001, "name": "疾风", "apt": 1, "level": 3, "exp": 5,
    "skillType": "attack+", "skillTypeName": "%", "attr": 16, "skillDualType": "hp+", "skillDualTypeName": "%",
    "dualAttr": 140, "uid": "sk-t", "teamMember": -1, "memberPos": 0})";

// The first entry is the target itself, which the picker leaves out, so the m entries supply its
// rows. m3 has teamMember 0 and is therefore a worn skill among loose ones.
const char* const kBag = R"({"skills": [
    {"uid": "sk-t", "itemid": 21010001, "level": 3, "exp": 5, "teamMember": -1, "shenjia": 300, "tuoBen": []},
    {"uid": "m1", "itemid": 21010004, "level": 1, "exp": 0, "teamMember": -1, "shenjia": 40, "tuoBen": []},
    {"uid": "m2", "itemid": 21010002, "level": 2, "exp": 1, "teamMember": -1, "shenjia": 50, "tuoBen": []},
    {"uid": "m3", "itemid": 21050003, "level": 3, "exp": 0, "teamMember": 0, "memberPos": 1, "shenjia": 110,
     "tuoBen": []},
    {"uid": "m4", "itemid": 21050001, "level": 1, "exp": 0, "teamMember": -1, "shenjia": 200, "tuoBen": []},
    {"uid": "m5", "itemid": 21020001, "level": 2, "exp": 0, "teamMember": -1, "shenjia": 70, "tuoBen": []}]})";

template <class R>
base::Value record(const char* json)
{
    // A record that cannot be read fails the test but does not stop it; the value is returned all
    // the same, so the failed expectation is the one to look at first.
    auto made = base::make<R>();
    EXPECT_TRUE(made->fromObject(base::Json::parse(json)));
    return base::Value(made);
}

// Every test passes an empty screen name to expectScreen and lets the openAt callback open the
// page by its code, so that the hand-overs and stored records are in place when the page is built.
class SkillThinkPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        // Only stored here and run later by the fixture, so tmp is read at that time and not while
        // SetUp runs.
        beforeStart = [this] {
            ui_test::putContentPictures(tmp / "storage");
            qz::common::Constants::RatioDPI = 1; // a 326-dpi device, as the game sets it
        };
    }
    static qz::ui::ScreenData data(bool withBag = false)
    {
        qz::ui::ScreenData d;
        // selectThinkSkill has to stay the first hand-over, because openAt replaces the front
        // entry with a newly parsed target.
        d.handOvers = {{"selectThinkSkill", base::Json::parse(kTarget)}, {"thinkFromPage", "0103"}};
        if (withBag) d.keys = {{"SkillBagData", record<qz::net::data::player::SkillBagData>(kBag)}};
        return d;
    }
    // A material row of the page's selection.
    static base::Value material(const char* uid, int id, int level, int apt, int exp)
    {
        // A material keeps its exp inside content, whereas the target row has it at the top level.
        // The apt is given by hand and is not looked up from the id.
        return base::Value::object({{"uid", uid},
                                    {"skill_id", id},
                                    {"level", level},
                                    {"apt", apt},
                                    {"content", base::Value::object({{"exp", exp}})}});
    }
    // The target is parsed afresh for each size: the result page writes the level reached into it.
    std::function<void()> openAt(std::string code, qz::ui::ScreenData d, std::function<void()> then = {})
    {
        // Everything is captured by value, as the callback runs after openAt has returned and may
        // run once for each size.
        return [this, code, d, then] {
            qz::ui::ScreenData fresh = d;
            fresh.handOvers.front().second = base::Json::parse(kTarget);
            open(code, fresh);
            // The page needs these frames to get on stage before then() looks for it; the second
            // run lets the changes made by then() settle before the picture is taken.
            run(20);
            if (then) then();
            run(20);
        };
    }
};

TEST_F(SkillThinkPicturesTest, TheComprehensionPageFresh)
{
    expectScreen("", {}, "tests/qz/ui/displays/skill/golden/think_fresh", {}, openAt("02010301", data()));
}

TEST_F(SkillThinkPicturesTest, TheComprehensionPageWithThreeMaterials)
{
    expectScreen("", {}, "tests/qz/ui/displays/skill/golden/think_three", {}, openAt("02010301", data(), [] {
                     auto page = std::dynamic_pointer_cast<SkillThinkPage>(Screens::onStage("SkillThinkPage"));
                     ASSERT_TRUE(page);
                     // The rows go straight to the page without the picker. The m3 row alone is
                     // worth 10 of the target's limit of 40, added to the 5 already gathered.
                     page->setSelectSkills(
                         base::Value::array({material("m1", 21010004, 1, 4, 0), material("m2", 21010002, 2, 2, 1),
                                             material("m3", 21050001, 1, 1, 0)}));
                 }));
}

TEST_F(SkillThinkPicturesTest, ThePickerWithTwoMarked)
{
    expectScreen("", {}, "tests/qz/ui/displays/skill/golden/think_select", {}, openAt("02010302", data(true), [] {
                     auto page =
                         std::dynamic_pointer_cast<SkillThinkSelectPage>(Screens::onStage("SkillThinkSelectPage"));
                     ASSERT_TRUE(page);
                     // The third cell is used below, so a shorter list must stop here. The
                     // assertion leaves only this lambda, and the picture is still compared
                     // afterwards.
                     ASSERT_GE(page->cells().size(), 3U);
                     page->cells()[0]->toggle();
                     page->cells()[2]->toggle();
                 }));
}

TEST_F(SkillThinkPicturesTest, TheResultPageAfterASuccess)
{
    qz::ui::ScreenData d = data();
    // The uid matches the target's, and level 4 with exp 0 is one level above the target's 3.
    d.keys = {{"SkillLevelUpData", record<qz::net::data::player::SkillData>(
                                       R"({"uid": "sk-t", "itemid": 21010001, "level": 4, "exp": 0})")}};
    expectScreen("", {}, "tests/qz/ui/displays/skill/golden/think_result", {}, openAt("02010303", d));
}

TEST_F(SkillThinkPicturesTest, TheResultPageAfterAFailure)
{
    qz::ui::ScreenData d = data();
    // The key must be present with a null value: that is what draws the failure stamp, while
    // leaving the key out would show the page with no result yet.
    d.keys = {{"SkillLevelUpData", base::Value()}};
    expectScreen("", {}, "tests/qz/ui/displays/skill/golden/think_result_fail", {}, openAt("02010303", d));
}

} // namespace
