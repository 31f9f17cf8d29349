#pragma once
// The fight page, its cards and the result page as the program runs them: the data managers and
// the recording interface root of ManagerTest, the fight atlases of the content build, and the
// battle's clips and effect clips where the resource sets read them. Reports are made here as the
// server sends them: rounds of two teams with their members, the outcome and the prizes.
#include "qz/skills/SkillFixture.h"
#include "qz/ui/data/ManagerFixture.h"

#include "base/Class.h"
#include "base/Point.h"
#include "engine/animation/IAnimatable.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/text/TextField.h"
#include "qz/common/Constants.h"
#include "qz/common/TimerManager.h"
#include "qz/common/WarDataLink.h"
#include "qz/net/data/fight/fight.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/displays/fight/FightPage.h"
#include "qz/ui/displays/fight/FightResultPage.h"
#include "qz/ui/displays/fight/FightRoleCell.h"

#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace ui_test {

using qz::net::data::fight::FightMember;
using qz::net::data::fight::FightReport;
using qz::net::data::fight::FightReportRound;
using qz::ui::displays::fight::FightPage;
using qz::ui::displays::fight::FightResultPage;
using qz::ui::displays::fight::FightRoleCell;

// A member of a report's team.
inline std::shared_ptr<FightMember> fighter(const std::string& name, std::int32_t hp, std::int32_t face = 52000011)
{
    auto m = base::make<FightMember>();
    m->name = name;
    m->hp = hp;
    m->face = face;
    return m;
}

// A report of `rounds` rounds (`fought` in its result), `left` and `right` members a round, the
// player's side winning.
inline std::shared_ptr<FightReport> makeReport(std::int32_t type, std::int32_t rounds, std::int32_t fought,
                                               std::int32_t left = 3, std::int32_t right = 3)
{
    auto report = base::make<FightReport>();
    report->type = type;
    report->result->round = fought;
    report->result->winner = 1;
    for (std::int32_t r = 0; r < rounds; ++r) {
        auto round = base::make<FightReportRound>();
        round->team1->name = "木叶小队";
        round->team1->qishi = 120;
        round->team1->serverId = 1;
        round->team1->playerId = 1001;
        round->team2->name = "晓之组织";
        round->team2->qishi = 95;
        round->team2->serverId = 2;
        round->team2->playerId = 2002;
        for (std::int32_t i = 0; i < left; ++i)
            round->team1->members.array.push_back(fighter("鸣风" + std::to_string(i + 1), 1000 + 100 * i));
        for (std::int32_t i = 0; i < right; ++i)
            round->team2->members.array.push_back(fighter("寒霜" + std::to_string(i + 1), 900 + 100 * i, 52000012));
        report->rounds.array.push_back(round);
    }
    return report;
}

// A report of one round that ended in `rounds` rounds with that winner, its prizes 12 prestige,
// 340 silver and 50 experience.
inline std::shared_ptr<FightReport> outcome(std::int32_t type, std::int32_t winner, std::int32_t rounds)
{
    auto report = makeReport(type, 1, rounds);
    report->result->winner = winner;
    report->reward->weiwang = 12;
    report->reward->meso = 340;
    report->reward->exp = 50;
    return report;
}

class FightTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas :
             {"ui_fight", "ui_fightresult", "ui_quest_bg_xianren", "ui_quest_bg_xuezhan", "ui_quest_bg_kouyelaixi",
              "ui_quest_bg_1", "ui_quest_bg_2", "ui_quest_bg_3", "ui_icon"}) {
            putContentAtlas(tmp / "storage", atlas);
        }
        putBattleContent(tmp / "storage");
        qz::ui::GameScreens::addTo(qz::game::handlers::ScreenDirectory::getInstance());
        table("Role", R"({"sections": {"Role": {"1001": {"name": "鸣风"}, "1002": {"name": "寒霜"},
                                              "1003": {"name": "赤砂"}}}})");
        start();
        qz::common::Constants::RatioDPI = 1; // a 326-dpi device, as the game sets it
        qz::common::WarDataLink::current().setJumpRound(4);
    }
    void TearDown() override
    {
        if (fight && !fight->disposed()) fight->dispose();
        fight = nullptr;
        if (result && !result->disposed()) result->dispose();
        result = nullptr;
        ManagerTest::TearDown();
    }

    // Loop turns and frames until the files have arrived and what they start has run.
    void run(int frames = 4)
    {
        for (int i = 0; i < frames; ++i) {
            settle();
            frame();
        }
    }
    // A free spot of a fight page: the top left corner, over the background only.
    void tapBackground() { tapAt(base::Point(5, 5)); }
    // The skip button pressed as a player would: shown by a tap on the page first if hidden.
    void pressSkip(const engine::display::DisplayObject& button)
    {
        if (!button.visible()) tapBackground();
        ASSERT_TRUE(button.visible());
        tapOn(button);
    }

    // Milliseconds on the loop clock, a frame each 16 ms, the juggler following.
    void pass(double ms)
    {
        for (double t = 0; t < ms; t += 16) {
            clock->advance(16);
            loop->runOnce(0);
            frame();
        }
    }

    // The fight page on the board, given the report.
    FightPage& fightWith(const std::shared_ptr<FightReport>& report)
    {
        if (!fight) {
            fight = base::make<FightPage>();
            fight->pageType = "07";
            GameHandle::getInstance().ui()->stageView()->addChild(fight);
        }
        fight->setData("", base::Value(report));
        run();
        return *fight;
    }
    FightResultPage& resultWith(const std::shared_ptr<FightReport>& report)
    {
        if (!result) {
            result = base::make<FightResultPage>();
            result->pageType = "0701";
            GameHandle::getInstance().ui()->stageView()->addChild(result);
        }
        result->setData("", base::Value(report));
        run();
        return *result;
    }

    std::shared_ptr<FightPage> fight;
    std::shared_ptr<FightResultPage> result;
};

// What is added under a display object while it is watched, by class: a playback that ends (left,
// skipped) builds nothing, where an end that starts the next step on a battle still held would add
// that step's clips and pictures to the page's layers. A clip that plays on shows its frames by
// adding them to itself: those are no new parts and are not counted.
class AddedUnder {
public:
    explicit AddedUnder(engine::display::DisplayObject& watched)
        : watched_(watched.sharedAs<engine::display::DisplayObject>())
    {
        watched.addEventListener(engine::events::Event::ADDED, listener_);
    }
    ~AddedUnder()
    {
        if (const auto held = watched_.lock()) held->removeEventListener(engine::events::Event::ADDED, listener_);
    }
    AddedUnder(const AddedUnder&) = delete;
    AddedUnder& operator=(const AddedUnder&) = delete;

    const std::vector<std::string>& added() const { return added_; }

private:
    void onAdded(engine::events::Event* event)
    {
        const auto* part = dynamic_cast<const engine::display::DisplayObject*>(event->target());
        if (!part || dynamic_cast<const engine::animation::IAnimatable*>(part->parent())) return;
        added_.push_back(base::classNameOf(typeid(*part)));
    }

    std::weak_ptr<engine::display::DisplayObject> watched_;
    std::vector<std::string> added_;
    std::shared_ptr<base::Object> owner_ = base::make<base::Object>();
    engine::events::EventDispatcher::Listener listener_{owner_.get(),
                                                        [this](engine::events::Event* event) { onAdded(event); }};
};

// A fight page (the fight page or the prologue's) with its flow written down: the battle loaded,
// effects ended, rounds over; the battle's load may be held back to come after the first column.
template <class Page>
class WatchedFight : public Page {
public:
    std::vector<std::string> events;
    bool holdLoad = false;
    bool loadHeld = false;

    void battleLoadOk() override
    {
        if (holdLoad) {
            loadHeld = true;
            return;
        }
        events.push_back("loaded");
        Page::battleLoadOk();
    }
    void oneEffectStopHandler(std::int32_t index) override
    {
        events.push_back("effect " + std::to_string(index));
        Page::oneEffectStopHandler(index);
    }
    void battRoundOverHandler(std::int32_t round) override
    {
        events.push_back("round " + std::to_string(round));
        Page::battRoundOverHandler(round);
    }
};

// A watched page under the page code, on the board.
template <class Page>
std::shared_ptr<Page> watchedOnBoard(const char* code, bool holdLoad)
{
    auto page = base::make<Page>();
    page->holdLoad = holdLoad;
    page->pageType = code;
    GameHandle::getInstance().ui()->stageView()->addChild(page);
    return page;
}

// The texts of a display object's text fields, depth first.
inline void textsOf(const engine::display::DisplayObject& object, std::vector<std::string>& out)
{
    if (const auto* field = dynamic_cast<const engine::text::TextField*>(&object)) {
        out.push_back(field->text());
        return;
    }
    if (const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < container->numChildren(); ++i) textsOf(*container->getChildAt(i), out);
    }
}
inline std::vector<std::string> textsOf(const engine::display::DisplayObject& object)
{
    std::vector<std::string> out;
    textsOf(object, out);
    return out;
}

// Every display object under `object`, itself included, as weak references.
inline void madeUnder(const std::shared_ptr<engine::display::DisplayObject>& object,
                      std::vector<std::weak_ptr<base::Object>>& out)
{
    if (!object) return;
    out.push_back(object);
    if (const auto* container = dynamic_cast<const engine::display::DisplayObjectContainer*>(object.get())) {
        for (std::int32_t i = 0; i < container->numChildren(); ++i) madeUnder(container->getChildAt(i), out);
    }
}
// What a fight page made: the page and what lies on it, every card and face icon of its rounds
// (those of rounds not shown yet too).
template <class Cards, class Icons>
void madeByFight(const std::shared_ptr<engine::display::DisplayObject>& page, const Cards& cells, const Icons& left,
                 const Icons& right, std::vector<std::weak_ptr<base::Object>>& out)
{
    madeUnder(page, out);
    for (const auto& cards : cells)
        for (const auto& card : cards) madeUnder(card, out);
    for (const auto* side : {&left, &right})
        for (const auto& icons : *side)
            for (const auto& icon : icons) madeUnder(icon, out);
}
inline std::size_t stillAlive(const std::vector<std::weak_ptr<base::Object>>& made)
{
    return std::size_t(std::count_if(made.begin(), made.end(), [](const auto& m) { return !m.expired(); }));
}

} // namespace ui_test
