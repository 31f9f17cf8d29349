// The page placeholders as the interface root will meet them: every class of the page registry
// (and every class the data keys are bound to) resolves in the screen directory to a screen
// control that loads "ui_title", builds and reports the end of its page switch to a stub root; the
// panel each draws; what each writes in the placeholders' journal; the login and store pages'
// extra calls.
#include "qz/ui/UiFixture.h"

#include "qz/common/Constants.h"
#include "qz/common/InterfaceLink.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/game/handlers/PlaceholderPanel.h"
#include "qz/game/handlers/RecordedUiRoot.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/ui/data/UiTypeTable.h"
#include "qz/ui/pages/PagePlaceholderControl.h"
#include "qz/ui/pages/PagePlaceholders.h"
#include "qz/ui/pages/StorePagePlaceholder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace ui_test;
using qz::common::Constants;
using qz::game::handlers::GameHandle;
using qz::game::handlers::PlaceholderJournal;
using qz::game::handlers::PlaceholderPanel;
using qz::game::handlers::RecordedUiRoot;
using qz::game::handlers::ScreenDirectory;
using qz::ui::data::UiTypeTable;
using qz::ui::pages::PagePlaceholderControl;
using qz::ui::pages::StorePagePlaceholder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PagePlaceholdersTest : public PageTest {
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        qz::ui::pages::PagePlaceholders::addTo(ScreenDirectory::getInstance());
        putAtlas("ui_title", {{"bg", 16}});
        startHandle("");
    }

    static RecordedUiRoot& root() { return dynamic_cast<RecordedUiRoot&>(*GameHandle::getInstance().ui()); }

    // A new placeholder of the class named, shown under `code` on the page board of the stub root,
    // whose current page is `code`.
    std::shared_ptr<PagePlaceholderControl> show(const std::string& name, const std::string& code)
    {
        auto page = std::dynamic_pointer_cast<PagePlaceholderControl>(
            ScreenDirectory::getInstance().classOf(name).newInstance());
        EXPECT_NE(page, nullptr) << name;
        if (!page) return nullptr;
        root().pageIndex = code;
        page->pageType = code;
        root().stageView()->addChild(page);
        return page;
    }

    // Where the panel of a built placeholder lies in it.
    static base::Rectangle panelBounds(const PagePlaceholderControl& page)
    {
        for (std::int32_t i = 0; i < page.numChildren(); ++i) {
            const auto child = page.getChildAt(i);
            if (dynamic_cast<const PlaceholderPanel*>(child.get())) return child->getBounds(&page);
        }
        ADD_FAILURE() << "no panel";
        return {};
    }

    // The journal as "SCREEN PAGE CALL KEY DATA".
    static std::vector<std::string> journal()
    {
        std::vector<std::string> lines;
        for (const auto& e : PlaceholderJournal::entries())
            lines.push_back(std::string(e.screen) + " " + e.page + " " + std::string(e.call) + " " + e.key + " " +
                            e.data.toString());
        return lines;
    }
};

TEST_F(PagePlaceholdersTest, EveryTableClassIsAScreenThatLoadsItsAtlasBuildsAndReportsItsSwitch)
{
    std::map<std::string, std::string> firstCode;
    for (const auto& row : UiTypeTable::rows()) firstCode.emplace(row.cla, row.code);
    ASSERT_EQ(firstCode.size(), 76u);
    for (const auto& [name, code] : firstCode) {
        SCOPED_TRACE(name);
        // A built screen (the start screen) stands over its placeholder; its own tests show it.
        if (ScreenDirectory::getInstance().standingOf(name) != ScreenDirectory::Standing::PagePlaceholder) continue;
        const std::size_t reported = reports().size();
        auto page = show(name, std::string(code));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->screenName(), name);
        EXPECT_TRUE(ScreenDirectory::getInstance().classOf(name).isInstance(*page));
        settle();
        EXPECT_TRUE(page->atlasLoadComplete());
        EXPECT_NE(page->getAtlas("ui_title"), nullptr);
        EXPECT_EQ(reports().size(), reported);
        frame();
        EXPECT_EQ(reports().size(), reported + 1);
        EXPECT_EQ(reports().back(), "swapComplete false");
        page->removeFromParent(true);
    }
    // The game package's other placeholders stand on the screen base too.
    // (A built screen, which its package's table registers and this test does not, leaves the game
    // package's panel under its name here.)
    for (const std::string& name : ScreenDirectory::getInstance().names()) {
        if (ScreenDirectory::getInstance().standingOf(name) == ScreenDirectory::Standing::Placeholder) continue;
        const auto made = ScreenDirectory::getInstance().classOf(name).newInstance();
        EXPECT_NE(std::dynamic_pointer_cast<QZKitControl>(made), nullptr) << name;
    }
    EXPECT_EQ(ScreenDirectory::getInstance().size(), 95u); // 73 pages and windows, 22 event cells
}

TEST_F(PagePlaceholdersTest, EachClassStandsForItselfAlone)
{
    const auto titleBar = ScreenDirectory::getInstance().classOf("TitleInfoUI");
    const auto titleBar2 = ScreenDirectory::getInstance().classOf("TitleInfoUI2");
    EXPECT_TRUE(titleBar.isInstance(*titleBar.newInstance()));
    EXPECT_FALSE(titleBar.isInstance(*titleBar2.newInstance()));
    EXPECT_FALSE(titleBar2.isInstance(*titleBar.newInstance()));
    EXPECT_EQ(titleBar.name(), "TitleInfoUI");
}

TEST_F(PagePlaceholdersTest, DrawsTheTopBarStripThePageAreaOrTheWholeStage)
{
    engine::core::Constants_Welcome::StageWidth = 640;
    engine::core::Constants_Welcome::StageHeight = 960;
    Constants::refreshRatioScreen();
    Constants::MainBoardHeight = 865;
    struct Case {
        const char* name;
        const char* code;
        double y, height;
    };
    for (const Case& c :
         {Case{"TitleInfoUI", "01", 0, 150}, Case{"FirstPage", "01", 150, 715}, Case{"BuZhenPage", "0201", 0, 960},
          Case{"TitleInfoUI3", "9901", 0, 150}, Case{"FamilyPage", "0506", 150, 715}}) {
        SCOPED_TRACE(c.name);
        auto page = show(c.name, c.code);
        settle();
        const auto bounds = panelBounds(*page);
        EXPECT_DOUBLE_EQ(bounds.x, 0);
        EXPECT_DOUBLE_EQ(bounds.width, 640);
        EXPECT_DOUBLE_EQ(bounds.y, c.y);
        EXPECT_DOUBLE_EQ(bounds.height, c.height);
        page->removeFromParent(true);
    }
    // Before the interface root sets the bottom of the page area, a page reaches the stage's bottom.
    Constants::MainBoardHeight = 0;
    auto page = show("TeamPage", "02");
    settle();
    EXPECT_DOUBLE_EQ(panelBounds(*page).height, 810);
}

TEST_F(PagePlaceholdersTest, WritesDeliveriesAndReturnsToTheBoardInTheJournal)
{
    auto page = show("FirstPage", "01");
    settle();
    frame();
    GameHandle::getInstance().sendDataToUI("teamRes", base::Value("team"));
    page->setData("", base::Value(7));
    page->addToCache();
    page->removeFromParent();
    page->setInStage(false);
    root().stageView()->addChild(page);
    frame();
    EXPECT_THAT(journal(), ElementsAre("FirstPage 01 setData teamRes team", "FirstPage 01 setData  7",
                                       "FirstPage 01 reAddToStage  undefined"));
    EXPECT_EQ(PlaceholderJournal::entries().front().stored.toString(), "team");
    EXPECT_THAT(reports(), ElementsAre("swapComplete false", "swapComplete true"));
}

TEST_F(PagePlaceholdersTest, TheStoreTakesItsFirstPayRefresh)
{
    auto store = std::dynamic_pointer_cast<StorePagePlaceholder>(show("StorePage", "06"));
    ASSERT_NE(store, nullptr);
    store->refreshFirstPay();
    ASSERT_EQ(PlaceholderJournal::entries().size(), 1u);
    EXPECT_THAT(journal(), ElementsAre("StorePage 06 refreshFirstPay  undefined"));
}

} // namespace
