#include "Crawler.h"

#include "app/ClientRun.h"
#include "base/Class.h"
#include "base/Ecma.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Engine.h"
#include "engine/core/RenderContext.h"
#include "engine/core/RenderSupport.h"
#include "engine/core/TouchProcessor.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/DisplayObjectsMade.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/events/Event.h"
#include "engine/events/ListenersLive.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "kit/controls/Button.h"
#include "kit/controls/List.h"
#include "kit/controls/Scroller.h"
#include "kit/controls/renderers/IListItemRenderer.h"
#include "kit/core/IToggle.h"
#include "kit/core/KitControl.h"
#include "kit/core/PopUpManager.h"
#include "platform/Clock.h"
#include "platform/Loop.h"
#include "platform/TimerQueue.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/bitmap/ImageCodec.h"
#include "platform/gpu/Context3D.h"
#include "platform/net/HttpTransfers.h"
#include "platform/net/NavigateToURL.h"
#include "platform/stage/Keyboard.h"
#include "platform/stage/KeyboardEvent.h"
#include "platform/stage/NativeStage.h"
#include "qz/common/DateUtil.h"
#include "qz/common/TimerManager.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/ScreenPlaceholder.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/common/ReturnPanelHandler.h"
#include "qz/ui/common/UICacheManager2.h"
#include "qz/ui/common/layerScrollController/ILayerElement.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/components/HeaderCells.h"
#include "qz/ui/components/HeaderStrips.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/PopupFrame.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/components/QZTitlePanelBase.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/components/bottomMenu/BtnBottomMenuItem.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/MessageDataManager.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/RewardDataManager.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/displays/bottom/BottomView.h"
#include "qz/ui/displays/chongzhu/BtnSelect.h"
#include "support/ClientDriver.h"
#include "support/Readability.h"
#include "tools/standin/Server.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <regex>

namespace crawl {

namespace fs = std::filesystem;
using engine::display::DisplayObject;
using engine::display::DisplayObjectContainer;

namespace {

// The frames a tap's consequences may take to settle, and a fight to play to its end.
constexpr int kSettleFrames = 240;
constexpr int kFightFrames = 12000;
// Real time a settling may take however busy the machine (the stand-in's answers).
constexpr double kSettleSeconds = 20;
// The steps of one way back before it counts as none.
constexpr int kBackTries = 14;
// The seed of the game's random numbers for the walk.
constexpr std::uint64_t kRandomSeed = 20261220;
// The game's local time as the walk starts: 2026-12-15 09:00 UTC, in milliseconds.
constexpr double kWalkMorningMs = 1797325200000.0;
// What the crawl types into a text field it focused.
constexpr const char* kFixtureText = "crawl 木叶 42";
// The frames a tap's screen is given at least: screens act on their timers half a second after a
// reply or a choice (a hub cell's request, a grid built after its data).
constexpr int kTapFrames = 40;
// The controls of a pop-up tried in turn as its last way back.
constexpr int kControlsTried = 8;
// The frames after which the touch processor has let go of the last tap (0.3 s at 60 frames).
constexpr int kTapHeldFrames = 30;
// The frames a control of a road may take to show again.
constexpr int kControlWaitFrames = 120;
// The guild fight's replay: it plays the day's fight to its end as a fight does, and goes back to the
// challenge page by itself, showing no control meanwhile.
constexpr const char* kReplayPage = "0515";
// A road's row thrown into its list's view: at most so many throws, each given so many frames.
constexpr int kRowThrows = 3;
constexpr int kThrowFrames = 30;
// The frames a screen may take to show a way back at all.
constexpr int kBackWaitFrames = 600;
// The frames an answer's animation may play before its result shows (a lucky-cat's reels, a
// finger-guessing's hands).
constexpr int kAnswerPlayFrames = 300;

// What plays now: the engine's juggler's animations, the game's shared 100 ms timer's registrations
// (a board's flash ticked on it) and the loop's pending timers (the call that shows a result after
// a pause).
std::size_t animatingNow()
{
    const auto engine = engine::core::Engine::current();
    std::size_t n = engine && engine->juggler() ? engine->juggler()->size() : 0;
    n += qz::common::TimerManager::getInstance().registrations().size();
    if (const auto& timers = platform::Loop::instance().timers()) n += timers->size();
    return n;
}

std::string classOf(const DisplayObject& object)
{
    if (const auto* control = dynamic_cast<const qz::ui::components::QZKitControl*>(&object))
        return control->className();
    if (const auto* placeholder = dynamic_cast<const qz::game::handlers::ScreenPlaceholder*>(&object))
        return std::string(placeholder->screenName());
    return base::classNameOf(typeid(object));
}

std::shared_ptr<engine::core::Engine> engineNow()
{
    return engine::core::Engine::current();
}

engine::display::Stage* stageNow()
{
    const auto engine = engineNow();
    return engine ? engine->stage().get() : nullptr;
}

qz::game::handlers::UiRoot* uiNow()
{
    return qz::game::handlers::GameHandle::getInstance().ui().get();
}

std::string pageNow()
{
    const auto* ui = uiNow();
    return ui ? ui->nowPageIndex() : std::string();
}

// The object holding the keyboard focus (a native text field), or null.
std::shared_ptr<base::Object> focusNow()
{
    const auto engine = engineNow();
    const auto stage = engine ? engine->nativeStage() : nullptr;
    return stage ? stage->focus() : nullptr;
}

// Whether an object holds the focus now other than the one that held it `before`: held weakly, so
// that a field gone since, whose place in memory a new field took, counts as another.
bool focusMoved(const std::weak_ptr<base::Object>& before)
{
    const auto now = focusNow();
    return now && now != before.lock();
}

// The pop-ups shown, oldest first, but the busy indicator.
std::vector<std::shared_ptr<DisplayObject>> popUpsNow()
{
    std::vector<std::shared_ptr<DisplayObject>> shown;
    for (const auto& p : kit::core::PopUpManager::popUps()) {
        if (!p || !p->visible() || std::dynamic_pointer_cast<qz::ui::common::Loading>(p)) continue;
        shown.push_back(p);
    }
    // In the stage's order, which is what a touch meets: a pop-up put back on the stage by its
    // own screen lies above those opened after it.
    auto depth = [](const std::shared_ptr<DisplayObject>& p) {
        const auto* parent = p->parent();
        return parent ? parent->getChildIndex(p.get()) : -1;
    };
    std::stable_sort(shown.begin(), shown.end(), [&](const auto& a, const auto& b) { return depth(a) < depth(b); });
    return shown;
}

// The screen shown: the topmost pop-up's class, else the page code.
std::string shownNow()
{
    const auto pops = popUpsNow();
    return pops.empty() ? pageNow() : classOf(*pops.back());
}

bool quiet()
{
    return platform::HttpTransfers::underWay().empty() && !qz::ui::common::Loading::isLoading();
}

bool shownChain(const DisplayObject& object)
{
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (!o->visible()) return false;
    }
    return true;
}

void tapAt(double x, double y)
{
    const auto engine = engineNow();
    engine->touchProcessor()->enqueue(0, "began", x, y);
    engine->touchProcessor()->enqueue(0, "ended", x, y);
}

std::string firstText(const DisplayObject& object)
{
    if (const auto* field = dynamic_cast<const engine::text::TextField*>(&object)) return field->text();
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < c->numChildren(); ++i) {
            if (const auto child = c->getChildAt(i); child && child->visible()) {
                if (std::string t = firstText(*child); !t.empty()) return t;
            }
        }
    }
    return {};
}

// A label's class: up to its first space.
std::string classPart(const std::string& label)
{
    return label.substr(0, label.find(' '));
}

// An object's bounds on the stage; for a control that keeps no size of its own (a cell laid out by
// its pictures), the bounds of what it shows, where a player's touch finds it.
base::Rectangle boundsOnStage(const DisplayObject& object, const engine::display::Stage& stage)
{
    base::Rectangle b = object.getBounds(&stage);
    if (b.width > 0 && b.height > 0) return b;
    const auto* c = dynamic_cast<const DisplayObjectContainer*>(&object);
    if (!c) return b;
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    for (std::int32_t i = 0; i < c->numChildren(); ++i) {
        const auto child = c->getChildAt(i);
        if (!child || !child->visible()) continue;
        const base::Rectangle cb = boundsOnStage(*child, stage);
        if (cb.width <= 0 || cb.height <= 0) continue;
        left = any ? std::min(left, cb.left()) : cb.left();
        top = any ? std::min(top, cb.top()) : cb.top();
        right = any ? std::max(right, cb.right()) : cb.right();
        bottom = any ? std::max(bottom, cb.bottom()) : cb.bottom();
        any = true;
    }
    return any ? base::Rectangle(left, top, right - left, bottom - top) : b;
}

// Where an object lies: its middle on the stage, to ten pixels.
std::string placeOn(const DisplayObject& object, const engine::display::Stage& stage)
{
    if (!object.stage()) return {};
    const auto b = boundsOnStage(object, stage);
    return " @" + std::to_string(int(b.x + b.width / 2) / 10 * 10) + "," +
           std::to_string(int(b.y + b.height / 2) / 10 * 10);
}

std::string placeOf(const DisplayObject& object)
{
    const auto* stage = stageNow();
    return stage ? placeOn(object, *stage) : std::string();
}

// The first picture a button shows: where its texture lies in its atlas (a button's caption is
// most often its picture), or empty.
std::string pictureOf(const DisplayObject& object)
{
    if (const auto* image = dynamic_cast<const engine::display::Image*>(&object)) {
        const auto* sub = dynamic_cast<const engine::textures::SubTexture*>(image->texture().get());
        if (!sub) return {};
        const base::Rectangle r = sub->rootClipping();
        char text[64];
        std::snprintf(text, sizeof text, " [%.3f,%.3f %.3fx%.3f]", r.x, r.y, r.width, r.height);
        return text;
    }
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < c->numChildren(); ++i) {
            const auto child = c->getChildAt(i);
            if (!child || !child->visible()) continue;
            if (std::string p = pictureOf(*child); !p.empty()) return p;
        }
    }
    return {};
}

// What a control lies in: the class of the list row around it (a tab's list of other rows puts
// their plates where the other tab's were) and which page of a paged list (another member's page
// shows its buttons where the first page showed its own); empty for neither.
std::string holderOf(const DisplayObject& object)
{
    std::string row, page;
    for (const DisplayObject* o = &object; o && page.empty(); o = o->parent()) {
        if (row.empty() && o != &object && dynamic_cast<const kit::controls::renderers::IListItemRenderer*>(o))
            row = " in " + classOf(*o);
        if (const auto* p = dynamic_cast<const qz::ui::components::QzLayerPageListRender*>(o))
            page = " on " + classOf(*p) + " " + std::to_string(p->index());
    }
    return row + page;
}

// What a control looks like without its text: its class, its name and its place, and a button's
// picture (a tab that shows other rows shows buttons of other captions in the same places), and
// the row or page it lies in.
std::string lookOf(const DisplayObject& object)
{
    std::string look = classOf(object);
    if (object.name() && !object.name()->empty()) look += " #" + *object.name();
    look += placeOf(object);
    if (dynamic_cast<const qz::ui::components::QZButton*>(&object)) look += pictureOf(object);
    return look + holderOf(object);
}

std::string labelOf(const DisplayObject& object)
{
    std::string label = classOf(object);
    if (object.name() && !object.name()->empty()) label += " #" + *object.name();
    std::string text = firstText(object);
    if (text.size() > 30) {
        std::size_t cut = 30;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "…";
    }
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    if (!text.empty()) label += " \"" + text + "\"";
    return label + placeOf(object);
}

// The object at `path` (child indexes from `root`), or null.
DisplayObject* resolvePath(DisplayObject& root, const std::string& path)
{
    DisplayObject* at = &root;
    std::size_t from = 0;
    while (at && from < path.size()) {
        const std::size_t slash = path.find('/', from);
        const int index = std::stoi(path.substr(from, slash - from));
        auto* container = dynamic_cast<DisplayObjectContainer*>(at);
        if (!container || index >= container->numChildren()) return nullptr;
        at = container->getChildAt(index).get();
        from = slash == std::string::npos ? path.size() : slash + 1;
    }
    return at;
}

DisplayObject* resolve(const std::string& path)
{
    auto* stage = stageNow();
    return stage ? resolvePath(*stage, path) : nullptr;
}

bool middle(const DisplayObject& object, double& x, double& y)
{
    const auto* stage = stageNow();
    if (!stage || !object.stage()) return false;
    const auto b = boundsOnStage(object, *stage);
    x = b.x + b.width / 2;
    y = b.y + b.height / 2;
    return b.width > 0 && b.height > 0 && x >= 0 && y >= 0 && x < stage->stageWidth() && y < stage->stageHeight();
}

// The point of `object` at the fractions (`fx`, `fy`) of its bounds on the stage, when on the stage.
bool pointOf(const DisplayObject& object, double fx, double fy, double& x, double& y)
{
    const auto* stage = stageNow();
    if (!stage || !object.stage()) return false;
    const auto b = boundsOnStage(object, *stage);
    x = b.x + b.width * fx;
    y = b.y + b.height * fy;
    return b.width > 0 && b.height > 0 && x >= 0 && y >= 0 && x < stage->stageWidth() && y < stage->stageHeight();
}

// Whether a touch at (x, y) reaches `object` (or one of its own); `hit` is what it meets.
bool reachesAt(const DisplayObject& object, double x, double y, const DisplayObject** hit)
{
    const DisplayObject* h = stageNow()->hitTest({x, y}, true);
    *hit = h;
    for (const DisplayObject* o = h; o; o = o->parent()) {
        if (o == &object) return true;
    }
    return false;
}

// Whether a touch at the middle of `object` reaches it (or one of its own).
bool hitAtMiddle(DisplayObject& object, const DisplayObject** hit)
{
    double x = 0, y = 0;
    return middle(object, x, y) && reachesAt(object, x, y, hit);
}

// The texts shown under `object`, in the tree's order; or with `hidden`, those not shown too (a
// layered list hides what lies out of its window).
void textsUnder(const DisplayObject& object, std::vector<std::string>& out, bool hidden = false)
{
    if (!hidden && !object.visible()) return;
    if (const auto* field = dynamic_cast<const engine::text::TextField*>(&object)) {
        if (!field->text().empty()) out.push_back(field->text());
        return;
    }
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < c->numChildren(); ++i) {
            if (const auto child = c->getChildAt(i)) textsUnder(*child, out, hidden);
        }
    }
}

// The list row `object` lies in (itself when it is one), or null.
DisplayObject* rowAround(DisplayObject& object)
{
    for (DisplayObject* o = &object; o; o = o->parent()) {
        if (dynamic_cast<const kit::controls::renderers::IListItemRenderer*>(o)) return o;
    }
    return nullptr;
}

using qz::ui::common::layerScrollController::ILayerElement;
using qz::ui::common::layerScrollController::LayerScrollContainer;

// A layered list's row (the bag's: its objects filed in the list's shared layers, not under the
// row): the element that filed `object` or one of its ancestors, or null.
std::shared_ptr<ILayerElement> layerRowOf(const DisplayObject& object)
{
    const LayerScrollContainer* list = nullptr;
    for (const DisplayObject* o = object.parent(); o && !list; o = o->parent())
        list = dynamic_cast<const LayerScrollContainer*>(o);
    if (!list) return nullptr;
    for (std::int32_t i = 0; i < list->numElements(); ++i) {
        const auto element = list->getElementAt(i);
        for (const std::string& name : element ? element->getLayerNames() : std::vector<std::string>{}) {
            const auto* filed = element->getChildrenByName(name);
            for (const auto& f : filed ? *filed : ILayerElement::Objects{}) {
                for (const DisplayObject* o = &object; o && o != list; o = o->parent()) {
                    if (o == f.get()) return element;
                }
            }
        }
    }
    return nullptr;
}

// The texts of a layered list's row, shown or not, in its layers' order.
std::vector<std::string> layerRowTexts(ILayerElement& row)
{
    std::vector<std::string> texts;
    for (const std::string& name : row.getLayerNames()) {
        const auto* filed = row.getChildrenByName(name);
        for (const auto& f : filed ? *filed : ILayerElement::Objects{}) {
            if (f) textsUnder(*f, texts, true);
        }
    }
    return texts;
}

// The texts of the list row `object` lies in (the piece, the friend, the item it shows); empty for none.
std::vector<std::string> rowTextsOf(DisplayObject& object)
{
    std::vector<std::string> texts;
    if (auto* row = rowAround(object)) {
        textsUnder(*row, texts);
    } else if (const auto layered = layerRowOf(object)) {
        texts = layerRowTexts(*layered);
    }
    return texts;
}

// A road's step through a list row, where the world has reordered the list since the road went
// through it: the control at the same place in the row of the same list that shows the texts the
// step met, when another row than `object`'s shows them; else `object`.
DisplayObject* inRowMet(DisplayObject* object, const Tap& tap)
{
    DisplayObject* row = object && !tap.row.empty() ? rowAround(*object) : nullptr;
    if (!row || !row->parent() || rowTextsOf(*row) == tap.row) return object;
    std::vector<std::int32_t> place; // child indexes from the row down to the control
    for (DisplayObject* o = object; o != row; o = o->parent())
        place.insert(place.begin(), o->parent()->getChildIndex(o));
    const DisplayObjectContainer& list = *row->parent();
    for (std::int32_t i = 0; i < list.numChildren(); ++i) {
        const auto other = list.getChildAt(i);
        if (!other || other.get() == row || !other->visible() || rowAround(*other) != other.get() ||
            rowTextsOf(*other) != tap.row)
            continue;
        DisplayObject* at = other.get();
        for (const std::int32_t k : place) {
            const auto* c = dynamic_cast<const DisplayObjectContainer*>(at);
            at = c && k < c->numChildren() ? c->getChildAt(k).get() : nullptr;
            if (!at) break;
        }
        // Not a row out of the list's view (below its edge, under the bottom bar): a touch finds it.
        double x = 0, y = 0;
        const DisplayObject* hit = nullptr;
        if (at && classOf(*at) == classOf(*object) && shownChain(*at) && pointOf(*at, tap.atX, tap.atY, x, y) &&
            reachesAt(*at, x, y, &hit))
            return at;
    }
    return object;
}

std::string placeless(const std::string& s);

// A road's step through a list row that the world has moved where no touch finds it (a row put in
// before it: the bag gaining the heal potion's row pushes the exp cards' rows below the list's
// edge): the row is found by the texts the step met (the item it shows), wherever it lies, and in
// it the control that the step's label names but for its place; null when no row shows them.
// The first object under those of `under` (breadth first, shown or not, but `but`) with `label`
// but its place.
DisplayObject* labelledUnder(std::vector<DisplayObject*> under, const std::string& label, const DisplayObject* but)
{
    while (!under.empty()) {
        DisplayObject* o = under.front();
        under.erase(under.begin());
        if (o != but && placeless(labelOf(*o)) == label) return o;
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(o)) {
            for (std::int32_t i = 0; i < c->numChildren(); ++i) {
                if (const auto child = c->getChildAt(i)) under.push_back(child.get());
            }
        }
    }
    return nullptr;
}

DisplayObject* inRowShowing(DisplayObject& object, const Tap& tap, const std::string& label)
{
    if (!object.visible()) return nullptr;
    if (dynamic_cast<const kit::controls::renderers::IListItemRenderer*>(&object)) {
        // The control in the row: the first under it with the step's label but its place.
        return rowTextsOf(object) == tap.row ? labelledUnder({&object}, label, &object) : nullptr;
    }
    if (const auto* list = dynamic_cast<const LayerScrollContainer*>(&object)) {
        // A layered list's rows: what each filed in the list's layers, which hide what lies out of
        // the list's window.
        for (std::int32_t i = 0; i < list->numElements(); ++i) {
            const auto row = list->getElementAt(i);
            if (!row || layerRowTexts(*row) != tap.row) continue;
            std::vector<DisplayObject*> filed;
            for (const std::string& name : row->getLayerNames()) {
                const auto* objects = row->getChildrenByName(name);
                for (const auto& f : objects ? *objects : ILayerElement::Objects{}) {
                    if (f) filed.push_back(f.get());
                }
            }
            if (DisplayObject* found = labelledUnder(filed, label, nullptr)) return found;
        }
        return nullptr;
    }
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < c->numChildren(); ++i) {
            const auto child = c->getChildAt(i);
            if (DisplayObject* found = child ? inRowShowing(*child, tap, label) : nullptr) return found;
        }
    }
    return nullptr;
}

// The list around `object` scrolled, as a player's throw, until its row lies in the list's view:
// false when it needs none (or no list around it scrolls).
bool throwIntoView(const DisplayObject& object)
{
    auto* stage = stageNow();
    if (!stage) return false;
    kit::controls::Scroller* list = nullptr;
    for (DisplayObject* o = object.parent(); o && !list; o = o->parent())
        list = dynamic_cast<kit::controls::Scroller*>(o);
    if (!list || !list->stage()) return false;
    const base::Rectangle at = boundsOnStage(object, *stage), view = boundsOnStage(*list, *stage);
    if (at.height <= 0 || view.height <= 0 || list->height() <= 0) return false;
    const double middle = at.y + at.height / 2;
    double x = 0, y = 0;
    const DisplayObject* hit = nullptr;
    if (middle >= view.y && middle < view.y + view.height && pointOf(object, 0.5, 0.5, x, y) &&
        reachesAt(object, x, y, &hit))
        return false;
    // The list's units against the stage's: the offset that puts the row's middle at the view's.
    const double scale = list->height() / view.height;
    const double to = std::clamp(list->verticalScrollPosition() + (middle - (view.y + view.height / 2)) * scale, 0.0,
                                 list->maxVerticalScrollPosition());
    if (std::abs(to - list->verticalScrollPosition()) < 1) return false;
    list->throwTo(base::NaN, to, 0.2);
    return true;
}

// The rows a list shows that do not listen themselves (the list takes the touch and finds the row
// under it): below the listening container, through wrappers of one child, the first container of
// several children; each child hit at its middle is a row.
constexpr int kRowsPerList = 12;

void listRows(DisplayObject& list, const std::string& path, std::vector<std::pair<const DisplayObject*, Tap>>& out)
{
    DisplayObject* at = &list;
    std::string atPath = path;
    for (int guard = 0; guard < 8; ++guard) {
        auto* c = dynamic_cast<DisplayObjectContainer*>(at);
        if (!c) return;
        std::vector<int> shown;
        for (std::int32_t i = 0; i < c->numChildren(); ++i) {
            const auto child = c->getChildAt(i);
            if (child && child->visible() && dynamic_cast<DisplayObjectContainer*>(child.get())) shown.push_back(i);
        }
        if (shown.empty()) return;
        if (shown.size() == 1) {
            at = c->getChildAt(shown[0]).get();
            atPath += (atPath.empty() ? "" : "/") + std::to_string(shown[0]);
            continue;
        }
        int rows = 0;
        for (const int i : shown) {
            DisplayObject& row = *c->getChildAt(i);
            const DisplayObject* hit = nullptr;
            if (!row.touchable() || !hitAtMiddle(row, &hit)) continue;
            const bool taken = std::any_of(out.begin(), out.end(), [&](const auto& e) { return e.first == hit; });
            if (taken) continue;
            out.push_back({hit, {atPath + "/" + std::to_string(i), labelOf(row), lookOf(row)}});
            if (++rows == kRowsPerList) break;
        }
        return;
    }
}

// A list's scroll to its end (rows below the bottom bar, heads past a strip's end), as a player's
// throw: a control of its own, "scroll" and the list's label, tapped once on a road (a screen
// reached through a scroll offers none), so that what scrolled in is reached as a state of the screen.
constexpr const char* kScroll = "scroll ";

bool scrollRoom(const kit::controls::Scroller& s)
{
    return s.maxVerticalScrollPosition() - s.verticalScrollPosition() >= 1 ||
           s.maxHorizontalScrollPosition() - s.horizontalScrollPosition() >= 1;
}

void scrollOn(kit::controls::Scroller& s)
{
    if (!scrollRoom(s)) return;
    const bool vertical = s.maxVerticalScrollPosition() - s.verticalScrollPosition() >= 1;
    if (vertical) {
        s.throwTo(base::NaN, s.maxVerticalScrollPosition(), 0.2);
    } else {
        s.throwTo(s.maxHorizontalScrollPosition(), base::NaN, 0.2);
    }
}

// Whether `object` takes touches itself (a control, a list's row).
bool listensItself(const DisplayObject& object)
{
    return object.hasEventListener(engine::events::TouchEvent::TOUCH) ||
           dynamic_cast<const kit::controls::renderers::IListItemRenderer*>(&object);
}

// A control whose middle lies under something else (a text or a picture laid over a button, a
// marker overlapped by a bigger button): touched where a part of it shows, the first point of a
// grid over it that a touch finds it at. Not a list's row under another control: the list's
// scroll brings it into view.
void coveredPart(DisplayObject& object, const std::string& path, std::vector<std::pair<const DisplayObject*, Tap>>& out)
{
    auto* stage = stageNow();
    double x = 0, y = 0;
    if (!stage || !pointOf(object, 0.5, 0.5, x, y)) return;
    bool underControl = false;
    for (const DisplayObject* o = stage->hitTest({x, y}, true); o && !underControl; o = o->parent()) {
        bool common = false;
        for (const DisplayObject* a = &object; a && !common; a = a->parent()) common = a == o;
        if (common) break;
        underControl = listensItself(*o);
    }
    for (const DisplayObject* o = object.parent(); o && underControl; o = o->parent()) {
        if (dynamic_cast<const kit::controls::Scroller*>(o)) return;
    }
    static constexpr double kParts[] = {0.5, 0.3, 0.7, 0.1, 0.9, 0.05, 0.95};
    for (const double fy : kParts) {
        for (const double fx : kParts) {
            if (fx == 0.5 && fy == 0.5) continue;
            if (!pointOf(object, fx, fy, x, y)) continue;
            const DisplayObject* h = nullptr;
            if (!reachesAt(object, x, y, &h) ||
                std::any_of(out.begin(), out.end(), [&](const auto& e) { return e.first == h; }))
                continue;
            Tap tap{path, labelOf(object), lookOf(object)};
            tap.atX = fx;
            tap.atY = fy;
            out.push_back({h, std::move(tap)});
            return;
        }
    }
}

// The touchable controls shown, in the tree's order, inner ones first; the top and bottom bars only on the
// home page (the same on every page).
void listControls(DisplayObject& object, const std::string& path, bool bars,
                  std::vector<std::pair<const DisplayObject*, Tap>>& out)
{
    if (!object.visible() || !object.touchable()) return;
    const std::string cls = classOf(object);
    if (!bars && (cls == "BottomView" || cls.rfind("TitleInfo", 0) == 0)) return;
    // Children first: a touch at a row's middle belongs to the row, not to the list around it.
    if (auto* c = dynamic_cast<DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < c->numChildren(); ++i) {
            if (const auto child = c->getChildAt(i))
                listControls(*child, path.empty() ? std::to_string(i) : path + "/" + std::to_string(i), bars, out);
        }
    }
    if (listensItself(object) && !dynamic_cast<engine::display::Stage*>(&object)) {
        const DisplayObject* hit = nullptr;
        if (hitAtMiddle(object, &hit)) {
            const bool taken = std::any_of(out.begin(), out.end(), [&](const auto& e) { return e.first == hit; });
            if (!taken) out.push_back({hit, {path, labelOf(object), lookOf(object)}});
            if (hit != &object) listRows(object, path, out);
        } else {
            // Its middle shows none of it (a bar of parts set apart): touched on its first part
            // hit at that part's middle, from where the touch comes up to it.
            bool parted = false;
            auto* c = dynamic_cast<DisplayObjectContainer*>(&object);
            for (std::int32_t i = 0; c && i < c->numChildren(); ++i) {
                const auto child = c->getChildAt(i);
                if (!child || !child->visible() || !hitAtMiddle(*child, &hit)) continue;
                if (std::none_of(out.begin(), out.end(), [&](const auto& e) { return e.first == hit; })) {
                    const std::string at = path.empty() ? std::to_string(i) : path + "/" + std::to_string(i);
                    out.push_back({hit, {at, labelOf(*child), lookOf(*child)}});
                }
                parted = true;
                break;
            }
            if (!parted) coveredPart(object, path, out);
        }
    }
    if (auto* scroller = dynamic_cast<kit::controls::Scroller*>(&object)) {
        // Not the bars' lists (they stay as scrolled on every page, where the roads find them),
        // nor a paged list's (its pages are chosen by their own tabs or heads).
        bool inBars = false;
        for (const DisplayObject* o = object.parent(); o && !inBars; o = o->parent()) {
            const std::string c = classOf(*o);
            inBars = c == "BottomView" || c.rfind("TitleInfo", 0) == 0 ||
                     dynamic_cast<const qz::ui::components::QzLayerPageList*>(o);
        }
        const DisplayObject* hit = nullptr;
        if (!inBars && scrollRoom(*scroller) && hitAtMiddle(object, &hit))
            out.push_back({&object, {path, kScroll + labelOf(object), kScroll + lookOf(object)}});
    }
}

void classesUnder(const DisplayObject& object, const std::set<std::string, std::less<>>& names,
                  std::set<std::string>& out)
{
    if (!object.visible()) return;
    if (std::string cls = classOf(object); names.count(cls)) out.insert(std::move(cls));
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < c->numChildren(); ++i) {
            if (const auto child = c->getChildAt(i)) classesUnder(*child, names, out);
        }
    }
}

std::shared_ptr<DisplayObject> homeButton(const DisplayObject& object)
{
    if (const auto* bottom = dynamic_cast<const qz::ui::displays::bottom::BottomView*>(&object)) {
        const auto& b = bottom->indexButton();
        return b && b->stage() && shownChain(*b) ? b : nullptr;
    }
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < c->numChildren(); ++i) {
            if (const auto child = c->getChildAt(i)) {
                if (auto found = homeButton(*child)) return found;
            }
        }
    }
    return nullptr;
}

void pressBack()
{
    const auto engine = engineNow();
    engine->nativeStage()->injectKey(platform::KeyboardEvent::KEY_DOWN, platform::Keyboard::BACK);
    engine->nativeStage()->injectKey(platform::KeyboardEvent::KEY_UP, platform::Keyboard::BACK);
}

// When `hit` is (or lies in) the right arrow of an events strip: how many presses of it lead from
// the header selected to each header after the next one (the next one is the arrow's own tap).
std::vector<std::size_t> stripPressesRightOf(const DisplayObject* hit)
{
    for (const DisplayObject* o = hit; o; o = o->parent()) {
        const auto* strip = dynamic_cast<const qz::ui::components::ActivityHeaderList*>(o->parent());
        if (!strip || strip->rightArrow().get() != o) continue;
        std::vector<std::size_t> presses;
        const std::size_t from = std::size_t(std::max(0, strip->selectedItemIndex()));
        for (std::size_t i = from + 2; i < strip->items().size(); ++i) presses.push_back(i - from);
        return presses;
    }
    return {};
}

// Whether `road` goes through `start` on to further steps (the screen `start` leads to lies on it),
// the steps told by their labels.
bool passesThrough(const std::vector<Tap>& road, const std::vector<Tap>& start)
{
    return start.size() < road.size() && std::equal(start.begin(), start.end(), road.begin(),
                                                    [](const Tap& a, const Tap& b) { return a.label == b.label; });
}

// A label or look without its place on the stage (" @x,y"): what the control is, wherever it lies.
std::string placeless(const std::string& s)
{
    static const std::regex place(" @-?[0-9]+,-?[0-9]+");
    return std::regex_replace(s, place, "");
}

// The control a tap meant (a road's step, a screen's control on its entry again), among those shown
// now; null when none is. At its path with its label (class, name, first text, middle), else the
// first shown with its label, else with its look (another text: a count, a name that changed).
// None of these, the same control (its label and look but their middle, where those tell it from
// others of its class: a name, a text, a button's caption) among the siblings of its place in the
// tree, the only one so: a layout that moved it (a button put in before it). A control at its place
// with its label but another picture is still taken: a tab chosen, a row's state and a button that
// took the place of a moved one look alike here.
DisplayObject* findControl(const Tap& tap)
{
    DisplayObject* object = resolve(tap.path);
    if (object && labelOf(*object) == tap.label && shownChain(*object)) return object;
    std::vector<std::pair<const DisplayObject*, Tap>> controls;
    if (auto* stage = stageNow()) listControls(*stage, "", true, controls);
    // The tree changed its order: the first control shown with the same label.
    for (const auto& [hit, c] : controls) {
        if (c.label == tap.label) return resolve(c.path);
    }
    // Else one that looks the same with another text (a count, a name that changed).
    for (const auto& [hit, c] : controls) {
        if (c.look == tap.look) return resolve(c.path);
    }
    const std::string label = placeless(tap.label), look = placeless(tap.look);
    if (label == classPart(tap.label) && look.find(" [") == std::string::npos) return nullptr;
    const auto parentOf = [](const std::string& path) { return path.substr(0, path.rfind('/') + 1); };
    const Tap* same = nullptr;
    for (const auto& [hit, c] : controls) {
        if (placeless(c.label) != label || placeless(c.look) != look || parentOf(c.path) != parentOf(tap.path))
            continue;
        if (same) return nullptr;
        same = &c;
    }
    return same ? resolve(same->path) : nullptr;
}

// For a road broken by a control not found again: another control the layout put where it lay.
std::string inItsPlace(const Tap& tap)
{
    const std::size_t at = tap.label.rfind(" @");
    if (at == std::string::npos) return {};
    const std::string place = tap.label.substr(at);
    std::vector<std::pair<const DisplayObject*, Tap>> controls;
    if (auto* stage = stageNow()) listControls(*stage, "", true, controls);
    for (const auto& [hit, c] : controls) {
        if (c.look != tap.look && c.label.size() >= place.size() &&
            c.label.compare(c.label.size() - place.size(), place.size(), place) == 0)
            return ", " + c.look + " in its place";
    }
    return {};
}

} // namespace

// The choices the data managers remember for the session (a page's tab, a hub's event, the team
// page's view), forgotten: a page entered again opens as it did first.
static void forgetChoices()
{
    const auto& data = qz::game::handlers::GameHandle::getInstance().data();
    if (!data) return;
    using namespace qz::ui::data;
    if (auto* hub = dynamic_cast<QiYuDataManager*>(data->qiyuData.get())) {
        hub->showPage = 0;
        hub->showFirePage = 0;
    }
    if (auto* roles = dynamic_cast<RoleDataManger*>(data->roleData.get())) roles->disciplePageSelectIndex = 0;
    if (auto* skills = dynamic_cast<SkillDataManager*>(data->skillData.get())) skills->skillPageSelectIndex = 0;
    if (auto* chat = dynamic_cast<MessageDataManager*>(data->msgData.get())) chat->chatIndex = 0;
    if (auto* pk = dynamic_cast<PkDataManager*>(data->pkData.get())) pk->curPageIndex = 0;
    if (auto* bag = dynamic_cast<BagDataManager*>(data->bagData.get())) bag->selectedType = 0;
    if (auto* rewards = dynamic_cast<RewardDataManager*>(data->rewardData.get())) rewards->elementIndex = 0;
    if (auto* team = dynamic_cast<TeamDataManager*>(data->teamData.get()))
        team->curTeamView = TeamDataManager::VIEW_TYPE_TEAM;
}

Counts countNow()
{
    Counts c;
    c.objects = engine::display::displayObjectsLive();
    if (const auto context = engine::core::RenderContext::currentContext()) c.textures = context->liveTextures();
    c.listeners = engine::events::listenersLive();
    return c;
}

Crawler::Crawler(Settings settings, tools::standin::Server& server) : settings_(std::move(settings)), server_(server) {}

Crawler::~Crawler()
{
    if (started_) platform::setUrlOpener(nullptr);
}

bool Crawler::hasFixture(int module, int action) const
{
    const std::string file = "game/" + std::to_string(module) + "-" + std::to_string(action) + ".json";
    return std::any_of(settings_.fixtures.begin(), settings_.fixtures.end(),
                       [&](const fs::path& dir) { return fs::exists(dir / file); });
}

std::vector<std::string> Crawler::requestsSince(std::size_t from, const std::string& screen)
{
    std::vector<std::string> out;
    for (const auto& r : server_.requestsFrom(from)) {
        std::string what;
        bool answered = r.status < 400;
        if (r.moduleId >= 0) {
            what = "module " + std::to_string(r.moduleId) + " action " + std::to_string(r.actId);
            answered = answered && hasFixture(r.moduleId, r.actId);
        } else {
            what = r.method + " " + r.path;
        }
        if (!answered) unanswered_.emplace(what, screen);
        out.push_back(what + (answered ? "" : " (unanswered)"));
    }
    // A stand-in that stopped (its lifetime or its request bound spent) refuses every request from
    // then on without recording it: the rest of the walk would break its roads unseen.
    if (!server_.running()) unanswered_.emplace("(the stand-in stopped: its lifetime or request bound spent)", screen);
    return out;
}

void Crawler::missingSince(std::size_t from, const std::string& screen)
{
    for (const std::string& line : settings_.traceSince(from)) {
        if (line.find(": no region \"") != std::string::npos) missing_.push_back(screen + ": " + line);
    }
}

void Crawler::seeTree()
{
    static const std::set<std::string, std::less<>> names = [] {
        const auto all = qz::game::handlers::ScreenDirectory::getInstance().names();
        return std::set<std::string, std::less<>>(all.begin(), all.end());
    }();
    if (const std::string page = pageNow(); !page.empty())
        see(page, codes_, roadDepth_, road_.empty() ? lastRoad_ : road_);
    if (const auto* stage = stageNow()) {
        std::set<std::string> shown;
        classesUnder(*stage, names, shown);
        for (const std::string& name : shown) see(name, classes_, roadDepth_, road_.empty() ? lastRoad_ : road_);
    }
}

void Crawler::see(const std::string& name, std::set<std::string>& seen, std::size_t depth, const std::vector<Tap>& road)
{
    if (seen.insert(name).second) sightings_.emplace(name, Sighting{depth, road});
}

namespace {

// The stage drawn as the engine draws a frame, through a render support of its own (the engine's
// keeps its pool of batches at the size the game's frames need), and read back before anything is
// presented: the picture the stage would show now.
platform::BitmapData drawnApart(engine::core::Engine& engine, engine::display::Stage& stage)
{
    engine.makeCurrent();
    const auto& context = engine.context();
    const int width = context->backBufferWidth(), height = context->backBufferHeight();
    engine::core::RenderSupport support;
    support.configureBackBuffer(width, height, 0, false);
    support.nextFrame();
    engine::core::RenderSupport::clearTarget(stage.color(), 1.0);
    context->setDepthTest(false, "always");
    context->setCulling("none");
    support.setRenderTarget(nullptr);
    support.setOrthographicProjection(0, 0, stage.stageWidth(), stage.stageHeight());
    stage.render(support, 1.0);
    support.finishQuadBatch();
    platform::BitmapData back(width, height, false, 0xFF000000u | stage.color());
    context->drawToBitmapData(back);
    support.dispose();
    return back;
}

} // namespace

void Crawler::record(const std::string& id, const std::vector<Tap>& road, std::size_t depth,
                     const std::vector<std::string>& requests, const std::string& base, std::set<std::string> skip)
{
    Screen screen;
    screen.id = id;
    screen.base = base.empty() ? id : base;
    screen.skip = std::move(skip);
    screen.road = road;
    screen.depth = depth;
    screen.requests = requests;
    if (!settings_.pictures.empty()) {
        const auto engine = engineNow();
        fs::create_directories(settings_.pictures);
        screen.picture = settings_.pictures / (id + ".png");
        if (engine && !engine->framesDrawn()) engine->render();
        if (engine) {
            const platform::BitmapData picture = engine->nativeStage()->snapshot();
            platform::ImageCodec::writePng(picture, screen.picture.string());
            // The texts of the topmost pop-up, else of the page and its bars, that the picture does
            // not show whole; the stage drawn once more after, so that the frame shown is the
            // picture's again.
            const auto pops = popUpsNow();
            auto* ui = uiNow();
            if (auto* stage = stageNow(); stage && (ui || !pops.empty())) {
                const std::vector<const DisplayObject*> roots = {pops.empty() ? &ui->displayObject()
                                                                              : pops.back().get()};
                for (const auto& h :
                     readability::unreadableTexts(*stage, roots, picture, [&] { return drawnApart(*engine, *stage); }))
                    screen.unreadable.push_back(std::string(h.kind) + ": " + h.text);
                engine->render();
            }
        }
    }
    screen.texts = e2e::ClientDriver::shownTexts();
    if (const auto pops = popUpsNow(); !pops.empty() && screen.base == id) textsUnder(*pops.back(), againFirst_[id]);
    const std::string name = screen.base;
    screens_.emplace(id, std::move(screen));
    order_.push_back(id);
    see(name, !popUpsNow().empty() || name != pageNow() ? classes_ : codes_, depth, road);
    const bool fightPage = name == "07" || name == "0701" || name == kReplayPage;
    if (depth < settings_.maxDepth && !fightPage) queue_.push_back(id);
}

namespace {

std::set<std::string> looksNow(bool bars)
{
    std::set<std::string> looks;
    std::vector<std::pair<const DisplayObject*, Tap>> controls;
    if (auto* stage = stageNow()) listControls(*stage, "", bars, controls);
    for (const auto& [hit, tap] : controls) looks.insert(tap.look);
    return looks;
}

// What a screen shows, as a player sees it change: its texts and the pictures shown (an object at
// no opacity shows nothing), of the topmost pop-up or else the page, but the bars, the news strip
// and the notices that come and go by themselves; sorted: what shows counts, not its order.
void showsUnder(const DisplayObject& object, std::vector<std::string>& out)
{
    if (!object.visible() || object.alpha() <= 0) return;
    const std::string cls = classOf(object);
    if (cls == "BottomView" || cls.rfind("TitleInfo", 0) == 0 || cls == "NoticeUI" || cls == "SystemNoticeView") return;
    if (const auto* field = dynamic_cast<const engine::text::TextField*>(&object)) {
        if (!field->text().empty()) out.push_back(field->text());
        return;
    }
    if (dynamic_cast<const engine::display::Image*>(&object)) {
        if (std::string picture = pictureOf(object); !picture.empty()) out.push_back(std::move(picture));
        return;
    }
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < c->numChildren(); ++i) {
            if (const auto child = c->getChildAt(i)) showsUnder(*child, out);
        }
    }
}

std::vector<std::string> showsNow()
{
    std::vector<std::string> shows;
    const auto pops = popUpsNow();
    if (!pops.empty()) {
        showsUnder(*pops.back(), shows);
    } else if (const auto* stage = stageNow()) {
        showsUnder(*stage, shows);
    }
    std::sort(shows.begin(), shows.end());
    return shows;
}

// A text with a time of day or a countdown in it ("02:00:00", "00:59:57后免费", "每天20：00开战")
// with its digits as '#': a countdown ticks on the stepped clock by itself, a second on or not
// within the frames a tap's answer takes.
std::string clockless(const std::string& text)
{
    static const std::regex clock("[0-9]+(:|：)[0-9][0-9]");
    if (!std::regex_search(text, clock)) return text;
    std::string out = text;
    for (char& c : out) {
        if (c >= '0' && c <= '9') c = '#';
    }
    return out;
}

// What `object` shows a player, for the dead-tap check (sightOf); `within`: the place of the control
// it lies in.
void sightUnder(const DisplayObject& object, const engine::display::Stage& stage, std::vector<std::string>& out,
                const std::string& within = {})
{
    if (!object.visible() || object.alpha() <= 0) return;
    if (dynamic_cast<const qz::ui::common::Loading*>(&object)) return;
    const std::string cls = classOf(object);
    if (cls == "NoticeUI" || cls == "SystemNoticeView") return;
    std::string in = within;
    if (listensItself(object) && !dynamic_cast<const engine::display::Stage*>(&object)) {
        out.push_back("control " + cls + placeOn(object, stage));
        in = " in " + cls + placeOn(object, stage);
    }
    if (dynamic_cast<const kit::controls::renderers::IListItemRenderer*>(&object)) {
        // A list's row with the texts it shows where it lies: a list sorted anew shows the same
        // texts in other rows.
        std::vector<std::string> texts;
        textsUnder(object, texts);
        std::string row = "row" + placeOn(object, stage);
        for (const std::string& text : texts) row += " | " + clockless(text);
        out.push_back(row);
    }
    if (const auto* field = dynamic_cast<const engine::text::TextField*>(&object)) {
        if (!field->text().empty()) out.push_back("text " + clockless(field->text()) + in);
        return;
    }
    if (const auto* quad = dynamic_cast<const engine::display::Quad*>(&object)) {
        char tint[16];
        std::snprintf(tint, sizeof tint, " #%08x", unsigned(quad->color()));
        const auto* image = dynamic_cast<const engine::display::Image*>(&object);
        std::string picture = image ? pictureOf(object) : std::string();
        if (image && picture.empty()) {
            char texture[32];
            std::snprintf(texture, sizeof texture, " %p", static_cast<const void*>(image->texture().get()));
            picture = texture;
        }
        out.push_back((image ? "picture" : "quad") + picture + tint + in);
        return;
    }
    if (const auto* c = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (std::int32_t i = 0; i < c->numChildren(); ++i) {
            if (const auto child = c->getChildAt(i)) sightUnder(*child, stage, out, in);
        }
    }
}

// Whether a tap on `object` is heard: a button's by whoever listens for its trigger or its change
// (a button listens for touches itself, to press and trigger; a frame drawn as a button that
// nobody listens to, such as the frame behind a piece's icon, hears nothing), anything else's by
// its touch listeners or, for a list's row, by its list.
bool heard(const DisplayObject& object)
{
    if (const auto* button = dynamic_cast<const kit::controls::Button*>(&object))
        return button->hasEventListener(engine::events::Event::TRIGGERED) ||
               button->hasEventListener(engine::events::Event::CHANGE);
    return listensItself(object);
}

// Whether a control takes a player's tap: it and every control holding it enabled.
bool enabledChain(const DisplayObject& object)
{
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (const auto* control = dynamic_cast<const kit::core::KitControl*>(o); control && !control->isEnabled())
            return false;
    }
    return true;
}

// Whether a control is the choice shown already: a toggle or a list's row selected, a filter's
// toggle lit, the tab a tab bar has chosen.
bool chosenNow(const DisplayObject& object)
{
    if (const auto* toggle = dynamic_cast<const kit::core::IToggle*>(&object); toggle && toggle->isSelected())
        return true;
    // A list's row its list has selected (a row of the game's lists keeps no selected state of its own).
    if (const auto* row = dynamic_cast<const kit::controls::renderers::IListItemRenderer*>(&object)) {
        const auto list = std::dynamic_pointer_cast<kit::controls::List>(row->owner());
        if (list && row->index() >= 0 && list->selectedIndex() == row->index()) return true;
    }
    if (const auto* filter = dynamic_cast<const qz::ui::displays::chongzhu::BtnSelect*>(&object))
        return filter->isSelect();
    // An option point lit: the option chosen.
    if (const auto* option = dynamic_cast<const qz::ui::components::PointRadioBox*>(&object)) return option->selected();
    // An events strip's header, whose tile its layered strip files apart from it.
    if (const auto header = std::dynamic_pointer_cast<qz::ui::components::HeaderCell>(layerRowOf(object)))
        return header->selected();
    for (const DisplayObject* o = object.parent(); o; o = o->parent()) {
        if (const auto* tabs = dynamic_cast<const qz::ui::components::QZTitlePanelBase*>(o)) {
            const auto& buttons = tabs->btns();
            const std::int32_t i = tabs->selectIndex();
            return i >= 0 && std::size_t(i) < buttons.size() && buttons[std::size_t(i)].get() == &object;
        }
    }
    return false;
}

} // namespace

const DisplayObject* listenerOf(const DisplayObject& object)
{
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        // The stage hears a touch only for a list that follows one under way: no control.
        if (dynamic_cast<const kit::controls::Scroller*>(o) || dynamic_cast<const engine::display::Stage*>(o))
            return nullptr;
        if (heard(*o)) return o;
    }
    return nullptr;
}

std::vector<std::string> sightOf(const engine::display::Stage& stage)
{
    std::vector<std::string> shows;
    sightUnder(stage, stage, shows);
    std::sort(shows.begin(), shows.end());
    return shows;
}

bool Crawler::recordState(const std::string& from, const std::vector<std::string>& requests)
{
    const Screen& origin = screens_.at(from);
    const std::string base = origin.base;
    std::set<std::string> looks = looksNow(base == "01");
    if (looks.empty() || looks == origin.looks) return false;
    if (!statesSeen_[base].insert(looks).second) return false;
    // Only what the state shows anew is tapped there: the rest was tapped where it came from.
    std::set<std::string> skip = origin.looks;
    skip.insert(origin.skip.begin(), origin.skip.end());
    bool fresh = false;
    for (const auto& look : looks) fresh = fresh || !skip.count(look);
    if (!fresh) return false;
    const std::string id = base + "~" + std::to_string(++stateCount_[base]);
    record(id, road_, roadDepth_, requests, base, std::move(skip));
    screens_[id].seen = std::move(looks);
    return true;
}

Crawler::Sight Crawler::sightNow()
{
    const auto began = std::chrono::steady_clock::now();
    Sight sight;
    sight.page = pageNow();
    for (const auto& p : popUpsNow()) sight.pops.push_back(classOf(*p));
    if (const auto* stage = stageNow()) sight.shows = sightOf(*stage);
    sight.notices = notices_;
    sight.opened = opened_;
    deadTapSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return sight;
}

void Crawler::watchNotices()
{
    const auto began = std::chrono::steady_clock::now();
    std::set<const DisplayObject*> on;
    if (const auto* stage = stageNow()) {
        for (std::int32_t i = 0; i < stage->numChildren(); ++i) {
            const auto child = stage->getChildAt(i);
            if (child && classOf(*child) == "SystemNoticeView") on.insert(child.get());
        }
    }
    for (const DisplayObject* n : on) notices_ += noticesOn_.count(n) ? 0 : 1;
    noticesOn_ = std::move(on);
    deadTapSeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void Crawler::recordMoved(const std::string& screen, std::size_t step)
{
    if (replaying_) return;
    const std::string now = shownNow();
    if (!screens_.count(now) || screens_.at(now).base != now) return;
    std::set<std::string> looks = looksNow(now == "01");
    const std::set<std::string>& skip = screens_.at(now).looks;
    if (std::all_of(looks.begin(), looks.end(), [&](const std::string& l) { return skip.count(l) > 0; })) return;
    if (!statesSeen_[now].insert(looks).second) return;
    const std::vector<Tap>& road = screens_.at(screen).road;
    const std::vector<Tap> first(road.begin(), road.begin() + std::ptrdiff_t(std::min(step, road.size())));
    const std::string id = now + "~" + std::to_string(++stateCount_[now]);
    record(id, first, first.size(), {}, now, skip);
    screens_[id].seen = std::move(looks);
}

bool Crawler::shownAlready(const std::string& screen, bool settled)
{
    const Screen& s = screens_.at(screen);
    return !s.seen.empty() && shownNow() == s.base && (!settled || quiet()) && looksNow(s.base == "01") == s.seen;
}

bool Crawler::shownOnRoad(const std::string& screen, std::size_t step, bool settled)
{
    if (shownAlready(screen, settled)) {
        arrived_ = screen;
        arrivedTo_ = SIZE_MAX;
        return true;
    }
    if (step == SIZE_MAX) return false;
    // A state the road passes through beyond this step (a page that keeps the choice the road made
    // there shows it at once): the road goes on from that state's end.
    const std::vector<Tap>& road = screens_.at(screen).road;
    std::size_t to = 0;
    for (const auto& [id, s] : screens_) {
        if (s.seen.empty() || s.road.size() <= std::max(step, to) || !passesThrough(road, s.road)) continue;
        if (shownAlready(id, settled)) to = s.road.size();
    }
    if (!to) return false;
    arrived_ = screen;
    arrivedTo_ = to;
    return true;
}

bool Crawler::recordTyped(const std::string& from, const Tap& field, const std::vector<std::string>& requests)
{
    const Screen& origin = screens_.at(from);
    const std::string base = origin.base;
    std::set<std::string> looks = looksNow(base == "01");
    looks.insert("typed " + field.look);
    if (!statesSeen_[base].insert(looks).second) return false;
    const std::string id = base + "~" + std::to_string(++stateCount_[base]);
    record(id, road_, roadDepth_, requests, base, {field.look});
    return true;
}

// A look without its name and place: what kind of control it is (its class, a button's picture).
static std::string kindOf(const std::string& look)
{
    std::string kind;
    std::size_t from = 0;
    while (from < look.size()) {
        std::size_t to = look.find(' ', from);
        if (to == std::string::npos) to = look.size();
        if (look[from] != '@' && look[from] != '#') kind += look.substr(from, to - from) + " ";
        from = to + 1;
    }
    return kind;
}

// Whether a look was tapped on a screen of `base` and asked the server nothing there, nor fought
// (a confirm with nothing picked, which may only say so or close its pop-up; a pick itself);
// `firstOnly`: on the screen `base` itself, where it was first walked.
static bool askedNothing(const std::map<std::string, Screen>& screens, const std::string& base, const std::string& look,
                         bool firstOnly = false)
{
    bool tapped = false;
    for (const auto& [id, screen] : screens) {
        if (screen.base != base || (firstOnly && id != base)) continue;
        for (const TapOutcome& t : screen.taps) {
            if (t.tap.look != look) continue;
            if (!t.requests.empty() || t.fight) return false;
            tapped = true;
        }
    }
    return tapped;
}

bool Crawler::recordPicked(const std::string& from, const Tap& pick, const std::vector<std::string>& requests)
{
    const Screen& origin = screens_.at(from);
    const std::string base = origin.base;
    const std::string scope = pickScope(from);
    // One pick deep, explored only within the depth, once per pick's look.
    if (picked_.count(from) || roadDepth_ >= settings_.maxDepth || picks_[scope].count(pick.look)) return false;
    std::set<std::string> looks = looksNow(base == "01");
    // The same controls, or the picked one grown or moved (a row drawn larger when picked): a tab, a
    // panel unfolded, shows others.
    std::size_t added = 0, gone = 0;
    for (const std::string& look : looks) added += origin.looks.count(look) ? 0 : 1;
    for (const std::string& look : origin.looks) gone += looks.count(look) ? 0 : 1;
    if (looks.empty() || added > 1 || gone > 1 || showsNow() == shownAtTap_) return false;
    // Worth it only while a control shown is still to be tapped after a pick; another of the pick's
    // kind (another row, another mark) is another pick.
    auto& kept = pickKept_[scope];
    std::set<std::string> again;
    for (const std::string& look : looks) {
        if (!kept.count(look) && look.rfind(kScroll, 0) != 0 && kindOf(look) != kindOf(pick.look)) again.insert(look);
    }
    if (again.empty()) return false;
    looks.insert("picked " + pick.look + (scope == base ? "" : " on " + scope));
    if (!statesSeen_[base].insert(looks).second) return false;
    picks_[scope].insert(pick.look);
    kept.insert(again.begin(), again.end());
    const std::string id = base + "~" + std::to_string(++stateCount_[base]);
    picked_[id] = {pick, std::move(again), scope};
    record(id, road_, roadDepth_, requests, base);
    return true;
}

bool Crawler::recordAfterPick(const std::string& from, const Tap& tap, const std::string& shown,
                              const std::vector<std::string>& requests, bool fought)
{
    if (!picked_.count(from) || fought || roadDepth_ >= settings_.maxDepth || shown == "01" || shown == "07" ||
        shown == "0701" || shown == kReplayPage || !screens_.count(shown))
        return false;
    const std::string base = screens_.at(from).base;
    if (shown == base && popUpsNow().size() == popsAtTap_) return false;
    // Without the pick the control asked nothing (else it was not tapped again here): what it did
    // then, on the screens of the base that no pick reached. A pop-up walked again lies over other
    // screens than where it was first walked: a control that closed it there onto a screen its
    // road passed through, closing it here onto one of its own road, does what it did.
    bool other = !requests.empty();
    if (!other) {
        // The screens a road passes through: those whose roads begin it.
        const auto along = [this](const std::vector<Tap>& road) {
            std::set<std::string> on;
            for (const auto& [id, screen] : screens_) {
                if (passesThrough(road, screen.road)) on.insert(screen.base);
            }
            return on;
        };
        std::set<std::string> closedOnto;
        if (picked_.at(from).scope != base && popUpsNow().size() < popsAtTap_ &&
            along(screens_.at(from).road).count(shown))
            closedOnto = along(screens_.at(base).road);
        bool before = false;
        for (const auto& [id, screen] : screens_) {
            if (screen.base != base || picked_.count(id)) continue;
            for (const TapOutcome& t : screen.taps)
                before = before || (t.tap.look == tap.look && (t.shown == shown || closedOnto.count(t.shown)));
        }
        other = !before;
    }
    if (!other) return false;
    const std::string id = shown + "~" + std::to_string(++stateCount_[shown]);
    record(id, road_, roadDepth_, requests, shown);
    screens_[id].seen = looksNow(shown == "01");
    return true;
}

void Crawler::skipInPicked(const std::string& id, const std::vector<std::string>& looks)
{
    const auto found = picked_.find(id);
    if (found == picked_.end()) return;
    Screen& screen = screens_.at(id);
    // A pick on a pop-up walked again: without it, its controls were tapped where it was first walked.
    const bool first = found->second.scope != screen.base;
    for (const std::string& look : looks) {
        const bool again = found->second.again.count(look) && askedNothing(screens_, screen.base, look, first);
        if (!again) screen.skip.insert(look);
    }
}

std::string Crawler::pickScope(const std::string& from) const
{
    const Screen& screen = screens_.at(from);
    return screen.again ? from : screen.base;
}

bool Crawler::recordAgain(const std::string& id, const std::vector<std::string>& requests)
{
    const Screen& known = screens_.at(id);
    if (known.base != id || known.again || roadDepth_ >= settings_.maxDepth) return false;
    const auto sameTap = [](const Tap& a, const Tap& b) { return a.label == b.label; };
    if (std::equal(road_.begin(), road_.end(), known.road.begin(), known.road.end(), sameTap)) return false;
    const auto pops = popUpsNow();
    if (pops.empty() && pageNow() == id) {
        // A page opened from a list's row (the refining page of another piece) that shows the
        // row's item, another than the row it was first opened from: a state of it for each item.
        // The row it was first opened from, if known (a page passed through is recorded while its
        // tap settles, before the road keeps its rows).
        if (road_.empty() || road_.back().row.empty() || known.road.empty()) return false;
        // The row's own texts (its item's name), not those every row shows (the captions).
        const std::vector<std::string>& row = road_.back().row;
        const std::vector<std::string>& first = known.road.back().row;
        const std::vector<std::string> shown = e2e::ClientDriver::shownTexts();
        const bool showsItem = std::any_of(row.begin(), row.end(), [&](const std::string& t) {
            return std::find(first.begin(), first.end(), t) == first.end() &&
                   std::find(shown.begin(), shown.end(), t) != shown.end();
        });
        if (!showsItem) return false;
        if (pageItems_[id].empty() && !first.empty()) pageItems_[id].insert(first);
        if (!pageItems_[id].insert(row).second) return false;
        const std::string state = id + "~" + std::to_string(++stateCount_[id]);
        record(state, road_, roadDepth_, requests, id);
        screens_.at(state).again = true;
        return true;
    }
    if (pops.empty() || classOf(*pops.back()) != id) return false;
    // What the pop-up itself shows, against what it showed where first walked.
    std::vector<std::string> texts;
    textsUnder(*pops.back(), texts);
    if (againSeen_[id].empty()) againSeen_[id].insert(againFirst_[id]);
    if (!againSeen_[id].insert(texts).second) return false;
    const std::string state = id + "~" + std::to_string(++stateCount_[id]);
    record(state, road_, roadDepth_, requests, id);
    screens_.at(state).again = true;
    return true;
}

bool Crawler::recordUnder(const std::string& from, const std::string& id, const std::vector<std::string>& requests)
{
    // The screen the pop-up was opened from: the one of that base whose road is the longest part
    // of the pop-up's road.
    const std::vector<Tap>& road = screens_.at(from).road;
    std::string origin = id;
    std::size_t longest = 0;
    for (const auto& [sid, s] : screens_) {
        if (s.base != id || s.road.size() < longest || !passesThrough(road, s.road)) continue;
        origin = sid;
        longest = s.road.size();
    }
    return recordState(origin, requests);
}

Crawler::Action Crawler::settle(int minFrames)
{
    struct State {
        int frames = 0, still = 0;
        std::string page;
        std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();
    };
    auto st = std::make_shared<State>();
    return [this, st, minFrames] {
        const std::string page = pageNow();
        const bool fight = page == "07" || page == kReplayPage;
        // The wait counts from its first frame, and anew once a fight ends: what the fight's end
        // opens (a result pop-up over a page that asks the server) gets a whole wait of its own.
        if (st->frames == 0 || ((st->page == "07" || st->page == kReplayPage) && !fight)) {
            st->frames = 0;
            st->began = std::chrono::steady_clock::now();
        }
        ++st->frames;
        foughtNow_ = foughtNow_ || fight;
        // What shows on the way (a fight page, a page a tap passes through).
        if (page != st->page || st->frames % 30 == 0) seeTree();
        st->page = page;
        // Recorded once quiet, so that its picture shows it drawn rather than its loading.
        if (!page.empty() && !screens_.count(page) && !road_.empty() && ClientRun::shows(page) &&
            (fight || (quiet() && st->still >= 2))) {
            record(page, road_, roadDepth_, {});
            if (fight) ++fights_;
        }
        st->still = quiet() && !fight ? st->still + 1 : 0;
        if (st->frames >= minFrames && st->still >= 3) return true;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - st->began).count();
        if (st->frames < (fight ? kFightFrames : kSettleFrames) || seconds < kSettleSeconds) return false;
        if (qz::ui::common::Loading::isLoading()) {
            stuck_.push_back(shownNow() + ": the busy indicator stayed after " + std::to_string(st->frames) +
                             " frames");
            qz::ui::common::Loading::hideLoading();
        }
        return true;
    };
}

void Crawler::giveUpRoad(const std::string& screen, std::string why, bool picture)
{
    broken_.insert(screen);
    // The replay counts what visits leave; a road the walk's fights have moved is given up there
    // without a mark on the walk's record.
    if (replaying_) {
        replayBroken_.insert(screen);
        return;
    }
    const auto engine = engineNow();
    if (picture && engine && !settings_.pictures.empty()) {
        why += " (" + screen + ".broken.png)";
        // Drawn now: the run draws only the frames whose picture it writes.
        if (!engine->framesDrawn()) engine->render();
        platform::ImageCodec::writePng(engine->nativeStage()->snapshot(),
                                       (settings_.pictures / (screen + ".broken.png")).string());
    }
    screens_[screen].roadBroken = std::move(why);
}

Crawler::Action Crawler::tapAction(const Tap& tap, const std::string& screen, std::size_t step)
{
    auto waited = std::make_shared<int>(0);
    auto covered = std::make_shared<int>(0);
    auto throws = std::make_shared<int>(0), sliding = std::make_shared<int>(0);
    return [this, tap, screen, waited, covered, throws, sliding, step] {
        if (broken_.count(screen)) return true;
        if (step != SIZE_MAX && arrived_ == screen && step < arrivedTo_) return true;
        if (tap.label.rfind(kScroll, 0) == 0) {
            // A scroll: the list at its place, else the list that looks the same, once it has rows
            // past its edge again (a list whose rows come after a reply or a layout shows empty, or
            // not yet scrollable, for some frames first).
            auto* list = dynamic_cast<kit::controls::Scroller*>(resolve(tap.path));
            if (!list || kScroll + lookOf(*list) != tap.look || !scrollRoom(*list)) {
                list = nullptr;
                std::vector<std::pair<const DisplayObject*, Tap>> controls;
                if (auto* stage = stageNow()) listControls(*stage, "", true, controls);
                for (const auto& [hit, c] : controls) {
                    if (c.look == tap.look) list = dynamic_cast<kit::controls::Scroller*>(resolve(c.path));
                    if (list) break;
                }
            }
            if (!list) {
                if (++*waited < kControlWaitFrames) return false;
                giveUpRoad(screen, "the list " + tap.label + " at " + tap.path + " was not there again", false);
                return true;
            }
            scrollOn(*list);
            return true;
        }
        DisplayObject* object = findControl(tap);
        double x = 0, y = 0;
        object = inRowMet(object, tap);
        // A row the world moved where no touch finds it is found by what it shows, and its list
        // thrown until the row lies in view (the throw given some frames to end).
        if (*sliding > 0) {
            --*sliding;
            return false;
        }
        if (!tap.row.empty() && (!object || rowTextsOf(*object) != tap.row)) {
            auto* stage = stageNow();
            if (DisplayObject* moved = stage ? inRowShowing(*stage, tap, placeless(tap.label)) : nullptr) {
                if (*throws < kRowThrows && throwIntoView(*moved)) {
                    ++*throws;
                    *sliding = kThrowFrames;
                    return false;
                }
                object = moved;
            }
        }
        if (!object || classPart(labelOf(*object)) != classPart(tap.label) || !shownChain(*object) ||
            !pointOf(*object, tap.atX, tap.atY, x, y)) {
            // The world moved the screen nearer: the road's end, or a state further on it, shows already.
            if (step != SIZE_MAX && shownOnRoad(screen, step, true)) return true;
            // A list may still be sliding in, a row still coming: looked for again a little later.
            if (++*waited < kControlWaitFrames) return false;
            // Or shows it still unsettled (a page that keeps a pick shows its state at once).
            if (shownOnRoad(screen, step, false)) return true;
            if (step != SIZE_MAX) recordMoved(screen, step);
            giveUpRoad(screen,
                       "the control " + tap.label + " at " + tap.path + " was not there again" + inItsPlace(tap), true);
            return true;
        }
        // A box passing over it (a notice left by the last tap, fading out over every screen)
        // takes the touch: the control is tapped once it shows again, a little later.
        const DisplayObject* hit = nullptr;
        if (!reachesAt(*object, x, y, &hit) && ++*covered < kControlWaitFrames) return false;
        rowsMet_[step] = rowTextsOf(*object);
        if (step == SIZE_MAX) {
            const DisplayObject* listener = listenerOf(*object);
            tapEnabled_ = listener && enabledChain(*listener);
            // What the report names a dead tap by: the control that listens, the row or page it
            // lies in, and whether it was the choice shown already.
            if (listener) {
                tapFault_ = labelOf(*listener) + holderOf(*listener);
                // A control in a list's row: what the row shows first (its item's name), which tells
                // a row's icon of a currency from an item's.
                if (auto* row = rowAround(*const_cast<DisplayObject*>(listener)); row && row != listener) {
                    if (const std::string first = firstText(*row); !first.empty())
                        tapFault_ += " of \"" + first.substr(0, first.find('\n')) + "\"";
                }
                if (chosenNow(*listener)) tapFault_ += " (chosen)";
            }
        }
        tapAt(x, y);
        return true;
    };
}

Crawler::Action Crawler::backHome()
{
    struct State {
        int tries = 0;
        // What the last step tried to leave: a pop-up held weakly (one opened anew in its place,
        // as a replayed fight's result, is another even where it takes the same memory), else the page.
        std::weak_ptr<DisplayObject> lastPop;
        const void* lastPage = nullptr;
        int way = 0;                  // the next way to try on it
        int waited = 0;               // frames waited for a way to show
        std::set<std::string> tried;  // the ways taken on what is left now, for the report
        std::string tapped;           // the look of the control the last way tapped, if any
        std::set<std::string> fights; // the controls seen to play a fight (a replay): no way back
        bool home = false;            // home reached, waiting for the last tap to be let go
        Action settling;
    };
    auto st = std::make_shared<State>();
    return [this, st] {
        if (st->settling) {
            if (!st->settling()) return false;
            st->settling = {};
            if (foughtNow_ && !st->tapped.empty()) st->fights.insert(st->tapped);
            st->tapped.clear();
        }
        const std::string id = shownNow();
        const auto pops = popUpsNow();
        if (id == "01" && pops.empty() && !st->home) {
            // The touch processor holds the last tap's object and its ancestors for a tap that may
            // follow (0.3 s): the screen just left lives until then, and the counts wait for it.
            st->home = true;
            st->settling = settle(kTapHeldFrames);
            return false;
        }
        if (id == "01" && pops.empty()) {
            // Each road starts from pages made anew, not from the state a kept page was left in,
            // and the pages open on their first tab, view or event, as in a session just begun.
            if (settings_.freshPages) {
                if (!qz::ui::common::UICacheManager2::getInstance().cacheKeys().empty())
                    qz::ui::common::UICacheManager2::getInstance().destory();
                forgetChoices();
            }
            const Counts now = countNow();
            if (!left_.empty()) {
                // A first visit may fill caches; what a later visit leaves is put to the screen.
                const bool again = !leftOnce_.insert(left_).second;
                Counts& g = replaying_ ? replayGrowth_[left_] : again ? growth_[left_] : firstGrowth_[left_];
                g.objects += now.objects - home_.objects;
                g.textures += now.textures - home_.textures;
                g.listeners += now.listeners - home_.listeners;
                ++g.visits;
            }
            home_ = now;
            left_.clear();
            return true;
        }
        // What shows on the way back (a pop-up a page queued for its return) is seen too.
        seeTree();
        // What is left now: the topmost pop-up, else the page.
        const bool same = pops.empty() ? st->lastPop.expired() && st->lastPage == uiNow() && id == lastPage_
                                       : st->lastPop.lock() == pops.back();
        if (!same) {
            st->way = 0;
            st->tried.clear();
        }
        st->lastPop = pops.empty() ? std::weak_ptr<DisplayObject>() : pops.back();
        st->lastPage = pops.empty() ? static_cast<const void*>(uiNow()) : nullptr;
        lastPage_ = id;
        std::string how;
        if (st->tries++ < kBackTries) how = wayBack(id, pops, st->way, st->fights, st->tapped);
        if (how.empty() && st->waited < kBackWaitFrames) {
            // A screen may show its way back only once its opening has played (a recruit's
            // animation): it is looked for again a little later.
            st->waited += 10;
            st->way = 0;
            st->tries = 0;
            st->settling = settle(10);
            return false;
        }
        if (how.empty()) {
            // Nothing of its own leads back: noted, and left by the root's switch.
            std::string why = pops.empty() ? "no back key panel, home button or back control"
                                           : "no back key panel, close button, overlay or close control";
            if (!pops.empty() && !pops.back()->stage())
                why += " (the pop-up is listed but off the stage)";
            else if (!pops.empty() && !pops.back()->touchable())
                why += " (the pop-up takes no touch)";
            if (!st->tried.empty()) {
                why += " left it (tried:";
                for (const auto& t : st->tried) why += " " + t + ";";
                why += " " + std::to_string(pops.size()) + " pop-ups shown)";
            }
            // The first time only: what showed, and the pop-ups open in the stage's order.
            const bool first = screens_.count(id) ? screens_[id].noWayBack.empty() : !noWayBack_.count(id);
            if (const auto engine = engineNow(); first && engine && !settings_.pictures.empty()) {
                why += " (" + id + ".noway.png, left from " + left_ + "; pop-ups:";
                for (const auto& p : pops) why += " " + classOf(*p);
                why += ")";
                if (!engine->framesDrawn()) engine->render();
                platform::ImageCodec::writePng(engine->nativeStage()->snapshot(),
                                               (settings_.pictures / (id + ".noway.png")).string());
            }
            if (screens_.count(id) && screens_[id].noWayBack.empty())
                screens_[id].noWayBack = why;
            else if (!screens_.count(id))
                noWayBack_.insert(id);
            for (const auto& p : pops) kit::core::PopUpManager::removePopUp(p, true);
            if (uiNow()) uiNow()->swapPage("01");
            st->tries = 0;
            st->way = 0;
        } else {
            st->tried.insert(how);
            if (screens_.count(id) && screens_[id].wayBack.empty()) screens_[id].wayBack = how;
            // Whether the way plays a fight shows once it has settled (a tap's own count starts
            // anew when it is made).
            foughtNow_ = false;
        }
        st->settling = settle(4);
        return false;
    };
}

// The screen's own ways back, tried in turn from `way` on (it is moved past the one taken): the
// back key while a closable panel is queued; a pop-up's frame close button, a close control in it
// and a touch on its overlay; a page's home button on the bottom menu and a back control on it.
// Of a pop-up's controls tried in turn, those in `fights` (seen to play a fight: a replay, whose
// result opens the pop-up anew) are passed over; `tapped` is the look of the control tapped.
// Gives what was done, or empty when no way is left.
std::string Crawler::wayBack(const std::string& id, const std::vector<std::shared_ptr<DisplayObject>>& pops, int& way,
                             const std::set<std::string>& fights, std::string& tapped)
{
    double x = 0, y = 0;
    const DisplayObject* hit = nullptr;
    auto closeControl = [&](DisplayObject& under, std::string& label) {
        std::vector<std::pair<const DisplayObject*, Tap>> controls;
        listControls(under, "", true, controls);
        for (const auto& [h, tap] : controls) {
            std::string lower = tap.label;
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            for (const char* word : {"close", "guanbi", "back", "fanhui", "cancel", "quxiao", "goon", "quit", "关闭",
                                     "返回", "取消", "退出"}) {
                if (lower.find(word) == std::string::npos) continue;
                DisplayObject* object = resolvePath(under, tap.path);
                if (object && middle(*object, x, y)) {
                    label = tap.label;
                    return true;
                }
            }
        }
        return false;
    };
    for (; way < 6 + kControlsTried; ++way) {
        std::string label;
        if (way == 0 && qz::ui::common::ReturnPanelHandler::inst().size() > 0) {
            ++way;
            pressBack();
            return "the back key";
        }
        if (!pops.empty()) {
            DisplayObject& top = *pops.back();
            if (way == 1) {
                const auto* frame = dynamic_cast<const qz::ui::components::PopupFrame*>(&top);
                const auto& close = frame ? frame->closeButton() : nullptr;
                if (close && shownChain(*close) && hitAtMiddle(*close, &hit)) {
                    ++way;
                    middle(*close, x, y);
                    tapAt(x, y);
                    return "its close button";
                }
            } else if (way == 2 && closeControl(top, label)) {
                ++way;
                tapAt(x, y);
                return "its control " + label;
            } else if (way == 3) {
                const auto overlay = kit::core::PopUpManager::overlayOf(&top);
                const auto* stage = stageNow();
                if (overlay && stage && overlay->stage()) {
                    const auto b = top.getBounds(stage);
                    // A corner of the stage outside the pop-up.
                    for (const base::Point p : {base::Point{4, 4}, base::Point{stage->stageWidth() - 4.0, 4},
                                                base::Point{4, stage->stageHeight() - 4.0},
                                                base::Point{stage->stageWidth() - 4.0, stage->stageHeight() - 4.0}}) {
                        if (b.contains(p.x, p.y)) continue;
                        // The overlay or a part of it (an overlay may be a sprite over a quad).
                        const DisplayObject* h = stageNow()->hitTest(p, true);
                        while (h && h != overlay.get()) h = h->parent();
                        if (!h) continue;
                        ++way;
                        tapAt(p.x, p.y);
                        return "a touch on its overlay";
                    }
                }
            } else if (way == 5 && screens_.count(id)) {
                // A control the walk saw leave it, asking nothing of the server (a close button
                // whose caption is its picture).
                std::vector<std::pair<const DisplayObject*, Tap>> controls;
                listControls(top, "", true, controls);
                for (const TapOutcome& t : screens_.at(id).taps) {
                    if (t.shown == id || !t.requests.empty() || t.fight) continue;
                    for (const auto& [h, c] : controls) {
                        if (c.label != t.tap.label && c.look != t.tap.look) continue;
                        DisplayObject* object = resolvePath(top, c.path);
                        if (!object || !middle(*object, x, y)) continue;
                        ++way;
                        tapAt(x, y);
                        return "its control " + c.label + " (it left it on the walk)";
                    }
                }
            } else if (way >= 6) {
                // Last, its controls in turn (the first leave of a pop-up whose close button's
                // caption is its picture comes before the walk has tapped them).
                std::vector<std::pair<const DisplayObject*, Tap>> controls;
                listControls(top, "", true, controls);
                const std::size_t k = std::size_t(way - 6);
                if (k < controls.size()) {
                    DisplayObject* object = resolvePath(top, controls[k].second.path);
                    if (object && !fights.count(controls[k].second.look) && middle(*object, x, y)) {
                        ++way;
                        tapped = controls[k].second.look;
                        tapAt(x, y);
                        return "its control " + controls[k].second.label + " (its controls tried in turn)";
                    }
                } else if (top.hasEventListener(engine::events::TouchEvent::TOUCH)) {
                    // A view that takes the touch itself and goes on touch by touch (a story told
                    // line by line, closed past its last): touched again where a part of it shows.
                    const auto* c = dynamic_cast<const DisplayObjectContainer*>(&top);
                    for (std::int32_t i = 0; c && i < c->numChildren(); ++i) {
                        const auto child = c->getChildAt(i);
                        if (!child || !shownChain(*child) || !hitAtMiddle(*child, &hit)) continue;
                        middle(*child, x, y);
                        tapAt(x, y);
                        return "a touch on it (it goes on touch by touch)";
                    }
                }
            } else if (way == 4 && stageNow() && closeControl(*stageNow(), label)) {
                // What covers it (a screen put on the stage beside the pop-ups) by its own close.
                ++way;
                tapAt(x, y);
                return "the control " + label + " over it";
            }
            continue;
        }
        if (id == "01") continue;
        if (way == 1) {
            const auto* stage = stageNow();
            const auto home = stage ? homeButton(*stage) : nullptr;
            if (home && middle(*home, x, y) && hitAtMiddle(*home, &hit)) {
                ++way;
                tapAt(x, y);
                return "the home button";
            }
        } else if (way == 2 && stageNow() && closeControl(*stageNow(), label)) {
            ++way;
            tapAt(x, y);
            return "its control " + label;
        }
    }
    return {};
}

Crawler::Action Crawler::markPlay(const std::shared_ptr<Played>& played, const Tap& tap)
{
    return [this, played, tap] {
        played->control = tap.look;
        played->requests = server_.requestCount();
        played->animating = animatingNow();
        played->pops = popUpsNow().size();
        played->page = pageNow();
        return true;
    };
}

Crawler::Action Crawler::answerPlayed(const std::shared_ptr<Played>& played, const std::string& screen)
{
    return [this, played, screen] {
        if (broken_.count(screen) || server_.requestCount() == played->requests || pageNow() != played->page ||
            popUpsNow().size() > played->pops || animatingNow() <= played->animating || looping_.count(played->control))
            return true;
        if (++played->frames < kAnswerPlayFrames) return false;
        // What it started plays on (a looping picture): not waited for again.
        looping_.insert(played->control);
        return true;
    };
}

std::vector<Crawler::Action> Crawler::enter(const std::string& id)
{
    std::vector<Action> actions;
    const Screen& screen = screens_.at(id);
    actions.push_back([this] {
        arrived_.clear();
        rowsMet_.clear();
        return true;
    });
    std::size_t step = 0;
    for (const Tap& tap : screen.road) {
        // A tap of the road that gives a text field the focus types the fixture text again.
        auto focus = std::make_shared<std::weak_ptr<base::Object>>();
        actions.push_back([focus] {
            *focus = focusNow();
            return true;
        });
        const auto played = std::make_shared<Played>();
        actions.push_back(markPlay(played, tap));
        actions.push_back(tapAction(tap, id, step++));
        actions.push_back(settle(kTapFrames));
        actions.push_back(answerPlayed(played, id));
        // The road's last tap asked the server and the screen it leads to has not shown yet on the
        // same page (an answer playing what the animations counted miss): waited for, as long as an
        // answer may play. A result that showed at the end of a wait is laid out over the next
        // frames (its buttons placed): the road goes on once it is.
        const bool last = step == screen.road.size();
        actions.push_back([this, id, played, last, laying = std::make_shared<Action>()] {
            if (last && !broken_.count(id) && shownNow() != screens_.at(id).base &&
                server_.requestCount() != played->requests && pageNow() == played->page &&
                played->frames < kAnswerPlayFrames) {
                ++played->frames;
                return false;
            }
            if (played->frames == 0) return true;
            if (!*laying) *laying = settle(4);
            return (*laying)();
        });
        actions.push_back([this, id, focus] {
            if (!broken_.count(id) && focusMoved(*focus)) e2e::ClientDriver::type(kFixtureText);
            return true;
        });
    }
    actions.push_back([this, id] {
        arrived_.clear();
        if (!broken_.count(id) && shownNow() != screens_.at(id).base)
            giveUpRoad(id, "its road showed " + shownNow(), false);
        return true;
    });
    return actions;
}

void Crawler::planControl(const std::string& id, const Tap& tap, bool fresh, std::size_t presses)
{
    if (!fresh) {
        plan_.push_back(backHome());
        for (auto& a : enter(id)) plan_.push_back(std::move(a));
    }
    for (std::size_t k = 1; k < presses; ++k) {
        plan_.push_back(tapAction(tap, id));
        plan_.push_back(settle(kTapFrames));
    }
    struct Marks {
        std::size_t requests = 0, trace = 0;
        long fights = 0;
        std::weak_ptr<base::Object> focus;
    };
    auto marks = std::make_shared<Marks>();
    plan_.push_back([this, marks, id, tap, presses] {
        if (broken_.count(id)) return true;
        marks->requests = server_.requestCount();
        marks->trace = traced_;
        marks->fights = fights_;
        marks->focus = focusNow();
        foughtNow_ = false;
        popsAtTap_ = popUpsNow().size();
        shownAtTap_ = showsNow();
        sightAtTap_ = sightNow();
        tapEnabled_ = false;
        road_ = screens_[id].road;
        road_.insert(road_.end(), presses, tap);
        roadDepth_ = screens_[id].depth + presses;
        tapsDone_ += presses;
        return true;
    });
    const auto played = std::make_shared<Played>();
    plan_.push_back(markPlay(played, tap));
    plan_.push_back(tapAction(tap, id));
    plan_.push_back(settle(kTapFrames));
    // An answer that plays an animation before its result (a pop-up) shows: while what the tap
    // started still plays and nothing new has shown, its result is waited for.
    plan_.push_back(answerPlayed(played, id));
    // A text field the tap gave the focus to gets the fixture text, as typed.
    plan_.push_back([this, marks, id] {
        typedField_ = false;
        if (broken_.count(id)) return true;
        const bool focused = focusMoved(marks->focus);
        if (e2e::ClientDriver::type(kFixtureText)) {
            ++typed_;
            typedField_ = focused;
        }
        return true;
    });
    plan_.push_back(settle(4));
    plan_.push_back([this, marks, id, tap] {
        if (broken_.count(id)) return true;
        observe(id, tap, marks->requests, marks->trace, fights_ != marks->fights);
        // A fight moves the world on (a stage cleared, the next one open, a run a gate further):
        // its control is played once more from the screen entered anew, where what follows the
        // fight may be another thing.
        if (foughtNow_ && !replaying_ && refought_.insert(tap.look).second) planAgain(id, tap);
        return true;
    });
}

void Crawler::planAgain(const std::string& id, const Tap& tap)
{
    plan_.push_back(backHome());
    for (auto& a : enter(id)) plan_.push_back(std::move(a));
    auto gone = std::make_shared<bool>(false);
    plan_.push_back([this, id, tap, gone] {
        if (broken_.count(id)) return true;
        std::vector<std::pair<const DisplayObject*, Tap>> controls;
        if (auto* stage = stageNow()) listControls(*stage, "", screens_.at(id).base == "01", controls);
        if (std::any_of(controls.begin(), controls.end(),
                        [&](const auto& c) { return c.second.label == tap.label || c.second.look == tap.look; }))
            return true;
        // Not there again: the tap is left out, without a mark on the screen's road.
        *gone = true;
        recordMoved(id, screens_.at(id).road.size());
        broken_.insert(id);
        return true;
    });
    planControl(id, tap, true);
    plan_.push_back([this, id, gone] {
        if (*gone) broken_.erase(id);
        return true;
    });
}

void Crawler::observe(const std::string& from, const Tap& tap, std::size_t requestsFrom, std::size_t traceFrom,
                      bool fought)
{
    seeTree();
    // The road as walked: each step keeps the row it went through this time.
    const std::size_t entered = screens_[from].road.size();
    for (std::size_t k = 0; k < road_.size(); ++k) {
        if (const auto met = rowsMet_.find(k < entered ? k : SIZE_MAX); met != rowsMet_.end())
            road_[k].row = met->second;
    }
    const std::string id = shownNow();
    const std::vector<std::string> requests = requestsSince(requestsFrom, id);
    missingSince(traceFrom, id);
    traced_ = traceFrom + settings_.traceSince(traceFrom).size();
    screens_[from].taps.push_back({tap, id, requests, fought});
    if (tapEnabled_ && !replaying_ && tap.label.rfind(kScroll, 0) != 0) {
        ++tapsJudged_;
        const Sight after = sightNow();
        const Sight& before = sightAtTap_;
        if (!fought && !foughtNow_ && !typedField_ && after.page == before.page && after.pops == before.pops &&
            after.notices == before.notices && after.opened == before.opened && after.shows == before.shows)
            screens_[from].deadTaps.push_back(tapFault_);
    }
    const std::string& base = screens_[from].base;
    const std::size_t pops = popUpsNow().size();
    if (!screens_.count(id)) {
        record(id, road_, roadDepth_, requests);
    } else if (recordAfterPick(from, tap, id, requests, fought)) {
        // A known screen that the pick made the tap lead to: a state of it, recorded.
    } else if (id == base && pops == popsAtTap_) {
        if (!(typedField_ && recordTyped(from, tap, requests)) &&
            !(requests.empty() && !fought && recordPicked(from, tap, requests)))
            recordState(from, requests);
    } else if (id != base && pops >= popsAtTap_) {
        recordAgain(id, requests);
    } else if (id != base) {
        recordUnder(from, id, requests);
    }
    left_ = id;
    lastRoad_ = std::move(road_);
    road_.clear();
}

void Crawler::planReplay()
{
    replaying_ = true;
    plan_.push_back(backHome());
    plan_.push_back([this] {
        replayBefore_ = countNow();
        return true;
    });
    for (const std::string& id : order_) {
        if (id == "01" || broken_.count(id)) continue;
        plan_.push_back(backHome());
        for (auto& a : enter(id)) plan_.push_back(std::move(a));
        plan_.push_back([this, id] {
            if (!broken_.count(id)) ++replayed_;
            left_ = id;
            return true;
        });
    }
    plan_.push_back(backHome());
    plan_.push_back([this] {
        replayAfter_ = countNow();
        return true;
    });
}

void Crawler::planScreen(const std::string& id)
{
    plan_.push_back(backHome());
    for (auto& a : enter(id)) plan_.push_back(std::move(a));
    plan_.push_back([this, id] {
        Screen& screen = screens_[id];
        screen.explored = true;
        if (broken_.count(id)) return true;
        std::vector<std::pair<const DisplayObject*, Tap>> controls;
        if (auto* stage = stageNow()) listControls(*stage, "", screen.base == "01", controls);
        for (const auto& [hit, tap] : controls) screen.looks.insert(tap.look);
        statesSeen_[screen.base].insert(screen.looks);
        skipInPicked(id, {screen.looks.begin(), screen.looks.end()});
        const bool scrolled = std::any_of(screen.road.begin(), screen.road.end(),
                                          [](const Tap& t) { return t.label.rfind(kScroll, 0) == 0; });
        // A pop-up walked again: its controls that asked the server where it was first walked, and
        // the picks that reached a picked state of it there (a confirm after them acts on what
        // opened it now).
        std::set<std::string> led;
        if (screen.again && screens_.count(screen.base)) {
            for (const TapOutcome& t : screens_.at(screen.base).taps)
                if (!t.requests.empty() && !t.fight) led.insert(t.tap.look);
            if (const auto picks = picks_.find(screen.base); picks != picks_.end())
                led.insert(picks->second.begin(), picks->second.end());
        }
        if (screen.again && std::none_of(controls.begin(), controls.end(),
                                         [&](const auto& c) { return led.count(c.second.look) > 0; })) {
            // Nothing there asks anything: not a state of its own after all.
            if (!screen.picture.empty()) fs::remove(screen.picture);
            order_.erase(std::remove(order_.begin(), order_.end(), id), order_.end());
            screens_.erase(id);
            return true;
        }
        std::size_t n = 0;
        for (const auto& [hit, tap] : controls) {
            if (n == settings_.tapsPerScreen) break;
            if (screen.again && !led.count(tap.look)) continue;
            if (screen.skip.count(tap.look)) continue;
            if (scrolled && tap.label.rfind(kScroll, 0) == 0) continue;
            planControl(id, tap, n++ == 0);
            // A strip's right arrow selects the next header: the headers beyond the strip's view
            // are reached by pressing it again and again, each run from the screen entered anew.
            for (const std::size_t k : stripPressesRightOf(hit)) planControl(id, tap, false, k);
        }
        return true;
    });
}

bool Crawler::step()
{
    if (over_) return true;
    watchNotices();
    if (!started_) {
        started_ = true;
        // The game's random numbers (a lucky-cat's spins, a flashing cell, a soul picked) drawn the
        // same in every run, so that the walk repeats itself.
        base::seedMathRandom(kRandomSeed);
        // An address the game opens (a messenger page, a forum) shows in the system's browser, out
        // of the game's window: counted as shown, and opened nowhere.
        platform::setUrlOpener([this](const std::string&, const std::string&) { ++opened_; });
        // The game's local dates and times (a notice shown only at some hours, a chat message's
        // time) read from a fixed morning on the stepped clock, whatever the hour of the run.
        const double from = platform::Loop::instance().clock().now();
        qz::common::DateUtil::setClock(
            [from] { return kWalkMorningMs + (platform::Loop::instance().clock().now() - from); });
        plan_.push_back(backHome());
        plan_.push_back([this] {
            before_ = countNow();
            home_ = before_;
            seeTree();
            record("01", {}, 0, {});
            return true;
        });
    }
    for (int guard = 0; guard < 64; ++guard) {
        if (plan_.empty()) {
            if (queue_.empty()) {
                if (replaying_) {
                    over_ = true;
                    return true;
                }
                if (finishing_) {
                    planReplay();
                    continue;
                }
                finishing_ = true;
                // Home, once the last tap is let go (backHome waits for it).
                plan_.push_back(backHome());
                // The counts with the page cache as the walk left it, and with it emptied (as a
                // logout empties it): the pages it keeps by design are no leak. A logout also
                // clears the data centre's keyed store, which holds no display object, texture or
                // listener, and switches to the start page, which the walk's end does not.
                plan_.push_back([this] {
                    after_ = countNow();
                    qz::ui::common::UICacheManager2::getInstance().destory();
                    return true;
                });
                plan_.push_back(settle(4));
                plan_.push_back([this] {
                    afterEmptied_ = countNow();
                    return true;
                });
                continue;
            }
            const std::string next = queue_.front();
            queue_.pop_front();
            planScreen(next);
        }
        Action action = plan_.front();
        if (!action()) return false;
        plan_.pop_front();
    }
    return false;
}

} // namespace crawl
