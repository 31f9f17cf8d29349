// The enchantment detail panel over the content build: the set's record id from the piece id, the
// attribute names and bonus lines as tables, what the panel shows at levels 1 and 10 (the piece's
// own values growing from the second level, the set's with the level itself), a piece without a
// slot word or set records, the hand-over on both buttons and the strengthening page on one, the
// close button storing nothing, and the flatten that dies with the panel.
#include "qz/ui/components/ListRowsFixture.h"
#include "tools/uiatlas/AtlasBuilder.h" // the interface fixture's atlases

#include "base/Json.h"
#include "engine/text/TextField.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IFumoDataManager.h"
#include "qz/ui/common/QZPopUpManager.h"
#include "qz/ui/components/EquipIcon.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/EquipRules.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/fumo/FumoInfoPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

namespace ui_test {
namespace {

using qz::ui::displays::fumo::FumoInfoPanel;
using ::testing::ElementsAre;

// Shows real panels on the interface root. The fixture adds the two set tables and the atlases the
// panel needs, and panel() gives back a panel whose texts can be read at once. The selected piece
// lives in a shared data manager, so a case that checks it has to clear it first.
class FumoInfoPanelTest : public ListRowsTest {
protected:
    void SetUp() override
    {
        ListRowsTest::SetUp();
        for (const char* table : {"FumoCombine2", "FumoCombine3"}) putContentTable(tmp / "storage", table);
    }
    void TearDown() override
    {
        // A case stopped by a failed ASSERT leaves its panel open; TearDown still runs then, and
        // closes it while the base fixture is still up.
        closePopUps();
        ListRowsTest::TearDown();
    }
    std::vector<std::string> atlasesToLoad() const override
    {
        // Adds to the base fixture's list instead of replacing it, since the base asks this method
        // for the atlases to load.
        auto names = ListRowsTest::atlasesToLoad();
        names.push_back("ui3_recruit_extra_window");
        names.push_back("ui3_fumo");
        return names;
    }

    // The panel made by name as the enchantment rows make it, shown and built.
    std::shared_ptr<FumoInfoPanel> panel(std::int32_t id, std::int32_t level)
    {
        // The arguments are one array, id first and then level, as the panel is made by its name
        // and not through its constructor.
        auto made = std::dynamic_pointer_cast<FumoInfoPanel>(
            qz::ui::data::Screens::make("FumoInfoPanel", base::Value::array({id, level})));
        // EXPECT with a return instead of ASSERT, because ASSERT can stand only in a function that
        // returns void. The callers have to reckon with null.
        EXPECT_TRUE(made);
        if (!made) return nullptr;
        qz::ui::common::QZPopUpManager::addPopUp(made, true);
        settle();
        step();
        return made;
    }
    static std::vector<std::string> infoLines(const FumoInfoPanel& p)
    {
        std::vector<std::string> out;
        for (const auto& t : p.infoTexts()) out.push_back(t->text());
        return out;
    }
    static bool isOpen(const engine::display::DisplayObject* popUp)
    {
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            // Compares addresses, so the caller must still hold the panel; otherwise its memory
            // could be given to another pop-up and match by chance.
            if (p.get() == popUp) return true;
        }
        return false;
    }
    static qz::game::dataCenter::managers::IFumoDataManager& fumo()
    {
        return *qz::game::handlers::GameHandle::getInstance().data()->fumoData;
    }
};

TEST_F(FumoInfoPanelTest, TheSetsRecordIdFromThePieceId)
{
    // In these cases the set's id is 29000000 plus the digits from the eighth on: 29010005 leaves
    // 5, 290100012 leaves 12 and 29010010 leaves 0. Seven digits leave none, and a negative id
    // gives no set even though it has digits enough.
    const struct {
        std::int32_t id;
        std::optional<std::int32_t> combo;
    } cases[] = {{29010005, 29000005},  {29030003, 29000003},    {29010010, 29000000},
                 {290100012, 29000012}, {2901000, std::nullopt}, {-29010005, std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(FumoInfoPanel::comboId(c.id), c.combo);
    }
}

TEST_F(FumoInfoPanelTest, AttributeNamesAndBonusLines)
{
    // The plus sign belongs to the name. A code of no entry, the empty one included, falls back to
    // a bare "hp" without it.
    const struct {
        const char* code;
        const char* text;
    } names[] = {{"REDUCE", "格挡+"}, {"REFLECT", "破招+"}, {"HIT", "命中+"},  {"ANTI_BSK", "抗暴+"},
                 {"BSK", "暴击+"},    {"AVD", "闪避+"},     {"MP", "查克拉+"}, {"ATK", "攻击+"},
                 {"HP", "血量+"},     {"DEF", "防御+"},     {"SPEED", "hp"},   {"", "hp"}};
    for (const auto& n : names) EXPECT_EQ(FumoInfoPanel::getFumoTypeName(n.code), n.text) << n.code;

    // `last` is the index of the last bonus, not their count: 2 for three entries. Each part is
    // the base cut to a whole number plus the gain times the level, and that goes for rates too:
    // 1.5 becomes 1, and 1 + 0.25 × 3 = 1.75. A set may come as an object with number keys or as
    // an array.
    const struct {
        const char* set;
        std::int32_t last, level;
        const char* line;
    } lines[] = {
        {R"({"0": {"attrType": "ATK", "attrValue": 120, "attrAdd": 0}, "1": {"attrType": "DEF", "attrValue": 80,
            "attrAdd": 0}, "2": {"attrType": "HP", "attrRate": 5, "attrRateAdd": 0}})",
         2, 1, "攻击+120,防御+80,总血量+5%"},
        // Only the base is cut: 10 + 2.5 × 3.
        {R"({"0": {"attrType": "ATK", "attrValue": 10.9, "attrAdd": 2.5}, "1": {"attrType": "HP", "attrRate": 1.5,
            "attrRateAdd": 0.25}})",
         1, 3, "攻击+17.5,总血量+1.75%"},
        // Level 1 already holds one gain; a code of no entry reads "hp".
        {R"([{"attrType": "CRIT", "attrValue": 7, "attrAdd": 1}, {"attrType": "MP", "attrRate": 2, "attrRateAdd": 1}])",
         1, 1, "hp8,总查克拉+3%"},
    };
    for (const auto& l : lines) {
        SCOPED_TRACE(l.set);
        EXPECT_EQ(FumoInfoPanel::bonusLine(base::Json::parse(l.set), l.last, l.level), l.line);
    }
}

TEST_F(FumoInfoPanelTest, TheMadeByNamePanelAtLevelsOneAndTen)
{
    // From level 1 to 10 the piece gains nine times: 40 + 9 × 12 = 148, and 2.5 + 9 × 0.5 = 7. The
    // set counts the level itself, so its attack in the two-piece line is 100 + 10 × 1 = 110 and
    // then 100 + 10 × 10 = 200. Mixing up the two rules would already show at level 1.
    const struct {
        std::int32_t level;
        const char *attr, *effect, *two, *three;
    } cases[] = {
        {1, "40", " 武器效果提升2.5%", "攻击+110,防御+65,总血量+3.5%", "攻击+165,防御+97.5,暴击+22,总攻击+6%"},
        {10, "148", " 武器效果提升7%", "攻击+200,防御+110,总血量+8%", "攻击+300,防御+165,暴击+40,总攻击+15%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        const auto p = panel(29010005, c.level);
        ASSERT_TRUE(p && p->nameText());
        EXPECT_EQ(p->id(), 29010005);
        EXPECT_EQ(p->nameText()->text(), "虎牙");
        EXPECT_EQ(p->levelText()->text(), std::to_string(c.level) + "级");
        EXPECT_EQ(p->attrLabel()->text(), c.attr);
        EXPECT_EQ(partName(p->attrLabel()->icon().get()), "icon_attack_white");
        EXPECT_EQ(p->descText()->text(), c.effect);
        const std::string lv = std::to_string(c.level);
        EXPECT_THAT(infoLines(*p),
                    ElementsAre("附魔效果", "虎牙", "虎牙-武器", "虎牙-衣服", "虎牙-饰品", "2件效果『等级" + lv + "』",
                                c.two, "3件效果『等级" + lv + "』", c.three));
        // The icon is for show and takes no touches.
        EXPECT_FALSE(p->equipImg()->touchable());
        EXPECT_GT(p->exitBtn()->x(), p->strengthBtn()->x()) << "mirrored on the frame";
        // Closed in each round, so the level 10 panel is not laid over the level 1 one.
        closePopUps();
    }
}

TEST_F(FumoInfoPanelTest, APieceWithoutSlotWordOrSetsShowsWhatItCanTraced)
{
    // 290100012: base 152.8, a one-character name, a type of no slot word, no set records.
    const std::size_t from = traces.size();
    const auto p = panel(290100012, 1);
    ASSERT_TRUE(p && p->descText());
    // The label cuts 152.8 to 152; rounding would give 153. The full value is kept for the
    // hand-over, as a later case checks.
    EXPECT_EQ(p->attrLabel()->text(), "152");
    EXPECT_EQ(p->descText()->text(), "效果提升1.25%");
    // The list keeps its nine places: the headings of both sets stay and their bonus lines turn
    // empty, so later lines do not move up.
    EXPECT_THAT(infoLines(*p), ElementsAre("附魔效果", "龙", "龙-武器", "龙-衣服", "龙-饰品", "2件效果『等级1』", "",
                                           "3件效果『等级1』", ""));
    std::vector<std::string> missed;
    // Looks at traces from this panel alone and counts those that report a missing record; each of
    // the two set tables adds one.
    for (std::size_t i = from; i < traces.size(); ++i) {
        if (traces[i].find("FumoInfoPanel: no") != std::string::npos) missed.push_back(traces[i]);
    }
    EXPECT_EQ(missed.size(), 2u) << "both set tables";
    closePopUps();

    // No "Fumo" record at all: frame, buttons and the empty texts, traced.
    const auto none = panel(29090009, 3);
    // The buttons have to exist even without a record, or a player could not leave the panel by
    // them.
    ASSERT_TRUE(none && none->strengthBtn() && none->exitBtn());
    EXPECT_EQ(none->nameText()->text(), "");
    EXPECT_EQ(none->attrLabel()->text(), "");
    EXPECT_EQ(infoLines(*none).at(1), "");
}

TEST_F(FumoInfoPanelTest, BothButtonsHandThePieceOverAndOnlyStrengthenSwitches)
{
    struct Case {
        const char* button;
        const char* page;
    };
    // "ok" goes first because it expects the page to stay at "0102"; the strengthen round moves
    // it.
    for (const Case& c : {Case{"ok", "0102"}, Case{"strengthen", "02011101"}}) {
        SCOPED_TRACE(c.button);
        // Cleared in each round, so that a button which stored nothing could not pass on the piece
        // of the round before.
        fumo().setSelectFumo(nullptr);
        const auto p = panel(290100012, 4);
        tap(std::string(c.button) == "ok" ? *p->exitBtn() : *p->strengthBtn());
        const base::Value handed = fumo().selectFumo();
        EXPECT_EQ(handed.get("name").toString(), "龙");
        EXPECT_EQ(handed.get("level").toInt(), 4);
        EXPECT_EQ(handed.get("equip_id").toInt(), 290100012);
        EXPECT_EQ(handed.get("apt").toInt(), 3);
        // Level 4 has three gains behind it: 152.8 + 3 × 0.4 = 154. The sum keeps its fraction,
        // unlike the label, which shows whole numbers.
        EXPECT_DOUBLE_EQ(handed.get("attr").toNumber(), 152.8 + 3 * 0.4) << "not rounded";
        EXPECT_EQ(handed.get("attrType"), qz::ui::data::EquipRules::getEquipTypeName(290100012));
        EXPECT_EQ(root->pageIndex, c.page);
        EXPECT_FALSE(isOpen(p.get()));
    }

    // The rounds above left a piece selected; without this the last check would see that one.
    fumo().setSelectFumo(nullptr);
    const auto p = panel(29010005, 2);
    ASSERT_TRUE(p->closeButton());
    tap(*p->closeButton());
    EXPECT_FALSE(isOpen(p.get()));
    EXPECT_TRUE(fumo().selectFumo().isNullish()) << "the close button stores nothing";
}

TEST_F(FumoInfoPanelTest, TheFlattenComes200MsAfterTheBuildAndDiesWithThePanel)
{
    const auto p = panel(29010005, 1);
    // The two waits end at 150 and 250 ms, on either side of the 200, with some room for the time
    // panel() itself takes.
    wait(150);
    EXPECT_FALSE(p->isFlattened());
    wait(100);
    EXPECT_TRUE(p->isFlattened());
    closePopUps();

    const auto early = panel(29010005, 1);
    wait(100);
    closePopUps();
    // A disposed panel answers 0 for its id. The local pointer keeps the object alive, so it can
    // still be asked after closing.
    EXPECT_TRUE(early->id() == 0) << "disposed";
    // Goes well past the moment the flatten was due (100 + 300 ms), so a timer that outlived the
    // panel would have fired by now.
    wait(300);
    EXPECT_FALSE(early->isFlattened()) << "a panel closed within 200 ms flattens nothing";
}

} // namespace
} // namespace ui_test
