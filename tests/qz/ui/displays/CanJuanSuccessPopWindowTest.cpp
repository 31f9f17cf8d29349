// The robbery success pop-up over the real fragment manager: the skill and fragment number read
// from the fragment id (short ids give no number, a missing skill record empty names), the fixed
// count line, the explanation's end, the build clearing the result and every close forgetting the
// remembered target.
#include "qz/ui/data/ManagerFixture.h"

#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/pop/CanJuanSuccessPopWindow.h"
#include "qz/ui/displays/qiyu/CanJuanBookCell.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace ui_test {
namespace {

using qz::net::data::canjuan::CanjuanRobRes;
using qz::ui::common::QZPopUpManager;
using qz::ui::data::CanJuanDataManager;
using qz::ui::displays::pop::CanJuanSuccessPopWindow;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// Checks the pop-up that announces a captured fragment, whose texts are all worked out from the
// fragment id and the skill table. The tables are set before the managers start; show then stores
// a won reply in the fragment manager, builds the window from it and lets it settle. Building the
// window empties the manager's stored reply, and closing it empties the remembered target, so the
// cases read the manager after each of these steps.
class CanJuanSuccessPopWindowTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_popupwindow", "ui_popupwindow2", "ui_icon_canjuan_2"})
            putContentAtlas(tmp / "storage", atlas);
        table("Role", R"({"sections": {"Role": {}}})");
        // The two skills differ in every field, merge included, so a text taken from the wrong
        // record would show.
        table("Skill", R"({"entries": {"21000003": {"name": "火遁", "desc": "喷出烈焰", "merge": 4},
                                       "21000012": {"name": "水遁", "desc": "水龙弹", "merge": 6}}})");
        start();
    }

    static CanJuanDataManager& canJuan() { return *qz::ui::data::manager<CanJuanDataManager>(); }

    // The reply goes to the manager before the window is built, since the build is what clears it
    // there. The log is marked in between and so starts with the build.
    std::shared_ptr<CanJuanSuccessPopWindow> show(std::int32_t canjuanId)
    {
        auto res = base::make<CanjuanRobRes>();
        res->win = 1;
        res->canjuan_id = canjuanId;
        canJuan().canjuanResult = res;
        mark();
        auto window = std::dynamic_pointer_cast<CanJuanSuccessPopWindow>(
            qz::ui::data::Screens::make("CanJuanSuccessPopWindow", base::Value::array({res})));
        EXPECT_TRUE(window);
        QZPopUpManager::addPopUp(window, true);
        for (int i = 0; i < 3; ++i) {
            settle();
            frame();
        }
        return window;
    }
    // Asks the toolkit's manager underneath, by raw pointer; the caller's shared pointer keeps the
    // window valid after its close.
    static bool isOpen(const std::shared_ptr<CanJuanSuccessPopWindow>& window)
    {
        return kit::core::PopUpManager::isPopUp(window.get());
    }
};

TEST_F(CanJuanSuccessPopWindowTest, TheSkillAndTheFragmentNumberComeFromTheId)
{
    struct Case {
        std::int32_t canjuanId;
        const char *name, *number, *desc, *merge;
    };
    // Worked through for 14500012: the third character gives fragment number 5, and the last five
    // digits, 00012, plus 21000000 give skill 21000012. The id 12 reaches the same skill but has
    // no third character, so its number is empty. For 12700099 the number is 7, but skill 21000099
    // has no record, so name, description and merge count are empty.
    for (const Case& c : {Case{12200003, "火遁", "2", "喷出烈焰", "4"}, Case{14500012, "水遁", "5", "水龙弹", "6"},
                          Case{12, "水遁", "", "水龙弹", "6"}, Case{12700099, "", "7", "", ""}}) {
        SCOPED_TRACE(c.canjuanId);
        const auto window = show(c.canjuanId);
        EXPECT_THAT(log(), ElementsAre(HasSubstr("CanJuanSuccessPopWindow.new")));
        EXPECT_EQ(window->titleField()->text(), "获得忍术残卷");
        EXPECT_DOUBLE_EQ(window->height(), 800 * qz::common::Constants::uiScale());
        const std::string name = c.name, number = c.number;
        // An empty name leaves the sentence standing with gaps in both places; the build does not
        // stop for it.
        EXPECT_EQ(window->desc()->text(),
                  "恭喜队长，居然在对手身上搜出了一份" + name + "残卷，距离获得" + name + "又近了一步");
        EXPECT_EQ(window->canjuanName()->text(), name + "残卷之" + number);
        EXPECT_EQ(window->skillDesc()->text(), c.desc);
        EXPECT_EQ(window->canjuanCount()->text(), "获得数量:1");
        EXPECT_EQ(window->canjuanDesc()->text(), name + "残卷之" + number + "是" + name + "的一部分残卷，收集齐" +
                                                     c.merge + "份残卷后，通过拼合即可得到");
        // The explanation stops at these words, with no skill name after them.
        EXPECT_THAT(window->canjuanDesc()->text(), EndsWith("即可得到"));
        const auto& cell = window->canzhangCell()->data();
        // The cell gets the fragment number as text, so it may be empty, and the skill id as
        // computed, even where the table has no such skill.
        EXPECT_EQ(cell.get("count").toInt(), 1);
        EXPECT_EQ(cell.get("id").toString(), number);
        EXPECT_EQ(cell.get("skillId").toInt(), CanJuanSuccessPopWindow::skillIdOf(c.canjuanId));
        EXPECT_EQ(canJuan().canjuanResult, nullptr) << "cleared by the build";
        window->closeWindow();
    }
    EXPECT_EQ(CanJuanSuccessPopWindow::skillIdOf(12300045), 21000045);
    // The text "0" is one character long, so there is no third one to read.
    EXPECT_EQ(CanJuanSuccessPopWindow::fragmentNumberOf(0), "");
}

TEST_F(CanJuanSuccessPopWindowTest, EveryCloseForgetsTheRememberedTarget)
{
    using Window = std::shared_ptr<CanJuanSuccessPopWindow>;
    // Each way of closing is a function on the window, so the same checks run for both buttons and
    // for the direct call.
    const std::pair<const char*, std::function<void(const Window&)>> closes[] = {
        {"its close button", [this](const Window& window) { tapOn(*window->exitButton()); }},
        {"the frame's close button", [this](const Window& window) { tapOn(*window->closeButton()); }},
        {"closeWindow", [](const Window& window) { window->closeWindow(); }},
    };
    for (const auto& [by, close] : closes) {
        SCOPED_TRACE(by);
        // Set anew in each round: the previous close has emptied it, and without a fresh target
        // the null check below would hold for no reason.
        canJuan().canjuanRobberyTempObject = base::Value::object({{"serverId", 1}, {"playerId", 2}});
        const auto window = show(12200003);
        close(window);
        EXPECT_FALSE(isOpen(window));
        EXPECT_TRUE(canJuan().canjuanRobberyTempObject.isNull());
        EXPECT_THAT(sent(), ::testing::IsEmpty());
    }
}

} // namespace
} // namespace ui_test
