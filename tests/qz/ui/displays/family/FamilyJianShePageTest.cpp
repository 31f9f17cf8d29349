// The guild donation page "0511" on the interface root: the status request once built, the skins
// and taps of both donation buttons for each donation state, the donation replies, the price from
// the guild table and the event feed.
#include "FamilyScreenTest.h"

#include "base/Json.h"
#include "kit/data/ListCollection.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/displays/family/FamilyJianShePage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using qz::ui::displays::family::FamilyJianShePage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Fixture for the donation page. Replies are delivered by hand, so each test decides when a status
// or a donation result arrives.
class FamilyJianShePageTest : public family_test::FamilyScreenTest {
protected:
    // May return null: the EXPECT records the failure but does not stop, so callers assert the
    // page before using it.
    std::shared_ptr<FamilyJianShePage> open()
    {
        go("0511");
        auto page = shownPage<FamilyJianShePage>();
        EXPECT_TRUE(page);
        return page;
    }
    // Names the atlas regions of a button's normal and pressed skins, joined by "/". A greyed
    // button shows the same region twice.
    static std::string skins(const FamilyJianShePage& page, const qz::ui::components::QZButton& button)
    {
        const auto atlas = page.getAtlas(FamilyJianShePage::ATLAS);
        return ui_test::regionOf(button.defaultSkin().get(), atlas) + "/" +
               ui_test::regionOf(button.downSkin().get(), atlas);
    }
    // Counts the feed's entries. A feed without a data provider counts as 0, so it cannot be told
    // from an empty one.
    static std::size_t listed(const FamilyJianShePage& page)
    {
        const auto& provider = page.feed()->dataProvider();
        return provider ? static_cast<std::size_t>(provider->length()) : 0;
    }
};

TEST_F(FamilyJianShePageTest, BuiltItAsksForTheStatusAndShowsThePrice)
{
    // Taken before the page opens, so that the request it sends while being built falls into the
    // compared range.
    const std::size_t from = traces.size();
    const auto page = open();
    ASSERT_TRUE(page);
    EXPECT_THAT(bodies(from), ElementsAre("34/17 {}"));
    EXPECT_EQ(page->goldLabel()->text(), "20") << "Banghui/contrib/1 yuanbao";
    EXPECT_EQ(page->contrib(), 0);
    EXPECT_EQ(skins(*page, *page->jiansheBtn()), "btn_jianshe_click/btn_jianshe_clicked");
    EXPECT_EQ(skins(*page, *page->ksjsBtn()), "btn_csjs_click/btn_csjs_clicked");
}

TEST_F(FamilyJianShePageTest, EachDonationStateSetsTheSkinsAndWhatATapDoes)
{
    struct Case {
        int contrib;
        const char* ordinarySkins;
        const char* goldSkins;
    };
    // Any of the nonzero states greys both buttons, not just the one used: 1 and 2 look alike.
    const Case cases[] = {
        {0, "btn_jianshe_click/btn_jianshe_clicked", "btn_csjs_click/btn_csjs_clicked"},
        {1, "btn_jianshe_disable/btn_jianshe_disable", "btn_csjs_disable/btn_csjs_disable"},
        {2, "btn_jianshe_disable/btn_jianshe_disable", "btn_csjs_disable/btn_csjs_disable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contrib);
        const auto page = open();
        ASSERT_TRUE(page);
        // Two events come with every status, so the feed must hold 2 entries whatever the donation
        // state.
        deliver("familyJianShe", base::Json::parse(R"({"contrib": )" + std::to_string(c.contrib) + R"(, "events": [
            {"memberName": "林风", "type": 1, "value": 100, "seconds": 30},
            {"memberName": "小樱", "type": 2, "value": 300, "seconds": 4000}]})"));
        EXPECT_EQ(skins(*page, *page->jiansheBtn()), c.ordinarySkins);
        EXPECT_EQ(skins(*page, *page->ksjsBtn()), c.goldSkins);
        // Grey is only a skin. The buttons stay enabled because a tap must still arrive to bring
        // up the notice.
        EXPECT_TRUE(page->jiansheBtn()->isEnabled());
        EXPECT_TRUE(page->ksjsBtn()->isEnabled());
        EXPECT_EQ(listed(*page), 2u);

        std::size_t from = traces.size();
        tap(*page->jiansheBtn());
        tap(*page->ksjsBtn());
        run();
        // With state 0 both taps send, type 0 for the ordinary button and type 1 for the gold one:
        // no reply has come in between, and a tap by itself does not use up the donation. With 1
        // or 2 nothing is sent and the notice appears instead.
        if (c.contrib == 0) {
            EXPECT_THAT(bodies(from), ElementsAre(R"(34/12 {"type":0})", R"(34/12 {"type":1})"));
            EXPECT_FALSE(noticeShown(FamilyJianShePage::DONE_TODAY));
        } else {
            EXPECT_THAT(bodies(from), IsEmpty());
            EXPECT_TRUE(noticeShown(FamilyJianShePage::DONE_TODAY));
        }
        // Leaves for another page so that the next case opens this one afresh, without the state
        // just delivered.
        go("0506");
    }
}

TEST_F(FamilyJianShePageTest, ADonationReplyGreysTheButtonsAndAsksAgainOnlyWhenItCounted)
{
    const auto page = open();
    ASSERT_TRUE(page);
    // Puts the page into the open state first, so the greying below can only come from the
    // donation reply.
    deliver("familyJianShe", base::Json::parse(R"({"contrib": 0})"));
    EXPECT_EQ(listed(*page), 0u) << "no events: an empty feed";

    std::size_t from = traces.size();
    // contrib 0 means that the donation did not count: no notice, no new status request and
    // unchanged skins, though level and exp are filled in.
    deliver("familyJianSheRes", base::Json::parse(R"({"contrib": 0, "level": 3, "exp": 1300})"));
    EXPECT_THAT(bodies(from), IsEmpty());
    EXPECT_FALSE(noticeShown(FamilyJianShePage::DONATED));
    EXPECT_EQ(skins(*page, *page->jiansheBtn()), "btn_jianshe_click/btn_jianshe_clicked");

    from = traces.size();
    // The same reply with contrib 1 counts: the buttons grey at once, without waiting for the
    // status that the page asks for again.
    deliver("familyJianSheRes", base::Json::parse(R"({"contrib": 1, "level": 3, "exp": 1300})"));
    EXPECT_THAT(bodies(from), ElementsAre("34/17 {}"));
    EXPECT_TRUE(noticeShown(FamilyJianShePage::DONATED));
    EXPECT_EQ(skins(*page, *page->jiansheBtn()), "btn_jianshe_disable/btn_jianshe_disable");
    EXPECT_EQ(skins(*page, *page->ksjsBtn()), "btn_csjs_disable/btn_csjs_disable");
    EXPECT_EQ(page->contrib(), 0) << "only a status changes it";

    // Back must close the page even though the status it asked for has not been answered.
    from = traces.size();
    tap(*page->backBtn());
    run();
    EXPECT_TRUE(shownPage<FamilyJianShePage>() == nullptr);
}

} // namespace
