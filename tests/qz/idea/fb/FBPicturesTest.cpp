// The dungeon screens through the shared screen-picture fixture (golden/*.png): the dungeon page
// with dungeons 1 to 4 open and 5, 6 shut, its help, the entry window, and the chapter page with
// the banner, a mission won, one won with its fights used up, the frontier and the return row.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/idea/fb/FBDataManager.h"
#include "qz/idea/fb/FBPage.h"
#include "qz/idea/fb/FBSubPage.h"
#include "qz/idea/fb/protocol/FBRecords.h"
#include "qz/ui/components/QZButton.h"
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"

#include <gtest/gtest.h>

namespace {

using qz::idea::fb::FBDataManager;
using qz::idea::fb::FBPage;
namespace fbp = qz::idea::fb::protocol;

const char* const kGolden = "tests/qz/idea/fb/golden/";

template <class T>
std::shared_ptr<T> find(const std::shared_ptr<engine::display::DisplayObject>& object)
{
    if (auto found = std::dynamic_pointer_cast<T>(object)) return found;
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(object.get());
    if (!container) return nullptr;
    for (std::int32_t i = 0; i < container->numChildren(); ++i) {
        if (auto found = find<T>(container->getChildAt(i))) return found;
    }
    return nullptr;
}

class FBPicturesTest : public screen_test::ScreenPictureTest {
protected:
    static FBDataManager& fb() { return dynamic_cast<FBDataManager&>(*handle().data()->fbDataM); }
    // Dungeons 1 to 6, the first three cleared.
    static void holdList()
    {
        auto list = base::make<fbp::FBData>();
        list->fromObject(base::Json::parse(R"({"count": 6, "fbs": [
            {"id": 1, "a": true}, {"id": 2, "a": true}, {"id": 3, "a": true, "reTimes": 2},
            {"id": 4}, {"id": 5}, {"id": 6}]})"));
        fb().fbData = list;
    }
    void openList()
    {
        holdList();
        open("9901");
        run(5);
    }
};

TEST_F(FBPicturesTest, TheDungeonPageWithOpenAndShutDungeons)
{
    expectScreen("", {}, std::string(kGolden) + "fb_page", {}, [&] { openList(); });
}

TEST_F(FBPicturesTest, TheDungeonPagesHelp)
{
    expectScreen("", {}, std::string(kGolden) + "fb_help", {}, [&] {
        openList();
        const auto page = find<FBPage>(std::shared_ptr<engine::display::DisplayObject>(stage));
        ASSERT_TRUE(page && page->helpButton());
        page->helpButton()->dispatchEventWith(engine::events::Event::TRIGGERED);
        run(10);
    });
}

TEST_F(FBPicturesTest, TheEntryWindow)
{
    qz::ui::ScreenData data;
    data.args = base::Json::parse(
        R"([{"fbId": 7, "title": "黑风寨", "gainDesc": "可获得银币与装备碎片", "reTimes": 1}, true])");
    expectScreen("EnterFBWindow", data, std::string(kGolden) + "fb_entry");
}

TEST_F(FBPicturesTest, TheChapterPageWithWonUsedUpAndFrontierMissions)
{
    expectScreen("", {}, std::string(kGolden) + "fb_chapter", {}, [&] {
        holdList();
        auto chapter = base::make<fbp::FBSubData>();
        chapter->fromObject(base::Json::parse(R"({"id": 7, "chapters": [{"chapter": 1, "missions": [
            {"chapter": 1, "mission": 0, "star": 3, "challenge": 1},
            {"chapter": 1, "mission": 1, "star": 2, "challenge": 3},
            {"chapter": 1, "mission": 2, "star": 0, "challenge": 0}]}]})"));
        fb().fbSubData = chapter;
        qz::idea::fb::FBSubPage::setFbId(7);
        open("9902");
        run(10);
    });
}

} // namespace
