// The skill-fragment pages as the events hub "04" shows them (five skills: a merge, snatches, a
// badge, a cut name; eight skills: two full lines), the two fragment book icons at their counts and
// pictures, and the owners page "0401" with three owners and the change row, and without owners,
// through the shared picture fixture.
#include "support/ScreenPictures.h"

#include "base/Json.h"
#include "engine/display/Stage.h"
#include "qz/common/Constants.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/displays/qiyu/CanJuanBookCell.h"
#include "qz/ui/displays/qiyu/CanJuanBookCell2.h"
#include "qz/ui/displays/qiyu/CanJuanCell2.h"
#include "qz/ui/displays/qiyu/QiYuPage.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* GOLDEN = "tests/qz/ui/displays/qiyu/golden/";

// Fragment `k` of a skill, held `count` times.
base::Value fragment(std::int32_t skillId, std::int32_t k, std::int32_t count = 1)
{
    return base::Value::object({{"id", skillId % 100000 + (120 + k) * 100000}, {"count", count}});
}

base::Value skill(std::int32_t skillId, std::initializer_list<std::int32_t> kinds, std::int32_t books = 0)
{
    base::Value pieces = base::Value::array();
    for (std::int32_t k : kinds) pieces.push(fragment(skillId, k));
    return base::Value::object({{"skill_id", skillId}, {"canjuan", pieces}, {"skill_count", books}});
}

class CanJuanPicturesTest : public screen_test::ScreenPictureTest {
protected:
    // The events hub with the bag's first fragment page shown.
    void fragments(const std::string& name, base::Value skills)
    {
        qz::ui::ScreenData data;
        data.keys = {{"CanjuanBag", base::Value::object({{"skills", skills}})}};
        expectScreen("04", data, std::string(GOLDEN) + name, {}, [this] {
            const auto& pages = *root().pageBoard();
            std::shared_ptr<qz::ui::displays::qiyu::QiYuPage> hub;
            for (int i = 0; i < pages.numChildren() && !hub; ++i)
                hub = std::dynamic_pointer_cast<qz::ui::displays::qiyu::QiYuPage>(pages.pageAt(i));
            ASSERT_TRUE(hub);
            const auto& cells = hub->scroll()->cells();
            bool shown = false;
            for (std::size_t i = 0; i < cells.size() && !shown; ++i) {
                if (!std::dynamic_pointer_cast<qz::ui::displays::qiyu::CanJuanCell2>(cells[i])) continue;
                hub->onPageChanged(std::int32_t(i));
                shown = true;
            }
            ASSERT_TRUE(shown) << "a fragment page";
            run(40);
        });
    }
};

TEST_F(CanJuanPicturesTest, AFragmentPageOfFiveSkills)
{
    // 天照 complete (merge), 八门遁甲之阵 with two books and fragment 4 at 0, 螺旋丸 with fragment 5
    // outside its set of 4, 千鸟 complete with a book, 影分身之术 with one fragment.
    base::Value skills =
        base::Value::array({skill(21050001, {1, 2, 3, 4}), skill(21050002, {1, 2, 3}, 2), skill(21050003, {1, 2, 5}),
                            skill(21050004, {1, 2, 3, 4, 5}, 1), skill(21050005, {2})});
    skills.at(1).get("canjuan").push(fragment(21050002, 4, 0));
    fragments("fragments_5", skills);
}

TEST_F(CanJuanPicturesTest, AFragmentPageOfEightSkills)
{
    base::Value skills = base::Value::array();
    for (std::int32_t i = 0; i < 8; ++i) skills.push(skill(21050001 + i, {1, 2}, i % 3));
    fragments("fragments_8", skills);
}

// The two icons on their atlas: the robbery's icon (a fragment won), a negative count shown as 0,
// a count written over the record's; the pop-up's icons of kinds 1 to 4 with none to three held.
class BookIcons final : public qz::ui::components::QZKitControl {
protected:
    void initialize() override
    {
        QZKitControl::initialize();
        addAtlas("ui_icon_canjuan_2");
        loadAtlas();
    }
    void initUI() override
    {
        using qz::ui::displays::qiyu::CanJuanBookCell;
        using qz::ui::displays::qiyu::CanJuanBookCell2;
        const auto atlas = getAtlas("ui_icon_canjuan_2");
        const double s = qz::common::Constants::uiScale();
        const auto place = [&](std::shared_ptr<CanJuanBookCell> cell, int column, int line) {
            cell->setX(20 * s + column * 152 * s);
            cell->setY(200 * s + line * 160 * s);
            addChild(cell);
            return cell;
        };
        place(base::make<CanJuanBookCell>(base::Json::parse(R"({"count": 1, "id": "3", "skillId": 21050001})"), atlas),
              0, 0);
        place(base::make<CanJuanBookCell>(base::Json::parse(R"({"count": -2, "id": "2"})"), atlas), 1, 0);
        place(base::make<CanJuanBookCell>(base::Json::parse(R"({"count": 3, "fruitType": 3})"), atlas), 2, 0)
            ->setCount(12);
        for (int kind = 1; kind <= 4; ++kind) {
            place(base::make<CanJuanBookCell2>(base::Value::object({{"count", kind - 1}, {"fruitType", kind}}), atlas),
                  kind - 1, 1);
        }
    }
};

TEST_F(CanJuanPicturesTest, TheBookIconsAtTheirCounts)
{
    expectScreen("", {}, std::string(GOLDEN) + "book_icons", {}, [this] {
        stage->addChild(base::make<BookIcons>());
        run(10);
    });
}

TEST_F(CanJuanPicturesTest, TheOwnersPageWithThreeOwnersAndTheChangeRow)
{
    qz::ui::ScreenData data;
    data.handOvers = {{"selectSkillId", 21050001}};
    data.keys = {{"CanjuanOwnerList", base::Json::parse(R"({"owner_list": [
        {"sid": 2, "pid": 20417, "name": "白牙", "level": 36, "faces": "52000005,52000006,52000005", "canjuan_id": 12350001},
        {"sid": 3, "pid": 20533, "name": "雷影", "level": 41, "faces": "52000006", "canjuan_id": 12350001},
        {"sid": 0, "pid": 20611, "name": "木人", "level": 20, "faces": "52000011,52000012", "canjuan_id": 12450001},
        {"sid": 2, "pid": 20702, "name": "水月", "level": 33, "faces": "52000005", "canjuan_id": 12350001}]})")}};
    expectScreen("0401", data, std::string(GOLDEN) + "owners", {}, [this] { run(10); });
}

TEST_F(CanJuanPicturesTest, TheOwnersPageWithoutOwnersShowsThePrompt)
{
    qz::ui::ScreenData data;
    data.handOvers = {{"selectSkillId", 21050003}};
    data.keys = {{"CanjuanOwnerList", base::Json::parse(R"({"owner_list": []})")}};
    expectScreen("0401", data, std::string(GOLDEN) + "owners_empty");
}

} // namespace
