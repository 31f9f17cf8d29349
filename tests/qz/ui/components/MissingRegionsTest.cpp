// Regions missing from an interface atlas: each region of the pop-up frames' atlases is renamed in
// turn and the frames are opened on the atlas that lacks it. Each frame builds all the same, shows
// a stand-in where the region would be, and traces one line naming itself, the region and the
// atlas; the regions a frame never asks for trace nothing. Also the region builders themselves: the
// asker a line names, the stand-in's size, and the pictures that may be absent.
#include "engine/display/Image.h"
#include "engine/textures/Texture.h"
#include "kit/display/Scale9Image.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RegionStandIn.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/QZCommonUI.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/Alert.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZHelpWindow.h"
#include "qz/ui/components/QZPopupExtraWindow.h"
#include "qz/ui/components/SmallPopupWindow.h"
#include "qz/ui/displays/pop/LevelUpWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::common::QZUtil;
using qz::common::RegionStandIn;
using qz::ui::common::Loading;
using qz::ui::common::QZCommonUI;
using qz::ui::common::QZPopUpManager;
using testing::ElementsAreArray;
using testing::UnorderedElementsAreArray;

class MissingRegionsTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        measure(640, 960);
    }

    // The missing-region lines traced so far.
    std::vector<std::string> missingLines() const
    {
        std::vector<std::string> lines;
        for (const auto& t : traces) {
            if (t.find(": no region \"") != std::string::npos) lines.push_back(t);
        }
        return lines;
    }
};

struct Frame {
    const char* name;                 // the class the lines name
    std::vector<std::string> atlases; // put in storage
    std::string renamedIn;            // the atlas whose regions are renamed in turn
    std::function<std::shared_ptr<engine::display::DisplayObject>()> make;
    std::vector<std::string> asked; // the regions of that atlas the frame asks for
};

TEST_F(MissingRegionsTest, EveryFrameBuildsOnARegionItsAtlasLacksAndNamesIt)
{
    using namespace qz::ui::components;
    const std::vector<std::string> closeButton = {"btn_close_upskin", "btn_close_downskin"};
    const std::vector<Frame> frames = {
        {"QZPopupWindow",
         {"ui_popupwindow"},
         "ui_popupwindow",
         [] { return base::make<QZPopupWindow>(true); },
         {"popup_bg", "tittle", "contentHuaWeb", "btn_close_upskin", "btn_close_downskin"}},
        {"LevelUpWindow",
         {"ui_levelup"},
         "ui_levelup",
         [] { return base::make<qz::ui::displays::pop::LevelUpWindow>(12); },
         {"pop_bg", "btn_skin", "btn_skin_down", "text_close"}},
        {"SmallPopupWindow",
         {"ui_small_popup_window"},
         "ui_small_popup_window",
         [] { return base::make<SmallPopupWindow>(true); },
         {"tittle", "popup_bg", "contentHuaWeb", "btn_close_upskin", "btn_close_downskin"}},
        {"Alert",
         {"ui_alert"},
         "ui_alert",
         [] { return base::make<Alert>("背包已满", nullptr); },
         {"bg", "textSkin", "ok_upSkin", "ok_downSKin"}},
        {"QZPopupExtraWindow",
         {"ui3_recruit_extra_window"},
         "ui3_recruit_extra_window",
         [] { return base::make<QZPopupExtraWindow>(true); },
         {"bg", "close"}},
        {"QZHelpWindow",
         {"ui_popupwindow", "ui_popupwindow2"},
         "ui_popupwindow2",
         [] {
             return base::make<QZHelpWindow>(QZHelpWindow::Data{"规则", "一、二、三"});
         },
         {"contentSkin"}},
        {"QZHelpWindow",
         {"ui_popupwindow", "ui_popupwindow2"},
         "ui_popupwindow",
         [] {
             return base::make<QZHelpWindow>(QZHelpWindow::Data{"规则", "一、二、三"});
         },
         {"popup_bg", "tittle", "contentHuaWeb"}},
    };
    for (const Frame& f : frames) {
        for (const auto& atlas : f.atlases) putContentAtlas(tmp / "storage", atlas);
        const std::vector<std::string> regions = contentRegions(tmp / "storage", f.renamedIn);
        ASSERT_FALSE(regions.empty()) << f.renamedIn;
        std::vector<std::string> asked;
        for (const auto& region : regions) {
            SCOPED_TRACE(std::string(f.name) + " without \"" + region + "\" in " + f.renamedIn);
            for (const auto& atlas : f.atlases) putContentAtlas(tmp / "storage", atlas);
            renameContentRegion(tmp / "storage", f.renamedIn, region, region + "_renamed");
            traces.clear();

            const auto popUp = f.make();
            QZPopUpManager::addPopUp(popUp);
            settle();
            frame();

            EXPECT_FALSE(Loading::isLoading()) << "built: the frame hid the indicator at the end of its build";
            EXPECT_FALSE(traced("failed")) << testing::PrintToString(traces);
            const auto lines = missingLines();
            if (!lines.empty()) asked.push_back(region);
            // One line per ask: the extra frame's close button asks for "close" as both its skins.
            EXPECT_EQ(lines.size(), region == "close" ? 2u : lines.empty() ? 0u : 1u) << testing::PrintToString(lines);
            for (const auto& line : lines) {
                EXPECT_EQ(line, std::string(f.name) + ": no region \"" + region + "\" in " + f.renamedIn);
            }
            QZPopUpManager::removePopUp(popUp, true);
            frame();
        }
        EXPECT_THAT(asked, UnorderedElementsAreArray(f.asked)) << f.name << " in " << f.renamedIn;
    }
}

// A probe screen that asks for regions while it builds.
class Asking : public QZKitControl {
public:
    std::vector<std::shared_ptr<engine::display::DisplayObject>> got;

protected:
    void initialize() override
    {
        QZKitControl::initialize();
        addAtlas("ui_probe");
        loadAtlas();
    }
    void initUI() override
    {
        const auto atlas = getAtlas("ui_probe");
        got.push_back(QZUtil::getImage("gone", atlas));
        got.push_back(QZCommonUI::getButton(atlas, "gone_up", "gone_down"));
        got.push_back(QZCommonUI::getNumberImage(17, atlas, "n"));
        got.push_back(base::make<engine::display::Image>(atlas->getTexture("gone_texture")));
        got.push_back(addStaticImageMXY(atlas, "gone_static"));
    }
};

TEST_F(MissingRegionsTest, TheLineNamesTheScreenBuildingElseTheAtlasOwner)
{
    putAtlas("ui_probe", {{"n1", 10}, {"plain", 12}});
    const auto screen = base::make<Asking>();
    stage->addChild(screen);
    settle();
    ASSERT_EQ(screen->got.size(), 5u);
    for (const auto& part : screen->got) EXPECT_TRUE(part);
    EXPECT_THAT(missingLines(), ElementsAreArray(std::vector<std::string>{
                                    "Asking: no region \"gone\" in ui_probe",
                                    "Asking: no region \"gone_up\" in ui_probe",
                                    "Asking: no region \"gone_down\" in ui_probe",
                                    "Asking: no region \"n7\" in ui_probe",
                                    "Asking: no region \"gone_texture\" in ui_probe",
                                    "Asking: no region \"gone_static\" in ui_probe",
                                }));
    // The digit it has and the stand-in of the one it lacks, side by side.
    const auto row = std::dynamic_pointer_cast<engine::display::DisplayObjectContainer>(screen->got[2]);
    ASSERT_EQ(row->numChildren(), 2);
    EXPECT_GT(row->getChildAt(1)->x(), row->getChildAt(0)->x());

    // Asked outside any build (a touch handler, say): the first control that declared the atlas.
    traces.clear();
    EXPECT_TRUE(QZUtil::getImage("late", screen->getAtlas("ui_probe")));
    EXPECT_THAT(missingLines(), ElementsAreArray({"Asking: no region \"late\" in ui_probe"}));

    // A picture that may be absent is asked without a trace.
    traces.clear();
    EXPECT_FALSE(QZUtil::findImage("late", screen->getAtlas("ui_probe")));
    EXPECT_FALSE(screen->getAtlas("ui_probe")->findTexture("late"));
    EXPECT_FALSE(screen->getAtlas("ui_probe")->hasTexture("late"));
    EXPECT_TRUE(screen->getAtlas("ui_probe")->hasTexture("plain"));
    EXPECT_TRUE(missingLines().empty());
}

TEST_F(MissingRegionsTest, TheStandInTakesTheAskedSizeOrItsNamesWidth)
{
    putAtlas("ui_probe", {{"plain", 12}});
    const auto screen = onStage("owner", {"ui_probe"});
    settle();
    const auto atlas = screen->getAtlas("ui_probe");

    // Sized to its name: a short name and a long one, each as high as one line of the label.
    const auto shortName = QZUtil::getImage("a", atlas);
    const auto longName = QZUtil::getImage("a_rather_long_region_name", atlas);
    EXPECT_EQ(shortName->height(), RegionStandIn::kLabelHeight);
    EXPECT_GT(longName->width(), shortName->width() + 60);
    // A nine-slice takes its grid with a pixel to spare, so the slices cut it.
    const auto panel = QZUtil::getScale9Image("gone_panel", atlas, base::Rectangle(14, 10, 285, 275));
    EXPECT_EQ(panel->width(), 14 + 285 + 1);
    EXPECT_EQ(panel->height(), 10 + 275 + 1);
    panel->setWidth(600);
    EXPECT_EQ(panel->width(), 600);
    // A screen sets the size it wants on what it gets.
    longName->setWidth(300);
    longName->setHeight(40);
    EXPECT_EQ(longName->width(), 300);
    EXPECT_THAT(missingLines(), ElementsAreArray({"Probe: no region \"a\" in ui_probe",
                                                  "Probe: no region \"a_rather_long_region_name\" in ui_probe",
                                                  "Probe: no region \"gone_panel\" in ui_probe"}));
}

} // namespace
} // namespace ui_test
