// The prize dig as the events hub "04" shows it, over the stand-in's three grades (the third used
// up today): each grade, a flash under way and the drawn square lit once it landed; and the prize
// window with gold, a skill and a fragment, through the shared picture fixture.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"
#include "qz/ui/displays/qiyu/langhuanfudi/LangHunFuDiCell.h"

#include <gtest/gtest.h>

namespace {

using qz::ui::displays::qiyu::langhuanfudi::LangHunFuDiCell;

// A prefix and not a directory: "grade1" becomes "prize_dig_grade1".
constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/golden/prize_dig_";

// The stand-in's query reply (tools/standin/fixtures/game/20-1.json).
base::Value standInQuery()
{
    // The pieces are joined into one text by the compiler, and the cuts may fall inside a key or a
    // number, so nothing may be added at their edges. The counts matter to the pictures: grade 1
    // has 2 of 5 digs used, grade 2 has no entry in `gains`, and grade 3 has 2 of 2.
    return base::Json::parse(
        R"({"now":1700020800,"left":172800,"gains":[{"fudiId":1,"gained":2},{"fudiId":3,"gained":2}],"fudis":[{)"
        R"("id":1,"items":[{"itemid":0,"quantity":50000,"type":3,"weight":10},{"itemid":0,"quantity":20,"type":)"
        R"(2,"weight":10},{"itemid":3,"quantity":1,"type":4,"weight":10},{"itemid":22010001,"quantity":1,"type")"
        R"(:1,"weight":10},{"itemid":13010001,"quantity":2,"type":1,"weight":10},{"itemid":24000001,"quantity":)"
        R"(5,"type":1,"weight":10},{"itemid":0,"quantity":300001,"type":3,"weight":10},{"itemid":0,"quantity":1)"
        R"(01,"type":2,"weight":10},{"itemid":24000001,"quantity":1,"type":1,"weight":10}],"limit":5,"name":"珍品)"
        R"(","reqYinbi":10000,"reqYuanbao":0},{"id":2,"items":[{"itemid":0,"quantity":300,"type":2,"weight":10})"
        R"(,{"itemid":5,"quantity":1,"type":4,"weight":10},{"itemid":22000001,"quantity":1,"type":1,"weight":10)"
        R"(},{"itemid":13010002,"quantity":3,"type":1,"weight":10},{"itemid":0,"quantity":1000001,"type":3,"wei)"
        R"(ght":10},{"itemid":24000001,"quantity":10,"type":1,"weight":10},{"itemid":0,"quantity":1001,"type":2)"
        R"(,"weight":10},{"itemid":22000002,"quantity":1,"type":1,"weight":10},{"itemid":24000001,"quantity":2,)"
        R"("type":1,"weight":10}],"limit":3,"name":"极品","reqYinbi":0,"reqYuanbao":20},{"id":3,"items":[{"itemid)"
        R"(":0,"quantity":1000,"type":2,"weight":10},{"itemid":3,"quantity":1,"type":4,"weight":10},{"itemid":5)"
        R"(,"quantity":1,"type":4,"weight":10},{"itemid":22000003,"quantity":1,"type":1,"weight":10},{"itemid":)"
        R"(13010001,"quantity":5,"type":1,"weight":10},{"itemid":0,"quantity":2000000,"type":3,"weight":10},{"i)"
        R"(temid":24000001,"quantity":20,"type":1,"weight":10},{"itemid":0,"quantity":2000,"type":2,"weight":10)"
        R"(},{"itemid":22010001,"quantity":1,"type":1,"weight":10}],"limit":2,"name":"绝品","reqYinbi":0,"reqYuan)"
        R"(bao":50}],"huodongId":"12"})");
}

// Replaces the cell's random source and steps the clock by hand, so a flash runs the same way each
// time and can be compared with a stored picture.
class PrizeDigPicturesTest : public screen_test::ScreenPictureTest {
protected:
    PrizeDigPicturesTest()
    {
        // Gives 0, 1/9, 2/9 up to 8/9 and then starts over, one step for each of a grade's nine
        // items. The tenth call gives 0 again.
        LangHunFuDiCell::randomSource() = [this] { return double(picks_++ % 9) / 9; };
    }
    ~PrizeDigPicturesTest() override
    {
        // The source is static and the lambda above holds `this`. Replacing it here keeps a later
        // call from reaching into a destroyed fixture.
        LangHunFuDiCell::randomSource() = [] { return 0.0; };
    }

    // The hub on the prize dig's page, then `then` with the cell.
    void dig(const std::string& name, const std::function<void(LangHunFuDiCell&)>& then)
    {
        qz::ui::ScreenData data;
        // The reply is in place under its key before the screen opens, and is handed to the cell
        // once more below.
        data.keys = {{"langhuanfudiQuery", standInQuery()}};
        expectScreen("04", data, std::string(GOLDEN) + name, {}, [this, then] {
            const auto& pages = *root().pageBoard();
            std::shared_ptr<qz::ui::displays::qiyu::QiYuPage> hub;
            for (int i = 0; i < pages.numChildren() && !hub; ++i)
                hub = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(pages.pageAt(i));
            ASSERT_TRUE(hub);
            const auto& cells = hub->scroll()->cells();
            std::shared_ptr<LangHunFuDiCell> cell;
            // Stops at the first page that is a LangHunFuDiCell and turns the hub to it by its
            // index, as the page's position among the others is not fixed here.
            for (std::size_t i = 0; i < cells.size() && !cell; ++i) {
                cell = std::dynamic_pointer_cast<LangHunFuDiCell>(cells[i]);
                if (cell) hub->onPageChanged(std::int32_t(i));
            }
            // A failed assertion leaves this callback before `then` is given a null cell.
            ASSERT_TRUE(cell) << "the prize dig's page";
            run(40);
            // Given to the cell directly after the page has settled, so the grades are drawn from
            // this record before `then` acts on them.
            cell->setData("langhuanfudiQuery", standInQuery());
            run(10);
            then(*cell);
            run(10);
        });
    }
    void ticks(int n)
    {
        // Time moves in steps of 100 ms with a run after each, so the flash advances bit by bit:
        // 12 ticks are 1.2 seconds, 37 are 3.7.
        for (int i = 0; i < n; ++i) {
            clock->advance(100);
            run(1);
        }
    }
    void result(LangHunFuDiCell& cell, std::int32_t position)
    {
        // The answer to a dig in grade 1. Its `gained` is 3, one more than the 2 in the query.
        // Position 5, counted from 0, is the entry with item 24000001 in that grade's list, which
        // agrees with the itemId given here.
        cell.setData("langhuanfudiResult",
                     base::Json::parse(R"({"now": 0, "left": 172800, "type": 1, "itemId": 24000001, "select": 0,
                                           "gained": 3, "position": )" +
                                       std::to_string(position) + "}"));
    }

    // Starts at 0 in each test, because the test library makes a new fixture object for each one,
    // so the picks do not depend on which tests ran before.
    int picks_ = 0;
};

TEST_F(PrizeDigPicturesTest, GradeOne)
{
    // Nothing is selected, so the picture is of the grade the page opens on.
    dig("grade1", [](LangHunFuDiCell&) {});
}

TEST_F(PrizeDigPicturesTest, GradeTwo)
{
    dig("grade2", [](LangHunFuDiCell& cell) { cell.selectBtn(cell.gradeButton(2)); });
}

TEST_F(PrizeDigPicturesTest, GradeThreeUsedUp)
{
    // With 2 of 2 digs used, this grade shows its used-up look.
    dig("grade3_used_up", [](LangHunFuDiCell& cell) { cell.selectBtn(cell.gradeButton(3)); });
}

TEST_F(PrizeDigPicturesTest, MidFlash)
{
    dig("mid_flash", [this](LangHunFuDiCell& cell) {
        result(cell, 5);
        // 1.2 seconds in, the flash is still moving between the squares.
        ticks(12);
    });
}

TEST_F(PrizeDigPicturesTest, Landed)
{
    dig("landed", [this](LangHunFuDiCell& cell) {
        result(cell, 5);
        // 3.7 seconds are enough for the flash to end, so the square of position 5 is lit in the
        // picture.
        ticks(37);
    });
}

TEST_F(PrizeDigPicturesTest, ThePrizeWindowWithGoldASkillAndAFragment)
{
    qz::ui::ScreenData data;
    // The outer array is the argument list and the inner one the prizes, so the window gets a
    // single argument holding three entries.
    data.args = base::Json::parse(R"([[{"itemid": 0, "count": 300, "type": 2, "select": 0},
                                       {"itemid": 21010003, "count": 1, "type": 4, "select": 3},
                                       {"itemid": 13010001, "count": 2, "type": 1, "select": 0}]])");
    expectScreen("PrizePopWindow", data, std::string(GOLDEN) + "prize_window", {}, [this] { run(20); });
}

} // namespace
