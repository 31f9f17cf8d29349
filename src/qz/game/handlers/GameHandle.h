#pragma once
// The one mediator between the game's data and its screens. It owns the data centre and the
// interface root (made by `init`), keeps the table that binds each data key to the screen classes
// that want it, and delivers every value that a module listener or a data manager produces:
// stored in the data centre under its key, then handed to the bound screens that are shown, at
// once or after a delay. It also keeps single screen instances, shows the system notice and the
// two notice pop-ups, counts requests for a memory collection, and can check the installed
// application version against the web server's.
//
// A service (qz/common/Services.h): reached as GameHandle::getInstance(); any other construction
// throws "#QZError 1.Only one GameHandle is allowed!". It reaches the interface shell only through
// UiLink, UiRoot and DataScreen.
//
// Delayed deliveries are one-shot loop timers bound to the handle: at most one per key, the
// newest replacing the older; the handle clears them when it goes.
#include "base/Class.h"
#include "base/Object.h"
#include "base/Value.h"
#include "qz/game/dataCenter/DataKeyMap.h"
#include "qz/game/handlers/UiLink.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::display {
class DisplayObject;
class Sprite;
} // namespace engine::display
namespace platform {
class Event;
class URLLoader;
} // namespace platform
namespace qz::game::dataCenter {
class DataCenter;
}

namespace qz::game::handlers {

class UiRoot;

class GameHandle : public base::Object {
public:
    // A screen class: its instances are display objects that implement DataScreen.
    using ScreenClass = base::Class<engine::display::DisplayObject>;

    static GameHandle& getInstance();

    GameHandle();
    ~GameHandle() override;

    // The game's root sprite, the interface root and the data centre; null before init.
    const std::shared_ptr<engine::display::Sprite>& game() const { return _game; }
    const std::shared_ptr<UiRoot>& ui() const { return _ui; }
    const std::shared_ptr<dataCenter::DataCenter>& data() const { return _data; }

    // Called once, by the game's root sprite when it is added to the stage, with the build mode it
    // was made with: keeps the sprite, makes the data centre and its key bindings, makes the
    // interface root, starts the game configuration's download, adds the root to the sprite and
    // registers the page types. Also puts the handle behind the common services' system notices
    // (GameLink).
    void init(std::shared_ptr<engine::display::Sprite> game, std::int32_t mode);

    // Binds a screen class to a data key, after those bound before. A class bound twice receives
    // each delivery twice.
    void registerUiWithData(std::string_view key, ScreenClass screenClass);
    // Every bound key with its classes, in binding order.
    const dataCenter::DataKeyMap<std::vector<ScreenClass>>& bindings() const { return _dataRegisterDic; }
    // Delivers `data` under `key`: at once when `delay` is 0 or less, otherwise `delay`
    // milliseconds from now, replacing a delivery of the same key still waiting (which is then
    // never made). Nothing is stored while a delivery waits.
    void sendDataToUI(std::string_view key, base::Value data, std::int32_t delay = 0);
    // The delivery itself: drops a waiting delivery of the key, stores the data, then calls
    // setData(key, data) on each class bound to the key, in binding order: on the cached instance
    // when there is one and it is in the stage (otherwise on nothing), else on the first instance
    // on the page board. Before init it traces and does nothing.
    void dataToUI(std::string_view key, const base::Value& data);

    // The single instance of a screen class, made on the first request and kept for the run.
    std::shared_ptr<engine::display::DisplayObject> getUiFromCache(const ScreenClass& screenClass);
    // The instance getUiFromCache keeps for the class, or null when none was made yet.
    std::shared_ptr<engine::display::DisplayObject> cachedUi(const ScreenClass& screenClass) const;
    // The first page on the page board that is an instance of the class (subclasses count), or
    // null. Before init it traces and gives null.
    std::shared_ptr<engine::display::DisplayObject> getUiFromStage(const ScreenClass& screenClass) const;

    // Shows a short system notice; an empty text shows nothing.
    void addSystemNotice(const std::string& text);
    // Opens the generic notice pop-up, modal, and returns it.
    std::shared_ptr<engine::display::DisplayObject> addPopNoticeWindow(const std::string& title,
                                                                       const std::string& text, UiLink::OkAction onOk,
                                                                       std::int32_t type = 0);
    // Opens the notice pop-up with an item count, modal (closing on OK when `type` is not 0, no
    // item, no pool), and returns it.
    std::shared_ptr<engine::display::DisplayObject> addPopNoticeWindow2(const std::string& title,
                                                                        const std::string& text, UiLink::OkAction onOk,
                                                                        std::int32_t type = 0);
    // Passes a public notice to the scrolling notice bar.
    void onMessagePubNotice(const std::shared_ptr<net::data::message::MessageChat>& msg);

    // Counts a call; a forced call once gcRequryTimes calls have been counted collects (traced
    // "系统强制GC") and starts the count again. This platform collects nothing: only the count and
    // the trace remain.
    void gc(bool force = false);
    std::int32_t gcRequryTimes = 3;
    std::int32_t gcCount() const { return _gcCount; }

    // The version check: reads the installed version from "iosversion.json" in the application
    // directory (once it is known it is kept), loads the published one from the web server, and
    // offers to leave for a new installation when that is newer.
    void checkIOSVersion();
    // True from checkIOSVersion until the answer, or the failure, has arrived.
    bool checkingVersion() const { return checkingVersion_; }
    void removeEventsCheckVersion();
    void onErrorCheckVersion(platform::Event& event);
    void onCompleteCheckVersion(platform::Event& event);
    // Opens the update address (the game configuration's, else the built-in install address) and
    // ends the application with exit code 0, whether or not the address could be opened.
    void exitApplication();
    // The installed application version; 0 until a check has read it.
    static double version();

private:
    // A delivery waiting for its timer.
    struct DelayCall {
        std::uint32_t timeId = 0;
        std::string type;
        base::Value data;
    };

    // Calls f(type, listener) for each of the version check's three listeners.
    template <class F>
    void forEachVersionListener(F&& f);

    std::shared_ptr<engine::display::Sprite> _game;
    std::shared_ptr<UiRoot> _ui;
    std::shared_ptr<dataCenter::DataCenter> _data;
    std::unordered_map<ScreenClass, std::shared_ptr<engine::display::DisplayObject>> _uiCache;
    dataCenter::DataKeyMap<std::vector<ScreenClass>> _dataRegisterDic;
    std::shared_ptr<platform::URLLoader> _urlLoaderCheckVersion;
    dataCenter::DataKeyMap<DelayCall> _delayCall;
    std::int32_t _gcCount = 0;
    bool checkingVersion_ = false;
};

} // namespace qz::game::handlers
