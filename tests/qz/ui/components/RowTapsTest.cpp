// Every list row of the game tapped as a player taps it: one table over the row classes (the
// list rows, the pickers, the layered rows, the cells of the events hubs, the shops' rows), each
// shown with the rows around it, then a still tap through the touch processor at the row's middle
// and at the middle of each text it shows, each on the row shown anew. What follows each tap is
// written down in the row's entry: the row picked in its list, its action (a page switch, a pop-up,
// a request, a notice, a call of the data managers or of the page), the row's own state, or nothing
// where the row takes no touch of its own there. A text that lies over a part taking touches (a
// button, an icon) is named with what that part does; every other text does what the row's middle
// does, so a caption that takes the touch meant for the part beneath it fails here, named by its
// row and its text.
//
// Two hosts: the rows of the shared list renderers in a list of their own over records of their
// screens under a recording interface root (RowTapsTest), and the rows of the screens on their
// screens as a player finds them, against the stand-in's world (ScreenRowTapsTest).
// QZ_ROW_TAPS_HITS=1 prints what each tap hit, from the object to the stage.
#include "PageRowsFixture.h"
#include "support/ScreenPictures.h"
#include "support/StandInWorld.h"
#include "support/SweepArguments.h"

#include "base/Json.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/text/TextField.h"
#include "kit/controls/renderers/IListItemRenderer.h"
#include "kit/core/PopUpManager.h"
#include "kit/layout/HorizontalLayout.h"
#include "qz/common/QZUtil.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/WarDataLink.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/ScreenOpener.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/common/layerScrollController/LayerElementBase.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/common/layerScrollController/RowByFrameContainer.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzLayerPageList.h"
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
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/displays/bag/BagItemRender.h"
#include "qz/ui/displays/baoshi/GemstoneLevelUpRender.h"
#include "qz/ui/displays/baoshi/GemstoneXiangQianRender.h"
#include "qz/ui/displays/equip/EquipSellElementRender.h"
#include "qz/ui/displays/kuafu/KuaFuPkListRender.h"
#include "qz/ui/displays/kuafu/ZhanBaoListRender.h"
#include "qz/ui/displays/notice/GongGaoItemRender.h"
#include "qz/ui/displays/qiyu/EventHubPage.h"
#include "qz/ui/displays/qiyu/XueZhanRankItemRenderer.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoGainwidow.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/reward/RewardPage.h"
#include "qz/ui/displays/skill/SkillThinkSelectElementRender.h"
#include "qz/ui/displays/skill/SkillThinkSelectPage.h"
#include "qz/ui/displays/store/StoreItemElement.h"
#include "qz/ui/displays/team/DiscipleBreakPage.h"
#include "qz/ui/displays/team/DisciplePage.h"
#include "qz/ui/displays/team/TeamPage.h"
#include "qz/ui/displays/title/SystemNoticeView.h"
#include "qz/ui/displays/xinfa/XinFaUpWindow.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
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
using qz::ui::common::layerScrollController::LayerElementBase;
using qz::ui::common::layerScrollController::LayerScrollContainer;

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
// tapped, with the list it sits in when it is a kit list, and the parts the row shows: the row
// itself, or a layered row's objects in its container's layers.
struct Shown {
    std::shared_ptr<DisplayObject> holder;
    DisplayObject* row = nullptr;
    std::shared_ptr<kit::controls::List> list;
    std::vector<DisplayObject*> parts;
    // What shows the row (its list, its container, its paged list): only what lies within it is
    // tapped; null for all of the stage.
    const DisplayObject* view = nullptr;
};

// A text as the table writes it: in quotes, with its quotes, backslashes and line breaks escaped.
std::string literal(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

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

// A layered row as the table shows it: its objects in the container's layers are its parts.
Shown layeredShown(const std::shared_ptr<DisplayObject>& holder, LayerElementBase& row)
{
    Shown shown{holder, &row, nullptr, {}};
    for (const auto& layer : row.getLayerNames()) {
        if (const auto* objects = row.getChildrenByName(layer)) {
            for (const auto& object : *objects) shown.parts.push_back(object.get());
        }
    }
    return shown;
}

class RowTapsTest;
class ScreenRowTapsTest;

struct RowCase {
    const char* row;
    // The row shown over a record of its screen, with the rows around it: in a list of its own
    // under a recording interface root (`show`), or on its screen under the interface root, the
    // data managers installed (`onScreen`).
    std::function<Shown(RowTapsTest&)> show = {};
    std::function<Shown(ScreenRowTapsTest&)> onScreen = {};
    // What a tap at the row's middle makes, and a tap on each text not named below.
    std::string body;
    // Texts (by what they show) whose tap makes something else: those over a button or an icon.
    std::vector<std::pair<std::string, std::string>> texts = {};
    // What the tap at the row's middle makes, when not `body` (the middle lies on a button).
    const char* middle = nullptr;
    // What the row shows of its own state, for the rows whose tap changes only themselves; a change
    // is written "row: NEW".
    std::function<std::string(const Shown&)> state = {};
    // The atlases of the row's screen that the fixture does not load, and the tables it reads.
    std::vector<std::string> atlases = {};
    std::vector<std::string> tables = {};
};

void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.row;
}

// The taps and what follows them, over either fixture: its touch processor on the stage, its loop
// turn, and what it records of the interface (`newLines`).
template <class Fixture>
class RowTaps : public Fixture, public ::testing::WithParamInterface<RowCase> {
public:
    // Where to tap: the row's middle, then the middle of each text it shows.
    struct Point {
        std::string text; // empty for the middle
        double x, y;
    };

protected:
    virtual engine::core::TouchProcessor& touches() = 0;
    // One touch step's frame.
    virtual void turn() = 0;
    // Marks where the interface's record stands; the lines it gained since.
    virtual void mark() = 0;
    virtual std::vector<std::string> newLines() = 0;
    // Takes the shown rows off the stage (or leaves their screen), with what their taps opened.
    virtual void takeDown(const Shown& shown) = 0;
    virtual Shown show() = 0;

    // Taps the row's middle and each of its texts, each on the row shown anew, and compares what
    // follows with the table.
    void tapEverywhere()
    {
        const RowCase& c = this->GetParam();
        std::vector<Point> where;
        {
            const Shown shown = show();
            ASSERT_TRUE(shown.row) << c.row << ": no row shown";
            ASSERT_FALSE(shown.parts.empty()) << c.row << ": the row shows nothing";
            where = points(shown);
            takeDown(shown);
        }
        ASSERT_FALSE(where.empty()) << c.row << ": nothing of the row lies within what shows it";
        std::set<std::string> named;
        for (const auto& [text, _] : c.texts) named.insert(text);
        std::map<std::string, int> shownTimes, seen;
        for (const Point& p : where) ++shownTimes[p.text];
        for (const Point& p : where) {
            // A text shown more than once is named TEXT#N for its Nth place (in the row's order).
            const std::string nth =
                p.text.empty() || shownTimes[p.text] == 1 ? p.text : p.text + "#" + std::to_string(++seen[p.text]);
            std::string expected = c.body;
            if (p.text.empty() && c.middle) expected = c.middle;
            for (const auto& [text, what] : c.texts) {
                if (text == p.text) expected = what;
            }
            for (const auto& [text, what] : c.texts) {
                if (text == nth) expected = what;
            }
            named.erase(p.text);
            named.erase(nth);
            const Shown shown = show();
            const std::string got = tapAt(shown, p.x, p.y);
            EXPECT_EQ(got, expected) << c.row << ", a tap "
                                     << (p.text.empty() ? std::string("at the middle") : "on the text " + literal(nth))
                                     << " at (" << p.x << ", " << p.y << ") made " << literal(got);
            takeDown(shown);
        }
        for (const auto& text : named) ADD_FAILURE() << c.row << " shows no text \"" << text << "\"";
    }

    std::vector<Point> points(const Shown& shown)
    {
        turn();
        std::vector<Point> out;
        base::Rectangle middle;
        for (auto* part : shown.parts) middle = middle.unionWith(shownBounds(*part));
        if (shown.view) middle = middle.intersection(shown.view->getBounds(this->stage.get()));
        out.push_back({"", middle.x + middle.width / 2, middle.y + middle.height / 2});
        for (auto* part : shown.parts) collectTexts(*part, out);
        // A text outside what shows the row (scrolled out of its list) is not there to tap.
        if (shown.view) {
            const auto view = shown.view->getBounds(this->stage.get());
            std::erase_if(out, [&](const Point& p) { return !view.containsPoint(base::Point(p.x, p.y)); });
        }
        return out;
    }

    // What the object shows on the stage: its bounds, or, for a control that does not measure
    // itself, those of its shown children together.
    base::Rectangle shownBounds(const DisplayObject& object) const
    {
        const base::Rectangle own = object.getBounds(this->stage.get());
        const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object);
        if (!own.isEmpty() || !container) return own;
        base::Rectangle children;
        for (std::int32_t i = 0; i < container->numChildren(); ++i) {
            const auto child = container->getChildAt(i);
            if (child->visible()) children = children.unionWith(shownBounds(*child));
        }
        return children;
    }

    // What a tap at (x, y) makes, as lines: "pick N" (the list's selection), "selected N..." (rows
    // that show themselves selected, when not the list's pick alone), the interface's new lines,
    // "pop-up CLASS" for each pop-up opened, "request MODULE_ACTION", "loading" (the busy cover
    // shown), "change" (an event of the row), "row: STATE".
    std::string tapAt(const Shown& shown, double x, double y)
    {
        const auto list = shown.list;
        const int pickBefore = list ? list->selectedIndex() : -1;
        const auto selectedBefore = selectedRows(shown);
        mark();
        std::set<const DisplayObject*> open;
        for (const auto& p : kit::core::PopUpManager::popUps()) open.insert(p.get());
        this->traces.clear();
        const bool loadingBefore = qz::ui::common::Loading::isLoading();
        const auto& state = this->GetParam().state;
        const std::string stateBefore = state ? state(shown) : "";
        int changes = 0;
        auto* row = shown.row;
        const auto keep = row->weak_from_this().lock(); // a tap may rebuild the row
        const auto counter = base::make<base::Object>();
        const engine::events::EventDispatcher::Listener changed(counter.get(),
                                                                [&](engine::events::Event*) { ++changes; });
        row->addEventListener(engine::events::Event::CHANGE, changed);

        if (std::getenv("QZ_ROW_TAPS_HITS")) {
            std::string chain;
            for (auto* o = this->stage->hitTest(base::Point(x, y), true); o; o = o->parent())
                chain += className(*o) + (o->name() ? "(" + *o->name() + ")" : "") + " < ";
            std::printf("hit at (%g, %g): %s\n", x, y, chain.c_str());
        }
        touches().enqueue(0, "began", x, y);
        turn();
        touches().enqueue(0, "ended", x, y);
        turn();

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
        for (const auto& line : newLines()) lines.push_back(brief(line));
        for (const auto& p : kit::core::PopUpManager::popUps()) {
            if (!open.count(p.get())) lines.push_back("pop-up " + className(*p));
        }
        for (const auto& t : this->traces) {
            if (t.rfind("sendRequest_", 0) == 0) lines.push_back("request " + t.substr(12, t.find(':') - 12));
        }
        if (qz::ui::common::Loading::isLoading() && !loadingBefore) lines.push_back("loading");
        if (changes) lines.push_back("change");
        if (state && state(shown) != stateBefore) lines.push_back("row: " + state(shown));
        row->removeEventListener(engine::events::Event::CHANGE, changed);

        std::string out;
        for (const auto& line : lines) out += (out.empty() ? "" : "; ") + line;
        return out.empty() ? "nothing" : out;
    }

private:
    static std::set<int> selectedRows(const Shown& shown)
    {
        std::set<int> out;
        const auto* port = shown.list ? dynamic_cast<const DisplayObjectContainer*>(shown.row->parent()) : nullptr;
        if (!port) return out;
        for (std::int32_t i = 0; i < port->numChildren(); ++i) {
            const auto* r = dynamic_cast<const kit::controls::renderers::IListItemRenderer*>(port->getChildAt(i).get());
            if (r && r->isSelected()) out.insert(r->index());
        }
        return out;
    }

    // The texts shown in the part, the part itself included.
    void collectTexts(const DisplayObject& part, std::vector<Point>& out) const
    {
        if (!part.visible() || part.alpha() == 0) return;
        if (const auto* text = dynamic_cast<const engine::text::TextField*>(&part)) {
            const auto b = text->getBounds(this->stage.get());
            if (!text->text().empty() && b.width > 0 && b.height > 0)
                out.push_back({text->text(), b.x + b.width / 2, b.y + b.height / 2});
        } else if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&part)) {
            for (std::int32_t i = 0; i < container->numChildren(); ++i) collectTexts(*container->getChildAt(i), out);
        }
    }
};

// The rows in lists of their own under a recording interface root (ListRowsTest): the recorded
// log is what the interface was asked to do, the data managers are its recording stubs unless a
// row's entry makes the real one.
class RowTapsTest : public RowTaps<PageRowsTest> {
public:
    using ListRowsTest::playerAt;
    void SetUp() override
    {
        PageRowsTest::SetUp();
        // Into the storage the fixture has just made (a table is read when a row first asks).
        for (const auto& table : GetParam().tables) putContentTable(tmp / "storage", table);
        auto& screens = qz::ui::common::ScreenAtlases::inst();
        screens.set("XinFaUpWindow", holder->getAtlas("ui_xinfa"));
        screens.set("SkillSelectPage", holder->getAtlas("ui_selectlist"));
        startNetworkClient();
    }

    void TearDown() override
    {
        qz::ui::displays::skill::SkillThinkSelectPage::atlas = nullptr;
        qz::ui::displays::skill::SkillThinkSelectPage::skillLength = 0;
        qz::ui::displays::skill::SkillThinkSelectPage::selectCount = 0;
        PageRowsTest::TearDown();
    }

    std::vector<std::string> atlasesToLoad() const override
    {
        auto names = PageRowsTest::atlasesToLoad();
        names.push_back("ui_xinfa");
        for (const auto& name : GetParam().atlases) names.push_back(name);
        return names;
    }

    // The rows of class T over the records, in a list on the stage; row `tapped` is the one tapped.
    template <class T>
    Shown rows(std::vector<base::Value> records, int tapped = 0, double height = 900)
    {
        auto l = list<T>(std::move(records), height);
        auto* row = l->getRenderByIndex(tapped).get();
        return {l, row, l, {row}, l.get()};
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

    // Layered rows in a layered container as their screen places them: each `gap` pixels below
    // the last, then what the screen does to the container (which layers take no touches).
    Shown layered(const std::vector<std::shared_ptr<LayerElementBase>>& elements, double gap,
                  const std::function<void(LayerScrollContainer&)>& arrange, int tapped = 0)
    {
        auto container = base::make<LayerScrollContainer>();
        container->setSize(qz::common::Constants::StageWidth, 900);
        stage->addChild(container);
        double y = 0;
        for (const auto& element : elements) {
            element->setY(y);
            container->addElement(element);
            y += element->renderHeight() + gap;
        }
        arrange(*container);
        settle(); // the icons' pictures
        step();
        return layeredShown(container, *elements.at(std::size_t(tapped)));
    }

    std::shared_ptr<engine::textures::TextureAtlas> atlasOf(const char* name) const { return holder->getAtlas(name); }
    base::Value atlas(const char* name) const { return base::Value(atlasOf(name)); }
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

protected:
    engine::core::TouchProcessor& touches() override { return *processor; }
    void turn() override { step(); }
    void mark() override { logMark_ = ui->lines().size(); }
    std::vector<std::string> newLines() override { return logFrom(logMark_); }
    void takeDown(const Shown& shown) override
    {
        closePopUps();
        shown.holder->removeFromParent(true);
        step();
    }
    Shown show() override { return GetParam().show(*this); }

private:
    std::size_t logMark_ = 0;
};

TEST_P(RowTapsTest, ATapAtTheMiddleAndOnEachTextDoesWhatTheRowSays)
{
    tapEverywhere();
}

// The rows on their screens as a player finds them (ScreenPictureTest at 640x960): the stand-in
// on loopback serving the end-to-end runs' world, every answer of it through the game client, the
// screen opened by name with the data its opener gives (the sweep's), its requests answered. What
// follows a tap is also what its answers bring; the interface's lines are "swapPage CODE" for the
// page switched to and "notice TEXT" for a system notice shown.
class ScreenRowTapsTest : public RowTaps<screen_test::ScreenPictureTest> {
public:
    void SetUp() override
    {
        ScreenPictureTest::SetUp();
        for (const auto& table : GetParam().tables) putContentTable(tmp / "storage", table);
        std::string why;
        QZ_NEED_HEADLESS(begin(screen_test::kScreenSizes[0], why) ? gpu.get() : nullptr, why);
        start();
        qz::common::SwitchConfig::values().openFamily = true; // the guild's pages open
        world_.serve([this] { run(1); });
        settle();
        closeScreens(); // what the world's answers opened
        processor_ = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        if (processor_) processor_->dispose();
        qz::common::SwitchConfig::values().openFamily = false;
        ScreenPictureTest::TearDown();
    }

    // The screen `name` opened with the data given (ScreenData's JSON form), or else the sweep's
    // for it, its requests answered.
    void openScreen(std::string_view name, const char* json = nullptr)
    {
        qz::ui::ScreenData data;
        if (json) {
            data = qz::ui::ScreenData::fromJson(base::Json::parse(json));
        } else if (const auto args = screen_test::kSweepArguments.find(name);
                   args != screen_test::kSweepArguments.end()) {
            data = qz::ui::ScreenData::fromJson(base::Json::parse(args->second));
        }
        const auto opened = open(name, data);
        ASSERT_FALSE(opened.refused) << name << ": " << opened.notice;
        untilQuiet();
    }
    // The list row of the class named so on the stage whose index in its list is `index`.
    Shown listRow(const std::string& rowClass, std::int32_t index = 0)
    {
        Shown shown;
        walk(*stage, [&](DisplayObject& object) {
            auto* row = dynamic_cast<qz::ui::components::QzListRender*>(&object);
            if (!row || shown.row || row->index() != index || className(*row) != rowClass) return;
            shown = {nullptr, row, row->ownerList(), {row}, row->ownerList().get()};
        });
        return shown;
    }
    // The `index`th layered row of the class named so, in the layered containers on the stage.
    Shown layeredRow(const std::string& rowClass, std::int32_t index = 0)
    {
        // Lists that build a row a frame have built theirs.
        for (int frames = 0; frames < 120; ++frames) {
            bool drawing = false;
            walk(*stage, [&](DisplayObject& object) {
                const auto* byFrame =
                    dynamic_cast<const qz::ui::common::layerScrollController::RowByFrameContainer*>(&object);
                drawing = drawing || (byFrame && byFrame->drawing());
            });
            if (!drawing) break;
            run(1);
        }
        Shown shown;
        std::int32_t seen = 0;
        walk(*stage, [&](DisplayObject& object) {
            auto* container = dynamic_cast<LayerScrollContainer*>(&object);
            for (std::int32_t i = 0; container && i < container->numElements() && !shown.row; ++i) {
                const auto element = std::dynamic_pointer_cast<LayerElementBase>(container->getElementAt(i));
                if (element && className(*element) == rowClass && seen++ == index) {
                    shown = layeredShown(nullptr, *element);
                    shown.view = container;
                }
            }
        });
        return shown;
    }
    // The `index`th control of the class named so on the stage, in the order the stage holds them.
    Shown cell(const std::string& cellClass, std::int32_t index = 0)
    {
        Shown shown;
        std::int32_t seen = 0;
        walk(*stage, [&](DisplayObject& object) {
            if (!shown.row && className(object) == cellClass && seen++ == index)
                shown = {nullptr, &object, nullptr, {&object}};
        });
        return shown;
    }
    // The first control of class T on the stage, shown; null when none.
    template <class T>
    T* find()
    {
        T* found = nullptr;
        walk(*stage, [&](DisplayObject& object) {
            if (!found) found = dynamic_cast<T*>(&object);
        });
        return found;
    }
    // The cell of the class named so on the events hub `hub` (a page class), shown as the strip
    // shows it when its header is picked.
    Shown hubCell(const std::string& hub, const std::string& cellClass)
    {
        openScreen(hub);
        auto* page = find<qz::ui::displays::qiyu::EventHubPage>();
        if (!page) return {};
        // The hub rebuilds its cells as its events' answers come in.
        for (int round = 0; round < 20; ++round) {
            const auto& cells = page->scroll()->cells();
            for (std::int32_t p = 0; p < std::int32_t(cells.size()); ++p) {
                const auto& cell = cells[std::size_t(p)];
                if (!cell || className(*cell) != cellClass) continue;
                page->onPageChanged(p, true);
                untilQuiet();
                run(90); // the paged list's move to the page is over
                return {nullptr, cell.get(), nullptr, {cell.get()}, page->scroll()->scroll().get()};
            }
            untilQuiet();
            run(5);
        }
        return {};
    }

    // The paged cell of the class named so in a paged list of the screen `name`, its page scrolled
    // to as the screen's strip or a swipe brings it.
    Shown pagedCell(std::string_view name, const std::string& cellClass)
    {
        openScreen(name);
        Shown shown;
        walk(*stage, [&](DisplayObject& object) {
            auto* pages = dynamic_cast<qz::ui::components::QzLayerPageList*>(&object);
            if (!pages || shown.row) return;
            const auto& cells = pages->cells();
            for (std::int32_t p = 0; p < std::int32_t(cells.size()); ++p) {
                if (!cells[std::size_t(p)] || className(*cells[std::size_t(p)]) != cellClass) continue;
                pages->scrollToPageIndex(p);
                run(90);
                untilQuiet();
                shown = {nullptr,
                         cells[std::size_t(p)].get(),
                         nullptr,
                         {cells[std::size_t(p)].get()},
                         pages->scroll().get()};
                return;
            }
        });
        return shown;
    }

    // Frames until what moves on the screen has stopped (a paged list's move to its page).
    void settleFrames() { run(90); }

    // A still tap on the middle of the control, its answers in.
    void tapOn(const DisplayObject& target)
    {
        const auto b = target.getBounds(stage.get());
        for (const char* phase : {"began", "ended"}) {
            processor_->enqueue(0, phase, b.x + b.width / 2, b.y + b.height / 2);
            turn();
        }
        untilQuiet();
    }

protected:
    engine::core::TouchProcessor& touches() override { return *processor_; }
    void turn() override
    {
        processor_->advanceTime(1.0 / 60);
        run(1);
    }
    void mark() override
    {
        page_ = root().nowPageIndex();
        notices_ = notices();
    }
    std::vector<std::string> newLines() override
    {
        untilQuiet();
        std::vector<std::string> out;
        if (root().nowPageIndex() != page_) out.push_back("swapPage " + root().nowPageIndex());
        for (const auto& [view, text] : notices()) {
            if (!notices_.count(view)) out.push_back("notice " + text);
        }
        return out;
    }
    void takeDown(const Shown&) override
    {
        for (const auto& [view, _] : notices()) const_cast<DisplayObject*>(view)->removeFromParent(true);
        closeScreens();
        untilQuiet();
    }
    Shown show() override
    {
        Shown shown = GetParam().onScreen(*this);
        run(10); // what the screen does after its build (a list scrolled to its pick) is done
        return shown;
    }

private:
    static void walk(DisplayObject& object, const std::function<void(DisplayObject&)>& visit)
    {
        if (!object.visible()) return;
        visit(object);
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
            for (std::int32_t i = 0; i < container->numChildren(); ++i) walk(*container->getChildAt(i), visit);
        }
    }
    std::map<const DisplayObject*, std::string> notices() const
    {
        std::map<const DisplayObject*, std::string> out;
        for (std::int32_t i = 0; i < stage->numChildren(); ++i) {
            const auto* view =
                dynamic_cast<const qz::ui::displays::title::SystemNoticeView*>(stage->getChildAt(i).get());
            if (view) out[view] = view->msg();
        }
        return out;
    }
    // The answers to what was asked are in, and the pictures they named.
    void untilQuiet()
    {
        for (int round = 0; round < 10; ++round) {
            const std::size_t asked = world_.server().requestCount();
            settle();
            run(2);
            if (world_.server().requestCount() == asked) break;
        }
    }

    screen_test::StandInWorld world_;
    std::shared_ptr<engine::core::TouchProcessor> processor_;
    std::string page_;
    std::map<const DisplayObject*, std::string> notices_;
};

TEST_P(ScreenRowTapsTest, ATapAtTheMiddleAndOnEachTextDoesWhatTheRowSays)
{
    tapEverywhere();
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

// Whether a layered row of class T shows itself selected.
template <class T>
std::string tick(const Shown& shown)
{
    return dynamic_cast<const T&>(*shown.row).selected() ? "selected" : "not selected";
}

// A record of class R read from JSON.
template <class R>
base::Value recordFrom(const char* json)
{
    auto record = base::make<R>();
    EXPECT_TRUE(record->fromObject(base::Json::parse(json))) << json;
    return base::Value(record);
}

template <class T>
std::vector<std::shared_ptr<LayerElementBase>> elements(const std::vector<std::shared_ptr<T>>& rows)
{
    return {rows.begin(), rows.end()};
}

// A row on its screen: the screen opened, then the `index`th row of the class the entry names, in a
// list, in a layered container or as a control of its own.
std::function<Shown(ScreenRowTapsTest&)> listOn(std::string screen, std::int32_t index = 0)
{
    return [screen, index](ScreenRowTapsTest& t) {
        t.openScreen(screen);
        return t.listRow(t.GetParam().row, index);
    };
}
std::function<Shown(ScreenRowTapsTest&)> layeredOn(std::string screen, std::int32_t index = 0)
{
    return [screen, index](ScreenRowTapsTest& t) {
        t.openScreen(screen);
        return t.layeredRow(t.GetParam().row, index);
    };
}
std::function<Shown(ScreenRowTapsTest&)> pagedOn(std::string screen)
{
    return [screen](ScreenRowTapsTest& t) { return t.pagedCell(screen, t.GetParam().row); };
}
std::function<Shown(ScreenRowTapsTest&)> onHub(std::string hub)
{
    return [hub](ScreenRowTapsTest& t) { return t.hubCell(hub, t.GetParam().row); };
}
std::function<Shown(ScreenRowTapsTest&)> cellOn(std::string screen, std::int32_t index = 0)
{
    return [screen, index](ScreenRowTapsTest& t) {
        t.openScreen(screen);
        return t.cell(t.GetParam().row, index);
    };
}

// The page the reward hub shows.
std::string rewardPage(const Shown&)
{
    const auto page = qz::ui::data::Screens::onStage("RewardPage");
    const auto* hub = dynamic_cast<const qz::ui::displays::reward::RewardPage*>(page.get());
    return hub ? "rewards on page " + std::to_string(hub->currentPage()) : "no rewards";
}
// How many of the feed row's items are picked (drawn translucent).
std::string feedPicked(const Shown& shown)
{
    const auto* row = dynamic_cast<const DisplayObjectContainer*>(shown.row);
    int picked = 0;
    for (std::int32_t i = 0; row && i < row->numChildren(); ++i) {
        const auto child = row->getChildAt(i);
        if (dynamic_cast<const qz::ui::displays::rendao::RenDaoCell*>(child.get()) && child->alpha() < 1) ++picked;
    }
    return std::to_string(picked) + " picked";
}

// The page the events hub shows.
std::string hubPage(const Shown&)
{
    const auto page = qz::ui::data::Screens::onStage("QiYuPage");
    const auto* hub = dynamic_cast<const qz::ui::displays::qiyu::EventHubPage*>(page.get());
    return hub ? "hub on page " + std::to_string(hub->currentPage()) : "no hub";
}

const std::vector<RowCase>& rowCases()
{
    static const std::vector<RowCase> cases = {
        {.row = "EquipListRender",
         .show =
             [](RowTapsTest& t) {
                 return t.rows<EquipListRender>({equipRow(), equipRow()});
             },
         .body = "nothing"},
        {.row = "EquipFragmentListRender",
         .show =
             [](RowTapsTest& t) {
                 return t.rows<EquipFragmentListRender>(
                     {t.record(R"({"id": 13000001, "equip_id": 22000001, "name": "苦无", "count": 7, "leftCount": 0,
                    "apt": 3, "poolid": -1})"),
                      t.record(R"({"id": 13000002, "equip_id": 22000002, "name": "手里剑", "count": 3, "leftCount": 4,
                    "apt": 3, "poolid": -1})")});
             },
         .body = "nothing"},
        {.row = "EquipSelectListRender",
         .show =
             [](RowTapsTest& t) {
                 return t.rows<EquipSelectListRender>(
                     {t.record(R"({"equipId": 22000001, "poolid": -1, "advanceLevel": 0,
                "name": "苦无", "price": 800, "level": 5, "apt": 3, "jingLianLevel": 0, "teamMemberName": "苍岚",
                "attrType": "hp", "attr": 40, "content": {"itemid": 22000001, "uid": "eq-9"}})"),
                      t.record(R"({"equipId": 22000002, "name": "手里剑"})")});
             },
         .body = "pick 0"},
        {.row = "TaBenListRender",
         .show =
             [](RowTapsTest& t) {
                 return t.rows<TaBenListRender>({sealRow("tb-1"), sealRow("tb-2")});
             },
         .body = "nothing"},
        {.row = "TaBenSuiPianListRender",
         .show =
             [](RowTapsTest& t) {
                 return t.rows<TaBenSuiPianListRender>({sealRow("tb-1"), sealRow("tb-2")});
             },
         .body = "nothing"},
        {.row = "SelectRoleListRender",
         .show =
             [](RowTapsTest& t) {
                 const char* hero = R"({"role_id": 10000005, "poolid": 0, "name": "苍岚", "price": 3000, "level": 12,
                "quality": 2, "inTeam": 1, "content": {"role_id": 10000005, "level": 12}})";
                 return t.rows<SelectRoleListRender>(
                     {t.record(hero, "ui_selectlist"), t.record(hero, "ui_selectlist")});
             },
         .body = "pick 0"},
        {.row = "DiscipleListRender",
         .show =
             [](RowTapsTest& t) {
                 heroManager();
                 const char* member = R"({"name": "苍岚", "price": 3000, "level": 12, "inTeam": 1, "role_id": 10000005,
                "poolid": 0, "quality": 2, "content": {"role_id": 10000005, "level": 12}})";
                 return t.rows<DiscipleListRender>({t.record(member, "ui_disciple"), t.record(member, "ui_disciple")});
             },
         .body = "nothing"},
        {.row = "HeadListRender",
         .show =
             [](RowTapsTest& t) {
                 heroManager();
                 RowTapsTest::onBoard<TeamPageSpy>();
                 return t.strip<HeadListRender>(
                     {t.record(R"({"type": "full", "pos": "team", "role_id": 10000005, "poolid": 0, "name": "苍岚"})"),
                      t.record(R"({"type": "full", "pos": "team", "role_id": 10000006, "poolid": 0})")},
                     10);
             },
         .body = "pick 0; TeamPage.selectRole 0; change"},
        {.row = "RealmListRender",
         .show =
             [](RowTapsTest& t) {
                 heroManager();
                 const char* hero = R"({"name": "苍岚", "cengci": 10, "level": 12, "inTeam": 1, "role_id": 10000005,
                "poolid": 0, "quality": 2, "isRealm": 0, "role": {"id": "r5"},
                "content": {"role_id": 10000005, "level": 12}})";
                 return t.rows<RealmListRender>({t.record(hero, "ui_disciple"), t.record(hero, "ui_disciple")});
             },
         .body = "nothing"},
        {.row = "RealmBreakHeadListRender",
         .show =
             [](RowTapsTest& t) {
                 RowTapsTest::onBoard<DiscipleBreakPageSpy>();
                 const char* tile = R"({"role_id": 10000005, "poolid": 0, "isSoul": true, "count": 3, "name": "苍岚",
                "soul_id": 30000001})";
                 return t.strip<RealmBreakHeadListRender>({t.record(tile), t.record(tile)}, 5 * u());
             },
         .body = "DiscipleBreakPage.setCellSelected soul 0; row: mask shown",
         // The name lies below the mask; the count badge reaches into the next tile, whose mask
         // takes the tap at the badge's middle.
         .texts = {{"苍岚", "nothing"}, {"3", "DiscipleBreakPage.setCellSelected soul 1"}},
         .state = maskShown},
        {.row = "WarSelectRender",
         .show =
             [](RowTapsTest& t) {
                 return t.strip<WarSelectRender>({t.record(R"({"title": "第一章", "state": 1})", "ui_war"),
                                                  t.record(R"({"title": "第二章", "state": 1})", "ui_war")},
                                                 10);
             },
         .body = "pick 0; WarDataManager.selectMission = -1; WarDataManager.selectExtendMission = -1"},
        {.row = "XinFaListRender",
         .show =
             [](RowTapsTest& t) {
                 const char* jue =
                     R"({"type": 2, "level": 7, "soul": 30, "soulMax": 120, "value": 315, "attr": "atk"})";
                 return t.rows<XinFaListRender>({t.record(jue), t.record(jue)});
             },
         .body = "nothing"},
        {.row = "SoulListRender",
         .show =
             [](RowTapsTest& t) {
                 const char* soul = R"({"name": "苍岚", "count": 30, "has": 0, "leftCount": 0, "role_id": 10000005,
                "poolid": 0, "quality": 2, "soul_id": 11000005})";
                 return t.rows<SoulListRender>({t.record(soul, "ui_disciple"), t.record(soul, "ui_disciple")});
             },
         .body = "nothing"},
        {.row = "RongHeHeadListRender",
         .show =
             [](RowTapsTest& t) {
                 RowTapsTest::onBoard<DisciplePageSpy>();
                 return t.strip<RongHeHeadListRender>({t.record(R"({"targetId": 10000005, "poolid": 0})"),
                                                       t.record(R"({"targetId": 10000006, "poolid": 0})")},
                                                      5 * u());
             },
         .body = "DisciplePage.selectTargetRongHeRole 0"},
        {.row = "OtherHeadListRender",
         .show =
             [](RowTapsTest& t) {
                 return t.strip<OtherHeadListRender>({t.record(R"({"role_id": 10000005, "poolid": 0})"),
                                                      t.record(R"({"role_id": 10000006, "poolid": 0})")},
                                                     10);
             },
         .body = "pick 0; change"},
        {.row = "XinFaHeadListRender",
         .show =
             [](RowTapsTest& t) {
                 RowTapsTest::onBoard<XinFaUpWindowSpy>();
                 const char* soul = R"({"role_id": 10000005, "poolid": 0, "isSoul": true, "count": 3, "name": "苍岚",
                "level": 1, "soul_id": 11000005})";
                 return t.strip<XinFaHeadListRender>({t.record(soul), t.record(soul)}, 5 * u());
             },
         .body = "XinFaUpWindow.setCellSelected soul 0; row: 2 left",
         .texts = {{"苍岚 魂魄", "nothing"}, {"3", "XinFaUpWindow.setCellSelected soul 1"}},
         .state = soulsLeft},
        {.row = "SkillListRender",
         .show =
             [](RowTapsTest& t) {
                 return t.rows<SkillListRender>({t.record(R"({})"), skillRow("s2")}, 0);
             },
         .body = "nothing"},
        {.row = "SkillSelectListRender",
         .show =
             [](RowTapsTest& t) {
                 return t.rows<SkillSelectListRender>({skillRow("s1"), skillRow("s2")});
             },
         .body = "pick 0"},
        {.row = "SkillThinkHeadListRender",
         .show =
             [](RowTapsTest& t) {
                 return t.strip<SkillThinkHeadListRender>({t.record(R"({"skill_id": 21000001, "name": "火遁"})"),
                                                           t.record(R"({"skill_id": 21000001, "name": "火遁"})")},
                                                          -30 * u());
             },
         .body = "swapPage 02010302"},
        {.row = "CanJuanOwnerListRender",
         .show =
             [](RowTapsTest& t) {
                 RowTapsTest::playerAt(20);
                 RowTapsTest::centre().player->yuanqi = 5;
                 const char* owner = R"({"sid": 2, "pid": 77, "name": "雷牙", "level": 30, "faces": "52000005",
                "canjuanId": 12300001, "canjuan_id": 12300001, "poolid": 0})";
                 return t.rows<CanJuanOwnerListRender>({t.record(owner), t.record(owner)});
             },
         .body = "nothing"},
        {.row = "FumoListRender",
         .show =
             [](RowTapsTest& t) {
                 const char* piece = R"({"name": "虎牙", "level": 1, "equip_id": 29010005, "poolid": 0, "uid": "fm-1",
                "teamMember": 1, "teamMemberName": "苍岚", "attrType": "attack", "index": 0})";
                 return t.rows<FumoListRender>({t.record(piece), t.record(piece)});
             },
         .body = "nothing"},
        {.row = "FumoSelectListRender",
         .show =
             [](RowTapsTest& t) {
                 const char* candidate = R"({"FumoId": 29020004, "poolid": 0, "name": "玄甲", "level": 3,
                "teamMemberName": "苍岚", "attrType": "define", "attr": 57.8, "rate": 2.5, "uid": "fm-2"})";
                 return t.rows<FumoSelectListRender>({t.record(candidate), t.record(candidate)});
             },
         .body = "pick 0"},
        {.row = "PkListRender",
         .show =
             [](RowTapsTest& t) {
                 const char* opponent = R"({"type": "attack", "name": "雷牙", "level": 33, "rank": 12, "exp": 25,
                "faces": [52000005, 52000006], "realmArr": [0, 1], "serverid": 2, "playerid": 77, "poolid": 0})";
                 return t.rows<PkListRender>({t.record(opponent), t.record(opponent)});
             },
         .body = "FriendInviteView.new [{…},true]; pop-up FriendInviteView; loading"},
        {.row = "KuaFuPkListRender",
         .show =
             [](RowTapsTest& t) {
                 const char* player = R"({"type": "attack", "name": "雷影", "level": 40, "rank": 7, "exp": 30,
                "open": 1, "canTiaoZhan": "1", "faces": [1001, 1002], "realmArr": [1, 0],
                "attrs": [5200, 880, 410, 300], "serverid": 2, "playerid": 20011, "poolid": 0})";
                 return t.rows<qz::ui::displays::kuafu::KuaFuPkListRender>({t.record(player), t.record(player)});
             },
         .body = "FriendInviteView.new [{…},false]; pop-up FriendInviteView; loading"},
        {.row = "ZhanBaoListRender",
         .show =
             [](RowTapsTest& t) {
                 const char* report = R"({"challenger": {"sid": 1005, "name": "林风", "level": 35,
                "faces": "1001,1002"}, "defender": {"sid": 3, "name": "水影", "level": 38, "faces": [3001, 3002]},
                "rank1": 3, "rank2": 7, "reportId": 501, "poolid": 0})";
                 return t.rows<qz::ui::displays::kuafu::ZhanBaoListRender>({t.record(report), t.record(report)});
             },
         .body = "nothing"},
        {.row = "XueZhanRankItemRenderer",
         .show =
             [](RowTapsTest& t) {
                 const auto row = [&](int index) {
                     base::Value r = base::Value::object({{"player", base::Json::parse(R"({"serverid": 1,
                        "playerid": 10021, "level": 40, "gates": 12, "stars": 27, "paihangCount": 3,
                        "name": "林风"})")},
                                                          {"index", index}});
                     r.set("atlas", t.atlas("ui_xuezhan_rank"));
                     return r;
                 };
                 return t.rows<qz::ui::displays::qiyu::XueZhanRankItemRenderer>({row(0), row(1)});
             },
         .body = "nothing",
         .atlases = {"ui_xuezhan_rank"}},
        {.row = "TanBaoGainRender",
         .show =
             [](RowTapsTest& t) {
                 return t.rows<qz::ui::displays::qiyu::tanbao::TanBaoGainRender>(
                     {t.record(R"({"type": "-3", "level": 2, "count": 3})", "ui_tanbao_second"),
                      t.record(R"({"type": "-2", "level": 0, "count": 30000})", "ui_tanbao_second")});
             },
         .body = "nothing",
         .atlases = {"ui_tanbao_second"}},
        {.row = "GongGaoItemRender",
         .show =
             [](RowTapsTest& t) {
                 // The announcement board's cards as its list draws them (the world holds no
                 // announcement): all of its layers take no touches.
                 const auto card = [&](const char* title) {
                     return base::make<qz::ui::displays::notice::GongGaoItemRender>(
                         base::Value::object({{"title", title}, {"content", "今晚八点开启新区，欢迎各位队长。"}}),
                         t.atlasOf("ui_bag"));
                 };
                 return t.layered({card("新区开启"), card("维护公告")}, qz::common::QZUtil::numberDPITransPC(3),
                                  [](LayerScrollContainer& c) { c.unTouchableAllLayer(); });
             },
         .body = "nothing",
         .atlases = {"ui_bag"}},
        // The layered rows and the rows of the gem, bag and store screens.
        {.row = "EquipSellElementRender",
         .show =
             [](RowTapsTest& t) {
                 const auto row = [&](const char* uid) {
                     base::Value r = base::Json::parse(R"({"equip_id": 22010021, "poolid": 0, "name": "草薙剑",
                    "teamMember": 2, "teamMemberName": "鸣风", "apt": 2, "level": 12, "attrType": "attack",
                    "attr": 255.3, "jingLianLevel": 1, "price": 880})");
                     r.set("uid", uid);
                     r.set("content",
                           recordFrom<qz::net::data::player::EquipData>(R"({"itemid": 22010021, "strength": 12})"));
                     return qz::ui::displays::equip::EquipSellElementRender::create(t.atlasOf("ui_selectlist"), r);
                 };
                 return t.layered(elements<qz::ui::displays::equip::EquipSellElementRender>({row("eq-1"), row("eq-2")}),
                                  5 * u(), [](LayerScrollContainer& c) {
                                      c.flattenLayer("layerAtlas");
                                      c.flattenLayer("layerItemBg");
                                      c.unTouchableLayers({"layerAtlas", "gameIcon", "layerText", "layerItemBg"});
                                  });
             },
         .body = "row: selected",
         .state = tick<qz::ui::displays::equip::EquipSellElementRender>},
        {.row = "SkillThinkSelectElementRender",
         .show =
             [](RowTapsTest& t) {
                 const auto row = [&](const char* uid) {
                     base::Value r = base::Json::parse(R"({"skill_id": 21010003, "name": "断水", "apt": 3, "level": 3,
                    "exp": 1, "skillType": "qiang", "skillTypeName": "单体攻击", "attr": 105, "teamMember": 1,
                    "teamMemberName": "鸣风", "poolid": 0, "price": 300})");
                     r.set("uid", uid);
                     return qz::ui::displays::skill::SkillThinkSelectElementRender::create(r);
                 };
                 // The picker as its page leaves it for its two rows: none marked yet.
                 using qz::ui::displays::skill::SkillThinkSelectPage;
                 SkillThinkSelectPage::atlas = t.atlasOf("ui_selectlist");
                 SkillThinkSelectPage::skillLength = 2;
                 SkillThinkSelectPage::selectCount = 0;
                 return t.layered(
                     elements<qz::ui::displays::skill::SkillThinkSelectElementRender>({row("sk-1"), row("sk-2")}),
                     qz::common::QZUtil::numberDPITransPC(5), [](LayerScrollContainer& c) {
                         c.flattenLayer("layerAtlas");
                         c.flattenLayer("layerItemBg");
                         c.unTouchableLayers({"layerAtlas", "gameIcon", "layerText", "layerItemBg"});
                     });
             },
         .body = "row: selected",
         .state = tick<qz::ui::displays::skill::SkillThinkSelectElementRender>},
        {.row = "BagItemRender",
         .show =
             [](RowTapsTest& t) {
                 using qz::ui::displays::bag::BagItemRender;
                 const auto row = [&] {
                     std::string error;
                     auto made = BagItemRender::create(
                         t.atlasOf("ui_bag"),
                         base::Value::object({{"poolid", 0},
                                              {"itemData", recordFrom<qz::net::data::player::ItemData>(
                                                               R"({"itemid": 23000001, "quantity": 4})")}}),
                         error);
                     EXPECT_TRUE(made) << error;
                     return made;
                 };
                 const double s = u();
                 std::vector<std::shared_ptr<LayerElementBase>> rows{row(), row()};
                 auto shown = t.layered(rows, 15 * s, [](LayerScrollContainer& c) {
                     c.unTouchableAllLayerExcept({BagItemRender::LAYER_BTN, BagItemRender::LAYER_BG});
                 });
                 return shown;
             },
         .body = "nothing",
         .atlases = {"ui_bag"},
         .tables = {"LiBao"}},
        {.row = "StoreItemElement",
         .show =
             [](RowTapsTest& t) {
                 const auto row = [&] {
                     return base::make<qz::ui::displays::store::StoreItemElement>(
                         t.atlasOf("ui_store"),
                         base::Value::object(
                             {{"poolid", 0}, {"itemData", base::Json::parse(R"({"itemid": 24000001, "sn": 1,
                                              "price": 100, "discountPrice": 80, "name": "回血药",
                                              "desc": "恢复生命"})")}}));
                 };
                 return t.layered({row(), row()}, qz::common::QZUtil::numberDPITransPC(5),
                                  [](LayerScrollContainer&) {});
             },
         .body = "nothing",
         .atlases = {"ui_store"}},
        {.row = "GemstoneLevelUpRender",
         .show =
             [](RowTapsTest& t) {
                 const auto row = [&] {
                     base::Value r =
                         base::Value::object({{"itemid", 27010002}, {"quantity", 4}, {"lv", 2}, {"poolid", 0}});
                     r.set("atlas", t.atlas("ui2_baoshi_page"));
                     return r;
                 };
                 return t.rows<qz::ui::displays::baoshi::GemstoneLevelUpRender>({row(), row()});
             },
         .body = "nothing",
         .atlases = {"ui2_baoshi_page"}},
        {.row = "GemstoneXiangQianRender",
         .show =
             [](RowTapsTest& t) {
                 const auto row = [&](int index, int itemid) {
                     base::Value r = base::Value::object({{"index", index},
                                                          {"itemid", itemid},
                                                          {"qianhuaLevel", 20},
                                                          {"attr", 30},
                                                          {"attrType", "attack"},
                                                          {"equipid", 22000001},
                                                          {"uid", "e1"},
                                                          {"poolid", 0}});
                     r.set("atlas", t.atlas("ui2_baoshi_page"));
                     return r;
                 };
                 return t.rows<qz::ui::displays::baoshi::GemstoneXiangQianRender>({row(0, 27010002), row(1, 0)});
             },
         .body = "nothing",
         .atlases = {"ui2_baoshi_page"}},

        // The rows on their screens.
        {.row = "FamilyRankRender",
         .onScreen = listOn("FamilyRankPage", 1),
         .body = "pop-up FamilyInfoPopWindow; request 34_16"},
        {.row = "FamilyShenQingRender", .onScreen = listOn("FamilyShenQingPage"), .body = "nothing"},
        {.row = "FamilyEventsInfoRender", .onScreen = listOn("FamilyJianShePage"), .body = "nothing"},
        {.row = "FamilyInfoRender", .onScreen = listOn("FamilyInfoPopWindow"), .body = "nothing"},
        {.row = "FamilySelectMemberRender",
         .onScreen = listOn("FamilySelectMemberPopWindow"),
         .body = "pick 0; pop-up FamilyFenPeiPop"},
        {.row = "MailItemRender2", .onScreen = listOn("MailPage"), .body = "nothing"},
        {.row = "DarTorqDaoRender", .onScreen = listOn("DarTorqDaoPage"), .body = "nothing"},
        {.row = "ButtomListRender", .onScreen = listOn("01"), .body = "swapPage 02"},
        {.row = "ChongZhiYouLiListRender", .onScreen = listOn("ChongZhiYouLiPopWindow"), .body = "nothing"},
        {.row = "TeamRoleAddListRender", .onScreen = listOn("TeamRoleAddExpPopWindow"), .body = "pick 0"},
        {.row = "QianDaoListRender", .onScreen = listOn("QianDaoPopWindow"), .body = "nothing"},
        {.row = "PaiHangListRender", .onScreen = listOn("KouYePaiHangWindow"), .body = "nothing"},
        {.row = "LeitaiShopListRender", .onScreen = listOn("LeitaiShopWindow"), .body = "nothing"},
        {.row = "TopPaiHangListRender", .onScreen = listOn("LeitaiTopPaiHangWindow"), .body = "nothing"},
        {.row = "RecruitHelpListRender",
         .onScreen = listOn("RecruitHelpPopWindow"),
         .body = "nothing",
         // Its middle and the counts lie on the prize icons, which tell what they are.
         .texts = {{"1000", "notice 1000元宝"}, {"1", "pop-up RoleInfoPanel"}, {"5", "pop-up ItemInfoWindow"}},
         .middle = "pop-up RoleInfoPanel"},
        {.row = "RecruitRankListRender", .onScreen = listOn("RecruitRankPopWindow"), .body = "nothing"},
        {.row = "RenDaoSelectListRender", .onScreen = listOn("0505"), .body = "nothing"},
        {.row = "RenDaoShengJiListRender", .onScreen = listOn("0504"), .body = "row: 1 picked", .state = feedPicked},
        {.row = "MemberAttrListRender", .onScreen = listOn("SubTeamPopWindow"), .body = "nothing"},
        {.row = "SuZhanListRender", .onScreen = listOn("SuZhanPopWindow"), .body = "nothing"},
        {.row = "TaBenSelectListRender",
         .onScreen =
             [](ScreenRowTapsTest& t) {
                 // Two seals of the skill in the bag, worn on none.
                 auto bag = base::make<qz::net::data::player::SkillBagData>();
                 EXPECT_TRUE(bag->fromObject(base::Json::parse(R"({"tuobens": [{"uid": "s7", "itemid": 28010011,
                    "skillPos": -1}, {"uid": "s8", "itemid": 28010012, "skillPos": -1}]})")));
                 qz::ui::data::ManagerSupport::save("SkillBagData", base::Value(bag));
                 t.openScreen("TaBenSelectPopWindow");
                 return t.listRow("TaBenSelectListRender");
             },
         .body = "pick 0",
         // The skill's name and the seal's value lie above the plate, where no part takes touches.
         .texts = {{"疾风", "nothing"}, {"500", "nothing"}}},
        {.row = "GemstoneSelectRender", .onScreen = listOn("GemstoneSelectPopWindow"), .body = "pick 0"},
        {.row = "ItemRenderer",
         .onScreen =
             [](ScreenRowTapsTest& t) {
                 t.openScreen("BaoXiangInfoWindow", R"([{"items": [{"itemid": 24000001, "quantity": 2},
                    {"itemid": -2, "quantity": 5000}]}, false])");
                 return t.layeredRow("ItemRenderer");
             },
         .body = "nothing"},
        {.row = "LiBaoItemRanderer",
         .onScreen =
             [](ScreenRowTapsTest& t) {
                 t.openScreen("LiBaoInfoWindow", R"([[{"itemid": 24000001, "quantity": 2},
                    {"itemid": -2, "quantity": 5000}], "libao"])");
                 return t.layeredRow("LiBaoItemRanderer");
             },
         .body = "nothing"},
        {.row = "ChongZhiPopElementRender", .onScreen = layeredOn("ChongZhiPopWindow"), .body = "nothing"},
        {.row = "VipContentElementRender", .onScreen = layeredOn("VipContentPop"), .body = "nothing"},
        {.row = "HelpItemRender",
         .onScreen =
             [](ScreenRowTapsTest& t) {
                 // The settings' help entry shows the help view.
                 t.openScreen("SettingPage");
                 const Shown entry = t.layeredRow("SettingItemRender", 3);
                 if (entry.row) t.tapOn(*entry.parts.front());
                 return t.layeredRow("HelpItemRender");
             },
         .body = "nothing"},
        {.row = "SettingItemRender", .onScreen = layeredOn("SettingPage"), .body = "nothing"},
        {.row = "ChuanGongBagRender", .onScreen = layeredOn("ChuanGongPopWindow"), .body = "nothing"},
        {.row = "WarBookItemRender", .onScreen = layeredOn("WarBookPage"), .body = "pop-up RoleInfoPanel"},
        // The cells of the events hubs.
        {.row = "CanBaiCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "CanJuanCell2",
         .onScreen = onHub("FirePage"),
         .body = "nothing",
         // The fragment's counts lie on its skill icon, which shows the skill (the world's skill bag
         // stored: the panel asks for none).
         .texts = {{"2", "pop-up SkillInfoPanel2"}, {"1", "pop-up SkillInfoPanel2"}}},
        {.row = "ConsumeRebateCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "ContinuousLandingCell",
         .onScreen = onHub("QiYuPage"),
         .body = "nothing",
         // The counts lie on the prize icons, which tell what they are.
         .texts = {{"20", "notice 20元宝"},
                   {"1#2", "pop-up ItemInfoWindow"},
                   {"2#2", "notice 苦无的碎片，集齐10可合成"}}},
        {.row = "InvPrizeCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "LaMianCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "LevelPrizeCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "MonthCardCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "XuYuanCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "XueZhanCell",
         .onScreen = onHub("FirePage"),
         .body = "nothing",
         // The count of fights left is written on the enter button.
         .texts = {{"已闯关 1 场  剩 2 场机会", "request 24_2"}}},
        {.row = "ZhaoCaiCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "ZhiDianCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "BaMenCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "CaiQuanCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "KaoRouCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "KouYeCell", .onScreen = onHub("FirePage"), .body = "nothing"},
        {.row = "LangHunFuDiCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "LeitaiCell", .onScreen = onHub("FirePage"), .body = "nothing"},
        {.row = "PlayerGrowCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "RecruitCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "TanBaoCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        {.row = "XiuLianCell", .onScreen = onHub("QiYuPage"), .body = "nothing"},
        // The headers of the events hub, the reward hub's cells and rows, and the rows inside the
        // events' cells and the arena's prize tab.
        {.row = "QiYuCell",
         .onScreen =
             [](ScreenRowTapsTest& t) {
                 t.hubCell("QiYuPage", "LaMianCell"); // the hub on its first page
                 return t.layeredRow("QiYuCell", 1);
             },
         .body = "row: hub on page 1",
         .state = hubPage},
        {.row = "RewardCell", .onScreen = cellOn("RewardPage"), .body = "nothing"},
        {.row = "RewardElementRender", .onScreen = layeredOn("RewardPage"), .body = "nothing"},
        {.row = "RewardHeaderCell",
         .onScreen =
             [](ScreenRowTapsTest& t) {
                 t.openScreen("RewardPage");
                 // The hub on its first page, as a page kept from an earlier tap may not be.
                 if (auto* page = t.find<qz::ui::displays::reward::RewardPage>()) page->onPageChanged(0, true);
                 t.settleFrames();
                 return t.layeredRow("RewardHeaderCell", 1);
             },
         .body = "row: rewards on page 1",
         // The prize count's badge sticks out above the tile, the header's one touchable picture.
         .texts = {{"2", "nothing"}},
         .state = rewardPage},
        {.row = "LevelPrizeElementRender",
         .onScreen =
             [](ScreenRowTapsTest& t) {
                 t.hubCell("QiYuPage", "LevelPrizeCell");
                 return t.layeredRow("LevelPrizeElementRender");
             },
         .body = "nothing"},
        {.row = "ChatElementRender", .onScreen = layeredOn("ChatPage"), .body = "nothing"},
        // The line-up page's cells.
        // The member's card: its body, with the level line, shows the member; its skill and
        // equipment names and levels lie on their slots; the totals and the bonds lie on the totals
        // panel, which shows the bonds; the last total reaches past the panel's edge.
        {.row = "TeamRoleCellRender",
         .onScreen = pagedOn("TeamPage"),
         .body = "pop-up RoleInfoPanel",
         .texts = {{"烈风掌", "pop-up SkillInfoPanel"},
                   {"3", "pop-up SkillInfoPanel"},
                   {"草薙剑", "pop-up GemstoneItemInfoPopWindow"},
                   {"5", "pop-up GemstoneItemInfoPopWindow"},
                   {"1200/3500", "pop-up RoleInfoPanel"},
                   {"35", "pop-up RoleInfoPanel"},
                   {"+2", "pop-up RoleInfoPanel"},
                   {"同窗", "pop-up YuanPopWindow"},
                   {"师徒", "pop-up YuanPopWindow"},
                   {"2520", "pop-up YuanPopWindow"},
                   {"385", "pop-up YuanPopWindow"},
                   {"240", "pop-up YuanPopWindow"},
                   {"300", "nothing"}}},
        // The substitutes: the labels lie beside their marks and under their cells, where nothing
        // takes a touch; the totals lie on the totals panel, which shows the bonus.
        {.row = "SubTeamCellRender",
         .onScreen = pagedOn("TeamPage"),
         .body = "nothing",
         .texts = {{"80", "pop-up SubTeamPopWindow"},
                   {"16", "pop-up SubTeamPopWindow"},
                   {"8", "pop-up SubTeamPopWindow"}}},
        // The titles: a title's level lies on its icon, which shows the title.
        {.row = "ChengHaoCellRender",
         .onScreen = pagedOn("TeamPage"),
         .body = "nothing",
         .texts = {{"2", "pop-up ChengHaoInfoWindow"}}},
    };
    return cases;
}

// The entries of one host.
std::vector<RowCase> hostedBy(bool onScreen)
{
    std::vector<RowCase> out;
    for (const RowCase& c : rowCases()) {
        if (bool(c.onScreen) == onScreen) out.push_back(c);
    }
    return out;
}
std::string nameOf(const ::testing::TestParamInfo<RowCase>& info)
{
    return info.param.row;
}

INSTANTIATE_TEST_SUITE_P(Rows, RowTapsTest, ::testing::ValuesIn(hostedBy(false)), nameOf);
INSTANTIATE_TEST_SUITE_P(Rows, ScreenRowTapsTest, ::testing::ValuesIn(hostedBy(true)), nameOf);

} // namespace
} // namespace ui_test::row_taps
