// The slot pickers over the real skill, equipment, enchantment, hero and guide managers: what each
// lists for its slot, the order button and the filter's re-delivery, confirm with and without a
// row, the touch rule, what leaving clears, and the equipment picker's guide steps 15 and 16.
#include "qz/ui/data/ManagerFixture.h"
#include "tools/uiatlas/AtlasBuilder.h"

#include "engine/core/TouchProcessor.h"
#include "engine/events/TouchPhase.h"
#include "kit/core/PopUpManager.h"
#include "kit/data/ListCollection.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/FumoRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/EquipSelectListRender.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/FumoDataManager.h"
#include "qz/ui/data/ListRank.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/equip/EquipSelectPage.h"
#include "qz/ui/displays/fumo/FumoSelectPage.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/pop/RankPopWindow.h"
#include "qz/ui/displays/skill/SkillSelectPage.h"

#include <gmock/gmock.h>

namespace ui_test {
namespace {

using engine::events::TouchPhase;
using qz::ui::data::ListRank;
using qz::ui::displays::SlotPickerPage;
using qz::ui::displays::guide::GuideManager;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Aptitudes run 1 to 4 in the order of the ids, so an expected list can be read off the aptitude
// alone: sorted upwards it is 21010001 to 21010004, and a filter of "1010" leaves 21010001 and
// 21010003.
constexpr const char* kSkill = R"({"entries": {
    "21010001": {"name": "Bolt", "aptitude": 1, "skillType": "ATTACK_ONE", "base": 10, "add": 3},
    "21010002": {"name": "Axe", "aptitude": 2, "skillType": "ATTACK_ALL", "base": 50, "add": 5},
    "21010003": {"name": "Cut", "aptitude": 3, "skillType": "ATTACK_ONE", "base": 40, "add": 4},
    "21010004": {"name": "Dawn", "aptitude": 4, "skillType": "ADD_ALL", "base": 10, "add": 2}}})";

// Weapons 2201xxxx, armour 2202xxxx.
constexpr const char* kZhuangBei = R"({"entries": {
    "22010001": {"name": "刀", "aptitude": 3, "type": 1, "base": 100, "add": 10},
    "22010002": {"name": "剑", "aptitude": 2, "type": 1, "base": 100, "add": 10},
    "22010004": {"name": "棍", "aptitude": 4, "type": 1, "base": 40, "add": 4},
    "22020001": {"name": "甲", "aptitude": 3, "type": 1, "base": 100, "add": 10}}})";

constexpr const char* kAdvance = R"({"entries": {"1": {
    "1": {"baseGrow": 5, "addGrow": 1, "baseEnd": 200, "addEnd": 20}}}})";

// Two ATK entries beside one DEF and one HP, so that a list holding every kind can be told from
// one narrowed to a single kind.
constexpr const char* kFumo = R"({"entries": {
    "29010001": {"name": "破军", "aptitude": 2, "base": 50, "add": 5, "rate": 2, "rate_add": 0.5, "type": "ATK"},
    "29010002": {"name": "天罡", "aptitude": 1, "base": 80, "add": 8, "rate": 3, "rate_add": 1, "type": "ATK"},
    "29020001": {"name": "金刚", "aptitude": 3, "base": 40, "add": 4, "rate": 1, "rate_add": 0.5, "type": "DEF"},
    "29030001": {"name": "长生", "aptitude": 4, "base": 300, "add": 30, "rate": 1, "rate_add": 0.25, "type": "HP"}}})";

// A bag record at level 1. The default teamMember of -1 stands for a skill no member holds; tests
// pass a position where they need one that is in use.
std::shared_ptr<player::SkillData> skill(const char* uid, std::int32_t itemid, std::int32_t teamMember = -1)
{
    auto s = base::make<player::SkillData>();
    s->uid = uid;
    s->itemid = itemid;
    s->level = 1;
    s->teamMember = teamMember;
    s->quantity = 1;
    return s;
}

std::shared_ptr<player::EquipData> piece(std::int32_t itemid, const char* uid, std::int32_t teamMember = -1)
{
    auto e = base::make<player::EquipData>();
    e->itemid = itemid;
    e->uid = uid;
    e->strength = 1;
    e->teamMember = teamMember;
    e->quantity = 1;
    return e;
}

// Strength is a parameter here, unlike in the other two builders, because the enchantment test
// orders its rows by it and reads it back through the "level" column.
std::shared_ptr<player::FumoData> fumo(std::int32_t itemid, const char* uid, std::int32_t strength)
{
    auto f = base::make<player::FumoData>();
    f->itemid = itemid;
    f->uid = uid;
    f->strength = strength;
    f->teamMember = -1;
    return f;
}

// Runs the real pages over the fixture's managers. Each test saves a bag, sets the slot through
// the managers' select fields, opens a page and then reads its list, the requests sent and the log
// since the last mark().
class SlotPickerPagesTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui_selectlist", "ui_tab", "ui_icon"}) putContentAtlas(tmp / "storage", atlas);
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<qz::ui::displays::skill::SkillSelectPage>();
        directory.addScreen<qz::ui::displays::equip::EquipSelectPage>();
        directory.addScreen<qz::ui::displays::fumo::FumoSelectPage>();
        // The tables are registered before start(), and the player record is put in place after
        // it. ZhuangBei carries both weapons and armour, which the tests on the slot's kind depend
        // on.
        table("Role", R"({"sections": {"Role": {"10010001": {"name": "Ann"}, "10010002": {"name": "Bo"}}}})");
        table("Skill", kSkill);
        table("ZhuangBei", kZhuangBei);
        table("ZhuangBei_advance", kAdvance);
        table("Fumo", kFumo);
        table("Etc", R"({"sections": {"ZhuangBei_strength": {"1": 100}}})");
        start();
        data()->player = base::make<player::PlayerData>();
        qz::common::Constants::MainBoardHeight = 860;
        // Position 1 is what the confirm requests later carry as teamMember, unless a test sets
        // another.
        role().selectRolePos = 1;
    }
    // The page goes first, while the managers it works with still stand. The filter settings are
    // reached through static calls and outlive a test, so kinds 0 to 4 are put back to "1111";
    // otherwise the "0000" one test sets would empty lists in the next. settle() lets those edits
    // run out before the base fixture is taken down.
    void TearDown() override
    {
        if (page) page->removeFromParent(true);
        page.reset();
        for (std::size_t kind = 0; kind <= 4; ++kind) ListRank::edit(kind, "1111", false);
        settle();
        ManagerTest::TearDown();
    }

    static qz::ui::data::SkillDataManager& skills()
    {
        return dynamic_cast<qz::ui::data::SkillDataManager&>(*data()->skillData);
    }
    static qz::ui::data::EquipDataManager& equips()
    {
        return dynamic_cast<qz::ui::data::EquipDataManager&>(*data()->equipData);
    }
    static qz::ui::data::FumoDataManager& fumos()
    {
        return dynamic_cast<qz::ui::data::FumoDataManager&>(*data()->fumoData);
    }

    // Takes the name of a screen registered in SetUp. Whatever the page reads on opening, such as
    // the saved bag, the slot and the filter setting, has to be set before this call.
    SlotPickerPage& open(const char* name)
    {
        page = std::dynamic_pointer_cast<SlotPickerPage>(onBoard(name));
        settle();
        return *page;
    }
    // One column of the rows in list order. A list without a provider also gives an empty vector,
    // so IsEmpty covers both a page that has had no bag yet and one whose rows are all filtered
    // out.
    std::vector<std::string> shown(const char* field = "uid") const
    {
        const auto provider = page->list()->dataProvider();
        return provider ? column(provider, field) : std::vector<std::string>{};
    }
    // Removes the page with the dispose flag and drops the test's reference. Afterwards page is
    // null, so shown() and the tap helpers need another open() first.
    void leave()
    {
        page->removeFromParent(true);
        page.reset();
    }
    // The kind of the filter pop-up opened last; -1 when none is open.
    static std::int32_t filterKind()
    {
        const auto popUps = kit::core::PopUpManager::popUps();
        const auto filter =
            popUps.empty() ? nullptr : std::dynamic_pointer_cast<qz::ui::displays::pop::RankPopWindow>(popUps.back());
        return filter ? filter->rankType() : -1;
    }
    // Two fingers down at the middle of `target` in one step and lifted together in the next.
    void twoFingersOn(const engine::display::DisplayObject& target)
    {
        // A frame is run first so that the target's bounds are up to date when its middle is
        // taken.
        frame();
        const base::Point at = middleOf(target);
        for (const char* phase : {TouchPhase::BEGAN, TouchPhase::ENDED}) {
            if (!processor) processor = base::make<engine::core::TouchProcessor>(stage);
            // The second finger, id 1, is queued before touchStep so that both fingers fall into
            // the same step. Its offset of 5 in x and y keeps it close to the first.
            processor->enqueue(1, phase, at.x + 5, at.y + 5);
            touchStep(phase, at);
        }
    }
    // A player's tap on row `index` of the list as it stands after a frame: it picks the row, or
    // clears the pick when that row is the one picked. The row's middle lies on its attribute line.
    void tapRow(std::int32_t index)
    {
        frame();
        const auto row = page->list()->getRenderByIndex(index);
        // A failed ASSERT leaves only this helper, not the test that called it, which is why
        // callers check selectedIndex themselves after the tap.
        ASSERT_TRUE(row) << "no row " << index;
        tapOn(*row);
    }
    void pass(double ms)
    {
        // Time moves in steps of 50 ms with the loop and a frame run after each, so timers fire in
        // between as they would in play. A length that is no multiple is rounded up: 120 takes
        // three steps, 150 ms.
        for (double t = 0; t < ms; t += 50) {
            clock->advance(50);
            loop->runOnce(0);
            frame();
        }
    }

    // The test's own reference keeps the page alive after a plain removeFromParent(), so it can be
    // examined off the stage and added again.
    std::shared_ptr<SlotPickerPage> page;
};

TEST_F(SlotPickerPagesTest, TheSkillPickerListsTheBagWithoutTheSlotsSkillAndOrdersIt)
{
    auto bag = base::make<player::SkillBagData>();
    // The bag is out of order on purpose, with aptitudes 3, 2, 1, 4, 2, so an ascending list can
    // only come from sorting. "slot" and "s2" share an item id and differ only in uid.
    bag->skills.array = {skill("s3", 21010003), skill("slot", 21010002, 1), skill("s1", 21010001, 2),
                         skill("s4", 21010004), skill("s2", 21010002)};
    data()->saveClintData("SkillBagData", bag);
    skills().selectSkill = bag->skills.array[1];
    skills().selectSkillPos = 2;
    // One digit per aptitude, from 1 upwards: "1010" lets s1 (1) and s3 (3) through and drops s4
    // and s2. It is set before opening so that the first build already uses it.
    ListRank::of(4)->apts = "1010";
    open("SkillSelectPage");
    EXPECT_THAT(shown(), ElementsAre("s1", "s3")) << "aptitudes 1 and 3 only; another member's skill listed";
    ListRank::of(4)->apts = "1111";
    page->setData("SkillBagData", base::Value(bag));
    EXPECT_THAT(shown("apt"), ElementsAre("1", "2", "3", "4"));
    // The aptitude column can't tell "slot" from "s2", as both have aptitude 2; only the uid shows
    // that the right one was left out.
    EXPECT_THAT(shown(), Not(Contains("slot")));

    tapOn(*page->orderBtn());
    EXPECT_THAT(shown("apt"), ElementsAre("4", "3", "2", "1")) << "the first press: descending";
    tapOn(*page->orderBtn());
    EXPECT_THAT(shown("apt"), ElementsAre("1", "2", "3", "4"));
    // The third press turns the flag on again. The filter's delivery then rebuilds the list
    // ascending but leaves the flag alone, so flag and list differ from here on.
    tapOn(*page->orderBtn());
    ASSERT_TRUE(page->isOrder());
    ListRank::edit(4, "1111", false);
    settle();
    EXPECT_TRUE(page->isOrder());
    EXPECT_THAT(shown("apt"), ElementsAre("1", "2", "3", "4")) << "the filter's delivery builds with order false";

    tapOn(*page->filterBtn());
    EXPECT_EQ(filterKind(), 4);
}

TEST_F(SlotPickerPagesTest, TheSkillPickersConfirmTouchRuleAndLeaving)
{
    auto bag = base::make<player::SkillBagData>();
    bag->skills.array = {skill("s1", 21010001), skill("s2", 21010002)};
    data()->saveClintData("SkillBagData", bag);
    // The slot's skill is not in the bag this time, so both bag skills are listed: s1 as row 0 and
    // s2 as row 1.
    skills().selectSkill = skill("slot", 21010003, 1);
    skills().selectSkillPos = 2;
    open("SkillSelectPage");

    mark();
    tapOn(*page->okBtn());
    EXPECT_THAT(sent(), IsEmpty()) << "no row: no request";
    EXPECT_THAT(log(), Contains("swapPage 02"));

    tapRow(1);
    ASSERT_EQ(page->list()->selectedIndex(), 1);
    mark();
    twoFingersOn(*page->okBtn());
    EXPECT_THAT(sent(), IsEmpty()) << "two fingers do nothing";
    EXPECT_THAT(log(), Not(Contains("swapPage 02")));
    // There is no mark() since the two-finger touch, so the single request expected next also
    // proves that touch sent nothing. It joins selectRolePos 1, selectSkillPos 2 and the uid of
    // row 1.
    tapOn(*page->okBtn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(9/3 {"teamMember":1,"skillPos":2,"uid":"s2"})"));
    EXPECT_THAT(log(), Contains("swapPage 02"));
    leave();
    EXPECT_EQ(skills().selectSkill, nullptr);

    // With no bag saved, opening has to ask for one, which shows as request 6/1, and the list
    // stays empty until it comes.
    data()->saveClintData("SkillBagData", nullptr);
    mark();
    open("SkillSelectPage");
    EXPECT_THAT(sent(), Contains("6/1"));
    EXPECT_THAT(shown(), IsEmpty());
}

TEST_F(SlotPickerPagesTest, OkWithNoRowChosenTakesOneFingerEndingAndLeavesWithoutARequest)
{
    auto skillBag = base::make<player::SkillBagData>();
    skillBag->skills.array = {skill("s1", 21010001), skill("s2", 21010002)};
    data()->saveClintData("SkillBagData", skillBag);
    auto equipBag = base::make<player::EquipBagData>();
    equipBag->equips.array = {piece(22010001, "blade"), piece(22010002, "sword")};
    data()->saveClintData("EquipBagData", equipBag);
    auto fumoBag = base::make<player::FumoBagData>();
    fumoBag->fumos.array = {fumo(29010001, "atk", 1), fumo(29020001, "def", 2)};
    data()->saveClintData("fumo_bag_data", fumoBag);
    // Slot 0 lists weapons and slot -1 every enchantment kind, so both pickers show two rows, as
    // the size check in the loop expects.
    equips().selectEquipPos = 0;
    fumos().selectEquipPos = -1;

    for (const char* picker : {"SkillSelectPage", "EquipSelectPage", "FumoSelectPage"}) {
        SCOPED_TRACE(picker);
        // Marked before the page opens, so the empty sent() at the end also shows that a picker
        // with a saved bag requests nothing on opening.
        mark();
        open(picker);
        ASSERT_EQ(shown().size(), 2u);
        ASSERT_EQ(page->list()->selectedIndex(), -1);
        twoFingersOn(*page->okBtn());
        frame();
        const base::Point ok = middleOf(*page->okBtn());
        touchStep(TouchPhase::BEGAN, ok);
        EXPECT_THAT(log(), Not(Contains("swapPage 02"))) << "two fingers ending, or one beginning, do nothing";
        touchStep(TouchPhase::ENDED, ok);
        EXPECT_THAT(sent(), IsEmpty());
        EXPECT_THAT(log(), Contains("swapPage 02"));
        leave();
    }
}

TEST_F(SlotPickerPagesTest, TheEquipmentPickerListsTheSlotsKindAndOrdersIt)
{
    auto bag = base::make<player::EquipBagData>();
    // This bag is not saved yet, so the page opens without one and asks for it. "sword" belongs to
    // member 1 and still has to be listed.
    bag->equips.array = {piece(22010002, "sword", 1), piece(22010001, "blade"), piece(22020001, "armour"),
                         piece(22010004, "staff")};
    equips().selectEquipPos = 0;
    // The slot's piece is a fresh object holding just a uid, so leaving "blade" out rests on
    // comparing uids, not on object identity.
    equips().setSelectEquip(base::Value::object({{"uid", "blade"}}));
    mark();
    open("EquipSelectPage");
    EXPECT_THAT(sent(), Contains("5/1"));
    // The bag's request goes unanswered: the busy cover takes every touch until its time-out.
    pass(12500);
    ASSERT_FALSE(qz::ui::common::Loading::isLoading());
    tapOn(*page->orderBtn());
    EXPECT_TRUE(page->isOrder()) << "before the bag a press only flips";
    EXPECT_THAT(shown(), IsEmpty());
    // Turns the flag back off, so the bag below arrives with the order in its starting state.
    tapOn(*page->orderBtn());

    page->setData("EquipBagData", base::Value(bag));
    EXPECT_THAT(shown(), ElementsAre("sword", "staff")) << "weapons only, the slot's piece left out";
    // With nothing in the slot, "blade" must return, and it lands between the others by aptitude:
    // 2, 3, 4.
    equips().setSelectEquip(nullptr);
    page->setData("EquipBagData", base::Value(bag));
    const auto first = shown();
    EXPECT_THAT(first, ElementsAre("sword", "blade", "staff"));
    tapOn(*page->orderBtn());
    EXPECT_NE(shown(), first);
    tapOn(*page->orderBtn());
    EXPECT_EQ(shown(), first) << "two presses restore the order";

    tapOn(*page->filterBtn());
    EXPECT_EQ(filterKind(), 1) << "the slot's setting, selectEquipPos + 1";
    // Until now the bag was handed straight to the page; here it goes into the client data, before
    // the filter is edited. "0000" then admits no aptitude and all three weapons disappear.
    data()->saveClintData("EquipBagData", bag);
    ListRank::edit(1, "0000", false);
    qz::ui::data::Screens::closePopUps("RankPopWindow"); // as its confirm does after the edit
    settle();
    EXPECT_THAT(shown(), IsEmpty());
    mark();
    tapOn(*page->okBtn());
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(log(), Contains("swapPage 02"));

    // The slot's piece was set to null further up, so it is filled again; otherwise the check
    // after leaving would pass without anything being cleared.
    equips().setSelectEquip(base::Value::object({{"uid", "blade"}}));
    leave();
    EXPECT_TRUE(equips().selectEquip().isNullish());
}

TEST_F(SlotPickerPagesTest, EquipmentGuideStepsFifteenAndSixteen)
{
    auto bag = base::make<player::EquipBagData>();
    bag->equips.array = {piece(22010001, "blade"), piece(22010002, "sword")};
    data()->saveClintData("EquipBagData", bag);
    equips().selectEquipPos = 0;
    equips().setSelectEquip(nullptr);
    auto& guide = GuideManager::getInstance();
    guide.onUserData();
    // Finishes steps 0 to 14, which makes 15 the next one due.
    for (std::int32_t step = 0; step < 15; ++step) guide.finishOneGuide(step);

    // 15 due: the first row shows it; finishing it selects the row and 200 ms later shows 16.
    open("EquipSelectPage");
    pass(100);
    ASSERT_TRUE(guide.shown().has_value());
    EXPECT_EQ(guide.shown()->step, 15);
    guide.finishOneGuide(15);
    EXPECT_EQ(page->list()->selectedIndex(), 0);
    // 150 ms after step 15 is still short of the 200 ms delay; the next 100 bring it to 250, past
    // it.
    pass(150);
    EXPECT_NE(guide.shown() ? guide.shown()->step : -1, 16);
    pass(100);
    ASSERT_TRUE(guide.shown().has_value());
    EXPECT_EQ(guide.shown()->step, 16);
    // Bounds are taken in stage space, where the guide's point is given. The point sits left of
    // the button's centre by 10 scaled units: at scale 1, a button at x 100 and 60 wide gives 120.
    const auto b = page->okBtn()->getBounds(stage.get());
    EXPECT_NEAR(guide.shown()->x, b.x + b.width / 2 - 10 * qz::common::Constants::uiScale(), 1);
    EXPECT_NEAR(guide.shown()->y, b.y + b.height / 2, 1);
    EXPECT_DOUBLE_EQ(guide.shown()->circleScale, 0.4);
    EXPECT_EQ(guide.shown()->arrowDirection, 2);
    EXPECT_FALSE(guide.shown()->laterText);

    // Built again with 15 done and 16 due: 16 at once. Finishing it uses member 0 and slot 0.
    leave();
    // Clears the step still on show, so that the 16 seen below must come from the page opened
    // next.
    guide.hideGuide();
    // Member 2 and slot 1 differ from the zeros expected in the request, so the guide's fixed
    // values can't be mistaken for the current selection. Slot 1 lists armour, hence the new bag.
    role().selectRolePos = 2;
    equips().selectEquipPos = 1;
    bag->equips.array = {piece(22020001, "armour"), piece(22020001, "mail")};
    data()->saveClintData("EquipBagData", bag);
    open("EquipSelectPage");
    ASSERT_TRUE(guide.shown().has_value());
    EXPECT_EQ(guide.shown()->step, 16);
    page->list()->setSelectedIndex(1);
    // Both pieces are the same item, so the uid is read from the list instead of assuming which of
    // the two equals comes second.
    const std::string uid = shown()[1];
    mark();
    guide.finishOneGuide(16);
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(9/4 {"teamMember":0,"equipPos":0,"uid":")" + uid + "\"}"));
    EXPECT_THAT(log(), Contains("swapPage 02"));
}

TEST_F(SlotPickerPagesTest, StepSixteenFinishedAfterThePageIsGoneSendsNothing)
{
    auto bag = base::make<player::EquipBagData>();
    bag->equips.array = {piece(22010001, "blade")};
    data()->saveClintData("EquipBagData", bag);
    equips().selectEquipPos = 0;
    auto& guide = GuideManager::getInstance();
    guide.onUserData();
    for (std::int32_t step = 0; step < 16; ++step) guide.finishOneGuide(step);
    open("EquipSelectPage");
    ASSERT_TRUE(guide.shown().has_value());
    // A row is picked so that the missing request can be put down to the page being gone and not
    // to an empty selection.
    page->list()->setSelectedIndex(0);
    leave();
    mark();
    guide.finishOneGuide(16);
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(log(), Not(Contains("swapPage 02")));
}

TEST_F(SlotPickerPagesTest, TheEnchantmentPickerListsEveryKindForSlotMinusOneAndKeepsItsFlag)
{
    auto bag = base::make<player::FumoBagData>();
    // Strengths are 3, 1, 4, 2. With "atk2" in the slot, the remaining 1, 3, 4 give atk1, def, hp.
    bag->fumos.array = {fumo(29020001, "def", 3), fumo(29010002, "atk1", 1), fumo(29030001, "hp", 4),
                        fumo(29010001, "atk2", 2)};
    data()->saveClintData("fumo_bag_data", bag);
    fumos().selectEquipPos = -1;
    fumos().setSelectFumo(base::Value::object({{"uid", "atk2"}}));
    open("FumoSelectPage");
    EXPECT_EQ(page->filterBtn(), nullptr);
    const auto ascending = shown();
    EXPECT_THAT(ascending, ElementsAre("atk1", "def", "hp")) << "every kind, the slot's left out";
    EXPECT_THAT(shown("level"), ElementsAre("1", "3", "4"));

    tapOn(*page->orderBtn());
    EXPECT_THAT(shown("level"), ElementsAre("4", "3", "1"));
    page->setData("fumo_bag_data", base::Value(bag));
    EXPECT_TRUE(page->isOrder());
    EXPECT_THAT(shown("level"), ElementsAre("1", "3", "4")) << "a delivery builds ascending";
    // The delivery left the flag on over an ascending list, so this press only turns it off and
    // the rows stay as they were.
    tapOn(*page->orderBtn());
    EXPECT_FALSE(page->isOrder());
    EXPECT_THAT(shown("level"), ElementsAre("1", "3", "4"));

    // Removed without the dispose flag, so the page can go back on the stage below. The other
    // bag's strength of 9 would show at once if it were built into the list.
    page->removeFromParent();
    auto other = base::make<player::FumoBagData>();
    other->fumos.array = {fumo(29010001, "x", 9)};
    page->setData("fumo_bag_data", base::Value(other));
    EXPECT_THAT(shown("level"), ElementsAre("1", "3", "4")) << "off the stage only stored";
    GameHandle::getInstance().ui()->stageView()->addChild(page);

    // Row 0 still comes from the first bag, as the uid in the request confirms. The slot position
    // of -1 is sent unchanged.
    tapRow(0);
    ASSERT_EQ(page->list()->selectedIndex(), 0);
    mark();
    tapOn(*page->okBtn());
    EXPECT_THAT(sentWithBodies(), ElementsAre(R"(9/4 {"teamMember":1,"equipPos":-1,"uid":")" + ascending[0] + "\"}"));
    EXPECT_THAT(log(), Contains("swapPage 02"));
    tapRow(0);
    EXPECT_EQ(page->list()->selectedIndex(), -1) << "a tap on the picked row clears the pick";
    mark();
    tapOn(*page->okBtn());
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_THAT(log(), Contains("swapPage 02"));
    leave();
    EXPECT_TRUE(fumos().selectFumo().isNullish());
}

} // namespace
} // namespace ui_test
