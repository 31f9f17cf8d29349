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
//   MailPage::MailPage()                   // the data keys it takes, one line each
//   {
//       onData(Key::MAIL_DATA, &MailPage::showMails);     // void showMails(const MailList&)
//       onData(Key::USER_DATA, &MailPage::showUser);      // void showUser(const base::Value&)
//   }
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
// - Deliveries: the game handle's setData(key, data) goes to the handler declared for the key with
//   onData. The handler's parameter says how the value is read: `const base::Value&` takes it as
//   it is; `const T&` takes a record T (a base::Object) and nothing else (a null or another kind is
//   traced and dropped); `std::shared_ptr<T>` takes a record T or null (a cleared key). A delivery
//   that comes before the build is kept (the latest per key) and applied once, right after initUI,
//   in order of arrival. A key the control did not declare is traced once and ignored. Handlers,
//   the build and the deferred calls name the control in the trace of a region its atlas lacks.
// - Static decoration: `addStaticImageMXY` adds an untouchable image to a flattened sprite, the
//   control's first child, so that all of them draw as one cached batch.
//
// Ownership: holds its children and the static-image sprite. The atlas loader holds the control
// only weakly; the atlases it hands out are shared with the loader, which frees them on release.
#include "base/Callback.h"
#include "base/Class.h"
#include "base/Value.h"
#include "kit/core/KitControl.h"
#include "qz/game/handlers/DataScreen.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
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

    // DataScreen: whether the control counts as shown; the keyed data hook, which hands the value
    // to the handler declared for the key (see above).
    bool inStage() const override { return inStage_; }
    void setInStage(bool value) { inStage_ = value; }
    void setData(std::string_view key, const base::Value& data) override;
    // Whether the control declared the key.
    bool takesData(std::string_view key) const;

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
    // static-image sprite. An interface atlas lacking the name gives its stand-in (traced); an atlas
    // of no stand-ins gives null and nothing is added. A null atlas is refused (ArgumentError).
    std::shared_ptr<engine::display::Image> addStaticImageMXY(
        const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::string_view name, double mx = 0,
        double my = 0, double scaleX = 1, double scaleY = 1);

    // Calls `fun` on the next frame (see above). A null `fun`, or a call after dispose, changes
    // nothing.
    void callater(Callater fun, std::optional<CallaterArgs> args = std::nullopt);

    // Called by the pop-up manager when it has shown the busy indicator for this control, which
    // the window bases hide at the end of their build: a control removed from the stage or
    // disposed before it is built hides the indicator itself. Nothing for a control built already.
    void holdBusyIndicatorUntilBuilt();

    // Releases the children, the deferred calls and the control's atlases, then the sprite's own.
    void dispose() override;
    bool disposed() const { return disposed_; }

    // The control's class name, as traces give it (a placeholder names the class it stands for).
    virtual std::string className() const;

protected:
    // Declares the handler of the deliveries under `key` (see above); a key declared again takes
    // the new handler.
    template <class C, class Arg>
    void onData(std::string_view key, void (C::*handler)(Arg))
    {
        static_assert(std::is_base_of_v<QZKitControl, C>, "the handler is a member of the screen");
        declareData(key, std::make_unique<MemberDelivery<C, Arg>>(handler));
    }

    // Registers the handler of "removedFromStage". Screens call it first.
    void initialize() override;
    void initialize_addedToStageHandler(engine::events::Event* event) override;
    // "removedFromStage", the first time only: clears inStage.
    void removeFromStage(engine::events::Event* event);
    // "enterFrame" while deferred calls wait: runs them.
    void entetFrameHandler(engine::events::Event* event);
    // "removedFromStage" while the busy indicator waits for the build.
    void leftUnbuilt(engine::events::Event* event);

    std::shared_ptr<engine::display::Sprite> _staticImageSprite;

private:
    class AskerScope;
    struct Deliveries;
    // A declared handler: false (with what was expected) when the value is not what it takes.
    struct Delivery {
        virtual ~Delivery() = default;
        virtual bool deliver(QZKitControl& self, const base::Value& data, std::string& expected) const = 0;
    };

    // How a delivered value becomes the handler's argument: false (with what was expected) when it
    // cannot.
    template <class Arg>
    struct Reader;

    template <class C, class Arg>
    struct MemberDelivery final : Delivery {
        explicit MemberDelivery(void (C::*member)(Arg)) : member(member) {}
        bool deliver(QZKitControl& self, const base::Value& data, std::string& expected) const override
        {
            return Reader<Arg>::read(data, expected, [&](auto&& value) {
                (static_cast<C&>(self).*member)(std::forward<decltype(value)>(value));
            });
        }
        void (C::*member)(Arg);
    };

    void declareData(std::string_view key, std::unique_ptr<Delivery> delivery);
    // Hands the value to the key's handler (the control is built).
    void applyData(std::string_view key, const base::Value& data);
    // The deliveries kept until the build, applied once.
    void applyKeptData();

    struct DeferredCall {
        Callater fun;
        std::optional<CallaterArgs> args;
    };

    void listenForFrame();
    // Ends the wait for the build: hides the indicator unless the control is built.
    void releaseBusyIndicator();

    bool inStage_ = false;
    bool disposed_ = false; // nothing is deferred any more
    bool _atlasLoadComplete = false;
    bool _isFinishSwaped = false;
    bool _inCache = false;
    bool busyUntilBuilt_ = false;
    std::unique_ptr<Deliveries> deliveries_; // made on the first declaration or delivery
    std::deque<DeferredCall> _callaterFuns;  // in order of arrival
};

template <>
struct QZKitControl::Reader<const base::Value&> {
    template <class F>
    static bool read(const base::Value& data, std::string&, F&& call)
    {
        call(data);
        return true;
    }
};

// A record, never null.
template <class T>
struct QZKitControl::Reader<const T&> {
    static_assert(std::is_base_of_v<base::Object, T>, "a record handler takes a base::Object");
    template <class F>
    static bool read(const base::Value& data, std::string& expected, F&& call)
    {
        const auto record = data.asObject<T>();
        if (!record) {
            expected = base::classNameOf(typeid(T));
            return false;
        }
        call(*record);
        return true;
    }
};

// A record or null.
template <class T>
struct QZKitControl::Reader<std::shared_ptr<T>> {
    static_assert(std::is_base_of_v<base::Object, T>, "a record handler takes a base::Object");
    template <class F>
    static bool read(const base::Value& data, std::string& expected, F&& call)
    {
        if (data.isNullish()) {
            call(std::shared_ptr<T>());
            return true;
        }
        auto record = data.asObject<T>();
        if (!record) {
            expected = base::classNameOf(typeid(T)) + " or null";
            return false;
        }
        call(std::move(record));
        return true;
    }
};

template <class T>
struct QZKitControl::Reader<const std::shared_ptr<T>&> : QZKitControl::Reader<std::shared_ptr<T>> {
};

} // namespace qz::ui::components
