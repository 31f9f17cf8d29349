#pragma once
// The base of every screen, page, window and pop-up of the game (and of many composite controls).
// A screen derives from it and follows one pattern:
//
//   void MailPage::initialize()            // once, on the first addition to the stage
//   {
//       QZKitControl::initialize();
//       addAtlas("ui_mail");               // every atlas the screen draws from
//       addAtlas("ui_icon");
//       loadAtlas();                       // initUI runs when all of them are loaded
//   }
//   void MailPage::initUI()                // build; getAtlas("ui_mail") is ready here
//   void MailPage::setData(std::string_view key, const base::Value& data)   // keyed deliveries
//   void MailPage::dispose()               // release own listeners and timers, then the base
//
// What the base does:
// - Atlases: `addAtlas` declares a name to the atlas loader (QZUIAtlasManager), `loadAtlas` asks
//   for the declared ones; `loadAtlasComplete` (at once when they are loaded already, else from the
//   loader's completion) sets `atlasLoadComplete`, runs `initUI` and, one frame later,
//   `swapPageComplete()`. A control that declares nothing and calls loadAtlas is never built (the
//   loader traces it). `dispose` releases the control's atlases: an atlas no other live control
//   declared is freed.
// - Page switch: a page (`pageType` set by the interface root) reports `swapComplete(fromCache)` to
//   the interface root once, when it is still the current page; again only after `addToCache`.
//   A cached page re-added to the stage runs `reAddToStage` and `createFromCache`, which reports
//   with fromCache true one frame later. Pages override `createFromCache` to refresh, calling it.
// - `inStage`: set on every addition to the stage; the first removal clears it, later removals do
//   not (the interface root clears it for cached pages it takes off).
// - `callater(fun, args)`: runs `fun` on the next frame in which the control has a parent, in
//   order of arrival, with the listed arguments (none when `args` is absent; an empty list or one
//   of more than four values is consumed without a call, and traced). Calls queued while running
//   run in the same frame. Nothing runs after `dispose`. The control has no other "enterFrame"
//   listener of its own while calls wait.
// - Static decoration: `addStaticImageMXY` adds an untouchable image to a flattened sprite, the
//   control's first child, so that all of them draw as one cached batch.
//
// Ownership: holds its children and the static-image sprite. The atlas loader holds the control
// only weakly; the atlases it hands out are shared with the loader, which frees them on release.
#include "base/Callback.h"
#include "base/Value.h"
#include "kit/core/KitControl.h"
#include "qz/game/handlers/DataScreen.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::components {

class QZKitControl : public kit::core::KitControl, public game::handlers::DataScreen {
public:
    // A deferred call's function: takes up to four values (a function taking fewer parameters
    // gets the leading ones).
    using Callater =
        base::Callback<void(const base::Value&, const base::Value&, const base::Value&, const base::Value&)>;
    using CallaterArgs = std::vector<base::Value>;
    static constexpr std::size_t kMaxCallaterArgs = 4;

    QZKitControl();
    ~QZKitControl() override;

    // Set by the interface root: caching asked by the page's registration, the page code under
    // which it is shown ("" for a control that is no page), full-screen pages.
    bool cached = false;
    std::string pageType;
    bool isFullScreen = false;

    // DataScreen: whether the control counts as shown; the keyed data hook (empty here).
    bool inStage() const override { return inStage_; }
    void setInStage(bool value) { inStage_ = value; }
    void setData(std::string_view key, const base::Value& data) override;

    // Atlases.
    void addAtlas(const std::string& name);
    void loadAtlas();
    bool atlasLoadComplete() const { return _atlasLoadComplete; }
    // Sets atlasLoadComplete, runs initUI and queues swapPageComplete() for the next frame.
    virtual void loadAtlasComplete();
    // The loaded atlas of the name (null while unknown or not loaded); base::Error
    // "还没有add，不能够得到atlas的引用,atlasName=" + name when this control declared no atlas at all.
    std::shared_ptr<engine::textures::TextureAtlas> getAtlas(std::string_view name) const;
    // Builds the control's content once its atlases are loaded. Empty here.
    virtual void initUI() {}

    // Page switch and page cache.
    virtual void swapPageComplete(bool fromCache = false);
    // Called by the page cache when it takes the page: it may report again.
    virtual void addToCache();
    bool inCache() const { return _inCache; }
    // The page is back from the page cache: reports with fromCache true one frame later.
    virtual void createFromCache();
    // On an addition to the stage after the first.
    virtual void reAddToStage();

    // An image of the atlas's texture `name` at design units (mx, my), added untouchable to the
    // static-image sprite; null, adding nothing, when the atlas has no such texture. A null atlas
    // is refused (ArgumentError).
    std::shared_ptr<engine::display::Image> addStaticImageMXY(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view name, double mx = 0,
        double my = 0, double scaleX = 1, double scaleY = 1);

    // Calls `fun` on the next frame (see above). A null `fun`, or a call after dispose, changes
    // nothing.
    void callater(Callater fun, std::optional<CallaterArgs> args = std::nullopt);

    // Releases the children, the deferred calls and the control's atlases, then the sprite's own.
    void dispose() override;
    bool disposed() const { return disposed_; }

    // The control's class name, as traces give it (a placeholder names the class it stands for).
    virtual std::string className() const;

protected:
    // Registers the handler of "removedFromStage". Screens call it first.
    void initialize() override;
    void initialize_addedToStageHandler(engine::events::Event* event) override;
    // "removedFromStage", the first time only: clears inStage.
    void removeFromStage(engine::events::Event* event);
    // "enterFrame" while deferred calls wait: runs them.
    void entetFrameHandler(engine::events::Event* event);

    std::shared_ptr<engine::display::Sprite> _staticImageSprite;

private:
    struct DeferredCall {
        Callater fun;
        std::optional<CallaterArgs> args;
    };

    void listenForFrame();

    bool inStage_ = false;
    bool disposed_ = false; // nothing is deferred any more
    bool _atlasLoadComplete = false;
    bool _isFinishSwaped = false;
    bool _inCache = false;
    std::deque<DeferredCall> _callaterFuns; // in order of arrival
};

} // namespace qz::ui::components
