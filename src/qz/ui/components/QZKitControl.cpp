/*
 * Carries a control from its first addition to the stage through its build to its dispose, and
 * holds back work that comes too early. Data arriving before the atlases are loaded waits in the
 * deliveries, and deferred calls wait in a queue that a one-shot frame listener drains.
 * loadAtlasComplete is the turning point: it builds the control, hands over the waiting data and
 * queues the page report. dispose sets a flag that setData, callater and the loop over kept data
 * check, so nothing new starts afterwards.
 */
#include "qz/ui/components/QZKitControl.h"

#include "base/Class.h"
#include "base/Error.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/events/Event.h"
#include "engine/textures/TextureAtlas.h"
#include "qz/common/Debug.h"
#include "qz/common/RegionStandIn.h"
#include "qz/common/Services.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/UiRoot.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/uiatlas/QZUIAtlasManager.h"

#include <algorithm>

namespace qz::ui::components {

using engine::events::Event;
using uiatlas::QZUIAtlasManager;

namespace {

// The pointer must have been a QZKitControl pointer when it became void, as AskerScope passes it.
// With two base classes, the address of another base could differ and the cast back would be
// wrong.
std::string nameOfControl(const void* control)
{
    return static_cast<const QZKitControl*>(control)->className();
}

} // namespace

// Names the control in the trace of a region its atlas lacks, while it builds or takes data.
class QZKitControl::AskerScope : public qz::common::RegionAsker::Scope {
public:
    explicit AskerScope(const QZKitControl& control) : Scope(&control, &nameOfControl) {}
};

struct QZKitControl::Deliveries {
    struct Taken {
        std::string key;
        std::shared_ptr<const Delivery> delivery; // shared: a handler may declare its key again
    };
    std::vector<Taken> taken;
    // Kept until the build, in order of arrival, the latest per key.
    std::vector<std::pair<std::string, base::Value>> kept;
    // The keys not taken that were traced.
    std::vector<std::string> refused;

    // The result points into the vector, so a later declaration may invalidate it. Whoever runs a
    // handler has to copy the shared delivery first.
    const Taken* find(std::string_view key) const
    {
        for (const Taken& t : taken) {
            if (t.key == key) return &t;
        }
        return nullptr;
    }
};

QZKitControl::QZKitControl() : _staticImageSprite(base::make<engine::display::Sprite>())
{
    addChild(_staticImageSprite);
    _staticImageSprite->flatten();
}

// Defaulted here and not in the header, because deleting the Deliveries record needs its full
// definition.
QZKitControl::~QZKitControl() = default;

// ---- deliveries

void QZKitControl::declareData(std::string_view key, std::unique_ptr<Delivery> delivery)
{
    if (!deliveries_) deliveries_ = std::make_unique<Deliveries>();
    for (auto& t : deliveries_->taken) {
        if (t.key == key) {
            // Replaced in place; a handler running at this moment survives, since applyData holds
            // its own reference to the old delivery.
            t.delivery = std::move(delivery);
            return;
        }
    }
    deliveries_->taken.push_back(Deliveries::Taken{std::string(key), std::move(delivery)});
}

bool QZKitControl::takesData(std::string_view key) const
{
    return deliveries_ && deliveries_->find(key);
}

void QZKitControl::setData(std::string_view key, const base::Value& data)
{
    if (disposed_) return;
    // Checked before the build state, so a key has to be declared before its first delivery: data
    // for an undeclared key is dropped, not kept, even while the atlases still load.
    if (!takesData(key)) {
        if (!deliveries_) deliveries_ = std::make_unique<Deliveries>();
        auto& refused = deliveries_->refused;
        if (std::find(refused.begin(), refused.end(), key) == refused.end()) {
            refused.emplace_back(key);
            qz::common::Debug::qzTrace(className() + ": the data \"" + std::string(key) +
                                       "\" is not among the keys it takes; ignored");
        }
        return;
    }
    if (!_atlasLoadComplete) {
        auto& kept = deliveries_->kept;
        // Erasing before appending moves a repeated key to the end: A1, B1, A2 leaves B1, A2.
        std::erase_if(kept, [&](const auto& k) { return k.first == key; });
        kept.emplace_back(std::string(key), data);
        return;
    }
    applyData(key, data);
}

void QZKitControl::applyData(std::string_view key, const base::Value& data)
{
    const Deliveries::Taken* taken = deliveries_ ? deliveries_->find(key) : nullptr;
    if (!taken) return;
    // Held: the handler may declare keys.
    const std::shared_ptr<const Delivery> delivery = taken->delivery;
    const AskerScope asking(*this);
    std::string expected;
    if (!delivery->deliver(*this, data, expected)) {
        qz::common::Debug::qzTrace(className() + ": the data \"" + std::string(key) + "\" is no " + expected +
                                   "; ignored");
    }
}

void QZKitControl::applyKeptData()
{
    if (!deliveries_ || deliveries_->kept.empty()) return;
    // Taken out of the member first, so that the loop runs over a list no handler can change. A
    // dispose from a handler cannot empty this local list, hence the check before each delivery.
    const auto kept = std::move(deliveries_->kept);
    deliveries_->kept.clear();
    for (const auto& [key, data] : kept) {
        if (disposed_) return;
        applyData(key, data);
    }
}

std::string QZKitControl::className() const
{
    return base::classNameOf(typeid(*this));
}

// ---- life on the stage

void QZKitControl::initialize()
{
    KitControl::initialize();
    addEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &QZKitControl::removeFromStage));
}

void QZKitControl::initialize_addedToStageHandler(Event* event)
{
    // Events aimed at another object are ignored, so only the control's own addition counts.
    if (!event || event->target() != static_cast<engine::events::EventDispatcher*>(this)) return;
    inStage_ = true;
    // Asked before the base handler runs: on the first addition the control is not initialized yet
    // and reAddToStage is skipped.
    if (isInitialized()) reAddToStage();
    // Calls left waiting while the control had no parent run in the next frame.
    if (!_callaterFuns.empty()) listenForFrame();
    KitControl::initialize_addedToStageHandler(event);
}

void QZKitControl::removeFromStage(Event*)
{
    removeEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &QZKitControl::removeFromStage));
    inStage_ = false;
}

void QZKitControl::reAddToStage()
{
    inStage_ = true;
    // _inCache is not cleared on the way back, so each later return to the stage comes here too;
    // _isFinishSwaped then keeps the page from reporting twice.
    if (_inCache) createFromCache();
}

// ---- atlases

void QZKitControl::addAtlas(const std::string& name)
{
    QZUIAtlasManager::getInstance().add(*this, name);
}

void QZKitControl::loadAtlas()
{
    QZUIAtlasManager::getInstance().load(*this);
}

void QZKitControl::loadAtlasComplete()
{
    // Set before everything else: releaseBusyIndicator would otherwise hide the indicator now, and
    // data delivered from within initUI would be kept and not applied directly.
    _atlasLoadComplete = true;
    releaseBusyIndicator(); // built: the window bases hide it at the end of their build
    {
        const AskerScope asking(*this);
        initUI();
    }
    // After initUI, so that the handlers find the content they fill. If initUI disposed the
    // control, the kept list is empty and callater refuses the call below.
    applyKeptData();
    callater(Callater(this, [this] { swapPageComplete(); }));
}

std::shared_ptr<engine::textures::TextureAtlas> QZKitControl::getAtlas(std::string_view name) const
{
    return QZUIAtlasManager::getInstance().getAtlas(*this, name);
}

// ---- page switch and page cache

void QZKitControl::swapPageComplete(bool fromCache)
{
    if (_isFinishSwaped || pageType.empty()) return;
    const auto& ui = game::handlers::GameHandle::getInstance().ui();
    if (!ui) {
        qz::common::Debug::qzTrace("QZKitControl: page " + pageType + " is ready before the interface root exists");
        return;
    }
    // Leaving here, or above without an interface root, keeps _isFinishSwaped false, so a later
    // call can still report.
    if (pageType != ui->nowPageIndex()) return;
    ui->swapComplete(fromCache);
    _isFinishSwaped = true;
}

void QZKitControl::addToCache()
{
    _isFinishSwaped = false;
    _inCache = true;
}

void QZKitControl::createFromCache()
{
    callater(Callater(this, [this] { swapPageComplete(true); }));
}

// ---- static decoration

std::shared_ptr<engine::display::Image> QZKitControl::addStaticImageMXY(
    const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view name, double mx, double my,
    double scaleX, double scaleY)
{
    if (!atlas) throw base::ArgumentError("addStaticImageMXY: the atlas of \"" + std::string(name) + "\" is null");
    const AskerScope asking(*this);
    auto texture = atlas->getTexture(name);
    if (!texture) return nullptr; // an atlas of no stand-ins
    auto image = base::make<engine::display::Image>(std::move(texture));
    // The image is added, placed and scaled between unflatten and flatten, so that the cached
    // batch is baked with its final state.
    _staticImageSprite->unflatten();
    _staticImageSprite->addChild(image);
    image->setMx(mx);
    image->setMy(my);
    image->setScaleX(scaleX);
    image->setScaleY(scaleY);
    image->setTouchable(false);
    _staticImageSprite->flatten();
    return image;
}

// ---- deferred calls

void QZKitControl::callater(Callater fun, std::optional<CallaterArgs> args)
{
    if (!fun || disposed_) return;
    _callaterFuns.push_back(DeferredCall{std::move(fun), std::move(args)});
    listenForFrame();
}

void QZKitControl::listenForFrame()
{
    // Any "enterFrame" listener counts: a control with deferred calls keeps no other of its own.
    if (!hasEventListener(Event::ENTER_FRAME)) {
        addEventListener(Event::ENTER_FRAME, Listener(this, &QZKitControl::entetFrameHandler));
    }
}

void QZKitControl::entetFrameHandler(Event*)
{
    // Removed before the parent check, so a control off the stage does not listen;
    // initialize_addedToStageHandler starts it again if calls wait. A call queued during the drain
    // adds the listener anew, and the next frame then finds an empty queue and only removes it.
    removeEventListener(Event::ENTER_FRAME, Listener(this, &QZKitControl::entetFrameHandler));
    if (!parent()) return; // the calls wait until the control is on the stage again
    const AskerScope asking(*this);
    // Calls queued by a call run in this drain; dispose empties the queue and so ends it.
    while (!_callaterFuns.empty()) {
        // Moved out and popped before it runs, since the call may append to the queue or, through
        // dispose, clear it. The arguments live on in this local copy.
        DeferredCall call = std::move(_callaterFuns.front());
        _callaterFuns.pop_front();
        if (!call.args) {
            call.fun(base::Value(), base::Value(), base::Value(), base::Value());
            continue;
        }
        const CallaterArgs& a = *call.args;
        if (a.empty() || a.size() > kMaxCallaterArgs) {
            qz::common::Debug::qzTrace("QZKitControl: a deferred call of " + className() + " with " +
                                       std::to_string(a.size()) + " arguments is dropped (1 to 4 are taken)");
            continue;
        }
        const base::Value none;
        // Missing places are filled with an empty value: two arguments arrive as a[0], a[1], none,
        // none.
        call.fun(a[0], a.size() > 1 ? a[1] : none, a.size() > 2 ? a[2] : none, a.size() > 3 ? a[3] : none);
    }
}

// ---- the busy indicator of a pop-up

void QZKitControl::holdBusyIndicatorUntilBuilt()
{
    // The last condition keeps a second request from registering the listener twice.
    if (_atlasLoadComplete || disposed_ || busyUntilBuilt_) return;
    busyUntilBuilt_ = true;
    addEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &QZKitControl::leftUnbuilt));
}

void QZKitControl::leftUnbuilt(Event*)
{
    releaseBusyIndicator();
}

void QZKitControl::releaseBusyIndicator()
{
    // Runs its course once per wait, whichever comes first: the build, the removal from the stage
    // or dispose.
    if (!busyUntilBuilt_) return;
    busyUntilBuilt_ = false;
    removeEventListener(Event::REMOVED_FROM_STAGE, Listener(this, &QZKitControl::leftUnbuilt));
    if (!_atlasLoadComplete) common::Loading::hideLoading();
}

// ---- dispose

void QZKitControl::dispose()
{
    releaseBusyIndicator();
    // Set before the children go, so that a callater or setData reached during their teardown
    // changes nothing.
    disposed_ = true;
    inStage_ = false;
    _inCache = false;
    // Emptied and removed ahead of the other children, because the call below would dispose it as
    // one of them. The check lets a second dispose pass.
    if (_staticImageSprite) {
        _staticImageSprite->removeAllChildren(true);
        removeChild(_staticImageSprite, true);
        _staticImageSprite.reset();
    }
    removeAllChildren(true);
    if (hasEventListener(Event::ENTER_FRAME)) {
        removeEventListener(Event::ENTER_FRAME, Listener(this, &QZKitControl::entetFrameHandler));
    }
    _callaterFuns.clear();
    if (deliveries_) deliveries_->kept.clear();
    // Comes after the children are gone, as releasing may free atlases whose textures they drew.
    // Without a manager there is nothing to release.
    if (const auto atlases = qz::common::Services::find<QZUIAtlasManager>()) atlases->release(*this);
    KitControl::dispose();
}

} // namespace qz::ui::components
