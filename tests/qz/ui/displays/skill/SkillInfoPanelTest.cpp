// The skill detail pop-up and the fragment pop-up: the buttons by mode, the effect lines by effect
// family, the seclusion line, the seal slots by player level, the seals of the first build and of
// the rebuild, what each tap does (picker, unlock level, removal, change, comprehension, merge),
// the fragment cells' data and layout, and the current panel across two panels.
#include "qz/ui/displays/team/TeamViewsFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/text/TextField.h"
#include "kit/controls/ScrollContainer.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/qiyu/CanJuanBookCell2.h"
#include "qz/ui/displays/skill/SkillInfoPanel.h"
#include "qz/ui/displays/skill/SkillInfoPanel2.h"
#include "qz/ui/displays/taben/TaBenSelectPopWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::ui::displays::skill::SkillInfoPanel;
using qz::ui::displays::skill::SkillInfoPanel2;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Drives the two pop-ups built by name with an argument list, one for a skill and one for its
// fragments, and checks what they draw and send. The helpers merge small JSON changes into a base
// skill, show the panel and turn slots, lines, pickers and requests into plain values that compare
// easily. Player level, mode index and the two flags decide what is built; a seal update later
// rebuilds the slots in place. The data managers, the root's page index and the registered current
// panel are shared, so windows are closed between cases that count or look up pop-ups.
std::string json(const base::Value& value)
{
    return base::Json::stringify(value).value_or("undefined");
}

// Skill 21030001 of the content: "ADD_ALL", "ATK", 5 + 1.5 per level, three fragment kinds.
const char* const kSkill = R"({"itemid": 21030001, "level": 3, "uid": "s1", "teamMember": 1, "memberPos": 2,
                              "shenjia": 500, "exp": 40})";

// Keeps the two managers as members as well as in the game data, so a test can read what a tap
// left in them, such as the selected skill.
class SkillInfoPanelTest : public TeamViewsTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the game data used below must exist. The managers are in
        // place before the network client starts.
        TeamViewsTest::SetUp();
        auto& data = *qz::game::handlers::GameHandle::getInstance().data();
        skills = base::make<qz::ui::data::SkillDataManager>();
        data.skillData = skills;
        fragments = base::make<qz::ui::data::CanJuanDataManager>();
        data.canjuanData = fragments;
        startNetworkClient();
    }
    std::vector<std::string> atlasesToLoad() const override
    {
        // Extends the base list rather than replacing it, since the panels need those atlases as
        // well as the fragment icons.
        auto names = TeamViewsTest::atlasesToLoad();
        names.push_back("ui_icon_canjuan_2");
        return names;
    }

    // Parses the base skill anew for each call, so changes do not leak between panels. A field in
    // `more` replaces the one of the same name, as {"level": 9} does with level 3, and an unknown
    // one such as "tuoBen" is added.
    static base::Value skill(const char* more = "{}")
    {
        base::Value s = base::Json::parse(kSkill);
        base::Json::parse(more).forEachField([&](const std::string& k, const base::Value& v) { s.set(k, v); });
        return s;
    }
    // Made by name and shown.
    std::shared_ptr<SkillInfoPanel> panel(const base::Value& args)
    {
        return show(std::dynamic_pointer_cast<SkillInfoPanel>(qz::ui::data::Screens::make("SkillInfoPanel", args)));
    }
    // The array's order is the panel's contract: skill, mode index, title, seclusion data, whether
    // the skill is the player's own, and whether the seal area is shown. The defaults give an own
    // skill in mode 0 with seals and no seclusion.
    std::shared_ptr<SkillInfoPanel> panel(const char* more = "{}", std::int32_t index = 0, bool isMe = true,
                                          bool showTaBen = true, base::Value biguan = nullptr)
    {
        return panel(base::Value::array({skill(more), index, "忍术信息", biguan, isMe, showTaBen}));
    }
    // The fragment entry takes the fourth place, where the skill panel has its seclusion data. The
    // skill needs no more than its id and level here.
    std::shared_ptr<SkillInfoPanel2> fragmentPanel(const char* entry, std::int32_t skillId = 21030001)
    {
        const base::Value s = base::Value::object({{"itemid", skillId}, {"level", 1}});
        return show(std::dynamic_pointer_cast<SkillInfoPanel2>(qz::ui::data::Screens::make(
            "SkillInfoPanel2", base::Value::array({s, 0, "残卷信息", base::Json::parse(entry)}))));
    }

    std::string iconOf(const qz::ui::components::QZButton& button) const
    {
        // Button pictures come from two atlases. The panel's own is tried first, and the pop-up
        // atlas is asked when the picture is not found there.
        const std::string own = regionIn(button.icon().get(), holder->getAtlas("ui_infopanel"));
        return own.empty() ? regionIn(button.icon().get(), holder->getAtlas("ui_popupwindow")) : own;
    }
    // A slot's state is 0 when open and empty, 1 when locked by the player's level and 2 when a
    // seal was put into it.
    static std::vector<std::int32_t> states(const SkillInfoPanel& p)
    {
        std::vector<std::int32_t> out;
        for (const auto& slot : p.sealSlots()) out.push_back(slot.state);
        return out;
    }
    static std::vector<std::string> lines(const SkillInfoPanel& p)
    {
        std::vector<std::string> out;
        for (const auto& line : p.sealLines()) out.push_back(line->text());
        return out;
    }
    // The pictures of that region in the scrolling area.
    std::size_t picturesOf(const SkillInfoPanel& p, const char* region) const
    {
        // Counts the pictures really present among the scroll area's children, which reveals
        // leftovers of an earlier build that the panel's own lists would not show.
        std::size_t n = 0;
        const auto& scroll = *p.scroll();
        for (std::int32_t i = 0; i < scroll.numChildren(); ++i) {
            if (regionIn(scroll.getChildAt(i).get(), holder->getAtlas("ui_infopanel")) == region) ++n;
        }
        return n;
    }
    // The seal pickers open now, each as its arguments [teamMember, memberPos, suid, pos, skillId].
    static std::vector<std::string> pickers()
    {
        // Pop-ups of other types, the skill panel among them, are skipped. A missing suid is
        // written as null, so it cannot be mistaken for an empty one.
        std::vector<std::string> out;
        for (const auto& open : kit::core::PopUpManager::popUps()) {
            const auto* p = dynamic_cast<const qz::ui::displays::taben::TaBenSelectPopWindow*>(open.get());
            if (!p) continue;
            out.push_back(json(base::Value::array({p->teamMember(), p->memberPos(),
                                                   p->suid() ? base::Value(*p->suid()) : base::Value(nullptr), p->pos(),
                                                   p->skillId()})));
        }
        return out;
    }
    std::size_t requestsOf(const char* prefix) const
    {
        const auto all = requests();
        // A search limited to position 0 succeeds only if the text starts with the prefix, so the
        // number of a request inside another's body is not counted.
        return std::size_t(
            std::count_if(all.begin(), all.end(), [&](const std::string& r) { return r.rfind(prefix, 0) == 0; }));
    }
    static base::Value sealed(const char* seals, const char* uid = "s1")
    {
        // An update is a list of skills. The uid can be changed to make one that does not contain
        // the panel's own skill.
        return base::Value::array(
            {base::Value::object({{"uid", uid}, {"itemid", 21030001}, {"tuoBen", base::Json::parse(seals)}})});
    }

    std::shared_ptr<qz::ui::data::SkillDataManager> skills;
    std::shared_ptr<qz::ui::data::CanJuanDataManager> fragments;
};

TEST_F(SkillInfoPanelTest, TheButtonsByMode)
{
    const double s = Constants::uiScale();
    const double left = 35 * Constants::RationScreenWidth;
    // A button 215 wide before scaling is centred by halving what the stage has left beside it.
    const double centred = (Constants::StageWidth - 215 * s) * 0.5;
    // Modes below 100 put the button at the left and add the comprehend button; from 100 on it
    // stands centred and alone. Mode 0 and 101 close, 7 and 99 change the skill, 100 accepts, and
    // -3 and 150 give a button without a picture. Another player's skill hides the buttons below
    // 100 but not the centred ones.
    const struct {
        std::int32_t index;
        bool isMe;
        const char* label; // "" for none
        double x;
        bool think;
        bool shown;
    } cases[] = {
        {0, true, "txt_close", left, true, true},
        {7, true, "txt_changeskill", left, true, true},
        {100, true, "text_accept", centred, false, true},
        {101, true, "txt_close", centred, false, true},
        {-3, true, "", left, true, true},
        {150, true, "", centred, false, true},
        {0, false, "txt_close", left, true, false},
        {99, false, "txt_changeskill", left, true, false},
        {100, false, "text_accept", centred, false, true},
        {101, false, "txt_close", centred, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(c.index) + (c.isMe ? "" : ", not the player's"));
        const auto p = panel("{}", c.index, c.isMe);
        ASSERT_TRUE(p->changeBtn());
        EXPECT_EQ(p->titleField()->text(), "忍术信息");
        // The picture is looked up only where one is expected; its absence is checked by the next
        // line.
        EXPECT_EQ(c.label[0] ? iconOf(*p->changeBtn()) : std::string(), c.label);
        EXPECT_EQ(bool(p->changeBtn()->icon()), c.label[0] != 0);
        EXPECT_DOUBLE_EQ(p->changeBtn()->x(), c.x);
        EXPECT_EQ(p->changeBtn()->visible(), c.shown);
        ASSERT_EQ(bool(p->transformBtn()), c.think);
        if (c.think) {
            // The second button mirrors the first: it ends as far from the right edge of the
            // background as the first begins from the left.
            EXPECT_DOUBLE_EQ(p->transformBtn()->x(),
                             p->background()->width() - p->transformBtn()->width() - p->changeBtn()->x());
            EXPECT_DOUBLE_EQ(p->transformBtn()->y(), p->changeBtn()->y());
            EXPECT_EQ(p->transformBtn()->visible(), c.shown);
        }
        closePopUps();
    }
}

TEST_F(SkillInfoPanelTest, TheComprehendButtonUpToLevelNine)
{
    // Level 9 is the last that can be comprehended. At 10 the button stays in its place but has
    // the grey picture and takes no taps.
    auto p = panel(R"({"level": 9})");
    EXPECT_EQ(iconOf(*p->transformBtn()), "txt_think");
    EXPECT_TRUE(p->transformBtn()->isEnabled());
    p = panel(R"({"level": 10})");
    EXPECT_EQ(iconOf(*p->transformBtn()), "txt_think_disabled");
    EXPECT_FALSE(p->transformBtn()->isEnabled());
}

TEST_F(SkillInfoPanelTest, TheSkillBagIsAskedForOncePerPanelUntilStored)
{
    // Two panels shown without a stored bag send two requests, since the first one has had no
    // answer.
    panel();
    panel();
    EXPECT_EQ(requestsOf("sendRequest_6_1:"), 2u);
    // An empty bag is enough: its presence in the store stops further requests, whatever it
    // contains.
    qz::game::handlers::GameHandle::getInstance().data()->saveClintData(
        "SkillBagData", base::Value(base::make<qz::net::data::player::SkillBagData>()));
    panel();
    EXPECT_EQ(requestsOf("sendRequest_6_1:"), 2u);
}

TEST_F(SkillInfoPanelTest, TheEffectLinesByEffectFamily)
{
    const double s = Constants::uiScale();
    // Growth counts from level 1. Skill 21030001 has base 5 and 1.5 per level, so level 3 gives 5
    // + 1.5 * 2 = 8. A percent sign or a word follows the value by effect family, and "(全体)"
    // stands before it when the effect is for the whole team.
    const struct {
        std::int32_t itemid, level;
        const char *icon, *text, *icon2, *text2; // "" for no second line
    } cases[] = {
        {21030001, 3, "attack+", "(全体)8%", "", ""},   {21030002, 1, "qiang", "120 群体攻击", "", ""},
        {21030003, 1, "qiang", "120 单体攻击", "", ""}, // a second kind, but no adding skill
        {21030004, 2, "define+", "12%", "hp+", "120%"}, {21030005, 2, "mp+", "(全体)12%", "baoji", "1.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.itemid);
        const auto p = panel(base::Value::array(
            {base::Value::object({{"itemid", c.itemid}, {"level", c.level}}), 0, "忍术信息", nullptr, true, true}));
        ASSERT_TRUE(p->attrLabel());
        EXPECT_EQ(p->attrIcon(), c.icon);
        EXPECT_TRUE(p->attrLabel()->icon()) << "the icon atlas has icon_" << c.icon;
        EXPECT_EQ(p->attrLabel()->text(), c.text);
        // The presence of the second line is asserted before it is read, as most of these skills
        // have none.
        ASSERT_EQ(bool(p->attrLabel2()), c.icon2[0] != 0);
        if (p->attrLabel2()) {
            EXPECT_EQ(p->attrIcon2(), c.icon2);
            EXPECT_TRUE(p->attrLabel2()->icon());
            EXPECT_EQ(p->attrLabel2()->text(), c.text2);
            // The second effect stands on the same height as the first, 100 scaled units to its
            // right.
            EXPECT_DOUBLE_EQ(p->attrLabel2()->x(), p->attrLabel()->x() + 100 * s);
            EXPECT_DOUBLE_EQ(p->attrLabel2()->y(), p->attrLabel()->y());
        }
        closePopUps();
    }
}

TEST_F(SkillInfoPanelTest, TheSeclusionLineAndTheWorth)
{
    const double s = Constants::uiScale();
    // The seclusion value grows like an effect: base 10 and 2.5 per level give 10 + 2.5 * 2 = 15
    // at level 3.
    auto p = panel("{}", 101, true, false,
                   base::Json::parse(R"({"biguan_level": 3, "biguan": {"attrType": "ATK", "base": 10, "inc": 2.5}})"));
    ASSERT_TRUE(p->biguanLabel());
    EXPECT_EQ(p->biguanLabel()->text(), "15");
    // The line is placed 50 scaled units above the effect line, not below it.
    EXPECT_DOUBLE_EQ(p->biguanLabel()->y(), p->attrLabel()->y() - 50 * s);
    ASSERT_TRUE(p->priceLabel());
    EXPECT_EQ(p->priceLabel()->text(), "500");
    EXPECT_TRUE(p->priceCaption());
    EXPECT_EQ(p->descText()->text(), "全体队员的攻击提高。");

    // Level 0 gives no seclusion line, although the data is there and its inner object is empty. A
    // worth of 0 removes the caption together with the number, so no caption stands alone.
    p = panel(R"({"shenjia": 0})", 101, true, false, base::Json::parse(R"({"biguan_level": 0, "biguan": {}})"));
    EXPECT_FALSE(p->biguanLabel());
    EXPECT_FALSE(p->priceLabel());
    EXPECT_FALSE(p->priceCaption());

    EXPECT_EQ(SkillInfoPanel::biguanIcon("REFLECT"), "pozhao");
    EXPECT_EQ(SkillInfoPanel::biguanIcon("DEF"), "define");
    // A type without a picture of its own falls back to "hp" instead of leaving the icon out.
    EXPECT_EQ(SkillInfoPanel::biguanIcon("ANYTHING"), "hp");
}

TEST_F(SkillInfoPanelTest, ASkillWithoutRecordAndANullSkill)
{
    // Id 777 is not in the content. The picture, level and buttons are still made, while the
    // description and effect lines need the record and are left out; the gap is reported in a
    // trace.
    auto p = panel(R"({"itemid": 777})");
    EXPECT_TRUE(p->skillImg());
    EXPECT_TRUE(p->levelText());
    EXPECT_TRUE(p->changeBtn());
    EXPECT_FALSE(p->descText());
    EXPECT_FALSE(p->attrLabel());
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const std::string& t) {
        return t.find("skill 777 has no \"Skill\" record") != std::string::npos;
    }));

    // With a null skill the panel stops after its frame: no scroll area and no lower buttons, but
    // a close button so the window can be left.
    p = panel(base::Value::array({nullptr, 0, "忍术信息", nullptr, true, true}));
    EXPECT_FALSE(p->scroll());
    EXPECT_FALSE(p->changeBtn());
    EXPECT_TRUE(p->closeButton());
    // A seal update reaching such a panel has nothing to rebuild and must leave the close button
    // working.
    p->updateTabenData(sealed("[]"));
    tap(*p->closeButton());
    EXPECT_FALSE(isOpen(p.get()));
}

TEST_F(SkillInfoPanelTest, TheSealSlotsByPlayerLevel)
{
    const double s = Constants::uiScale();
    const struct {
        std::int32_t level;
        std::vector<std::int32_t> states;
    } cases[] = {
        {19, {}}, {20, {0, 1, 1, 1}}, {24, {0, 1, 1, 1}}, {25, {0, 0, 1, 1}}, {30, {0, 0, 0, 1}}, {35, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        playerAt(c.level);
        const auto p = panel();
        EXPECT_EQ(states(*p), c.states);
        // Each slot in state 1 has one lock picture, so the lock count follows from the states.
        EXPECT_EQ(p->sealLocks().size(), std::size_t(std::count(c.states.begin(), c.states.end(), 1)));
        const double lowest = p->infoBg()->y() + p->infoBg()->height() + 140 * s;
        // The buttons stand 140 scaled units under the info background without slots, and 140 -
        // 100 = 40 under it with them.
        EXPECT_DOUBLE_EQ(p->changeBtn()->y(), c.states.empty() ? lowest : lowest - 100 * s);
        EXPECT_DOUBLE_EQ(p->transformBtn()->y(), p->changeBtn()->y());
        closePopUps();
    }
    playerAt(35);
    // The level would open all four slots, so it is the last argument, false here, that keeps the
    // area away.
    EXPECT_TRUE(panel("{}", 101, true, false)->sealSlots().empty()) << "a member's own skill shows no seal area";
}

TEST_F(SkillInfoPanelTest, TheSealsInListOrderFirstBuildAndRebuild)
{
    const double s = Constants::uiScale();
    playerAt(35);
    const auto p = panel(R"({"tuoBen": [{"pos": 2, "id": 28030001}, {"pos": 0, "id": 28030002}]})");
    // Each seal goes to the slot named by its "pos", so slots 0 and 2 are filled, whatever the
    // order of the list.
    EXPECT_THAT(states(*p), ElementsAre(2, 0, 2, 0));
    // The lines follow the list and not the slots: the seal of slot 2 comes first because it is
    // listed first.
    EXPECT_THAT(lines(*p), ElementsAre("增强:忍术效果提高5%", "触发:发动几率提高3%"));
    const auto& cell = *p->sealSlots()[0].cell;
    // Lines start 10 scaled units under the cells and are 60 apart, so the second is at 70.
    EXPECT_DOUBLE_EQ(p->sealLines()[0]->y(), cell.y() + cell.height() + 10 * s);
    EXPECT_DOUBLE_EQ(p->sealLines()[1]->y(), cell.y() + cell.height() + 70 * s);
    // The kept pictures are in list order too, so the first one here belongs to slot 2.
    ASSERT_EQ(p->sealPictures().size(), 2u);
    EXPECT_EQ(regionIn(p->sealPictures()[0].tabenIconBg.get(), holder->getAtlas("ui_infopanel")), "taben_s_bg");
    EXPECT_EQ(regionIn(p->sealPictures()[1].tabenIconBg.get(), holder->getAtlas("ui_infopanel")), "taben_a_bg");
    EXPECT_EQ(regionIn(p->sealPictures()[0].typeIcon.get(), holder->getAtlas("ui_infopanel")), "keying_enhance_icon");
    EXPECT_FALSE(p->isFlattened()) << "the first build does not flatten";

    // The second pass repeats the same update on a panel already rebuilt, where anything not
    // removed would now appear twice.
    for (int twice = 0; twice < 2; ++twice) {
        p->updateTabenData(sealed(R"([{"pos": 3, "id": 28030008}, {"pos": 1, "id": 28030009}])"));
    }
    EXPECT_THAT(states(*p), ElementsAre(0, 2, 0, 2));
    // The rebuild joins a seal's name and text without the colon that the first build puts between
    // them, so the two ways of drawing need separate expected texts.
    EXPECT_THAT(lines(*p), ElementsAre("暴伤暴击伤害提高1%", "查克拉查克拉提高5%"));
    // Four slots must give four cell pictures after two rebuilds; without the removal of the old
    // ones there would be more.
    EXPECT_EQ(picturesOf(*p, "taben_cell_bg"), 4u);
    EXPECT_EQ(picturesOf(*p, "taben_icon"), 2u);
    EXPECT_EQ(picturesOf(*p, "keying_violent_icon") + picturesOf(*p, "keying_mp_icon"), 2u);
    // The panel as a whole is flattened after a rebuild, but not the scroll area inside it.
    EXPECT_TRUE(p->isFlattened());
    EXPECT_FALSE(p->scroll()->isFlattened());

    // Another skill's list: the slots without seals.
    p->updateTabenData(sealed(R"([{"pos": 0, "id": 28030001}])", "other"));
    // The update does not name the panel's uid, so the seals shown so far are taken away and four
    // open slots remain.
    EXPECT_THAT(states(*p), ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(p->sealLines().empty());
}

TEST_F(SkillInfoPanelTest, ASealThatCannotBePlacedEndsTheSealsTheRestStays)
{
    // Level 27 opens slots 0 and 1 and locks 2 and 3, which accounts for the two ones at the end
    // of each expected list.
    playerAt(27);
    // Placing stops at the first seal that fails, and those after it are not tried. Position 4 has
    // no slot, so nothing is marked. With id 999 or 28030010 the slot is marked 2 before its seal
    // fails. An element that is not an object stops the work before slot 1 is touched, which stays
    // 0.
    const struct {
        const char* seals;
        std::vector<std::int32_t> states;
    } cases[] = {
        {R"([{"pos": 1, "id": 28030001}, {"pos": 4, "id": 28030002}, {"pos": 0, "id": 28030003}])", {0, 2, 1, 1}},
        {R"([{"pos": 0, "id": 28030001}, {"pos": 1, "id": 999}, {"pos": 2, "id": 28030003}])", {2, 2, 1, 1}},
        {R"([{"pos": 0, "id": 28030001}, {"pos": 1, "id": 28030010}, {"pos": 2, "id": 28030003}])", {2, 2, 1, 1}},
        {R"([{"pos": 0, "id": 28030001}, "not a seal", {"pos": 1, "id": 28030003}])", {2, 0, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seals);
        const auto first = panel((std::string(R"({"tuoBen": )") + c.seals + "}").c_str());
        EXPECT_EQ(states(*first), c.states);
        // One line even where two slots are in state 2, because a seal that failed after marking
        // its slot adds no text.
        EXPECT_EQ(first->sealLines().size(), 1u);
        EXPECT_EQ(first->sealLocks().size(), 2u);
        // The same list is given as an update, so both ways of building have to stop at the same
        // seal.
        first->updateTabenData(sealed(c.seals));
        EXPECT_EQ(states(*first), c.states);
        EXPECT_EQ(first->sealLines().size(), 1u);
        EXPECT_TRUE(first->isFlattened()) << "the rebuild still flattens";
        closePopUps();
    }
}

TEST_F(SkillInfoPanelTest, SlotTapsPickerUnlockLevelAndRemoval)
{
    playerAt(27);
    const auto p = panel(R"({"tuoBen": [{"pos": 0, "id": 28030001}]})");
    // A locked slot answers with the level it needs, 30 for the third and 35 for the fourth, and
    // opens no picker.
    tap(*p->sealSlots()[2].cell);
    EXPECT_EQ(ui->lines().back(), "showSystemNotice 需要等级30级开启");
    tap(*p->sealSlots()[3].cell);
    EXPECT_EQ(ui->lines().back(), "showSystemNotice 需要等级35级开启");
    tap(*p->sealSlots()[1].cell);
    // The picker gets the skill's place in the team (1, 2), its uid, the tapped slot 1 and the
    // skill id, so the choice can be sent without the panel.
    EXPECT_THAT(pickers(), ElementsAre(R"([1,2,"s1",1,21030001])"));
    closePopUps();

    const auto q = panel(R"({"tuoBen": [{"pos": 0, "id": 28030001}]})");
    tap(*q->sealSlots()[0].cell);
    // A filled slot asks before its seal is removed. The confirming function is kept here and
    // called later, as a player would.
    EXPECT_THAT(ui->lines().back(), ::testing::StartsWith("open NoticePopWindow 提示 | 是否要卸下该封印?"));
    const auto confirm = ui->lastOk();
    EXPECT_EQ(requestsOf("sendRequest_6_16:"), 0u) << "nothing before the confirmation";
    // Changes the skill between the tap and the confirmation. The request below still carries
    // position 2, so the values were taken when the slot was tapped and are not read again.
    q->skill()->memberPos = 5; // what the touch found is what goes
    confirm();
    const auto sent = requests();
    EXPECT_EQ(sent.back(), R"(sendRequest_6_16:{"teamMember":1,"memberPos":2,"suid":"s1","pos":0})");
}

TEST_F(SkillInfoPanelTest, OnlyTheRebuildMakesSlotsOfAnotherPlayersSkillTouchable)
{
    playerAt(35);
    // Both cases show the slots at first without a touch handler: one for not being the player's
    // own skill, the other for its mode of 100.
    for (const auto& [index, isMe] : {std::pair{0, false}, std::pair{100, true}}) {
        SCOPED_TRACE(index);
        const auto p = panel("{}", index, isMe);
        // Remembers the length of the log, so that the tap is judged by new lines alone.
        const std::size_t from = ui->lines().size();
        tap(*p->sealSlots()[1].cell);
        EXPECT_TRUE(logFrom(from).empty());
        EXPECT_TRUE(pickers().empty());
        // An update with no seals is enough: it makes the slots anew, this time with handlers, and
        // the same tap opens the picker.
        p->updateTabenData(sealed("[]"));
        tap(*p->sealSlots()[1].cell);
        EXPECT_THAT(pickers(), ElementsAre(R"([1,2,"s1",1,21030001])"));
        closePopUps();
    }
}

TEST_F(SkillInfoPanelTest, TheChangeButtonClosesOrPutsTheSkillIntoTheSelection)
{
    root->pageIndex = "02";
    // In mode 0 the button just closes: the page stays "02" and no skill is put into the
    // selection.
    auto p = panel();
    tap(*p->changeBtn());
    EXPECT_FALSE(isOpen(p.get()));
    EXPECT_EQ(root->pageIndex, "02");
    EXPECT_FALSE(skills->selectSkill);

    p = panel("{}", 3);
    // Fetched before the tap, since the comparison below asks for the same object and not for an
    // equal copy.
    const auto shown = p->skill();
    tap(*p->changeBtn());
    EXPECT_FALSE(isOpen(p.get()));
    EXPECT_EQ(root->pageIndex, "0205");
    EXPECT_EQ(skills->selectSkill, shown);
}

TEST_F(SkillInfoPanelTest, TheComprehendButtonHandsTheSkillsRowToComprehension)
{
    root->pageIndex = "02";
    // An old result is placed here so that its removal by the tap can be seen.
    skills->thinkResultSkill = base::make<qz::net::data::player::SkillData>();
    auto p = panel(R"({"itemid": 21030005, "level": 3})");
    tap(*p->transformBtn());
    EXPECT_FALSE(isOpen(p.get()));
    EXPECT_EQ(root->pageIndex, "02010301");
    // The page left is remembered in the manager, so comprehension knows where it was entered
    // from.
    EXPECT_EQ(skills->thinkFromPage, "02");
    EXPECT_FALSE(skills->thinkResultSkill);
    // The row holds values already worked out for the skill's level. At level 2 this skill showed
    // 12% and 1.5, and one level more gives 14 and 2. Numbers and texts are separate fields here,
    // with the percent sign in the type's name.
    EXPECT_EQ(json(skills->selectThinkSkill),
              R"({"skill_id":21030005,"name":"聚气","level":3,"price":500,"exp":40,"apt":4,"skillType":"mp+",)"
              R"("skillTypeName":"%","skillDualType":"baoji","skillDualTypeName":"","attr":"(全体)14","dualAttr":2,)"
              R"("uid":"s1","teamMember":1,"memberPos":2,"teamMemberName":""})");

    // A skill without a second effect gets no "dualAttr" field at all, so readers must test for it
    // rather than expect 0.
    p = panel(R"({"itemid": 21030002, "level": 1})");
    tap(*p->transformBtn());
    EXPECT_EQ(skills->selectThinkSkill.get("skillType").toString(), "qiang");
    EXPECT_EQ(skills->selectThinkSkill.get("skillTypeName").toString(), "群体攻击");
    EXPECT_EQ(skills->selectThinkSkill.get("attr").toInt(), 120);
    EXPECT_FALSE(skills->selectThinkSkill.has("dualAttr"));
}

TEST_F(SkillInfoPanelTest, AClosedPanelLeavesTheCurrentOneRegistered)
{
    playerAt(35);
    auto bag = base::make<qz::net::data::player::SkillBagData>();
    // The bag has to hold the skill with this uid before the update for it arrives below.
    ASSERT_TRUE(bag->fromObject(base::Json::parse(R"({"skills": [{"uid": "s1", "itemid": 21030001, "level": 3}]})")));
    qz::game::handlers::GameHandle::getInstance().data()->saveClintData("SkillBagData", base::Value(bag));
    auto first = panel();
    auto second = panel(R"({"tuoBen": [{"pos": 0, "id": 28030001}]})");
    // The panel shown last is the registered one, although the first is still open.
    EXPECT_EQ(Constants::currentSkillInfoPanel.lock(), second);
    // The first is closed and also released, so neither step may clear a registration that now
    // belongs to the second.
    first->closeWindow();
    first.reset();
    ASSERT_EQ(Constants::currentSkillInfoPanel.lock(), second);

    auto update = base::make<qz::net::data::player::SkillData>();
    ASSERT_TRUE(update->fromObject(base::Json::parse(
        R"({"uid": "s1", "itemid": 21030001, "level": 3, "teamMember": -1, "tuoBen": [{"pos": 1, "id": 28030002}]})")));
    // The update goes to the manager and not to the panel; it is the registered current panel that
    // passes it on to the lines.
    skills->onSkillInfo(update);
    EXPECT_THAT(lines(*second), ElementsAre("触发发动几率提高3%"));
    // A member's skills that come back rebuild it too.
    auto member = base::make<qz::net::data::player::TeamMember>();
    ASSERT_TRUE(member->fromObject(base::Json::parse(
        R"({"teamMember": 1, "skills": [{"uid": "s1", "itemid": 21030001, "tuoBen": [{"pos": 3, "id": 28030007}]}]})")));
    team->updateMemberData(member);
    EXPECT_THAT(lines(*second), ElementsAre("生命生命提高2%"));
    // The local pointer still holds the second panel, so the empty registration comes from closing
    // it and not from its destruction.
    second->closeWindow();
    EXPECT_FALSE(Constants::currentSkillInfoPanel.lock());
}

// ---- the fragment pop-up

TEST_F(SkillInfoPanelTest, FragmentCellsAndTheMergeButton)
{
    // 21030001: kinds 1-3 are 12130001, 12230001, 12330001.
    const auto p = fragmentPanel(
        R"({"skillId": 21030001, "canjuanType": 3, "canjuans": [{"id": 12230001, "count": 2}, {"id": 12330001, "count": 1}]})");
    EXPECT_EQ(p->titleField()->text(), "残卷信息");
    EXPECT_TRUE(p->sealSlots().empty());
    // The number of cells is the "canjuanType" of the entry, so the kind that is not held gets a
    // cell with count 0 as well.
    ASSERT_EQ(p->cells().size(), 3u);
    std::vector<std::string> data;
    for (const auto& cell : p->cells()) data.push_back(json(cell->data()));
    EXPECT_THAT(data, ElementsAre(R"({"count":0,"id":"1","skillId":21030001,"fruitType":1})",
                                  R"({"count":2,"id":"2","skillId":21030001,"fruitType":2})",
                                  R"({"count":1,"id":"3","skillId":21030001,"fruitType":3})"));
    EXPECT_EQ(p->cells()[1]->countText()->text(), "2");
    // Two of three kinds are held, which is not enough, however many pieces there are of one kind.
    EXPECT_FALSE(p->canMerge());
    EXPECT_EQ(iconOf(*p->transformBtn()), "text_hecheng_down");
    EXPECT_FALSE(p->transformBtn()->isEnabled());
    // The disabled button must swallow the tap: the panel stays open and no request goes out.
    tap(*p->transformBtn());
    EXPECT_TRUE(isOpen(p.get()));
    EXPECT_EQ(requestsOf("sendRequest_6_5:"), 0u);
    tap(*p->changeBtn());
    EXPECT_FALSE(isOpen(p.get())) << "the close button closes, nothing sent";
    EXPECT_EQ(requestsOf("sendRequest_6_5:"), 0u);
}

TEST_F(SkillInfoPanelTest, EveryKindHeldMergesAndAKindListedTwiceCountsOnce)
{
    // Kind 1 is listed twice, first with 0 pieces and later with 2. It counts as held because one
    // of its elements has pieces, yet its cell shows the first element's 0. Three kinds held out
    // of three allow the merge.
    const char* const entry = R"({"skillId": 21030001, "canjuanType": 3, "canjuans": [{"id": 12130001, "count": 0},
        {"id": 12230001, "count": 1}, {"id": 12130001, "count": 2}, {"id": 12330001, "count": 4}]})";
    const auto p = fragmentPanel(entry);
    EXPECT_TRUE(p->canMerge());
    EXPECT_EQ(iconOf(*p->transformBtn()), "text_hecheng");
    EXPECT_EQ(p->cells()[0]->data().get("count").toInt(), 0) << "the first element of the id";
    root->pageIndex = "02";
    // In this panel the button merges instead of opening comprehension, which is why the page
    // index is checked as well.
    tap(*p->transformBtn());
    EXPECT_FALSE(isOpen(p.get()));
    EXPECT_EQ(root->pageIndex, "02") << "no comprehension";
    EXPECT_TRUE(qz::ui::common::Loading::isLoading());
    EXPECT_EQ(requests().back(), R"(sendRequest_6_5:{"skill_id":21030001})");

    // One under way: refused by the manager, the indicator goes at once.
    qz::ui::common::Loading::hideLoading();
    // The first merge has had no answer, so the manager still counts it as running. The indicator
    // was hidden by hand before this, so finding it shown after the tap would mean a wait that
    // nobody ends.
    const auto again = fragmentPanel(entry);
    tap(*again->transformBtn());
    EXPECT_FALSE(isOpen(again.get()));
    EXPECT_FALSE(qz::ui::common::Loading::isLoading());
    // One request in total, so the second tap closed its panel without sending.
    EXPECT_EQ(requestsOf("sendRequest_6_5:"), 1u);
    EXPECT_TRUE(std::any_of(traces.begin(), traces.end(), [](const std::string& t) {
        return t.find("waits for the one under way") != std::string::npos;
    }));
}

TEST_F(SkillInfoPanelTest, FragmentCellsInOneRowUpToFourThenRowsOfThree)
{
    const double s = Constants::uiScale();
    const double r = Constants::RationScreenWidth;
    // Counts on both sides of the change from 4 to 5; 7 also gives a third row with a single cell.
    for (const std::int32_t kinds : {1, 3, 4, 5, 7}) {
        SCOPED_TRACE(kinds);
        const std::string entry =
            R"({"skillId": 21030002, "canjuans": [], "canjuanType": )" + std::to_string(kinds) + "}";
        const auto p = fragmentPanel(entry.c_str(), 21030002);
        ASSERT_EQ(p->cells().size(), std::size_t(kinds));
        const double bg = p->background()->width();
        // The spacing uses the skin's drawn width at 0.6 of the scale, so the expected gaps must
        // start from the same width.
        const double w = p->cells()[0]->background()->width() * 0.6 * s; // the skin at 0.6 s spaces the cells
        const double top = p->infoBg()->y() + p->infoBg()->height() + 10 * s;
        // Up to four cells share one row with a gap before, between and after them: four cells
        // have five gaps. From five on, three cells stand in a row with four gaps, hence the
        // quarter.
        const double g = kinds < 5 ? (bg - 30 * r - w * kinds) / (kinds + 1) : (bg - 30 * r - 3 * w) * 0.25;
        if (kinds == 4) {
            EXPECT_NEAR(5 * g + 4 * w, bg - 30 * r, 1e-9) << "five equal gaps";
        }
        for (std::int32_t p0 = 0; p0 < kinds; ++p0) {
            const auto& cell = *p->cells()[std::size_t(p0)];
            // With 7 kinds, index 4 lies in column 1 of row 1, and index 6 begins row 2, which is
            // 196 scaled units under the first.
            const std::int32_t column = kinds < 5 ? p0 : p0 % 3, row = kinds < 5 ? 0 : p0 / 3;
            EXPECT_NEAR(cell.x(), g + (w + g) * column, 1e-9) << p0;
            EXPECT_NEAR(cell.y(), top + 98 * s * row, 1e-9) << p0;
        }
        // The buttons follow the last cell, so they move down as rows are added.
        EXPECT_DOUBLE_EQ(p->changeBtn()->y(), p->cells().back()->y() + 108 * s);
        EXPECT_DOUBLE_EQ(p->transformBtn()->y(), p->changeBtn()->y());
        closePopUps();
    }
    // Without "canjuanType" there are no cells, and holding a fragment does not help: with zero
    // kinds to collect the merge stays off.
    const auto none = fragmentPanel(R"({"skillId": 21030002, "canjuans": [{"id": 12130002, "count": 1}]})", 21030002);
    EXPECT_TRUE(none->cells().empty());
    EXPECT_FALSE(none->canMerge());
    EXPECT_FALSE(none->transformBtn()->isEnabled());
}

TEST_F(SkillInfoPanelTest, TheCellDataOfAKind)
{
    // In these tests a fragment id is 12000000 plus 100000 times the kind plus the last five
    // digits of the skill id. Kind 2 of skill 1203 is therefore 12201203, and kind 1 of 21030001
    // is 12130001.
    const base::Value entry = base::Json::parse(R"({"skillId": 1203, "canjuans": [{"id": 12201203, "count": 6}]})");
    EXPECT_EQ(json(SkillInfoPanel2::cellData(entry, 2)), R"({"count":6,"id":"2","skillId":1203,"fruitType":2})");
    // A kind missing from the list still gets complete cell data with count 0, so the cell can be
    // drawn.
    EXPECT_EQ(json(SkillInfoPanel2::cellData(entry, 1)), R"({"count":0,"id":"1","skillId":1203,"fruitType":1})");
    EXPECT_EQ(SkillInfoPanel2::heldKinds(entry), 1);
    // A value that is not an object counts as holding nothing.
    EXPECT_EQ(SkillInfoPanel2::heldKinds(base::Value(3)), 0);
}

} // namespace
} // namespace ui_test
