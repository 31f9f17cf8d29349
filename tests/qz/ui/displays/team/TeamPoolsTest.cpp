// The information and ascension pop-ups and the recruited card each hold one texture pool from
// their making until they are closed, and give it back whether closed before or after they built.
#include "TeamViewsFixture.h"

#include "qz/common/image/ResTexturePool.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/team/FlyInfoPanel.h"
#include "qz/ui/displays/team/RoleCard.h"
#include "qz/ui/displays/team/RoleInfoPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace ui_test {
namespace {

using namespace qz::ui::displays::team;

class TeamPoolsTest : public TeamViewsTest {};

// The same three steps run for each class twice: make it, open it as a pop-up, close it. The built
// run lets settle() and step() pass before closing; the other closes straight after addPopUp.
TEST_F(TeamPoolsTest, EachHoldsOnePoolUntilItIsClosed)
{
    const struct {
        const char* name;
        std::function<std::shared_ptr<engine::display::DisplayObject>()> make;
    } cases[] = {
        {"RoleInfoPanel", [] { return base::make<RoleInfoPanel>(member(), nullptr, 0); }},
        {"FlyInfoPanel", [] { return base::make<FlyInfoPanel>(member(), nullptr, 0); }},
        {"RoleCard",
         [] {
             auto res = base::make<qz::net::data::cashshop::RecruitRes>();
             res->fromObject(base::Json::parse(R"({"item_id": 1001, "is_soul": 0})"));
             return base::make<RoleCard>(res);
         }},
    };
    auto& pools = qz::common::image::ResTexturePool::getInstance();
    // The pools belong to a shared instance, so the test compares against the count found at the
    // start and not against zero.
    const std::size_t before = pools.pools().size();
    for (const auto& c : cases) {
        for (const bool built : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (built ? " built" : " closed before it built"));
            const auto screen = c.make();
            // Counted before addPopUp, so the pool must be taken while the object is being made,
            // not when it builds.
            EXPECT_EQ(pools.pools().size(), before + 1);
            qz::ui::common::QZPopUpManager::addPopUp(screen, true);
            if (built) {
                settle();
                step();
            }
            // A screen that Screens::close() does not take, shown by its false result, is removed
            // from its parent instead.
            if (!qz::ui::data::Screens::close(screen)) screen->removeFromParent(true);
            settle();
            // `screen` still holds the object here, so the count can fall back only if closing
            // gives the pool up; waiting for the destructor would fail.
            EXPECT_EQ(pools.pools().size(), before);
            closePopUps();
        }
    }
}

} // namespace
} // namespace ui_test
