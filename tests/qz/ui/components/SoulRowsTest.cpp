// The rows of the member-development pages: the soul row's recruit states and its button, the
// fusion and other-team head strips (which head, which picture, the gold frame, the taps), and the
// mind-art material tiles (one soul a tap, a hero taken at once or after the confirmation, a taken
// record drawn masked, a confirmation that outlives its tile's record).
#include "ListRowsFixture.h"

#include "base/Json.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/layout/HorizontalLayout.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/RoleHeadCell.h"
#include "qz/ui/components/listRender/HeadStripRow.h"
#include "qz/ui/components/listRender/SoulListRender.h"
#include "qz/ui/components/listRender/XinFaHeadListRender.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/team/DisciplePage.h"
#include "qz/ui/displays/xinfa/XinFaUpWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ui_test {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using qz::game::handlers::GameHandle;
using ::testing::ElementsAre;
using ::testing::StartsWith;

class SoulRowsTest : public ListRowsTest {
protected:
    void SetUp() override
    {
        ListRowsTest::SetUp();
        qz::ui::common::ScreenAtlases::inst().set("XinFaUpWindow", holder->getAtlas("ui_xinfa"));
    }
    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = ListRowsTest::atlasesToLoad();
        names.push_back("ui_xinfa");
        return names;
    }
    base::Value soul(const char* json) const
    {
        base::Value r = base::Json::parse(R"({"name": "苍岚", "count": 12, "has": 0, "leftCount": 18,
            "role_id": 10000005, "poolid": 0, "quality": 2, "soul_id": 11000005})");
        r.set("atlas", holder->getAtlas("ui_disciple"));
        base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { r.set(k, v); });
        return r;
    }
    static base::Value material(const char* json)
    {
        base::Value r = base::Json::parse(R"({"role_id": 10000005, "poolid": 0, "isSoul": true, "count": 3,
            "name": "苍岚", "level": 1})");
        base::Json::parse(json).forEachField([&](const std::string& k, const base::Value& v) { r.set(k, v); });
        return r;
    }
    // A page of the class named so, on the page board, unseen (so that it takes no touch).
    static std::shared_ptr<engine::display::DisplayObject> onBoard(const char* name)
    {
        auto page = qz::ui::data::Screens::make(name);
        page->setVisible(false);
        GameHandle::getInstance().ui()->stageView()->addChild(page);
        return page;
    }
    // The items the mind-art upgrade page on the board was told of: id -> count.
    static base::Value fed(const std::shared_ptr<engine::display::DisplayObject>& page)
    {
        auto* upgrade = dynamic_cast<qz::ui::displays::xinfa::XinFaUpWindow*>(page.get());
        return upgrade ? upgrade->used() : base::Value();
    }
    std::size_t linesNamed(const std::string& prefix) const
    {
        std::size_t n = 0;
        for (const auto& line : ui->lines()) n += line.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(SoulRowsTest, ASoulRowShowsTheRecruitStateAndTheButtonRecruits)
{
    auto l = list<SoulListRender>(
        {soul(R"({"has": 1, "leftCount": 0, "count": 40})"), soul("{}"), soul(R"({"leftCount": 0, "count": 30})")});
    auto& recruited = row<SoulListRender>(*l, 0);
    auto& missing = row<SoulListRender>(*l, 1);
    auto& ready = row<SoulListRender>(*l, 2);
    EXPECT_EQ(recruited.stateTxt()->text(), "已招募");
    EXPECT_FALSE(recruited.btn());
    EXPECT_EQ(missing.stateTxt()->text(), "加18可招募");
    EXPECT_FALSE(missing.btn());
    EXPECT_EQ(ready.stateTxt()->text(), "");
    ASSERT_TRUE(ready.btn());
    EXPECT_EQ(missing.nameTxt()->text(), "苍岚 魂魄");
    EXPECT_EQ(missing.countTxt()->text(), "12");
    EXPECT_EQ(partName(missing.qualityIcon().get()), "icon_apt_2");

    tap(*ready.nameTxt());
    tap(*missing.cell());
    EXPECT_EQ(linesNamed("RoleDataManger.requestSoulRecruit"), 0u);
    tap(*ready.btn());
    EXPECT_THAT(ui->lines().back(), "RoleDataManger.requestSoulRecruit 11000005");

    // Another record takes the button away (disposed) and keeps the atlas of the last one.
    const auto button = ready.btn();
    base::Value next = soul(R"({"has": 1})");
    next.set("atlas", nullptr);
    ready.setData(next);
    EXPECT_FALSE(ready.btn());
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_EQ(ready.stateTxt()->text(), "已招募");
}

TEST_F(SoulRowsTest, TheHeadStripsShowTheirHeadsAndTellTheirTaps)
{
    // Fusion targets: the product's head; a tap selects the recipe only while the hero page shows.
    auto fusion = list<RongHeHeadListRender>({base::Json::parse(R"({"targetId": 10000005, "poolid": 0})"),
                                              base::Json::parse(R"({"targetId": 10000006, "poolid": 0})")},
                                             500);
    auto& second = row<RongHeHeadListRender>(*fusion, 1);
    const auto* head = dynamic_cast<const RoleHeadCell*>(second.dis().get());
    ASSERT_TRUE(head);
    tap(*second.dis());
    EXPECT_EQ(linesNamed("DisciplePage."), 0u);
    // The member list shown (the built page: without its fusion tab the call turns nothing; the
    // turning itself is DisciplePageTest's).
    const auto page = std::dynamic_pointer_cast<qz::ui::displays::team::DisciplePage>(onBoard("DisciplePage"));
    ASSERT_TRUE(page);
    EXPECT_NO_THROW(tap(*second.dis()));
    EXPECT_FALSE(page->ronghePanel());
    fusion->removeFromParent(true);

    // Another team's slots: a picture for an empty slot, a gold-framed head once ascended.
    base::Value empty = base::Value::object({{"bgImage", holder->getAtlas("ui_icon")->getTexture("head_bg")}});
    auto other = base::make<OtherHeadListRender>();
    other->setData(empty);
    EXPECT_EQ(partName(other->dis().get()), "head_bg");
    EXPECT_DOUBLE_EQ(other->dis()->scaleX(), qz::common::Constants::uiScale());
    const auto picture = other->dis();
    other->setData(base::Json::parse(R"({"role_id": 10000005, "poolid": 0, "isRealm": 1})"));
    EXPECT_EQ(picture->parent(), nullptr) << "the replaced entry is disposed";
    const auto frame = [&] { return partName(dynamic_cast<RoleHeadCell&>(*other->dis()).getChildAt(0).get()); };
    EXPECT_EQ(frame(), "head_gold");
    other->setData(base::Json::parse(R"({"role_id": 10000005, "poolid": 0})"));
    EXPECT_NE(frame(), "head_gold");
    other->dispose();

    std::vector<std::int32_t> told;
    auto strip = list<OtherHeadListRender>({base::Json::parse(R"({"role_id": 10000005, "poolid": 0})"),
                                            base::Json::parse(R"({"role_id": 10000006, "poolid": 0})"),
                                            base::Json::parse(R"({"role_id": 10000005, "poolid": 0})")},
                                           500);
    strip->setLayout(base::make<kit::layout::HorizontalLayout>());
    step();
    for (int i = 0; i < 3; ++i) {
        row<OtherHeadListRender>(*strip, i).addEventListener(
            engine::events::Event::CHANGE,
            base::Callback<void(engine::events::Event*)>(
                [&told](engine::events::Event* e) { told.push_back(e->data().get("index").toInt()); }));
    }
    tap(*row<OtherHeadListRender>(*strip, 2).dis());
    EXPECT_THAT(told, ElementsAre(2));
}

TEST_F(SoulRowsTest, ASoulStackGivesOneSoulATapUntilItIsTaken)
{
    const auto page = onBoard("XinFaUpWindow");
    auto record = material(R"({"count": 3, "soul_id": 11000005})");
    auto l = list<XinFaHeadListRender>({record, material(R"({"count": 100})"), material(R"({"count": 99})")});
    auto& tile = row<XinFaHeadListRender>(*l, 0);
    EXPECT_EQ(tile.nameTxt()->text(), "苍岚 魂魄");
    EXPECT_EQ(regionOf(row<XinFaHeadListRender>(*l, 1).countBg().get(), holder->getAtlas("ui_xinfa")), "bg_point_big");
    EXPECT_EQ(regionOf(row<XinFaHeadListRender>(*l, 2).countBg().get(), holder->getAtlas("ui_xinfa")), "bg_point");

    tap(*tile.btn());
    EXPECT_EQ(tile.countTxt()->text(), "2");
    tap(*tile.btn());
    EXPECT_EQ(tile.countTxt()->text(), "1");
    EXPECT_EQ(record.get("count").toInt(), 1);
    EXPECT_EQ(tile.btn()->alpha(), 0);
    tap(*tile.btn());
    EXPECT_EQ(record.get("count").toInt(), -1);
    EXPECT_EQ(tile.btn()->alpha(), 1);
    EXPECT_FALSE(tile.btn()->isEnabled());
    EXPECT_FALSE(tile.countBg());
    tap(*tile.btn());
    EXPECT_EQ(fed(page).get("11000005").toInt(), 3) << "each tap reported, none after";

    // The taken record comes back masked, without a badge.
    tile.setData(nullptr);
    tile.setData(record);
    EXPECT_EQ(tile.btn()->alpha(), 1);
    EXPECT_FALSE(tile.btn()->isEnabled());
    EXPECT_FALSE(tile.countBg());
}

TEST_F(SoulRowsTest, AHeroAboveLevelOneIsTakenOnlyOnConfirm)
{
    auto first = material(R"({"isSoul": false, "level": 2, "count": 0, "name": "疾风"})");
    auto l = list<XinFaHeadListRender>({first, material(R"({"isSoul": false, "level": 1, "count": 0})")});
    auto& tile = row<XinFaHeadListRender>(*l, 0);
    EXPECT_EQ(tile.nameTxt()->text(), "疾风");
    EXPECT_FALSE(tile.countBg());

    // Level 1: at once; no window shown, nothing reported.
    tap(*row<XinFaHeadListRender>(*l, 1).btn());
    EXPECT_EQ(row<XinFaHeadListRender>(*l, 1).btn()->alpha(), 1);
    EXPECT_EQ(linesNamed("XinFaUpWindow."), 0u);

    const auto page = onBoard("XinFaUpWindow");
    step(); // the page builds and asks for the bag: its busy indicator would take the tap
    qz::ui::common::Loading::hideLoading();
    tap(*tile.btn());
    EXPECT_THAT(ui->lines().back(), StartsWith("open NoticePopWindow 升级确认 | 你确定消耗等级大于1级的队员吗？"));
    EXPECT_EQ(tile.btn()->alpha(), 0);
    EXPECT_EQ(first.get("count").toInt(), 0);
    EXPECT_FALSE(fed(page).has("10000005"));
    ui->lastOk()();
    EXPECT_EQ(tile.btn()->alpha(), 1);
    EXPECT_EQ(first.get("count").toInt(), -1);
    EXPECT_EQ(fed(page).get("10000005").toInt(), 1);
}

TEST_F(SoulRowsTest, AConfirmationAfterTheTileMovedOnTakesOnlyItsOwnRecord)
{
    const auto page = onBoard("XinFaUpWindow");
    auto first = material(R"({"isSoul": false, "level": 5, "count": 0})");
    auto second = material(R"({"isSoul": false, "level": 5, "count": 0, "role_id": 10000006})");
    auto l = list<XinFaHeadListRender>({first});
    auto& tile = row<XinFaHeadListRender>(*l, 0);
    tap(*tile.btn());
    const auto confirm = ui->lastOk();
    tile.setData(second);
    tile.setIndex(4);
    confirm();
    EXPECT_EQ(first.get("count").toInt(), -1);
    EXPECT_EQ(second.get("count").toInt(), 0);
    EXPECT_EQ(tile.btn()->alpha(), 0) << "the tile now shows another hero";
    EXPECT_TRUE(tile.btn()->isEnabled());
    EXPECT_EQ(fed(page).get("10000005").toInt(), 1);
    EXPECT_FALSE(fed(page).has("10000006"));

    // A tile disposed before the player confirms: the record is still taken, nothing breaks.
    auto third = material(R"({"isSoul": false, "level": 5, "count": 0})");
    tile.setData(third);
    step();
    tap(*tile.btn());
    const auto late = ui->lastOk();
    l->removeFromParent(true);
    late();
    EXPECT_EQ(third.get("count").toInt(), -1);
}

} // namespace
} // namespace ui_test
