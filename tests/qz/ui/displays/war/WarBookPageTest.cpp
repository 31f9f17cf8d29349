// The collection book "0106" over the real campaign manager and the content's hero, equipment and
// skill records: the hero grid asked for and filled by its history, the entries by what the
// history says, the frames by id, the taps that open the detail pop-ups and those that do not, the
// tabs built once each, and the argument error of a wrong entry type.
#include "qz/ui/displays/war/WarFixture.h"

#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/displays/equip/EquipInfoPanel.h"
#include "qz/ui/displays/warbook/WarBookItemRender.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace ui_test {
namespace {

using qz::ui::displays::warbook::WarBookItemRender;
using qz::ui::displays::warbook::WarBookPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Opens the collection book on the test stage and checks its three tabs from outside, through the
// entries in each container, the pop-ups that taps bring and the requests that were recorded. A
// test stores histories through `history`, builds the page with `openBook`, switches tabs with
// real taps through `chooseTab`, and then looks entries up by id. Kinds and tab positions share
// one numbering: 0 for heroes, 1 for equipment, 2 for skills. Histories may come before or after
// the page opens, and several tests depend on which comes first. The page, the pop-ups and the
// board height outlive a single check, so `TearDown` clears them before the base fixture goes.
class WarBookPageTest : public WarTest {
protected:
    void SetUp() override
    {
        WarTest::SetUp();
        qz::common::Constants::MainBoardHeight = 840; // the board below the title bar, as the root sets it
    }
    void TearDown() override
    {
        // The height is a static shared by the whole process, so it goes back to 0 for the tests
        // that follow.
        qz::common::Constants::MainBoardHeight = 0;
        // Held as a separate copy, because the loop below removes pop-ups from the manager while
        // it walks the list.
        const auto popUps = kit::core::PopUpManager::popUps();
        for (const auto& popUp : popUps) kit::core::PopUpManager::removePopUp(popUp, true);
        // The book goes before the base fixture drops its atlases and stage. The pointer is null
        // in a test that never opened the page.
        if (book) book->dispose();
        book.reset();
        WarTest::TearDown();
    }

    // A history of kind `kind` stored, and handed to the page when it is open.
    void history(std::int32_t kind, std::vector<std::int32_t> self, std::vector<std::int32_t> others)
    {
        // The record goes straight to the manager's handler, as a decoded reply would, so nothing
        // is sent. The settle and the frame afterwards let an open page rebuild its grid before
        // the test looks at it.
        auto hist = base::make<player::HistoryRes>();
        hist->id = kind;
        for (const auto id : self) hist->self.array.push_back(base::Value(id));
        for (const auto id : others) hist->others.array.push_back(base::Value(id));
        war().onHistoryData(hist);
        settle();
        frame();
    }
    WarBookPage& openBook()
    {
        book = std::dynamic_pointer_cast<WarBookPage>(onBoard("WarBookPage"));
        // A single round is not relied on: three rounds of finished loads and frames pass before
        // the page is handed to the test.
        for (int i = 0; i < 3; ++i) {
            settle();
            frame();
        }
        return *book;
    }
    // A player's tap on tab `index`, and the frames that bring its content.
    void chooseTab(std::int32_t index)
    {
        tapOn(*book->tabPanel()->btns().at(std::size_t(index)));
        for (int i = 0; i < 2; ++i) {
            settle();
            frame();
        }
    }
    // Walks the container until an entry carries the id. Elements of another type are skipped and
    // an absent id gives nullptr, so callers assert the result before they use it.
    static std::shared_ptr<WarBookItemRender> entry(const WarBookPage::Container& container, std::int32_t id)
    {
        for (std::int32_t i = 0; i < container->numElements(); ++i) {
            auto render = std::dynamic_pointer_cast<WarBookItemRender>(container->getElementAt(i));
            if (render && render->id() == id) return render;
        }
        return nullptr;
    }
    // Turns the open detail panels into readable lines, such as "RoleInfoPanel 1001 type 1", in
    // the manager's order. Other kinds of pop-up are left out, so an empty result means no hero or
    // equipment panel is open, not that no pop-up is.
    static std::vector<std::string> opened()
    {
        std::vector<std::string> out;
        for (const auto& popUp : kit::core::PopUpManager::popUps()) {
            if (const auto role = std::dynamic_pointer_cast<qz::ui::displays::team::RoleInfoPanel>(popUp)) {
                out.push_back("RoleInfoPanel " + std::to_string(role->role()->role_id) + " type " +
                              std::to_string(role->type()));
            } else if (const auto equip = std::dynamic_pointer_cast<qz::ui::displays::equip::EquipInfoPanel>(popUp)) {
                out.push_back("EquipInfoPanel " + std::to_string(equip->equip()->itemid) + " strength " +
                              std::to_string(equip->equip()->strength) + " type " + std::to_string(equip->type()) +
                              " " + equip->title());
            }
        }
        return out;
    }

    std::shared_ptr<WarBookPage> book;
};

TEST_F(WarBookPageTest, TheFirstVisitAsksForTheHeroesAndTheirHistoryFillsTheGrid)
{
    // Marked before the page is built, so the request made while it opens is part of what is
    // compared below.
    mark();
    openBook();
    ASSERT_TRUE(book->lscRole());
    EXPECT_EQ(book->lscRole()->numElements(), 0);
    EXPECT_EQ(book->lscRole()->parent(), book.get());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(3/8 {"action":0})"));

    // Covers the three states at once: 1001 is in both lists and gives 2, 1002 is in others alone
    // and gives 1, 1003 is in neither and gives 0.
    history(0, {1001}, {1001, 1002});
    const auto& grid = book->lscRole();
    // The grid has an entry for each hero id of the content, whatever the history says; the
    // history decides how an entry looks, not whether it exists.
    EXPECT_EQ(std::size_t(grid->numElements()), qz::common::dat::DatTool::getAllRoleId(true).size());
    const auto plain = entry(grid, 1001);
    const auto masked = entry(grid, 1002);
    const auto hidden = entry(grid, 1003);
    ASSERT_TRUE(plain && masked && hidden);
    EXPECT_EQ(plain->show(), 2);
    EXPECT_FALSE(plain->mask()) << "listed in self and others: plain";
    EXPECT_EQ(regionOf(plain->bgApi().get(), qz::common::GameUIAtlases::inst().atlas_icon), "head_1");
    EXPECT_TRUE(plain->item());
    EXPECT_EQ(masked->show(), 1);
    ASSERT_TRUE(masked->mask());
    EXPECT_EQ(regionOf(masked->mask().get(), qz::common::GameUIAtlases::inst().atlas_icon), "head_mask");
    EXPECT_EQ(hidden->show(), 0);
    EXPECT_EQ(regionOf(hidden->bg().get(), qz::common::GameUIAtlases::inst().atlas_icon), "head_hide");
    EXPECT_FALSE(hidden->bgApi());
    EXPECT_FALSE(hidden->item());

    // The grid: as many columns as fit, the gaps equal, rows spaced by the width and the gap.
    const double w = plain->renderWidth();
    // The cast drops the fraction. If the stage were 640 wide and an entry 120, 5 columns would
    // fit and the 40 left over would be split into 6 gaps of about 6.7, since there is a gap
    // before the first column and after the last.
    const auto columns = std::int32_t(qz::common::Constants::StageWidth / w);
    const double gap = (qz::common::Constants::StageWidth - w * columns) / (columns + 1);
    const auto first = std::dynamic_pointer_cast<WarBookItemRender>(grid->getElementAt(0));
    // Element number `columns` is the first one of the second row, so it shares its x with element
    // 0 and lies one width and one gap lower.
    const auto below = std::dynamic_pointer_cast<WarBookItemRender>(grid->getElementAt(columns));
    EXPECT_DOUBLE_EQ(first->x(), gap);
    EXPECT_DOUBLE_EQ(below->x(), gap);
    EXPECT_DOUBLE_EQ(below->y(), gap + w);
}

TEST_F(WarBookPageTest, ATapOpensTheDetailAndAScrollOrASideMoveDoesNot)
{
    // Both histories are stored before the page exists, so its grids can be built without waiting
    // for an answer.
    history(0, {1001}, {1002});
    history(1, {22010001}, {});
    openBook();
    const auto shown = entry(book->lscRole(), 1001);
    ASSERT_TRUE(shown);

    // 12 pixels to the side is refused here and 9 is accepted further down, so the limit of a tap
    // lies between the two.
    tap(*shown->bg(), 12); // too far to the side
    EXPECT_THAT(opened(), IsEmpty());
    const auto b = shown->bg()->getBounds(stage.get());
    // The touch is fed by hand instead of through `tap`, because the scroll event has to fall
    // between its beginning and its end. It ends where it began, so the scroll is the one thing
    // that can rule it out.
    processor->enqueue(0, "began", b.x + 10, b.y + 10);
    step();
    book->lscRole()->dispatchEventWith(engine::events::Event::SCROLL);
    processor->enqueue(0, "ended", b.x + 10, b.y + 10);
    step();
    EXPECT_THAT(opened(), IsEmpty()) << "the grid scrolled meanwhile";
    tap(*shown->bg(), 9);
    EXPECT_THAT(opened(), ElementsAre("RoleInfoPanel 1001 type 1"));
    // The panel is closed so that the empty list expected after the hidden entry's tap speaks for
    // that tap alone.
    kit::core::PopUpManager::removePopUp(kit::core::PopUpManager::popUps().back(), true);

    // A hidden entry takes no taps.
    const auto hidden = entry(book->lscRole(), 1003);
    ASSERT_TRUE(hidden);
    tap(*hidden->bg());
    EXPECT_THAT(opened(), IsEmpty());

    chooseTab(1);
    const auto piece = entry(book->lscEquip(), 22010001);
    ASSERT_TRUE(piece);
    tap(*piece->bg());
    EXPECT_THAT(opened(), ElementsAre("EquipInfoPanel 22010001 strength 1 type 3 装备信息"));
}

TEST_F(WarBookPageTest, TheSkillTabOpensTheSkillDetail)
{
    // The id is taken from the content instead of being written out, so the test follows the skill
    // table.
    const std::int32_t id = qz::common::dat::DatTool::getAllSkillId(true).front();
    history(2, {id}, {});
    openBook();
    chooseTab(2);
    const auto skill = entry(book->lscSkill(), id);
    ASSERT_TRUE(skill);
    EXPECT_FALSE(skill->bgFront()) << "skills have no front frame";
    mark();
    tap(*skill->bg());
    // `opened` does not describe skill panels, so this detail is recognised by its recorded
    // creation. The two patterns match the start and the end of the arguments and leave the skill
    // record between them open.
    EXPECT_THAT(log(), Contains(HasSubstr(R"(SkillInfoPanel.new [{)")));
    EXPECT_THAT(log(), Contains(HasSubstr(R"(101,"忍术信息",null,true,true])")));
}

TEST_F(WarBookPageTest, EquipmentFramesByIdParityAndTabsBuiltOnceEach)
{
    history(0, {}, {});
    openBook();
    mark();
    chooseTab(1);
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(3/8 {"action":1})")) << "the equipment history asked once";
    history(1, {22010001, 22010002}, {});
    // Keeps its own pointer to the container, so that later checks can tell the same object from a
    // rebuilt one.
    const auto equip = book->lscEquip();
    ASSERT_TRUE(equip);
    const auto& frames = qz::common::GameUIAtlases::inst().atlas_equip;
    const auto odd = entry(equip, 22010001);
    const auto even = entry(equip, 22010002);
    ASSERT_TRUE(odd && even);
    // The frame follows the id's parity: 22010001 is odd and gets the one ending in _2, 22010002
    // is even and gets _1.
    EXPECT_THAT(regionOf(odd->bgFront().get(), frames), HasSubstr("_2"));
    EXPECT_THAT(regionOf(even->bgFront().get(), frames), HasSubstr("_1"));

    mark();
    chooseTab(2);
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(3/8 {"action":2})")) << "the skills' history asked";
    EXPECT_EQ(equip->parent(), nullptr) << "taken off, kept";
    EXPECT_EQ(book->lscSkill()->parent(), book.get());
    // No skill history has been handed over in this test, yet returning to that tab must stay
    // silent: having asked is enough, with or without an answer.
    mark();
    chooseTab(1);
    chooseTab(2);
    EXPECT_EQ(book->lscEquip(), equip) << "switching back reuses the container";
    EXPECT_EQ(equip->parent(), nullptr);
    EXPECT_THAT(sent(), IsEmpty()) << "each tab asked only once";
    chooseTab(0);
    EXPECT_EQ(book->lscRole()->parent(), book.get());
}

TEST_F(WarBookPageTest, ALateHistoryOfAnotherTabIsKeptOffThePage)
{
    history(0, {1001}, {});
    openBook();
    chooseTab(1);
    chooseTab(0);
    history(1, {22010001}, {}); // the equipment's answer after the player went back
    // The container exists although its tab is not shown; the late answer may fill it but must not
    // put it on the page.
    ASSERT_TRUE(book->lscEquip());
    EXPECT_EQ(book->lscEquip()->parent(), nullptr);
    EXPECT_EQ(book->lscRole()->parent(), book.get());
    chooseTab(1);
    EXPECT_EQ(book->lscEquip()->parent(), book.get());
    EXPECT_TRUE(entry(book->lscEquip(), 22010001)) << "built from the history that came";
}

TEST_F(WarBookPageTest, AWrongEntryTypeIsAnArgumentErrorAndAnEntryWithoutWidthGivesOneColumn)
{
    // 0 and 4 are the nearest values on either side of the allowed 1 to 3. A constructor that
    // returns normally is reported together with the type that got through.
    for (const std::int32_t type : {0, 4}) {
        try {
            WarBookItemRender render(type, 1001, 0, 2);
            ADD_FAILURE() << type;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "type只能取1-3，其他值非法");
        }
    }
    history(0, {1001}, {});
    auto& icons = qz::common::GameUIAtlases::inst().atlas_icon;
    // `icons` refers to the shared atlas pointer itself, so this copy is needed to put it back.
    // The atlas has to stay away until `openBook` returns, because the grid is built in there.
    const auto kept = icons;
    icons.reset(); // no hidden-head frame: entries of no width
    openBook();
    icons = kept;
    const auto& grid = book->lscRole();
    ASSERT_GE(grid->numElements(), 2);
    // An entry of width 0 cannot serve as a divisor for the column count, so the page falls back
    // to one column and neighbouring entries share their x.
    EXPECT_EQ(grid->getElementAt(0)->x(), grid->getElementAt(1)->x());
}

} // namespace
} // namespace ui_test
