// Golden pictures of the ninja-way page "0503" (golden/page_*.png): the practice tab over the
// stand-in's panel (32/1) with the carousel at each master, a drawn item and the silver of a sold
// one mid-flight, the carousel mid-turn; the essence tab with the stand-in's balance (32/3); the
// items tab.
#include "base/Json.h"
#include "base/Matrix.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "platform/ManualClock.h"
#include "qz/common/Constants.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/SpiritRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/rendao/JingQiPanel.h"
#include "qz/ui/displays/rendao/RenDaoPage.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using qz::net::data::player::SpiritLearnRes;
using qz::net::data::player::SpiritPanelData;
using qz::net::data::player::SpiritSoulRes;

constexpr const char* GOLDEN = "tests/qz/ui/displays/rendao/golden/page_";

// The data of the stand-in's fixture game/MODULE-ACT.json (its first message).
base::Value standIn(const char* name)
{
    std::ifstream in(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game" / name);
    std::stringstream text;
    text << in.rdbuf();
    return base::Json::parse(text.str()).at(0).get("data");
}

template <class R>
std::shared_ptr<R> record(const base::Value& json)
{
    auto made = base::make<R>();
    EXPECT_TRUE(made->fromObject(json));
    return made;
}

class RenDaoPagePicturesTest : public screen_test::ScreenPictureTest {
protected:
    static qz::ui::displays::rendao::RenDaoPage* page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto* found = dynamic_cast<qz::ui::displays::rendao::RenDaoPage*>(pages.pageAt(i).get())) return found;
        }
        return nullptr;
    }
    // The loop's clock and the frames together for `ms`.
    void elapse(double ms)
    {
        for (double t = 0; t < ms - 1e-6; t += 1000.0 / 60) {
            clock->advance(1000.0 / 60);
            run(1);
        }
    }
    template <class R>
    void deliver(const char* key, const base::Value& json)
    {
        handle().sendDataToUI(key, base::Value(record<R>(json)), 0);
        run(1);
    }
    void tab(std::int32_t index)
    {
        ASSERT_NE(page(), nullptr);
        page()->tabPanel()->setSelectIndex(index);
        run(20);
    }
    // The practice tab over the stand-in's panel at master `pos`, its result shown.
    void practiceAt(std::int32_t pos)
    {
        tab(0);
        base::Value panel = standIn("32-1.json");
        panel.set("pos", pos);
        deliver<SpiritPanelData>("openRenDaoPage", panel);
        elapse(800);
        run(20);
    }
};

TEST_F(RenDaoPagePicturesTest, ThePracticeTabWithTheCarouselAtEachMaster)
{
    for (std::int32_t pos = 0; pos <= 4; ++pos) {
        SCOPED_TRACE(pos);
        expectScreen("0503", {}, std::string(GOLDEN) + "practice_m" + std::to_string(pos), {},
                     [&] { practiceAt(pos); });
    }
}

TEST_F(RenDaoPagePicturesTest, MidFlightFrames)
{
    // A drawn item 0.15 s into its flight, the carousel from 2 to 3 done.
    expectScreen("0503", {}, std::string(GOLDEN) + "flight_item", {}, [&] {
        practiceAt(2);
        deliver<SpiritLearnRes>(
            "xiuXiRenDaoSuccess",
            base::Json::parse(
                R"({"pos": 3, "freeUsed": 2, "spirit": {"uid": "f", "itemid": 26000004, "teamMember": -1}})"));
        elapse(650);
    });
    // A gainless item sold: its silver 0.15 s on its way to the top right.
    expectScreen("0503", {}, std::string(GOLDEN) + "flight_silver", {}, [&] {
        practiceAt(2);
        deliver<SpiritLearnRes>(
            "xiuXiRenDaoSuccess",
            base::Json::parse(
                R"({"pos": 2, "freeUsed": 2, "spirit": {"uid": "z", "itemid": 26000029, "teamMember": -1}})"));
        elapse(500 + 300 + 150);
    });
    // From master 4 back to master 0, a quarter of a second in.
    expectScreen("0503", {}, std::string(GOLDEN) + "flight_carousel", {}, [&] {
        practiceAt(4);
        deliver<SpiritPanelData>("openRenDaoPage", base::Json::parse(R"({"pos": 0, "freeUsed": 3})"));
        elapse(250);
    });
}

TEST_F(RenDaoPagePicturesTest, TheEssenceAndItemsTabs)
{
    expectScreen("0503", {}, std::string(GOLDEN) + "essence", {}, [&] {
        tab(1);
        deliver<SpiritSoulRes>("requestJingQiRenDaoPage", standIn("32-3.json"));
        run(20);
        // The balance beside the essence mark, not over it.
        const auto page = std::dynamic_pointer_cast<qz::ui::displays::rendao::RenDaoPage>(
            qz::ui::data::Screens::onStage("RenDaoPage"));
        ASSERT_TRUE(page);
        const auto panel = std::dynamic_pointer_cast<qz::ui::displays::rendao::JingQiPanel>(page->currentView());
        ASSERT_TRUE(panel && panel->balance() && panel->balanceIcon());
        const base::Matrix m = panel->balance()->getTransformationMatrix(stage.get());
        const double iconRight = panel->balanceIcon()->getBounds(stage.get()).right();
        ASSERT_FALSE(panel->balance()->glyphs().empty());
        for (const auto& glyph : panel->balance()->glyphs())
            EXPECT_GE(m.transformPoint({glyph.box.x, glyph.box.y}).x, iconRight) << panel->balance()->text();
    });
    expectScreen("0503", {}, std::string(GOLDEN) + "items", {}, [&] {
        handle().data()->saveClintData("openRenDaoPage", base::Value(record<SpiritPanelData>(standIn("32-1.json"))));
        tab(2);
    });
}

} // namespace
