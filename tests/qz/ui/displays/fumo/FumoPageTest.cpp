// The enchantment bag page "0111" on the interface root, over the real data managers, the content's
// tables and atlases and the stand-in's answers: the categories and the list, the carving tab with
// its counts and carve requests, deliveries, and the page cache.
#include "qz/ui/displays/pk/PkFixture.h"

#include "kit/data/ListCollection.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/common/UICacheManager2.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/FumoListRender.h"
#include "qz/ui/data/FumoDataManager.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"
#include "qz/ui/displays/fumo/FumoPage.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace ui_test {
namespace {

using qz::ui::displays::fumo::FumoPage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Runs the enchantment bag page on the interface root with real data managers, drives it by taps
// and canned answers, and checks what it shows and which requests it sends. A test usually calls
// opened(), which stores the bags and swaps to "0111", then taps categories or tabs and reads the
// list, the counts or the recorded traces. The fixture's finished guide matters to the cache test,
// which expects the same page object after a visit elsewhere. Request checks take a mark in the
// traces first, so that only what follows the mark is compared.
class FumoPageTest : public PkFixture {
protected:
    void SetUp() override
    {
        PkFixture::SetUp();
        for (const char* atlas : {"ui_disciple", "ui_tab", "ui_selectlist", "ui3_fumo"})
            putContentAtlas(tmp / "storage", atlas);
        for (const char* table : {"Fumo", "FuZhu"}) putContentTable(tmp / "storage", table);
        // The page cache keeps a page that is left only once the guide is finished; with an
        // unfinished guide the page is disposed on leaving and the cache test could not get it
        // back.
        finishGuide();
    }
    void TearDown() override
    {
        closeAll();
        PkFixture::TearDown();
    }
    static qz::ui::data::FumoDataManager& fumo() { return *qz::ui::data::manager<qz::ui::data::FumoDataManager>(); }
    // Searches the page board and gives null when no such page is on it, for example while the
    // page waits in the cache.
    static std::shared_ptr<FumoPage> page()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<FumoPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // "0111" over the stand-in's enchantment and item bags (unless `stored` is false).
    std::shared_ptr<FumoPage> opened(bool stored = true)
    {
        // The answers go in before the page is opened, so the page finds its bag stored and need
        // not ask for it; without them its opening sends 39/1.
        if (stored) {
            answer(39, 1);
            answer(7, 1);
            run();
        }
        go("0111");
        return page();
    }
    void select(const FumoPage& shown, std::int32_t tab) { tapTab(*shown.tabPanel(), tab); }
    // The kinds (item id / 10000 % 10 − 1) of the listed pieces.
    static std::set<std::int32_t> kinds(const FumoPage& shown)
    {
        // The id is cut to an integer before the division: 29010011 / 10000 is 2901, its last
        // digit 1, less 1 gives kind 0, while 29030011 gives kind 2. Without a data provider the
        // set stays empty.
        std::set<std::int32_t> out;
        const auto& items = shown.list()->dataProvider();
        for (std::int32_t i = 0; items && i < items->length(); ++i)
            out.insert(std::int32_t(items->getItemAt(i).get("equip_id").toNumber()) / 10000 % 10 - 1);
        return out;
    }
    // True only if each part exists and has the wanted visibility. A missing or mixed part fails
    // both questions, so carvingShown(page, false) is stricter than the negation of
    // carvingShown(page, true).
    static bool carvingShown(const FumoPage& shown, bool visible)
    {
        for (const auto& part : shown.carvingParts()) {
            if (!part || part->visible() != visible) return false;
        }
        return true;
    }
};

TEST(FumoPageKinds, ByLabel)
{
    // Labels outside the three kinds, the empty one included, fall back to -1, the same value as
    // "全部", which lists all kinds.
    for (const auto& [label, kind] : std::vector<std::pair<std::string, std::int32_t>>{
             {"全部", -1}, {"武器", 0}, {"防具", 1}, {"饰品", 2}, {"所有", -1}, {"", -1}}) {
        EXPECT_EQ(FumoPage::kindOf(label), kind) << label;
    }
}

TEST_F(FumoPageTest, MadeItRemembersItselfAndShowsAllKindsFirst)
{
    // Another page's code is put in first, so the "0111" read below can only come from opening
    // this page.
    fumo().setFumoOperateFromPage("02");
    const auto shown = opened();
    ASSERT_TRUE(shown);
    EXPECT_EQ(fumo().fumoOperateFromPage(), "0111");
    EXPECT_TRUE(shown->category(0)->isSelect());
    EXPECT_EQ(shown->typeIndex(), -1);
    EXPECT_EQ(kinds(*shown), (std::set<std::int32_t>{0, 1, 2}));
    EXPECT_FALSE(shown->list()->getRenderByIndex(0) == nullptr);
    EXPECT_TRUE(
        std::dynamic_pointer_cast<qz::ui::components::listRender::FumoListRender>(shown->list()->getRenderByIndex(0)));
    EXPECT_TRUE(carvingShown(*shown, false));
    EXPECT_EQ(fumo().selectType, -1);
    EXPECT_EQ(qz::ui::common::ScreenAtlases::of("FumoPage"), shown->getAtlas(FumoPage::ATLAS));

    tap(*shown->category(1));
    EXPECT_EQ(shown->typeIndex(), 0);
    EXPECT_EQ(kinds(*shown), (std::set<std::int32_t>{0})) << "\"武器\": weapons only";
    EXPECT_TRUE(shown->category(1)->isSelect() && !shown->category(0)->isSelect());
}

TEST_F(FumoPageTest, TheCarvingTabCountsAndCarves)
{
    const auto shown = opened();
    ASSERT_TRUE(shown);
    // Kind 2 is chosen before the tab changes, so that the return to tab 0 further down has a
    // choice other than the first to restore.
    tap(*shown->category(3));
    select(*shown, 1);
    EXPECT_EQ(fumo().selectType, 0);
    EXPECT_FALSE(shown->list()->visible());
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(shown->category(i)->visible());
    EXPECT_TRUE(carvingShown(*shown, true));
    std::vector<std::string> counts;
    for (std::size_t i = 0; i < 6; ++i) counts.push_back(shown->count(i)->text());
    EXPECT_THAT(counts, ElementsAre("0", "0", "0", "0", "12", "0")) << "the item bag's 24000101";

    for (std::int32_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        // The mark is taken anew for each button, so the comparison sees one tap's request and
        // would catch a second one.
        const std::size_t from = traces.size();
        tap(*shown->carveButton(std::size_t(k)));
        EXPECT_THAT(bodies(from), ElementsAre("39/5 {\"type\":" + std::to_string(k) + "}"));
        // Only the buttons' selection is cleared; the chosen kind is still remembered, as the
        // return to the list shows.
        for (std::size_t i = 0; i < 4; ++i) EXPECT_FALSE(shown->category(i)->isSelect()) << "filters cleared";
    }
    EXPECT_TRUE(carvingShown(*shown, true));

    // The stand-in's answer: its own message (no handler), the material spent and a new piece, so the
    // bag comes back and the carving tab counts again.
    answer(39, 5, R"({"type":0})");
    run();
    EXPECT_EQ(shown->count(4)->text(), "11") << "the carve spent one 24000101";
    select(*shown, 0);
    EXPECT_TRUE(shown->category(3)->isSelect()) << "the remembered kind reselected";
    EXPECT_EQ(kinds(*shown), (std::set<std::int32_t>{2}));
    EXPECT_TRUE(carvingShown(*shown, false));
    // The answer was for type 0, so the new piece is a weapon and cannot be seen until the filter
    // moves from kind 2 to kind 0.
    tap(*shown->category(1));
    bool carved = false;
    const auto& items = shown->list()->dataProvider();
    for (std::int32_t i = 0; items && i < items->length(); ++i) carved |= items->getItemAt(i).get("uid") == "fm-carved";
    EXPECT_TRUE(carved) << "the carved piece is listed";
}

TEST_F(FumoPageTest, NullOnlyHidesTheIndicatorAndNoBagAsks)
{
    // Marked before the page is made, since the request comes from its opening. Contains allows
    // for other requests sent along with it.
    std::size_t from = traces.size();
    const auto shown = opened(false);
    ASSERT_TRUE(shown);
    EXPECT_THAT(bodies(from), ::testing::Contains("39/1 {}"));
    shown->setData("fumo_bag_data", nullptr);
    run();
    // Holds for a list with no provider as well as for one with an empty provider.
    EXPECT_FALSE(shown->list()->dataProvider() && shown->list()->dataProvider()->length() > 0);
    from = traces.size();
    tap(*shown->category(2));
    EXPECT_THAT(bodies(from), ElementsAre("39/1 {}")) << "a category without a stored bag asks";
}

TEST_F(FumoPageTest, BackFromTheCacheTheSamePage)
{
    const auto shown = opened();
    ASSERT_TRUE(shown);
    // A filter other than the default, so the check after the return tells a kept choice from a
    // reset one.
    tap(*shown->category(2));
    go("01");
    ASSERT_FALSE(shown->disposed());
    std::size_t from = traces.size();
    go("0111");
    EXPECT_EQ(page(), shown);
    EXPECT_THAT(bodies(from), IsEmpty()) << "the stored bag";
    EXPECT_EQ(kinds(*shown), (std::set<std::int32_t>{1}));

    go("01");
    // The stored bag is emptied while the page lies in the cache; the return has to notice this
    // and ask once, although the page still exists.
    handle().data()->saveClintData("fumo_bag_data", nullptr);
    from = traces.size();
    go("0111");
    EXPECT_THAT(bodies(from), ElementsAre("39/1 {}"));
    // The page leaves the board first, so deletePage acts on a cached page and not on the shown
    // one. Its atlas entry has to go with it.
    go("01");
    qz::ui::common::UICacheManager2::getInstance().deletePage("0111");
    run();
    EXPECT_TRUE(shown->disposed());
    EXPECT_FALSE(qz::ui::common::ScreenAtlases::of("FumoPage"));
}

} // namespace
} // namespace ui_test
