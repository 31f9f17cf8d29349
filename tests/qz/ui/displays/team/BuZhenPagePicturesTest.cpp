// The battle order page through the shared screen-picture fixture (golden/*.png): three members of
// the stand-in world's heroes with the second row picked, the others showing their change buttons.
#include "base/Json.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Stage.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchEvent.h"
#include "engine/events/TouchPhase.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/displays/team/BuZhenCell.h"
#include "qz/ui/displays/team/BuZhenPage.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::displays::team::BuZhenPage;

// The page somewhere under `object`.
std::shared_ptr<BuZhenPage> findPage(const std::shared_ptr<engine::display::DisplayObject>& object)
{
    // The object itself is tried before its children, depth first, and the first page found ends
    // the search. A null object fails both casts and gives null.
    if (auto page = std::dynamic_pointer_cast<BuZhenPage>(object)) return page;
    auto* container = dynamic_cast<engine::display::DisplayObjectContainer*>(object.get());
    if (!container) return nullptr;
    for (std::int32_t i = 0; i < container->numChildren(); ++i) {
        if (auto page = findPage(container->getChildAt(i))) return page;
    }
    return nullptr;
}

// Picks row `i` as a tap does.
void pick(BuZhenPage& page, std::size_t i)
{
    // The touch goes straight to the row with its phase already ENDED, so neither hit testing nor
    // a BEGAN touch is involved. The index is not checked here; the caller makes sure that the row
    // exists.
    auto ended = base::make<engine::events::Touch>(0, 0, 0, engine::events::TouchPhase::ENDED, page.cells()[i]);
    auto touch = base::make<engine::events::TouchEvent>(
        engine::events::TouchEvent::TOUCH,
        std::make_shared<const engine::events::TouchEvent::TouchList>(engine::events::TouchEvent::TouchList{ended}));
    page.cells()[i]->dispatchEvent(touch.get());
}

class BuZhenPagePicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        // The hook is only stored here and runs later, so it captures the fixture and reads tmp at
        // that time. The fixed RatioDPI keeps the layout the same for each comparison with the
        // stored picture.
        beforeStart = [this] {
            ui_test::putContentPictures(tmp / "storage");
            qz::common::Constants::RatioDPI = 1;
        };
    }
};

TEST_F(BuZhenPagePicturesTest, ThreeMembersWithARowPicked)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/buzhen_picked", {}, [&] {
        auto team = base::make<qz::net::data::player::TeamRes>();
        team->fromObject(base::Json::parse(R"({"team": {"members": [
            {"teamMember": 0, "role": {"role_id": 1001, "level": 35}},
            {"teamMember": 1, "role": {"role_id": 1002, "level": 30}},
            {"teamMember": 2, "role": {"role_id": 1003, "level": 12}}]}})"));
        // The line-up is stored before the page is opened, so it is there when the page lays out
        // its rows.
        handle().data()->saveClintData("teamRes", base::Value(team));
        open("0201");
        run(10);
        const auto page = findPage(std::shared_ptr<engine::display::DisplayObject>(stage));
        // A failed assertion returns from this lambda only, not from the test. Both must hold
        // before the pick below uses the page and index 1, which is hero 1002 in the middle row.
        ASSERT_TRUE(page);
        ASSERT_EQ(page->cells().size(), 3u);
        pick(*page, 1);
        run(5);
    });
}

} // namespace
