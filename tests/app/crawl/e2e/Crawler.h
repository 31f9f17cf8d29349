#pragma once
// The crawl: the whole client walked from the home page through its own controls, as a curious
// player would, while the end-to-end driver steps its frames.
//
// `Crawler::step()` runs once a frame (from the driver's step condition) and returns true once the
// walk is over. The walk is breadth-first: a screen is the page code shown, or the class of the
// topmost pop-up over it. On each screen reached within `maxDepth` taps of the home page it lists
// the touchable controls (objects listening for touches, shown, on the stage, and hit at their
// middle by a touch there: the buttons, tabs, rows, cells and the bottom menu; the rows of a list
// that takes the touch for them, each at its middle; a control whose middle shows none of it, a
// bar of parts set apart, at the middle of its first part hit there), at most
// `tapsPerScreen` of them, and taps each in turn: the tap, the frames until the client is quiet
// again (no request under way, no busy indicator; a fight is played to its end, an answer's
// animation to the result it shows), what shows then
// and what was asked of the stand-in; then back by the screen's own way (the back key while a
// closable panel is queued, the bottom menu's home button) to the home page, and in again along
// the screen's road for the next control. A text field a tap focuses gets a fixture text typed into
// it. A screen first shown gets its picture
// (PICTURES/ID.png), its road and its requests. A screen that its own way back cannot leave is
// recorded and left by the interface root's switch.
//
// A list that keeps rows past its edge (below the bottom bar, past a strip's end) offers its scroll
// to the end as a control of its own, once on a road. A text typed into a field reaches a state of
// the screen where its other controls are tapped again with the text (the road types it again).
//
// A tap that leaves the same screen showing other controls (a tab chosen, a row picked, a panel
// unfolded: what their classes, names and places show, not their texts, and the class of the
// list row or the page of a paged list they lie in) reaches a state of it, BASE~N, walked as a
// screen of its own one tap deeper, where only the controls it shows anew are tapped. States whose
// controls look the same as one known are not walked again. A pop-up that closes back onto the
// screen it was opened from, leaving other controls there (a picker handing its choice to its
// page), reaches a state of that screen (a known page it switches to, of that page); a road to it
// whose next control is gone while the state shows already (a page that keeps the choice) ends
// there, and one whose road passes through such a state goes on from that state's end. A known pop-up
// reached on another road with texts of its own not seen yet (the buy pop-up of another item), or a
// known page opened from a list's row of another item that it shows (the refining page of another
// piece), is a state of it too, where only its controls that asked the server on its first walk are tapped, and
// the picks that reached a picked state of it there, picked anew (what a confirm acts on depends
// on what opened it). A
// control whose middle lies under another is touched where a part of it shows. An events strip's
// right arrow is also pressed twice, three times and on to its last header, each run from the
// screen entered anew, so that the events beyond the strip's view are reached.
//
// A road's step through a list's row keeps the texts of the row it went through (a layered list's
// row: what it filed in the list's layers): where the world
// has reordered the list (a piece strengthened moves down, the bag asked again brings it back), the
// control at the same place in the row showing those texts is tapped, not the row now where it was;
// a row moved where no touch finds it (a row put in before it pushing it below the list's edge) is
// found by those texts wherever it lies, and its list thrown until the row shows.
//
// A tap that asked nothing and leaves the same controls (or only the picked one grown or moved) but
// shows something else (its texts, the pictures shown: a row's mark lit, a quick choice made, a
// count taken) reaches a picked state, BASE~N, one pick deep, where the controls that asked nothing
// without the pick are tapped again, each once for the screen's base (not another of the pick's
// kind): a confirm now acts on what was picked. What such a tap shows, a screen known already but
// reached doing what it did not without the pick (a request, another screen: a question, a page
// that now shows the pick's result), is a state of that screen where all its controls are tapped.
//
// Back on the home page after each return the crawler counts the live display objects, the live
// textures and the live listeners of the process; the growth between two returns is put to the
// screen just left.
//
// Once the walk is over, every screen it reached is visited once more along its road and left
// again (the replay). The walk's first visits fill what the run keeps by design for its whole
// length (the top bars made once, render batches, fonts, the atlases of the long-lived texture
// pool); what the replay leaves is what visits leave each time: the leak, put to its screens.
#include "tools/standin/RecordedRequest.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tools::standin {
class Server;
}
namespace engine::display {
class DisplayObject;
class Stage;
} // namespace engine::display

namespace crawl {

// One control as tapped: where it lies in the stage's tree (child indexes from the stage) and
// what it looks like (its class, its name, its first text).
struct Tap {
    std::string path;
    std::string label;
    std::string look; // the label without its text
    // Where on it the touch goes, as fractions of its bounds: its middle, or a part of it that
    // shows where its middle is covered by something else.
    double atX = 0.5, atY = 0.5;
    // On a road: the texts of the list row it lay in when the road went through it (empty: none).
    std::vector<std::string> row{};
};

// What one tap did.
struct TapOutcome {
    Tap tap;
    std::string shown; // the screen shown after it
    std::vector<std::string> requests;
    bool fight = false;
};

// Where a page code or a screen class first showed: the depth and road of the tap under way (on a
// way back, the road of the tap that opened what queued it).
struct Sighting {
    std::size_t depth = 0;
    std::vector<Tap> road;
};

struct Screen {
    std::string id;   // the page code, or the pop-up's class; a state of one: BASE~N
    std::string base; // the page code or the pop-up's class
    // What its controls look like (class, name, place: not their texts), when it was explored:
    // a tap that leaves the same screen with other controls shown reaches a state of it.
    std::set<std::string> looks;
    std::set<std::string> skip; // a state's: the looks of the screen it came from (explored there)
    std::set<std::string> seen; // a state's: the looks of its controls when it was reached
    std::vector<Tap> road;
    std::size_t depth = 0;
    std::vector<std::string> requests; // what reaching it asked
    std::filesystem::path picture;
    std::vector<std::string> texts; // what its picture shows
    // The texts its picture does not show whole (support/Readability.h): "KIND: TEXT" each.
    std::vector<std::string> unreadable;
    std::vector<TapOutcome> taps; // its controls tapped (explored screens)
    // Its dead taps: the labels of the controls whose tap showed the player nothing (see deadTap).
    std::vector<std::string> deadTaps;
    bool explored = false;
    // A known pop-up reached again on another road, showing other texts (or a known page opened
    // from a row of another item): only its controls that asked the server on its first walk are
    // tapped there (what they ask depends on what opened it).
    bool again = false;
    std::string wayBack;    // how it was first left
    std::string noWayBack;  // empty, or how its way back failed
    std::string roadBroken; // empty, or why a re-entry along its road failed
};

// The live counts compared before and after the walk.
struct Counts {
    std::int64_t objects = 0;
    std::int64_t textures = 0;
    std::int64_t listeners = 0;
    std::int64_t visits = 0; // the returns summed (growth only)
};
Counts countNow();

struct Settings {
    std::size_t maxDepth = 2;
    std::size_t tapsPerScreen = 16;
    // Whether the page cache is emptied on each return home, so that a screen is entered again as
    // it was first reached rather than as a kept page was left.
    bool freshPages = true;
    std::filesystem::path pictures;
    // The fixture folders of the stand-in, in its order: a game request whose module and action has
    // no fixture file in any of them went unanswered.
    std::vector<std::filesystem::path> fixtures;
    // The run's trace lines from an index on (the driver's).
    std::function<std::vector<std::string>(std::size_t from)> traceSince;
};

// The control a tap on `object` is for: it, or what holds it within its list, that hears it (a
// list's row for a text on it, an icon for its count, a bar for its part); null for none, for a list
// itself, whose touch throws it, or for the stage, which hears a touch only for a list following it.
const engine::display::DisplayObject* listenerOf(const engine::display::DisplayObject& object);

// What the whole stage shows a player, for the dead-tap check: its texts and pictures (an object
// at no opacity shows nothing), where its controls lie (a list paged by an arrow moves its rows)
// and what each list's row shows where it lies (a list sorted anew), the bars' counters with them,
// but the notice bar that runs by itself, the notices (counted apart) and the busy indicator;
// sorted: what shows counts, not the order the stage holds it in. A picture of its own texture (not
// of an atlas) counts by the texture it draws. A text or picture within a control counts with the
// control's place, so that a choice moving from one control to another (the lit tab or radio of a
// row of equal ones, their skins trading places) shows.
std::vector<std::string> sightOf(const engine::display::Stage& stage);

class Crawler {
public:
    Crawler(Settings settings, tools::standin::Server& server);
    ~Crawler();
    Crawler(const Crawler&) = delete;
    Crawler& operator=(const Crawler&) = delete;

    // One frame of the walk; true once it is over.
    bool step();

    const std::map<std::string, Screen>& screens() const { return screens_; }
    // The screens in the order first reached.
    const std::vector<std::string>& order() const { return order_; }
    // The page codes and the directory's classes seen on the stage during the walk.
    const std::set<std::string>& codesSeen() const { return codes_; }
    const std::set<std::string>& classesSeen() const { return classes_; }
    // Each of them with where it first showed.
    const std::map<std::string, Sighting>& sightings() const { return sightings_; }
    // The requests no fixture answered ("module M action A" or the path), with the screen that sent
    // them.
    const std::map<std::string, std::string>& unanswered() const { return unanswered_; }
    // A trace line of a missing region, with the screen it came on.
    const std::vector<std::string>& missingRegions() const { return missing_; }
    // The growth of the live counts between two returns home put to the screen left, on its later
    // visits (a leak of each visit) and on its first (what caches keep); the changes are summed with
    // their signs, so that the screens' sums add up to the whole walk's change.
    const std::map<std::string, Counts>& growth() const { return growth_; }
    const std::map<std::string, Counts>& firstGrowth() const { return firstGrowth_; }
    Counts before() const { return before_; }
    Counts after() const { return after_; }
    // After the walk with the page cache emptied.
    Counts afterEmptied() const { return afterEmptied_; }
    // The replay: the counts before and after it, what its visits left per screen, the screens
    // visited and those whose road no longer led to them (the walk's fights move the world on).
    Counts replayBefore() const { return replayBefore_; }
    Counts replayAfter() const { return replayAfter_; }
    const std::map<std::string, Counts>& replayGrowth() const { return replayGrowth_; }
    std::size_t replayed() const { return replayed_; }
    const std::set<std::string>& replayBroken() const { return replayBroken_; }
    // The busy indicator left on after a settling (then hidden), per screen.
    const std::vector<std::string>& stuck() const { return stuck_; }
    // Screens shown on a way back that no way of their own left, which were not reached as screens.
    const std::set<std::string>& noWayBackOthers() const { return noWayBack_; }
    std::size_t tapsDone() const { return tapsDone_; }
    // The taps judged for a dead tap (enabled controls, no scroll), and those found dead.
    std::size_t tapsJudged() const { return tapsJudged_; }
    // The real time the dead-tap check took (its sights of the stage and its watch of the notices).
    double deadTapSeconds() const { return deadTapSeconds_; }
    // The taps that focused a text field, typed into.
    std::size_t typed() const { return typed_; }
    long fights() const { return fights_; }

private:
    using Action = std::function<bool()>;

    void planScreen(const std::string& id);
    void planReplay();
    // `fresh`: the screen is shown as reached (its first control); else it is entered again.
    // `presses` > 1: the control pressed that many times in a row (a strip's arrow stepping its
    // selection one header on each time), the road holding it as often.
    void planControl(const std::string& id, const Tap& tap, bool fresh, std::size_t presses = 1);
    // A fight's control played a second time from the screen entered anew; when the fight has
    // moved it away, what the screen shows instead is recorded as a state of it (recordMoved).
    void planAgain(const std::string& id, const Tap& tap);
    std::vector<Action> enter(const std::string& id);
    Action settle(int minFrames = 6);
    // A tap that asked the server may play an animation before its result shows: `markPlay` notes
    // what played before it, `answerPlayed` waits while what it started plays, on the same page,
    // until a pop-up shows.
    struct Played {
        std::string control; // the look of the control tapped
        std::size_t requests = 0, animating = 0, pops = 0;
        std::string page;
        int frames = 0;
    };
    Action markPlay(const std::shared_ptr<Played>& played, const Tap& tap);
    Action answerPlayed(const std::shared_ptr<Played>& played, const std::string& screen);
    // `step`: the tap's place on the screen's road, when it is one of the road's.
    Action tapAction(const Tap& tap, const std::string& screen, std::size_t step = SIZE_MAX);
    // The road to `screen` cut at `step` (its control not there): where the world has moved on (a
    // fight fought, a choice made), what shows may be a state of the screen no walk has seen,
    // recorded with the road's first steps as its road; or `screen` itself, shown already.
    void recordMoved(const std::string& screen, std::size_t step);
    // Whether `screen`'s state shows already, its controls looking as they did when it was reached
    // (`settled`: with the client quiet): a road whose next control is gone then ends there.
    bool shownAlready(const std::string& screen, bool settled);
    // Whether `screen`'s state, or a state its road passes through beyond `step` (a road's place,
    // or SIZE_MAX), shows already: the road's steps up to that state's end are passed (arrived_).
    bool shownOnRoad(const std::string& screen, std::size_t step, bool settled);
    // The road to `screen` no longer leads there: recorded with why (and a picture of what
    // showed), or in the replay only counted.
    void giveUpRoad(const std::string& screen, std::string why, bool picture);
    Action backHome();
    std::string wayBack(const std::string& id, const std::vector<std::shared_ptr<engine::display::DisplayObject>>& pops,
                        int& way, const std::set<std::string>& fights, std::string& tapped);
    void observe(const std::string& from, const Tap& tap, std::size_t requestsFrom, std::size_t traceFrom, bool fought);
    void record(const std::string& id, const std::vector<Tap>& road, std::size_t depth,
                const std::vector<std::string>& requests, const std::string& base = {},
                std::set<std::string> looks = {});
    // A new state of `from`'s screen reached by the tap, recorded; false when the controls shown
    // are those of a state already known.
    bool recordState(const std::string& from, const std::vector<std::string>& requests);
    // The screen with the fixture text typed into the field the tap focused, recorded as a state
    // where every other control is tapped again (what they send takes the text); false when known.
    bool recordTyped(const std::string& from, const Tap& field, const std::vector<std::string>& requests);
    // The screen after a tap that asked nothing and left its controls looking the same (or only the
    // picked one grown or moved) but showed something else (a row's mark lit, a quick choice made, a
    // count taken): recorded as a picked state, where the controls that asked nothing without the
    // pick are tapped again (a confirm acts on what was picked); false when known, or when each of
    // them is kept for another picked state of the base already.
    bool recordPicked(const std::string& from, const Tap& pick, const std::vector<std::string>& requests);
    // A tap in a picked state that did what it did not without the pick (asked the server, showed
    // another screen) and showed a screen known already: recorded as a state of that screen, where
    // all its controls are tapped (a question's yes, a page that now shows the pick's result).
    bool recordAfterPick(const std::string& from, const Tap& tap, const std::string& shown,
                         const std::vector<std::string>& requests, bool fought);
    // A picked state's controls but those tapped again there, put to its skip as it is explored.
    void skipInPicked(const std::string& id, const std::vector<std::string>& looks);
    // The known pop-up `id` reached on another road with other texts, or the known page `id` opened
    // from a list's row of another item that it shows, recorded to be walked again there; false
    // when it is not.
    bool recordAgain(const std::string& id, const std::vector<std::string>& requests);
    // A tap that closed the pop-up `from` back onto the screen `id` under it: a new state of the
    // screen it was opened from, recorded; false when there is none.
    bool recordUnder(const std::string& from, const std::string& id, const std::vector<std::string>& requests);
    std::vector<std::string> requestsSince(std::size_t from, const std::string& screen);
    void missingSince(std::size_t from, const std::string& screen);
    void seeTree();
    bool hasFixture(int module, int action) const;

    Settings settings_;
    tools::standin::Server& server_;
    std::deque<Action> plan_;
    std::deque<std::string> queue_;
    std::map<std::string, Screen> screens_;
    std::vector<std::string> order_;
    std::set<std::string> codes_, classes_;
    std::map<std::string, std::string> unanswered_;
    std::vector<std::string> missing_;
    std::map<std::string, Counts> growth_, firstGrowth_;
    std::set<std::string> leftOnce_;
    Counts before_, after_, afterEmptied_, home_;
    std::size_t traced_ = 0;    // trace lines read so far
    std::string left_;          // the screen last left for home
    std::vector<Tap> road_;     // the road of the tap under way
    std::vector<Tap> lastRoad_; // the road of the tap last observed (what its way back shows)
    std::size_t roadDepth_ = 0;
    std::size_t popsAtTap_ = 0;     // the pop-ups shown when the tap under way was made
    std::set<std::string> looping_; // the looks of controls whose answer starts what plays on
    std::vector<std::string> stuck_;
    std::set<std::string> broken_; // screens whose road did not lead to them again
    std::set<std::string> noWayBack_;
    std::map<std::string, std::set<std::set<std::string>>> statesSeen_; // per base: the looks of its states
    std::map<std::string, std::size_t> stateCount_;
    std::map<std::string, std::set<std::vector<std::string>>> againSeen_; // per pop-up: the texts walked
    std::map<std::string, std::vector<std::string>> againFirst_;          // per pop-up: its texts where first reached
    std::map<std::string, std::set<std::vector<std::string>>> pageItems_; // per page opened from rows: their texts
    bool finishing_ = false;
    bool replaying_ = false;
    Counts replayBefore_, replayAfter_;
    std::map<std::string, Counts> replayGrowth_;
    std::set<std::string> replayBroken_;
    std::size_t replayed_ = 0;
    std::string lastPage_;
    std::size_t tapsDone_ = 0;
    // A dead tap: an enabled control tapped, and once the client is quiet again (every request it
    // sent answered, its answer's animation played) the player sees nothing new: the same page and
    // pop-ups, no notice, no fight, no text field focused, the controls where they were and the
    // stage's texts and pictures the same (the pressed control's skin back up). What it asked the
    // server does not count: an answer nothing shows is nothing to the player.
    struct Sight {
        std::string page;
        std::vector<std::string> pops;  // the classes of the pop-ups shown, oldest first
        std::vector<std::string> shows; // the whole stage's texts, pictures and controls' places, sorted
        std::size_t notices = 0;
        std::size_t opened = 0; // the addresses opened in the system's browser
    };
    Sight sightNow();
    // The notices put on the stage so far (the short boxes that rise and fade over every screen):
    // watched every frame, since one may come and go while a tap's answer is waited for.
    void watchNotices();
    std::size_t notices_ = 0;
    std::size_t opened_ = 0;
    std::set<const engine::display::DisplayObject*> noticesOn_;
    Sight sightAtTap_;
    bool tapEnabled_ = false; // the control under way took taps when tapped (enabled, listening)
    std::string tapFault_;    // its dead tap's text: its label, what holds it, whether chosen
    std::size_t tapsJudged_ = 0;
    double deadTapSeconds_ = 0;
    std::size_t typed_ = 0;
    bool typedField_ = false;             // the tap under way focused a text field and it was typed into
    std::vector<std::string> shownAtTap_; // what the screen showed when the tap under way was made
    // The picked states: the pick that reached each, and the looks of the controls kept for it to
    // tap again (those no other picked state of its base had yet).
    struct Pick {
        Tap tap;
        std::set<std::string> again;
        std::string scope; // pickScope of the screen it was made on
    };
    std::map<std::string, Pick> picked_;
    // Per base (or pop-up walked again, pickScope): the looks of the picks that reached a picked
    // state, and those kept for one.
    std::map<std::string, std::set<std::string>> picks_, pickKept_;
    // What a pick made on `from` is kept once for: the base, or a pop-up walked again (its picks
    // made anew where another screen opened it, a confirm there acting on what opened it).
    std::string pickScope(const std::string& from) const;
    long fights_ = 0;
    bool foughtNow_ = false;         // the tap under way (or the way back's last) played a fight
    std::string arrived_;            // the screen whose road showed it before its end
    std::size_t arrivedTo_ = 0;      // the step of its road from which on it goes on (SIZE_MAX: none)
    std::set<std::string> refought_; // the looks of the fight controls played a second time
    bool started_ = false;
    bool over_ = false;
    // The texts of the list rows the taps since the last entry met, by road step (SIZE_MAX: the
    // control tapped on the screen reached): a road recorded keeps the rows it went through.
    std::map<std::size_t, std::vector<std::string>> rowsMet_;
    std::map<std::string, Sighting> sightings_;
    // A name put to `seen` (codes_ or classes_), its first sighting kept.
    void see(const std::string& name, std::set<std::string>& seen, std::size_t depth, const std::vector<Tap>& road);
};

} // namespace crawl
