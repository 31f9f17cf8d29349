// Every list row of the game tapped as a player taps it: one table over the row classes, each row
// shown in its list on the stage over a record of its screen, then a still tap through the touch
// processor at the row's middle and at the middle of each text it shows, each on a row built anew.
// What follows each tap is written down in the row's entry: the row picked in its list, its action
// (a page switch, a pop-up, a request, a notice, a call of the data managers), or nothing where the
// row takes no touch of its own there. A text that lies over a part taking touches (a button, an
// icon) is named with what that part does; every other text does what the row's middle does, so a
// caption that takes the touch meant for the part beneath it fails here, named by its row and text.
#include "PageRowsFixture.h"

#include "base/Json.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/text/TextField.h"
#include "kit/controls/renderers/IListItemRenderer.h"
#include "kit/core/PopUpManager.h"
#include "kit/layout/HorizontalLayout.h"
#include "qz/common/WarDataLink.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/components/listRender/CanJuanOwnerListRender.h"
#include "qz/ui/components/listRender/DiscipleListRender.h"
#include "qz/ui/components/listRender/EquipListRender.h"
#include "qz/ui/components/listRender/EquipSelectListRender.h"
#include "qz/ui/components/listRender/FumoListRender.h"
#include "qz/ui/components/listRender/HeadStripRow.h"
#include "qz/ui/components/listRender/PkListRender.h"
#include "qz/ui/components/listRender/RealmListRender.h"
#include "qz/ui/components/listRender/SelectRoleListRender.h"
#include "qz/ui/components/listRender/SkillListRender.h"
#include "qz/ui/components/listRender/SkillThinkHeadListRender.h"
#include "qz/ui/components/listRender/SoulListRender.h"
#include "qz/ui/components/listRender/TaBenListRender.h"
#include "qz/ui/components/listRender/WarSelectRender.h"
#include "qz/ui/components/listRender/XinFaHeadListRender.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/kuafu/KuaFuPkListRender.h"
#include "qz/ui/displays/kuafu/ZhanBaoListRender.h"
#include "qz/ui/displays/team/DiscipleBreakPage.h"
#include "qz/ui/displays/team/DisciplePage.h"
#include "qz/ui/displays/team/TeamPage.h"
#include "qz/ui/displays/xinfa/XinFaUpWindow.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace ui_test::row_taps {
namespace {

using namespace qz::ui::components;
using namespace qz::ui::components::listRender;
using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;
using qz::game::handlers::GameHandle;

// The class of an object without its namespaces.
std::string className(const base::Object& object)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : typeid(object).name();
    std::free(name);
    const auto colons = out.rfind("::");
    return colons == std::string::npos ? out : out.substr(colons + 2);
}

// What a table entry shows: the container on the stage (taken off after each tap) and the row
// tapped, with the list it sits in when it is a kit list.
struct Shown {
    std::shared_ptr<DisplayObject> holder;
    DisplayObjectContainer* row = nullptr;
    std::shared_ptr<kit::controls::List> list;
};

// A recorded line with the objects in it shortened to "{…}": a record is told by the call it goes to.
std::string brief(const std::string& line)
{
    std::string out;
    int depth = 0;
    for (char c : line) {
        if (c == '{' && depth++ == 0) out += "{…}";
        if (depth == 0) out += c;
        if (c == '}' && depth > 0) --depth;
    }
    return out;
}

// The pages that rows call, on the page board: each call the rows make is a line of the recorded
// log.
void note(const std::string& line)
{
    qz::game::handlers::RecordedUi::note(line);
}
class TeamPageSpy : public qz::ui::displays::team::TeamPage {
public:
    void selectRole(std::int32_t index) override { note("TeamPage.selectRole " + std::to_string(index)); }
};
class DisciplePageSpy : public qz::ui::displays::team::DisciplePage {
public:
    void selectTargetRongHeRole(std::int32_t index) override
    {
        note("DisciplePage.selectTargetRongHeRole " + std::to_string(index));
    }
};
std::string cellSelected(const char* page, bool isSoul, std::int32_t index)
{
    return std::string(page) + ".setCellSelected " + (isSoul ? "soul " : "hero ") + std::to_string(index);
}
class DiscipleBreakPageSpy : public qz::ui::displays::team::DiscipleBreakPage {
public:
    void setCellSelected(bool isSoul, std::int32_t index, const base::Value&) override
    {
        note(cellSelected("DiscipleBreakPage", isSoul, index));
    }
};
class XinFaUpWindowSpy : public qz::ui::displays::xinfa::XinFaUpWindow {
public:
    void setCellSelected(bool isSoul, std::int32_t index, const base::Value&) override
    {
        note(cellSelected("XinFaUpWindow", isSoul, index));
    }
};

class RowTapsTest;
using Show = std::function<Shown(RowTapsTest&)>;

struct RowCase {
    const char* row;
    Show show;
    // What a tap at the row's middle makes, and a tap on each text not named below.
    std::string body;
    // Texts (by what they show) whose tap makes something else: those over a button or an icon.
    std::vector<std::pair<std::string, std::string>> texts = {};
    // What the tap at the row's middle makes, when not `body` (the middle lies on a button).
    const char* middle = nullptr;
    // What the row shows of its own state, for the rows whose tap changes only themselves; a change
    // is written "row: NEW".
    std::function<std::string(const Shown&)> state = {};
};

void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.row;
}

class RowTapsTest : public PageRowsTest, public ::testing::WithParamInterface<RowCase> {
public:
    using ListRowsTest::playerAt;
    void SetUp() override
    {
        PageRowsTest::SetUp();
        auto& screens = qz::ui::common::ScreenAtlases::inst();
        screens.set("XinFaUpWindow", holder->getAtlas("ui_xinfa"));
        screens.set("SkillSelectPage", holder->getAtlas("ui_selectlist"));
        startNetworkClient();
    }

    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = PageRowsTest::atlasesToLoad();
        names.push_back("ui_xinfa");
        return names;
    }

    // The rows of class T over the records, in a list on the stage; row `tapped` is the one tapped.
    template <class T>
    Shown rows(std::vector<base::Value> records, int tapped = 0, double height = 900)
    {
        auto l = list<T>(std::move(records), height);
        return {l, dynamic_cast<DisplayObjectContainer*>(l->getRenderByIndex(tapped).get()), l};
    }
    // The same in a horizontal strip, `gap` pixels between its rows as on the row's screen.
    template <class T>
    Shown strip(std::vector<base::Value> records, double gap, int tapped = 0)
    {
        auto shown = rows<T>(std::move(records), tapped, 300);
        auto layout = base::make<kit::layout::HorizontalLayout>();
        layout->setGap(gap);
        shown.list->setLayout(layout);
        step();
        return shown;
    }

    base::Value atlas(const char* name) const { return base::Value(holder->getAtlas(name)); }
    // A record from JSON, with the atlas `atlasName` as its `atlas` when given.
    base::Value record(const char* json, const char* atlasName = nullptr) const
    {
        base::Value r = base::Json::parse(json);
        if (atlasName) r.set("atlas", atlas(atlasName));
        return r;
    }
    // A page of class T on the page board, unseen (it takes no touch).
    template <class T>
    static std::shared_ptr<T> onBoard()
    {
        auto page = base::make<T>();
        page->setVisible(false);
        GameHandle::getInstance().ui()->stageView()->addChild(page);
        return page;
    }
    static qz::game::dataCenter::DataCenter& centre() { return *GameHandle::getInstance().data(); }

    // Where to tap: the row's middle, then the middle of each text it shows.
    struct Point {
        std::string text; // empty for the middle
        double x, y;
    };
    std::vector<Point> points(const Shown& shown)
    {
        frame();
        std::vector<Point> out;
        const auto middle = shown.row->getBounds(stage.get());
        out.push_back({"", middle.x + middle.width / 2, middle.y + middle.height / 2});
        collectTexts(*shown.row, out);
        return out;
    }

    // What a tap at (x, y) makes, as lines: "pick N" (the list's selection), "selected N..." (rows
    // that show themselves selected, when not the list's pick alone), the recorded interface log's
    // new entries, "pop-up CLASS" for each pop-up opened, "request MODULE_ACTION", "loading" (the
    // busy cover shown), "change" (an event of the row).
    std::string tapAt(const Shown& shown, double x, double y)
    {
        const auto list = shown.list;
        const int pickBefore = list ? list->selectedIndex() : -1;
        const auto selectedBefore = selectedRows(shown);
        const std::size_t logBefore = ui->lines().size();
        std::set<const DisplayObject*> open;
        for (const auto& p : kit::core::PopUpManager::popUps()) open.insert(p.get());
        traces.clear();
        const bool loadingBefore = qz::ui::common::Loading::isLoading();
        const auto& state = GetParam().state;
        const std::string stateBefore = state ? state(shown) : "";
        int changes = 0;
        auto* row = shown.row;
        const auto counter = base::make<base::Object>();
        const engine::events::EventDispatcher::Listener changed(counter.get(),
                                                                [&](engine::events::Event*) { ++changes; });
        row->addEventListener(engine::events::Event::CHANGE, changed);

        processor->enqueue(0, "began", x, y);
        step();
        processor->enqueue(0, "ended", x, y);
        step();

        std::vector<std::string> lines;
        if (list && list->selectedIndex() != pickBefore)
            lines.push_back("pick " + std::to_string(list->selectedIndex()));
        const auto selectedAfter = selectedRows(shown);
        std::set<int> picked;
        if (list && list->selectedIndex() >= 0) picked.insert(list->selectedIndex());
        if (selectedAfter != selectedBefore && selectedAfter != picked) {
            std::string s = "selected";
            for (int i : selectedAfter) s += " " + std::to_string(i);
            lines.push_back(s);
        }
        for (const auto& line : logFrom(logBefore)) lines.push_back(brief(line));
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            if (!open.count(p.get())) lines.push_back("pop-up " + className(*p));
        }
        for (const auto& r : requests()) lines.push_back("request " + r.substr(12, r.find(':') - 12));
        if (qz::ui::common::Loading::isLoading() && !loadingBefore) lines.push_back("loading");
        if (changes) lines.push_back("change");
        if (state && state(shown) != stateBefore) lines.push_back("row: " + state(shown));
        row->removeEventListener(engine::events::Event::CHANGE, changed);

        std::string out;
        for (const auto& line : lines) out += (out.empty() ? "" : "; ") + line;
        return out.empty() ? "nothing" : out;
    }

    // Takes the shown rows off the stage, with what their taps opened.
    void takeDown(const Shown& shown)
    {
        closePopUps();
        shown.holder->removeFromParent(true);
        step();
    }

private:
    static std::set<int> selectedRows(const Shown& shown)
    {
        std::set<int> out;
        if (!shown.list) return out;
        const auto* port = dynamic_cast<const DisplayObjectContainer*>(shown.row->parent());
        if (!port) return out;
        for (std::int32_t i = 0; i < port->numChildren(); ++i) {
            const auto* r = dynamic_cast<const kit::controls::renderers::IListItemRenderer*>(port->getChildAt(i).get());
            if (r && r->isSelected()) out.insert(r->index());
        }
        return out;
    }

    void collectTexts(const DisplayObjectContainer& container, std::vector<Point>& out) const
    {
        for (std::int32_t i = 0; i < container.numChildren(); ++i) {
            const auto child = container.getChildAt(i);
            if (!child->visible() || child->alpha() == 0) continue;
            if (const auto* text = dynamic_cast<const engine::text::TextField*>(child.get())) {
                if (text->text().empty()) continue;
                const auto b = text->getBounds(stage.get());
                if (b.width <= 0 || b.height <= 0) continue;
                out.push_back({text->text(), b.x + b.width / 2, b.y + b.height / 2});
            } else if (const auto* inner = dynamic_cast<const DisplayObjectContainer*>(child.get())) {
                collectTexts(*inner, out);
            }
        }
    }
};

TEST_P(RowTapsTest, ATapAtTheMiddleAndOnEachTextDoesWhatTheRowSays)
{
    const RowCase& c = GetParam();
    std::vector<Point> where;
    {
        const Shown shown = c.show(*this);
        ASSERT_TRUE(shown.row) << c.row << ": no row shown";
        where = points(shown);
        takeDown(shown);
    }
    std::set<std::string> named;
    for (const auto& [text, _] : c.texts) named.insert(text);
    for (const Point& p : where) {
        std::string expected = c.body;
        if (p.text.empty() && c.middle) expected = c.middle;
        for (const auto& [text, what] : c.texts) {
            if (text == p.text) expected = what;
        }
        named.erase(p.text);
        const Shown shown = c.show(*this);
        const std::string got = tapAt(shown, p.x, p.y);
        EXPECT_EQ(got, expected) << c.row << ", a tap "
                                 << (p.text.empty() ? std::string("at the middle") : "on the text \"" + p.text + "\"")
                                 << " at (" << p.x << ", " << p.y << ")";
        takeDown(shown);
    }
    for (const auto& text : named) ADD_FAILURE() << c.row << " shows no text \"" << text << "\"";
}

// The records, as the screens' data managers build them.
base::Value equipRow()
{
    return base::Json::parse(R"({"name": "苦无", "price": 1200, "level": 12, "equip_id": 22000001, "poolid": -1,
        "uid": "eq-1", "apt": 3, "advanceLevel": 0, "jingLianLevel": 0, "teamMember": 0, "teamMemberName": "苍岚",
        "attrType": "attack", "attr": 112.7, "index": 0,
        "content": {"itemid": 22000001, "uid": "eq-1", "strength": 12}})");
}
base::Value sealRow(const char* uid)
{
    base::Value r = base::Json::parse(R"({"skillName": "火遁", "name": "火遁拓本", "skill_id": 21000001, "poolid": -1,
        "apt": "C", "type": "VOLLEY", "desc": "群攻", "skillPos": -1, "quantity": 5, "itemid": 14000003})");
    r.set("uid", uid);
    return r;
}
base::Value skillRow(const char* uid)
{
    base::Value r = base::Json::parse(R"({"name": "火遁", "price": 800, "level": 9, "skill_id": 21000001,
        "poolid": 0, "apt": 2, "teamMember": 1, "teamMemberName": "苍岚", "skillType": "attack", "attr": 120,
        "skillTypeName": "攻击", "skillDualType": "hp", "dualAttr": 30, "skillDualTypeName": "生命",
        "hasEquipedTaBen": true, "content": {"itemid": 21000001, "level": 9}})");
    r.get("content").set("uid", uid);
    return r;
}

// The line-up manager and the hero manager the member rows reach.
void heroManager()
{
    auto& data = RowTapsTest::centre();
    if (!std::dynamic_pointer_cast<qz::ui::data::RoleDataManger>(data.roleData))
        data.roleData = base::make<qz::ui::data::RoleDataManger>();
}

double u()
{
    return qz::common::Constants::uiScale();
}

// The material tiles' own state: whether the mask shows, how many souls are left to take.
std::string maskShown(const Shown& shown)
{
    const auto& tile = dynamic_cast<const MaterialTile&>(*shown.row);
    return tile.btn() && tile.btn()->alpha() == 1 ? "mask shown" : "mask hidden";
}
std::string soulsLeft(const Shown& shown)
{
    const auto& tile = dynamic_cast<const MaterialTile&>(*shown.row);
    return std::to_string(tile.count()) + " left";
}

const std::vector<RowCase>& rowCases()
{
    static const std::vector<RowCase> cases = {
        {"EquipListRender",
         [](RowTapsTest& t) {
             return t.rows<EquipListRender>({equipRow(), equipRow()});
         },
         "nothing"},
        {"EquipFragmentListRender",
         [](RowTapsTest& t) {
             return t.rows<EquipFragmentListRender>(
                 {t.record(R"({"id": 13000001, "equip_id": 22000001, "name": "苦无", "count": 7, "leftCount": 0,
                    "apt": 3, "poolid": -1})"),
                  t.record(R"({"id": 13000002, "equip_id": 22000002, "name": "手里剑", "count": 3, "leftCount": 4,
                    "apt": 3, "poolid": -1})")});
         },
         "nothing"},
        {"EquipSelectListRender",
         [](RowTapsTest& t) {
             return t.rows<EquipSelectListRender>({t.record(R"({"equipId": 22000001, "poolid": -1, "advanceLevel": 0,
                "name": "苦无", "price": 800, "level": 5, "apt": 3, "jingLianLevel": 0, "teamMemberName": "苍岚",
                "attrType": "hp", "attr": 40, "content": {"itemid": 22000001, "uid": "eq-9"}})"),
                                                   t.record(R"({"equipId": 22000002, "name": "手里剑"})")});
         },
         "pick 0"},
        {"TaBenListRender",
         [](RowTapsTest& t) {
             return t.rows<TaBenListRender>({sealRow("tb-1"), sealRow("tb-2")});
         },
         "nothing"},
        {"TaBenSuiPianListRender",
         [](RowTapsTest& t) {
             return t.rows<TaBenSuiPianListRender>({sealRow("tb-1"), sealRow("tb-2")});
         },
         "nothing"},
        {"SelectRoleListRender",
         [](RowTapsTest& t) {
             const char* hero = R"({"role_id": 10000005, "poolid": 0, "name": "苍岚", "price": 3000, "level": 12,
                "quality": 2, "inTeam": 1, "content": {"role_id": 10000005, "level": 12}})";
             return t.rows<SelectRoleListRender>({t.record(hero, "ui_selectlist"), t.record(hero, "ui_selectlist")});
         },
         "pick 0"},
        {"DiscipleListRender",
         [](RowTapsTest& t) {
             heroManager();
             const char* member = R"({"name": "苍岚", "price": 3000, "level": 12, "inTeam": 1, "role_id": 10000005,
                "poolid": 0, "quality": 2, "content": {"role_id": 10000005, "level": 12}})";
             return t.rows<DiscipleListRender>({t.record(member, "ui_disciple"), t.record(member, "ui_disciple")});
         },
         "nothing"},
        {"HeadListRender",
         [](RowTapsTest& t) {
             heroManager();
             RowTapsTest::onBoard<TeamPageSpy>();
             return t.strip<HeadListRender>(
                 {t.record(R"({"type": "full", "pos": "team", "role_id": 10000005, "poolid": 0, "name": "苍岚"})"),
                  t.record(R"({"type": "full", "pos": "team", "role_id": 10000006, "poolid": 0})")},
                 10);
         },
         "pick 0; TeamPage.selectRole 0; change"},
        {"RealmListRender",
         [](RowTapsTest& t) {
             heroManager();
             const char* hero = R"({"name": "苍岚", "cengci": 10, "level": 12, "inTeam": 1, "role_id": 10000005,
                "poolid": 0, "quality": 2, "isRealm": 0, "role": {"id": "r5"},
                "content": {"role_id": 10000005, "level": 12}})";
             return t.rows<RealmListRender>({t.record(hero, "ui_disciple"), t.record(hero, "ui_disciple")});
         },
         "nothing"},
        {"RealmBreakHeadListRender",
         [](RowTapsTest& t) {
             RowTapsTest::onBoard<DiscipleBreakPageSpy>();
             const char* tile = R"({"role_id": 10000005, "poolid": 0, "isSoul": true, "count": 3, "name": "苍岚",
                "soul_id": 30000001})";
             return t.strip<RealmBreakHeadListRender>({t.record(tile), t.record(tile)}, 5 * u());
         },
         "DiscipleBreakPage.setCellSelected soul 0; row: mask shown",
         // The name lies below the mask; the count badge reaches into the next tile, whose mask
         // takes the tap at the badge's middle.
         {{"苍岚", "nothing"}, {"3", "DiscipleBreakPage.setCellSelected soul 1"}},
         nullptr,
         maskShown},
        {"WarSelectRender",
         [](RowTapsTest& t) {
             return t.strip<WarSelectRender>({t.record(R"({"title": "第一章", "state": 1})", "ui_war"),
                                              t.record(R"({"title": "第二章", "state": 1})", "ui_war")},
                                             10);
         },
         "pick 0; WarDataManager.selectMission = -1; WarDataManager.selectExtendMission = -1"},
        {"XinFaListRender",
         [](RowTapsTest& t) {
             const char* jue = R"({"type": 2, "level": 7, "soul": 30, "soulMax": 120, "value": 315, "attr": "atk"})";
             return t.rows<XinFaListRender>({t.record(jue), t.record(jue)});
         },
         "nothing"},
        {"SoulListRender",
         [](RowTapsTest& t) {
             const char* soul = R"({"name": "苍岚", "count": 30, "has": 0, "leftCount": 0, "role_id": 10000005,
                "poolid": 0, "quality": 2, "soul_id": 11000005})";
             return t.rows<SoulListRender>({t.record(soul, "ui_disciple"), t.record(soul, "ui_disciple")});
         },
         "nothing"},
        {"RongHeHeadListRender",
         [](RowTapsTest& t) {
             RowTapsTest::onBoard<DisciplePageSpy>();
             return t.strip<RongHeHeadListRender>({t.record(R"({"targetId": 10000005, "poolid": 0})"),
                                                   t.record(R"({"targetId": 10000006, "poolid": 0})")},
                                                  5 * u());
         },
         "DisciplePage.selectTargetRongHeRole 0"},
        {"OtherHeadListRender",
         [](RowTapsTest& t) {
             return t.strip<OtherHeadListRender>(
                 {t.record(R"({"role_id": 10000005, "poolid": 0})"), t.record(R"({"role_id": 10000006, "poolid": 0})")},
                 10);
         },
         "pick 0; change"},
        {"XinFaHeadListRender",
         [](RowTapsTest& t) {
             RowTapsTest::onBoard<XinFaUpWindowSpy>();
             const char* soul = R"({"role_id": 10000005, "poolid": 0, "isSoul": true, "count": 3, "name": "苍岚",
                "level": 1, "soul_id": 11000005})";
             return t.strip<XinFaHeadListRender>({t.record(soul), t.record(soul)}, 5 * u());
         },
         "XinFaUpWindow.setCellSelected soul 0; row: 2 left",
         {{"苍岚 魂魄", "nothing"}, {"3", "XinFaUpWindow.setCellSelected soul 1"}},
         nullptr,
         soulsLeft},
        {"SkillListRender",
         [](RowTapsTest& t) {
             return t.rows<SkillListRender>({t.record(R"({})"), skillRow("s2")}, 0);
         },
         "nothing"},
        {"SkillSelectListRender",
         [](RowTapsTest& t) {
             return t.rows<SkillSelectListRender>({skillRow("s1"), skillRow("s2")});
         },
         "pick 0"},
        {"SkillThinkHeadListRender",
         [](RowTapsTest& t) {
             return t.strip<SkillThinkHeadListRender>({t.record(R"({"skill_id": 21000001, "name": "火遁"})"),
                                                       t.record(R"({"skill_id": 21000001, "name": "火遁"})")},
                                                      -30 * u());
         },
         "swapPage 02010302"},
        {"CanJuanOwnerListRender",
         [](RowTapsTest& t) {
             RowTapsTest::playerAt(20);
             RowTapsTest::centre().player->yuanqi = 5;
             const char* owner = R"({"sid": 2, "pid": 77, "name": "雷牙", "level": 30, "faces": "52000005",
                "canjuanId": 12300001, "canjuan_id": 12300001, "poolid": 0})";
             return t.rows<CanJuanOwnerListRender>({t.record(owner), t.record(owner)});
         },
         "nothing"},
        {"FumoListRender",
         [](RowTapsTest& t) {
             const char* piece = R"({"name": "虎牙", "level": 1, "equip_id": 29010005, "poolid": 0, "uid": "fm-1",
                "teamMember": 1, "teamMemberName": "苍岚", "attrType": "attack", "index": 0})";
             return t.rows<FumoListRender>({t.record(piece), t.record(piece)});
         },
         "nothing"},
        {"FumoSelectListRender",
         [](RowTapsTest& t) {
             const char* candidate = R"({"FumoId": 29020004, "poolid": 0, "name": "玄甲", "level": 3,
                "teamMemberName": "苍岚", "attrType": "define", "attr": 57.8, "rate": 2.5, "uid": "fm-2"})";
             return t.rows<FumoSelectListRender>({t.record(candidate), t.record(candidate)});
         },
         "pick 0"},
        {"PkListRender",
         [](RowTapsTest& t) {
             const char* opponent = R"({"type": "attack", "name": "雷牙", "level": 33, "rank": 12, "exp": 25,
                "faces": [52000005, 52000006], "realmArr": [0, 1], "serverid": 2, "playerid": 77, "poolid": 0})";
             return t.rows<PkListRender>({t.record(opponent), t.record(opponent)});
         },
         "FriendInviteView.new [{…},true]; pop-up FriendInviteView; loading"},
        {"KuaFuPkListRender",
         [](RowTapsTest& t) {
             const char* player = R"({"type": "attack", "name": "雷影", "level": 40, "rank": 7, "exp": 30,
                "open": 1, "canTiaoZhan": "1", "faces": [1001, 1002], "realmArr": [1, 0],
                "attrs": [5200, 880, 410, 300], "serverid": 2, "playerid": 20011, "poolid": 0})";
             return t.rows<qz::ui::displays::kuafu::KuaFuPkListRender>({t.record(player), t.record(player)});
         },
         "FriendInviteView.new [{…},false]; pop-up FriendInviteView; loading"},
        {"ZhanBaoListRender",
         [](RowTapsTest& t) {
             const char* report = R"({"challenger": {"sid": 1005, "name": "林风", "level": 35,
                "faces": "1001,1002"}, "defender": {"sid": 3, "name": "水影", "level": 38, "faces": [3001, 3002]},
                "rank1": 3, "rank2": 7, "reportId": 501, "poolid": 0})";
             return t.rows<qz::ui::displays::kuafu::ZhanBaoListRender>({t.record(report), t.record(report)});
         },
         "nothing"},
    };
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Rows, RowTapsTest, ::testing::ValuesIn(rowCases()),
                         [](const ::testing::TestParamInfo<RowCase>& info) { return std::string(info.param.row); });

} // namespace
} // namespace ui_test::row_taps
