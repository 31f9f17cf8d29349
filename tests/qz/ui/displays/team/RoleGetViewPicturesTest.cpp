// The recruit result page "06010105" through the shared screen-picture fixture (golden/*.png): a
// new member with four fates, an owned member turned into souls, and the prize board of a soul
// won in the event pick (the stand-in's six prizes).
#include "base/Json.h"
#include "qz/net/data/cashshop/CashshopRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/displays/team/RoleGetView.h"
#include "support/ScreenPictures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qz::ui::displays::team::RoleGetView;

class RoleGetViewPicturesTest : public screen_test::ScreenPictureTest {
protected:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        beforeStart = [this] { ui_test::putContentPictures(tmp / "storage"); };
    }
    static std::shared_ptr<RoleGetView> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<RoleGetView>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // The page opened with the record `json` and shown, as at the recruit effect's end; with
    // `pick`, the prize pick run to its board.
    std::function<void()> recruit(std::string json, bool pick = false)
    {
        return [this, json, pick] {
            auto record = base::make<qz::net::data::cashshop::RecruitRes>();
            EXPECT_TRUE(record->fromObject(base::Json::parse(json)));
            qz::ui::ScreenData data;
            data.keys = {{"", base::Value(record)}};
            open("06010105", data);
            run(20);
            const auto view = page();
            ASSERT_TRUE(view);
            view->setVisible(true);
            if (pick) {
                view->onEffectEnd();
                view->startSoulSelectAnimation();
                for (int i = 0; i < 24; ++i) {
                    clock->advance(100);
                    loop->runOnce(0);
                }
            }
            run(10);
        };
    }
};

TEST_F(RoleGetViewPicturesTest, ANewMemberWithFourFates)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/roleget_new", {},
                 recruit(R"({"item_id": 1003, "is_soul": 0, "item_count": 1})"));
}

TEST_F(RoleGetViewPicturesTest, AnOwnedMemberTurnedIntoSouls)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/roleget_owned", {},
                 recruit(R"({"item_id": 1001, "is_soul": 1, "item_count": 20})"));
}

TEST_F(RoleGetViewPicturesTest, TheBoardOfASoulPrize)
{
    expectScreen("", {}, "tests/qz/ui/displays/team/golden/roleget_board", {},
                 recruit(R"({"item_id": 1003, "is_soul": 0, "item_count": 1, "bonus": {"pos": 2, "items": [
                     {"itemid": -1, "quantity": 50}, {"itemid": -2, "quantity": 20000},
                     {"itemid": 11000001, "quantity": 5}, {"itemid": 25050001, "quantity": 2},
                     {"itemid": 10000002, "quantity": 1}, {"itemid": 25050002, "quantity": 1}]}})",
                         true));
}

} // namespace
