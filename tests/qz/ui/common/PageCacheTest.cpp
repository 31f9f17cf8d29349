// The page cache: keeping pages by code, the most recent code last, taking them back by class,
// forgetting codes with their pages (never the page on the board, never offering a disposed one),
// eviction beyond 25 codes stopped by the current page, logout's empty cache, and which codes are
// kept once the new-player guide is finished.
#include "qz/ui/UiFixture.h"

#include "base/Error.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/ui/common/UICacheManager2.h"
#include "qz/ui/data/QzUiType.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using namespace ui_test;
using qz::game::handlers::GameHandle;
using qz::game::handlers::RecordedUiRoot;
using qz::ui::common::UICacheManager2;
using qz::ui::data::QzUiType;
using qz::ui::displays::guide::GuideManager;
using ::testing::ElementsAre;
using ScreenClass = UICacheManager2::ScreenClass;

class OtherProbe : public Probe {};

class PageCacheTest : public PageTest {
protected:
    static UICacheManager2& cache() { return UICacheManager2::getInstance(); }

    // A page of class P that was shown under `code`.
    template <class P = Probe>
    static std::shared_ptr<P> page(const std::string& code)
    {
        auto made = base::make<P>();
        made->pageType = code;
        return made;
    }

    // Finishes the new-player guide, as the user data of a player who has done all 24 steps does.
    static void finishGuide()
    {
        static constexpr const char* kFinishedGuide = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
        const base::Value config = base::Value::object({{"guideInfo", kFinishedGuide}});
        GameHandle::getInstance().data()->saveClintData("UserData", base::Value::object({{"config", config}}));
        GuideManager::getInstance().onUserData();
    }
};

TEST_F(PageCacheTest, APageCachedAgainIsListedOnceAndItsCodeBecomesTheMostRecent)
{
    auto home = page("01");
    auto team = page("02");
    cache().cachePage(home);
    cache().cachePage(team);
    EXPECT_TRUE(home->inCache());
    cache().cachePage(home);
    EXPECT_THAT(cache().cacheKeys(), ElementsAre("02", "01"));
    ASSERT_NE(cache().pagesOf("01"), nullptr);
    EXPECT_EQ(cache().pagesOf("01")->size(), 1u);
    EXPECT_TRUE(cache().isInCache("02"));
    EXPECT_FALSE(cache().isInCache("03"));
    EXPECT_TRUE(traced("缓存 UICacheManager cachePage page = 01 _cacheKeys.length = 2 dis = Probe"));
    // A second page of the code joins the list.
    cache().cachePage(page<OtherProbe>("01"));
    EXPECT_EQ(cache().pagesOf("01")->size(), 2u);
}

TEST_F(PageCacheTest, TakesPagesBackByClassAndCodeAndNeverADisposedOne)
{
    auto home = page("01");
    auto bar = page<OtherProbe>("02");
    cache().cachePage(home);
    cache().cachePage(bar);
    const ScreenClass probe = ScreenClass::of<Probe>();
    const ScreenClass other = ScreenClass::of<OtherProbe>();

    EXPECT_EQ(cache().getUIFromCachePage(probe, "01"), home);
    EXPECT_EQ(cache().getUIFromCachePage(probe, "01"), home) << "it stays in the cache";
    EXPECT_EQ(cache().getUIFromCachePage(other, "01"), nullptr);
    EXPECT_EQ(cache().getUIFromCachePage(probe, "03"), nullptr);
    // An empty code searches every code; Probe also takes its subclass.
    EXPECT_EQ(cache().getUIFromCachePage(other, ""), bar);
    EXPECT_EQ(UICacheManager2::getPage(cache().pagesOf("02"), probe), bar);
    EXPECT_EQ(UICacheManager2::getPage(nullptr, probe), nullptr);

    // A page disposed while cached (a switch left it on the board) is dropped, not offered.
    home->dispose();
    EXPECT_EQ(cache().getUIFromCachePage(probe, "01"), nullptr);
    EXPECT_TRUE(cache().pagesOf("01")->empty());
    bar->dispose();
    EXPECT_EQ(cache().getUIFromCachePage(probe, ""), nullptr);
}

TEST_F(PageCacheTest, DestroyDisposesEveryCodesPagesAndStartsAFreshCache)
{
    startHandle("0108");
    const std::vector<std::shared_ptr<Probe>> pages{page("01"), page("02"), page("03")};
    for (const auto& p : pages) cache().cachePage(p);
    cache().openCache = false;

    cache().destory();
    for (const auto& p : pages) EXPECT_TRUE(p->disposed()) << p->pageType;
    EXPECT_EQ(GameHandle::getInstance().gcCount(), 3) << "one forced collection per code";
    EXPECT_EQ(qz::common::Services::find<UICacheManager2>(), nullptr);
    EXPECT_TRUE(traced("UICacheManager deletePage page = 01 cache.length = 1"));
    EXPECT_TRUE(traced("UICacheManager deletePage page = 03 _cacheKeys.length = 0"));

    EXPECT_TRUE(cache().openCache);
    EXPECT_TRUE(cache().cacheKeys().empty());
    EXPECT_EQ(cache().pagesOf("01"), nullptr);
}

TEST_F(PageCacheTest, ForgettingACodeLeavesThePageOnTheBoardToItsSwitch)
{
    RecordedUiRoot& root = startHandle("03");
    auto home = page("01");
    auto war = page("03");
    cache().cachePage(home);
    cache().cachePage(war);
    // The campaign page was taken back from the cache and is being shown.
    root.stageView()->addChild(war);

    cache().destory();
    EXPECT_TRUE(home->disposed());
    EXPECT_FALSE(war->disposed());
    EXPECT_EQ(war->parent(), root.stageView().get());
    EXPECT_EQ(cache().getUIFromCachePage(ScreenClass::of<Probe>(), "03"), nullptr);
}

TEST_F(PageCacheTest, BeyondTwentyFiveCodesTheOldestGoesUnlessItIsTheCurrentPage)
{
    RecordedUiRoot& root = startHandle("t00");
    std::vector<std::shared_ptr<Probe>> pages;
    for (int i = 0; i < 26; ++i) {
        pages.push_back(page("t" + std::string(i < 10 ? "0" : "") + std::to_string(i)));
        cache().cachePage(pages.back());
    }
    // The oldest is the current page: the eviction stops.
    EXPECT_EQ(cache().cacheKeys().size(), 26u);
    EXPECT_FALSE(pages[0]->disposed());

    root.pageIndex = "t05";
    cache().cachePage(page("t26"));
    EXPECT_EQ(cache().cacheKeys().size(), 25u);
    EXPECT_EQ(cache().cacheKeys().front(), "t02");
    EXPECT_TRUE(pages[0]->disposed());
    EXPECT_TRUE(pages[1]->disposed());
    EXPECT_FALSE(pages[2]->disposed());
    EXPECT_EQ(cache().pagesOf("t00"), nullptr);
}

TEST_F(PageCacheTest, KeepsTheFourteenCodesOnceTheGuideIsFinished)
{
    startHandle("");
    std::set<std::string> codes(QzUiType::all.begin(), QzUiType::all.end());
    codes.insert({"", "0108", "x"});
    for (const std::string& code : codes) EXPECT_FALSE(cache().needCache(code)) << code;

    finishGuide();
    ASSERT_TRUE(GuideManager::getInstance().isFinished());
    std::set<std::string> kept;
    for (const std::string& code : codes) {
        if (cache().needCache(code)) kept.insert(code);
    }
    EXPECT_EQ(kept, (std::set<std::string>{"01", "02", "03", "04", "06", "05", "0101", "0102", "0103", "0104", "09",
                                           "9901", "9902", "0111"}));
    cache().openCache = false;
    EXPECT_FALSE(cache().needCache("01"));
}

TEST_F(PageCacheTest, RefusesANullPage)
{
    EXPECT_THROW(cache().cachePage(nullptr), base::ArgumentError);
    EXPECT_TRUE(cache().cacheKeys().empty());
}

} // namespace
