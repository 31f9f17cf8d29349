// The limited-time events page "0901" through the shared picture fixture, over the stand-in's three
// events: the claimable event it opens on (its header row counting, prizes with badges) and the
// same event scrolled to its exchanges.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/net/data/huodong/lt/LTHuodongRecords.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/reward/RewardCell.h"
#include "qz/ui/displays/reward/RewardPage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

using qz::ui::displays::reward::RewardPage;

class RewardPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // Brings the page up with the first event record of the fixture file and returns it, or null
    // if it isn't on stage.
    std::shared_ptr<RewardPage> openEvents()
    {
        // The page has to be on stage before the delivery, since a page off stage ignores the
        // events and just hides the loading indicator.
        open("0901");
        run(4);
        std::ifstream file(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures/game/37-1.json");
        std::stringstream text;
        text << file.rdbuf();
        auto res = base::make<qz::net::data::huodong::lt::LTHuodongRes>();
        // The file is an array of messages; the record is the "data" of the first. It is delivered
        // as a typed record and not as plain JSON.
        EXPECT_TRUE(res->fromObject(base::Json::parse(text.str()).at(0).get("data")));
        qz::ui::data::ManagerSupport::deliver("rewardPage", base::Value(res));
        run(6);
        return std::dynamic_pointer_cast<RewardPage>(qz::ui::data::Screens::onStage("RewardPage"));
    }
};

TEST_F(RewardPicturesTest, TheClaimableEventWithItsPrizes)
{
    // The screen name and data are empty because the callback opens the page itself.
    expectScreen("", {}, "tests/qz/ui/displays/reward/golden/events", {}, [this] {
        const auto page = openEvents();
        ASSERT_TRUE(page && page->curentPageView());
        // Index 1 is checked separately, so a wrong choice of event fails by number as well as by
        // picture.
        EXPECT_EQ(page->currentPage(), 1);
    });
}

TEST_F(RewardPicturesTest, TheExchangesOfTheEvent)
{
    expectScreen("", {}, "tests/qz/ui/displays/reward/golden/exchanges", {}, [this] {
        const auto page = openEvents();
        ASSERT_TRUE(page && page->curentPageView() && page->curentPageView()->container());
        const auto list = page->curentPageView()->container();
        // The limit is read after openEvents() has run the page, when the rows have been built.
        // The run below lets the new position show in the picture.
        list->setVerticalScrollPosition(list->maxVerticalScrollPosition());
        run(4);
    });
}

} // namespace
