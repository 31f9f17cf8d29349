// The skill bag page's golden pictures through the shared screen-picture fixture (golden/*.png), the
// seal switch on and the fixture player at level 99 (three tabs), over the stand-in's skill bag with
// three more unworn seals of grade B:
// - skill_page_skills: tab 0, the skill rows under the title;
// - skill_page_seals: tab 1 with "A级" chosen (grade B) and two seals marked, the shop and
//   exchange buttons under the list;
// - skill_page_fragments: tab 2, every grade, the merge button where enough are held.
#include "qz/common/SwitchConfig.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZTitlePanel1.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/TaBenListRender.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"
#include "qz/ui/displays/skill/SkillPage.h"
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "kit/data/ListCollection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using qz::ui::displays::skill::SkillPage;

constexpr const char* GOLDEN = "tests/qz/ui/displays/skill/golden/";

// The bag the stand-in answers to 6/1, with three more seals of grade B.
base::Value fixtureBag()
{
    std::ifstream in(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game/6-1.json");
    std::stringstream text;
    text << in.rdbuf();
    const base::Value bag = base::Json::parse(text.str())[0]["data"];
    for (const char* uid : {"tb-b1", "tb-b2", "tb-b3"}) {
        bag["tuobens"].push(
            base::Json::parse(std::string(R"({"teamMember": -1, "memberPos": 0, "role": 0, "uid": ")") + uid +
                              R"(", "itemid": 28010002, "quantity": 1, "shenjia": 50, "skillPos": -1})"));
    }
    return bag;
}

class SkillPagePicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [] { qz::common::SwitchConfig::values().openGuidao = true; };
    }
    void TearDown() override
    {
        qz::common::SwitchConfig::values().openGuidao = false;
        ScreenPictureTest::TearDown();
    }
    static std::shared_ptr<SkillPage> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<SkillPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    void openOn(std::int32_t tab)
    {
        qz::ui::ScreenData data;
        data.keys = {{"SkillBagData", fixtureBag()}};
        open("0103", data);
        run(10);
        const auto shown = page();
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->tabPanel()->btns().size(), 3u);
        shown->tabPanel()->setSelectIndex(tab);
        run(20);
    }
    // A touch of the filter as it ends on the stage.
    void touchEnded(qz::ui::displays::chongzhu::BtnSelect& filter)
    {
        const auto bounds = filter.getBounds(stage.get());
        auto touch = base::make<engine::events::Touch>(0, bounds.x + bounds.width / 2, bounds.y + bounds.height / 2,
                                                       "ended", filter.defaultSkin());
        auto touches = std::make_shared<engine::events::TouchEvent::TouchList>();
        touches->push_back(touch);
        auto event = base::make<engine::events::TouchEvent>(engine::events::TouchEvent::TOUCH, touches);
        filter.defaultSkin()->dispatchEvent(event.get());
    }
};

TEST_F(SkillPagePicturesTest, TheSkillTab)
{
    expectScreen("", {}, std::string(GOLDEN) + "skill_page_skills", {}, [&] { openOn(0); });
}

TEST_F(SkillPagePicturesTest, TheSealTabOnGradeBWithTwoMarked)
{
    expectScreen("", {}, std::string(GOLDEN) + "skill_page_seals", {}, [&] {
        openOn(1);
        const auto shown = page();
        touchEnded(*shown->filter(2));
        run(10);
        ASSERT_EQ(shown->selectAptType(), 1);
        int marked = 0;
        for (std::int32_t i = 0; i < shown->list()->dataProvider()->length() && marked < 2; ++i) {
            const auto row = std::dynamic_pointer_cast<qz::ui::components::listRender::TaBenListRender>(
                shown->list()->getRenderByIndex(i));
            if (!row) continue;
            row->setIsselected(true);
            ++marked;
        }
        ASSERT_EQ(marked, 2);
        run(10);
    });
}

TEST_F(SkillPagePicturesTest, TheFragmentTab)
{
    expectScreen("", {}, std::string(GOLDEN) + "skill_page_fragments", {}, [&] { openOn(2); });
}

} // namespace
