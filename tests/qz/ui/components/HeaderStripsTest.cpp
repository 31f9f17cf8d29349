// The header strips of the events hubs: selection and its page callback, the scrolling of a
// header into view, the arrows, the music of the activity headers, the reward headers' badges,
// redrawing from the same records, and the header cells' tap rule fed through a touch processor.
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/HeaderCells.h"

#include "TapCases.h"
#include "TouchFixture.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/TouchPhase.h"
#include "engine/text/TextField.h"
#include "kit/display/Scale3Image.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/common/Services.h"
#include "qz/common/mp3/MP3Player.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::events::TouchPhase;
using qz::ui::components::ActivityHeaderList;
using qz::ui::components::HeaderStrip;
using qz::ui::components::QiYuCell;
using qz::ui::components::RewardHeaderCell;
using qz::ui::components::RewardHeaderList;
using Provider = HeaderStrip::Provider;

// The background music, writing down what it is asked to play.
class Music : public qz::common::mp3::MP3Player {
public:
    // Nothing is played. Names are appended in call order with repeats kept, so a test can check
    // both the sequence and the number of requests.
    void playMp3(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

// The picture key and the type are separate arguments, so a test can pair one event's icon with
// another's music: event(0, "xuyuan", "xueZhanIndex") has the wish icon but asks for "battle".
base::Value event(int color, const char* key, const char* type)
{
    return base::Value::object({{"color", color},
                                {"icon", std::string("qiyu_icon_") + key},
                                {"text", std::string("qiyu_text_") + key},
                                {"type", type}});
}

// The fixture events: wish, blood fight, treasure, visit, sign-in.
Provider events(int count)
{
    const base::Value all[] = {event(0, "xuyuan", "xuYuan"), event(1, "xuezhan", "xueZhanIndex"),
                               event(2, "prize", "tanBaoOpen"), event(3, "kouye", "kouYeLaiXiOpen"),
                               event(4, "sign", "qianDao")};
    auto provider = base::make<kit::data::ObjectVector>();
    // Counts above five start the records over. A count of 0 gives an empty vector, which the
    // strip treats differently from a null provider.
    for (int i = 0; i < count; ++i) provider->items().push_back(all[i % 5]);
    return provider;
}

// Taken by value, so a caller may pass a vector it goes on using, as the reward strip test does
// with its four records.
Provider rewards(std::vector<base::Value> records)
{
    return base::make<kit::data::ObjectVector>(std::move(records));
}

class HeaderStripTest : public TouchTest {
protected:
    void SetUp() override
    {
        TouchTest::SetUp();
        measure(640, 960);
        for (const char* name : {"ui_icon", "ui_qiyu_header", "ui4_lthuodong"}) putContentAtlas(tmp / "storage", name);
        // The atlas files have to be in storage before the holder asks for them, and settle() has
        // to run before getAtlas() reads the result.
        holder = onStage("icons", {"ui_icon", "ui_qiyu_header"});
        settle();
        qz::common::GameUIAtlases::inst().atlas_icon = holder->getAtlas("ui_icon");
        // Casting to a reference throws if the registered player is of another class, where a
        // pointer cast would leave a null to fail later. The tests that don't clear the log first
        // count on it being empty here.
        music = &dynamic_cast<Music&>(
            qz::common::Services::get<qz::common::mp3::MP3Player>([] { return base::make<Music>(); }));
    }

    template <class Strip>
    std::shared_ptr<Strip> strip()
    {
        auto s = base::make<Strip>();
        // Set before any provider is given, because the first provider already calls page 0 and
        // that call belongs in the log.
        s->pageChangedFun = [this](std::int32_t index) { pages.push_back(index); };
        stage->addChild(s);
        settle();
        return s;
    }
    // Collects the index of each selected cell instead of stopping at the first, so two headers
    // selected at once, or none, make the comparison fail.
    std::vector<std::int32_t> selected(const HeaderStrip& s) const
    {
        std::vector<std::int32_t> out;
        for (const auto& cell : s.items())
            if (cell->selected()) out.push_back(cell->index);
        return out;
    }
    std::shared_ptr<engine::textures::TextureAtlas> headerAtlas() const { return holder->getAtlas("ui_qiyu_header"); }

    std::shared_ptr<Probe> holder;
    // Borrowed from the service registry; the fixture doesn't own it.
    Music* music = nullptr;
    std::vector<std::int32_t> pages;
};

// The page log is not cleared on the way, so each comparison also proves that the steps since the
// last one made no extra call.
TEST_F(HeaderStripTest, TheActivityStripSelectsScrollsAndCallsItsPage)
{
    auto s = strip<ActivityHeaderList>();
    s->setDataProvider(events(3));
    EXPECT_EQ(pages, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(selected(*s), (std::vector<std::int32_t>{0}));

    s->setDataProvider(events(5));
    EXPECT_EQ(pages, (std::vector<std::int32_t>{0, 0})) << "a new provider keeps the index and calls again";
    // With five events the valid indexes are 0 to 4. Both 7 and -1 are dropped and header 0 stays
    // selected, which is why "xuyuan" is the old header's music further down.
    s->setSelectedItemIndex(7);
    s->setSelectedItemIndex(-1);
    EXPECT_EQ(pages.size(), 2u) << "outside the provider";

    // Drops what the two providers asked for, leaving just the change from 0 to 2: type "xuYuan"
    // gives "xuyuan", then "tanBaoOpen" gives "prize".
    music->played.clear();
    s->setSelectedItemIndex(2);
    EXPECT_EQ(pages, (std::vector<std::int32_t>{0, 0, 2}));
    EXPECT_EQ(selected(*s), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(music->played, (std::vector<std::string>{"xuyuan", "prize"})) << "the old header's, then the new one's";
    s->setSelectedItemIndex(2);
    EXPECT_EQ(pages.size(), 3u) << "the index echoed back calls nothing";

    // Both references point into the strip's present content, so they may be used only until the
    // next setDataProvider(); an empty provider even takes the list away.
    const auto& list = *s->list();
    const auto& last = *s->items()[4];
    s->setSelectedItemIndex(4);
    EXPECT_EQ(list.horizontalScrollPosition(), last.x() + last.renderWidth() - list.width())
        << "its right edge at the right border";
    s->nextPage();
    EXPECT_EQ(s->selectedItemIndex(), 4) << "the right arrow at the end";
    s->setSelectedItemIndex(0);
    EXPECT_EQ(list.horizontalScrollPosition(), s->items()[0]->x()) << "its left edge at the left border";
    tap(*s->leftArrow());
    EXPECT_EQ(s->selectedItemIndex(), 0) << "the left arrow at the start";
    tap(*s->rightArrow());
    EXPECT_EQ(s->selectedItemIndex(), 1);
    // The two providers gave 0 and 0, then came 2, 4, 0 and the right arrow's 1. The rejected
    // indexes, the repeated 2 and the arrows pressed at either end left no entry.
    EXPECT_EQ(pages, (std::vector<std::int32_t>{0, 0, 2, 4, 0, 1}));
    EXPECT_EQ(s->height(), 141);

    // Null leaves the old headers standing, while an empty vector clears them, so a page that
    // wants a blank strip must pass an empty vector.
    s->setDataProvider(nullptr);
    EXPECT_EQ(s->items().size(), 5u) << "a null provider is ignored";
    s->setDataProvider(events(0));
    EXPECT_TRUE(s->items().empty());
    EXPECT_EQ(s->list(), nullptr) << "an empty provider leaves the frame and the arrows";
    EXPECT_TRUE(s->leftArrow());
}

TEST_F(HeaderStripTest, EachEventTypeHasItsMusic)
{
    struct Case {
        const char* type;
        const char* music;
    };
    for (const Case& c : {Case{"xueZhanIndex", "battle"}, Case{"xueZhan", "battle"}, Case{"xuYuan", "xuyuan"},
                          Case{"zhaocaiQuery", "prize"}, Case{"langhuanfudiQuery", "prize"},
                          Case{"tanBaoOpen", "prize"}, Case{"kouYeLaiXiOpen", "kouyelaixi"}, Case{"qianDao", "bg"}}) {
        EXPECT_EQ(QiYuCell::musicOf(c.type), c.music) << c.type;
    }
    // The icon key and the type disagree on purpose: "battle" shows that the type picks the music.
    auto cell = base::make<QiYuCell>(event(0, "xuyuan", "xueZhanIndex"), headerAtlas(), 0);
    cell->setSelected(false);
    EXPECT_EQ(music->played, (std::vector<std::string>{"battle"})) << "deselecting asks for the music too";
    // This cell was never put in a strip, so the test has to dispose it itself.
    cell->dispose();
}

TEST_F(HeaderStripTest, AHeaderShowsItsGradeAndWhatItsAtlasHolds)
{
    const double u = qz::common::Constants::uiScale();
    struct Case {
        int color;
        const char* frame;
        const char* plate;
    };
    // Grades outside the table, here 7 and -1, fall back to the frame and plate of grade 0. The
    // frame number does not follow the grade: 0 gives head_4, 3 gives head_1.
    for (const Case& c : {Case{0, "head_4", "qiyu_header_btnWhiteSkin"}, Case{3, "head_1", "qiyu_header_btnZiSeSkin"},
                          Case{4, "head_5", "qiyu_header_btnRedSkin"}, Case{7, "head_4", "qiyu_header_btnWhiteSkin"},
                          Case{-1, "head_4", "qiyu_header_btnWhiteSkin"}}) {
        auto cell = base::make<QiYuCell>(event(c.color, "prize", "x"), headerAtlas(), 0);
        EXPECT_EQ(regionOf(cell->tile().get(), qz::common::GameUIAtlases::inst().atlas_icon), c.frame) << c.color;
        EXPECT_EQ(regionOf(cell->plate().get(), headerAtlas()), c.plate) << c.color;
        cell->dispose();
    }

    auto cell = base::make<QiYuCell>(event(2, "prize", "x"), headerAtlas(), 0);
    EXPECT_EQ(cell->renderWidth(), 110 * u);
    // In design units the plate sits at x 110 - 108 + 2 = 4 and y 110 - 30 + 4 = 84, the caption
    // at x 4 + 30 = 34 and y 84 + 4 = 88. The sums are left written out because EXPECT_EQ compares
    // doubles exactly, and a shortened form could round differently.
    EXPECT_EQ(cell->plate()->x(), 110 * u - 108 * u + 2 * u);
    EXPECT_EQ(cell->plate()->y(), 110 * u - 30 * u + 4 * u);
    EXPECT_EQ(cell->caption()->x(), cell->plate()->x() + 30 * u);
    EXPECT_EQ(cell->caption()->y(), cell->plate()->y() + (30 - 22) * u * 0.5);
    EXPECT_EQ(cell->icon()->x(), 4 * u);
    cell->setSelected(true);
    // Selection adds 0.05 to the scale and does not multiply it: at a scale of 1 the icon grows to
    // 1.05, at 2 to 2.05.
    EXPECT_EQ(cell->icon()->scaleX(), u + 0.05);
    // The icon lies over the tile, so it must let touches through for the tile to receive them.
    EXPECT_FALSE(cell->icon()->touchable());
    EXPECT_TRUE(cell->tile()->touchable());
    cell->dispose();

    // With no "text" there is no caption, and the unknown icon name gives no icon; the plate
    // depends on the grade alone and still appears. Selecting must then cope with the null icon.
    auto bare = base::make<QiYuCell>(base::Value::object({{"color", 1}, {"icon", "nothing"}}), headerAtlas(), 0);
    EXPECT_EQ(bare->icon(), nullptr) << "a picture its atlas lacks is left out";
    EXPECT_EQ(bare->caption(), nullptr);
    EXPECT_TRUE(bare->plate());
    EXPECT_NO_THROW(bare->setSelected(true));
    bare->dispose();
}

TEST_F(HeaderStripTest, RedrawingFromTheSameRecordsShowsTheSamePictures)
{
    // The record carries a ready image here instead of a region name. A cell that showed this very
    // object would dispose it with the first redraw, and later draws from the same record would
    // have nothing to show, hence the three rounds.
    const auto given = qz::common::QZUtil::getImage("qiyu_icon_prize", headerAtlas());
    base::Value record = event(2, "prize", "tanBaoOpen");
    record.set("icon", base::Value(given));
    auto provider = base::make<kit::data::ObjectVector>(std::vector<base::Value>{record, event(0, "xuyuan", "xuYuan")});
    auto s = strip<ActivityHeaderList>();
    for (int draw = 0; draw < 3; ++draw) {
        SCOPED_TRACE(draw);
        s->setDataProvider(provider);
        // Fetched again in each round, since a cell pointer from before setDataProvider() can't be
        // relied on.
        auto* cell = dynamic_cast<QiYuCell*>(s->items()[0].get());
        ASSERT_TRUE(cell->icon());
        EXPECT_NE(cell->icon(), given) << "a picture of its own";
        EXPECT_EQ(regionOf(cell->icon().get(), headerAtlas()), "qiyu_icon_prize");
        // The icon is not a child of its cell here, so its x includes the cell's own; in a cell
        // standing alone it is just 4 units.
        EXPECT_EQ(cell->icon()->x(), cell->x() + 4 * qz::common::Constants::uiScale()) << "placed with its header";
        EXPECT_TRUE(cell->icon()->stage()) << "shown in the container's icon layer";
    }
    EXPECT_EQ(given->parent(), nullptr);
    EXPECT_TRUE(given->texture()) << "the record's picture is not disposed by a redraw";
}

TEST_F(HeaderStripTest, AHeaderCellTapsByItsOwnRule)
{
    for (const TapCase& c : tapCases()) {
        // headerCellTaps is optional: a case that leaves it empty says nothing about header cells
        // and is skipped.
        if (!c.headerCellTaps) continue;
        SCOPED_TRACE(c.name);
        pages.clear();
        auto s = strip<ActivityHeaderList>();
        s->setDataProvider(events(3));
        auto& tile = *s->items()[1]->tile();
        // localToGlobal() wants the tile's own coordinates, while width() is already scaled, so
        // the half width is divided by the scale: 110 wide at scale 0.5 gives 55 / 0.5 = 110, the
        // middle of 220 local units. The 20 is local as it stands.
        const base::Point centre = tile.localToGlobal(base::Point(tile.width() / 2 / tile.scaleX(), 20));
        touch(TouchPhase::BEGAN, centre.x, centre.y);
        // Sent after the finger goes down and before it moves. The event alone stands for the
        // scrolling; the list's position isn't changed here.
        if (c.meanwhile == TapCase::Meanwhile::ListScrolls) s->list()->dispatchEventWith(engine::events::Event::SCROLL);
        for (const auto& [dx, dy] : c.moves) touch(TouchPhase::MOVED, centre.x + dx, centre.y + dy);
        touch(TouchPhase::ENDED, centre.x + c.end.first, centre.y + c.end.second);
        // The leading 0 is the call made by the new provider; a tap on header 1 adds the 1.
        const std::vector<std::int32_t> tapped{0, 1}, untapped{0};
        EXPECT_EQ(pages, *c.headerCellTaps ? tapped : untapped);
        // The cell must let go of its touch however the gesture ended, whether or not it counted
        // as a tap.
        EXPECT_EQ(s->items()[1]->touchPointID, -1);
        // Takes the strip off the stage and disposes it, so the next case's strip doesn't share
        // the touches with this one.
        s->removeFromParent(true);
    }
}

TEST_F(HeaderStripTest, RewardHeadersShowTheirTitleAndPrizeBadge)
{
    const double u = qz::common::Constants::uiScale();
    const auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    struct Case {
        base::Value prizes;
        const char* badge; // "" none, "scale3" the three-slice badge
        double width;
    };
    // Zero, negative and absent counts give no badge. One and two have their own plates, and 5
    // takes the stretched one.
    const Case cases[] = {
        {0, "", 0}, {base::Value(), "", 0}, {1, "bg_point", 35 * u}, {2, "bg_point2", 40 * u}, {5, "scale3", 100 * u},
        {-2, "", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prizes.toString());
        base::Value record = base::Value::object({{"title", "冲级"}});
        // An undefined count stands for a record without the "prizeNum" key at all, so the key is
        // not set.
        if (!c.prizes.isUndefined()) record.set("prizeNum", c.prizes);
        auto cell = base::make<RewardHeaderCell>(record, holder->getAtlas("ui_qiyu_header"), 0);
        if (!*c.badge) {
            EXPECT_EQ(cell->badge(), nullptr);
        } else {
            ASSERT_TRUE(cell->badge());
            // The badge's children have a fixed order: the plate at the back, the number above it.
            auto plate = cell->badge()->getChildAt(0);
            auto number = std::dynamic_pointer_cast<engine::text::TextField>(cell->badge()->getChildAt(1));
            if (std::string(c.badge) == "scale3") {
                EXPECT_TRUE(std::dynamic_pointer_cast<kit::display::Scale3Image>(plate));
            } else {
                EXPECT_EQ(regionOf(plate.get(), icons), c.badge);
            }
            EXPECT_DOUBLE_EQ(plate->width(), c.width);
            EXPECT_DOUBLE_EQ(plate->height(), 30 * u);
            EXPECT_EQ(number->text(), c.prizes.toString());
            // The left edge stays at 80 units for every plate, so wider badges grow to the right:
            // the 35 unit one ends at 115, the 100 unit one at 180.
            EXPECT_EQ(cell->badge()->x(), 80 * u);
        }
        cell->dispose();
    }

    // A null title becomes a single space, not an empty text, and the cell can be built without an
    // atlas.
    auto untitled = base::make<RewardHeaderCell>(base::Value::object({{"title", nullptr}}), nullptr, 0);
    EXPECT_EQ(untitled->title()->text(), " ");
    untitled->dispose();
}

TEST_F(HeaderStripTest, TheRewardStripKeepsAnIndexForALaterProviderAndNeverEmptiesThePages)
{
    auto s = strip<RewardHeaderList>();
    std::vector<base::Value> four;
    for (int i = 0; i < 4; ++i)
        four.push_back(base::Value::object({{"id", i}, {"title", "活动" + std::to_string(i)}, {"prizeNum", i}}));
    auto provider = rewards(four);
    s->setDataProvider(provider);
    EXPECT_EQ(pages, (std::vector<std::int32_t>{0}));
    s->setSelectedItemIndex(2);
    // Refers to a cell of the present provider; not to be used once another provider is set.
    auto& chosen = dynamic_cast<RewardHeaderCell&>(*s->items()[2]);
    EXPECT_TRUE(chosen.edge()->visible());
    EXPECT_FALSE(dynamic_cast<RewardHeaderCell&>(*s->items()[0]).edge()->visible()) << "only the selected edge shows";

    // Unlike the activity strip, this one stores an index beyond its headers. It takes effect when
    // a provider long enough arrives: with ten records header 9 is selected and its page called.
    s->setSelectedItemIndex(9);
    EXPECT_EQ(s->selectedItemIndex(), 9);
    EXPECT_EQ(pages, (std::vector<std::int32_t>{0, 2})) << "no header 9: nothing selected or called";
    std::vector<base::Value> ten = four;
    // These records have neither title nor prize count, so headers must also be buildable from an
    // id alone.
    for (int i = 4; i < 10; ++i) ten.push_back(base::Value::object({{"id", i}}));
    s->setDataProvider(rewards(ten));
    EXPECT_EQ(pages, (std::vector<std::int32_t>{0, 2, 9}));
    EXPECT_EQ(selected(*s), (std::vector<std::int32_t>{9}));

    EXPECT_FALSE(s->leftArrow()->touchable());
    EXPECT_FALSE(s->rightArrow()->touchable());
    EXPECT_EQ(s->height(), 133 * qz::common::Constants::uiScale());

    // Puts the first vector back so that the strip holds it while being disposed; its four records
    // must still be there afterwards.
    s->setDataProvider(provider);
    s->removeFromParent(true);
    EXPECT_EQ(provider->length(), 4) << "the page's vector survives the strip";
}

} // namespace
} // namespace ui_test
