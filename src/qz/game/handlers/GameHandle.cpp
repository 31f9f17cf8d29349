/*
 * Delivers keyed values to the screens bound to each key, and runs the game's notices and version
 * check. sendDataToUI either delivers at once or parks the value on a timer; both paths end in
 * dataToUI, which saves to the data centre before it calls any screen. Screens come from the
 * instance cache first and from the interface root's page board otherwise. init has to run before
 * deliveries have an effect, while bindings and cached instances do not depend on it. The version
 * check is a separate chain: one loader, three listeners, and a pop-up whose OK leads to
 * exitApplication.
 */
#include "qz/game/handlers/GameHandle.h"

#include "base/Ecma.h"
#include "base/Error.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Sprite.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/Timers.h"
#include "platform/files/File.h"
#include "platform/native/NativeApplication.h"
#include "platform/net/NavigateToURL.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "qz/common/ClientSettings.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/FileText.h"
#include "qz/common/GameLink.h"
#include "qz/common/QZAppConfig_Game.h"
#include "qz/common/Services.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/UiRoot.h"

#include <optional>
#include <utility>

namespace qz::game::handlers {

using common::Debug;
using engine::display::DisplayObject;

namespace {

// Names both the file in the application directory and the one requested from the web server.
constexpr const char* kVersionFile = "iosversion.json";
// The installed version is one number; anything larger is not a version file.
constexpr std::size_t kMaxVersionFileBytes = 64 * 1024;

// The handle's class-wide values.
struct Statics {
    // 0 stands for "not read yet": checkIOSVersion then tries the file again, and
    // onCompleteCheckVersion offers nothing.
    double version = 0;
};

// Kept as a service of its own and not as a member, so the static version() can read it without a
// handle.
Statics& statics()
{
    return common::Services::get<Statics>();
}

// The common services' system notices, shown by the handle.
class HandleNotices final : public common::GameLink {
public:
    // Holds the handle weakly, so the installed link does not keep it alive; a notice that comes
    // after the handle is gone is dropped.
    explicit HandleNotices(std::weak_ptr<GameHandle> handle) : handle_(std::move(handle)) {}

    void addSystemNotice(const std::string& text) override
    {
        if (auto handle = handle_.lock()) handle->addSystemNotice(text);
    }

private:
    std::weak_ptr<GameHandle> handle_;
};

// Casts across from the display object to the separate DataScreen interface; null when the object
// does not implement it, so callers must test the result.
DataScreen* asDataScreen(DisplayObject& object)
{
    return dynamic_cast<DataScreen*>(&object);
}

} // namespace

GameHandle& GameHandle::getInstance()
{
    return common::Services::get<GameHandle>();
}

GameHandle::GameHandle()
{
    common::Services::admit<GameHandle>("#QZError 1.Only one GameHandle is allowed!");
}

GameHandle::~GameHandle()
{
    // No delivery outlives the handle, nor does the version check's listening.
    for (const auto& [key, pending] : _delayCall) platform::clearTimeout(pending.timeId);
    removeEventsCheckVersion();
    if (_urlLoaderCheckVersion) _urlLoaderCheckVersion->close();
}

// A null sprite is refused before any member is set, so that failed call leaves the handle as it
// was.
void GameHandle::init(std::shared_ptr<engine::display::Sprite> game, std::int32_t mode)
{
    if (!game) throw base::TypeError("Parameter game must be non-null.", 2007);
    _game = std::move(game);
    _data = base::make<dataCenter::DataCenter>();
    // The screen classes are read from here on: later registrations are refused.
    ScreenDirectory::getInstance().seal();
    // Runs while _ui is still null: a delivery made from here is stored and can reach cached
    // screens, but the page board search finds nothing.
    _data->initClientData(*this);
    _ui = UiLink::current().makeUiRoot(mode);
    _data->loadGameConfig();
    const auto root = _ui->displayObject().sharedAs<DisplayObject>();
    if (!_game->contains(root.get())) _game->addChild(root);
    _ui->initRegisterUiTypes();
    // Comes last, so notices from the common services start to pass through the handle only once
    // the interface root is in place and its page types are registered.
    common::GameLink::install(std::make_shared<HandleNotices>(sharedAs<GameHandle>()));
}

void GameHandle::registerUiWithData(std::string_view key, ScreenClass screenClass)
{
    auto found = _dataRegisterDic.find(key);
    if (found == _dataRegisterDic.end())
        found = _dataRegisterDic.emplace(std::string(key), std::vector<ScreenClass>{}).first;
    found->second.push_back(std::move(screenClass));
}

// Example: key "a" is sent with delay 500 at time 0 and again with delay 500 at time 200. The
// first timer is cleared, and only the second value arrives, at about 700. Had the second call
// used delay 0, its value would go out at 200 and the first would still be dropped, because
// dataToUI clears the waiting entry.
void GameHandle::sendDataToUI(std::string_view key, base::Value data, std::int32_t delay)
{
    if (delay <= 0) {
        dataToUI(key, data);
        return;
    }
    const auto pending = _delayCall.find(key);
    if (pending != _delayCall.end()) platform::clearTimeout(pending->second.timeId);
    // The view in `key` may end with the caller's string, so the timer's lambda captures an owned
    // copy. It copies `data` too, which is why both can be moved into the entry afterwards.
    std::string type(key);
    const std::uint32_t timeId =
        platform::setTimeout(base::Callback<void()>(this, [this, type, data] { dataToUI(type, data); }), delay);
    if (pending != _delayCall.end()) {
        pending->second = DelayCall{timeId, std::move(type), std::move(data)};
    } else {
        _delayCall.emplace(type, DelayCall{timeId, type, std::move(data)});
    }
}

void GameHandle::dataToUI(std::string_view key, const base::Value& data)
{
    // Also reached from the timer itself: the entry goes before any screen is called, so a screen
    // that sends the same key again with a delay starts a fresh one.
    if (const auto pending = _delayCall.find(key); pending != _delayCall.end()) {
        platform::clearTimeout(pending->second.timeId);
        _delayCall.erase(pending);
    }
    if (!_data) {
        Debug::qzTrace("GameHandle: \"" + std::string(key) + "\" was delivered before init; dropped");
        return;
    }
    const auto bound = _dataRegisterDic.find(key);
    // Saved even when no class is bound to the key, and before the screens are called, so a screen
    // can already read the new value from the data centre.
    _data->saveClintData(key, data);
    if (bound == _dataRegisterDic.end()) return;
    // A screen's setData may bind more classes (the list grows; entries never move away from
    // their index) or remove and dispose itself: the walk goes by index over the classes bound
    // when it began, and holds each screen for its call.
    const std::vector<ScreenClass>& classes = bound->second;
    // Fixed before the first call: with two classes bound, a third bound by the first one's
    // setData waits for the next delivery.
    const std::size_t count = classes.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<DisplayObject> screen;
        // A cached instance decides alone for its class: when it is not in the stage the class is
        // skipped, even if another instance lies on the page board.
        if (const auto cached = _uiCache.find(classes[i]); cached != _uiCache.end()) {
            const DataScreen* shown = asDataScreen(*cached->second);
            if (!shown || !shown->inStage()) continue;
            screen = cached->second;
        } else {
            screen = getUiFromStage(classes[i]);
            if (!screen) continue;
        }
        if (DataScreen* target = asDataScreen(*screen)) target->setData(key, data);
    }
}

std::shared_ptr<DisplayObject> GameHandle::getUiFromCache(const ScreenClass& screenClass)
{
    if (const auto cached = _uiCache.find(screenClass); cached != _uiCache.end()) return cached->second;
    // A null result is thrown on before the cache is touched, so the cache never holds null and
    // dataToUI can dereference its entries without a test.
    auto made = screenClass.newInstance();
    if (!made) throw base::ArgumentError("Parameter screenClass must be a class.", 2007);
    _uiCache.emplace(screenClass, made);
    return made;
}

std::shared_ptr<DisplayObject> GameHandle::cachedUi(const ScreenClass& screenClass) const
{
    const auto cached = _uiCache.find(screenClass);
    return cached == _uiCache.end() ? nullptr : cached->second;
}

// Walks the board from index 0 up, so with several matching pages the one with the lowest index
// wins.
std::shared_ptr<DisplayObject> GameHandle::getUiFromStage(const ScreenClass& screenClass) const
{
    if (!_ui) {
        Debug::qzTrace("GameHandle: the page board was searched for " + screenClass.name() + " before init");
        return nullptr;
    }
    const auto board = _ui->stageView();
    if (!board) return nullptr;
    const std::int32_t count = board->numChildren();
    for (std::int32_t i = 0; i < count; ++i) {
        auto child = board->getChildAt(i);
        if (screenClass.isInstance(*child)) return child;
    }
    return nullptr;
}

void GameHandle::addSystemNotice(const std::string& text)
{
    if (text.empty()) return;
    UiLink::current().showSystemNotice(text);
}

std::shared_ptr<DisplayObject> GameHandle::addPopNoticeWindow(const std::string& title, const std::string& text,
                                                              UiLink::OkAction onOk, std::int32_t type)
{
    return UiLink::current().openPopUp(PopUps::NoticePopWindow,
                                       base::Value::array({title, text, base::Value(onOk), type}));
}

// The pop-up takes its arguments by position. Here `type` is reduced to a flag, so 1 and 2 behave
// alike, unlike in addPopNoticeWindow, which passes the number itself.
std::shared_ptr<DisplayObject> GameHandle::addPopNoticeWindow2(const std::string& title, const std::string& text,
                                                               UiLink::OkAction onOk, std::int32_t type)
{
    return UiLink::current().openPopUp(PopUps::NoticePopWindow2,
                                       base::Value::array({title, text, base::Value(onOk), type != 0, 0, -1}));
}

void GameHandle::onMessagePubNotice(const std::shared_ptr<net::data::message::MessageChat>& msg)
{
    UiLink::current().showPubNotice(msg);
}

// With the default gcRequryTimes of 3, three calls of either kind bring the count to 3, and a
// forced fourth traces and resets it to 0. A forced call that comes too early only counts; an
// unforced one never resets.
void GameHandle::gc(bool force)
{
    if (force && _gcCount >= gcRequryTimes) {
        Debug::qzTrace("系统强制GC", Debug::NORMAL_LEVEL);
        _gcCount = 0;
        return;
    }
    ++_gcCount;
}

double GameHandle::version()
{
    return statics().version;
}

void GameHandle::checkIOSVersion()
{
    Statics& values = statics();
    if (values.version == 0) {
        const platform::File file = platform::File::applicationDirectory().resolvePath(kVersionFile);
        if (file.exists()) {
            try {
                values.version = base::stringToNumber(common::FileText::read(file, kMaxVersionFileBytes));
            } catch (const base::Error& e) {
                Debug::qzTrace("GameHandle: the installed version could not be read: " + e.toString());
            }
        }
    }
    // A check still under way is given up: its answer would otherwise end the new one's listening.
    removeEventsCheckVersion();
    if (_urlLoaderCheckVersion) _urlLoaderCheckVersion->close();
    _urlLoaderCheckVersion = base::make<platform::URLLoader>();
    // Listeners are attached before load, so no outcome can arrive unheard.
    forEachVersionListener([this](const std::string& type, const platform::EventDispatcher::Listener& listener) {
        _urlLoaderCheckVersion->addEventListener(type, listener);
    });
    // Set after removeEventsCheckVersion, which clears it, and before load, so that an outcome can
    // clear it again.
    checkingVersion_ = true;
    // The random query value makes each address different, so that a cached answer is not served
    // in place of the current one.
    platform::URLRequest request(common::Constants::Config_WebServer() + kVersionFile +
                                 "?r=" + base::numberToString(base::mathRandom()));
    // A published version is a number: a longer answer ends its transfer and fails the check.
    request.setMaxBodyBytes(kMaxVersionFileBytes);
    _urlLoaderCheckVersion->load(request);
}

// Single source of the type and listener pairs for both adding and removing. Each call builds new
// Listener objects, so removal relies on them matching by object and method; a listener added
// elsewhere would not be removed.
template <class F>
void GameHandle::forEachVersionListener(F&& f)
{
    const platform::EventDispatcher::Listener failed(this, &GameHandle::onErrorCheckVersion);
    f(platform::IOErrorEvent::IO_ERROR, failed);
    f(platform::SecurityErrorEvent::SECURITY_ERROR, failed);
    f(platform::Event::COMPLETE, platform::EventDispatcher::Listener(this, &GameHandle::onCompleteCheckVersion));
}

// Can be called with no check under way. The loader is kept, since onCompleteCheckVersion reads
// its data after this call.
void GameHandle::removeEventsCheckVersion()
{
    checkingVersion_ = false;
    if (!_urlLoaderCheckVersion) return;
    forEachVersionListener([this](const std::string& type, const platform::EventDispatcher::Listener& listener) {
        _urlLoaderCheckVersion->removeEventListener(type, listener);
    });
}

// A failed check stays silent for the player; a later checkIOSVersion starts anew.
void GameHandle::onErrorCheckVersion(platform::Event&)
{
    removeEventsCheckVersion();
}

void GameHandle::onCompleteCheckVersion(platform::Event&)
{
    removeEventsCheckVersion();
    const double installed = version();
    const double published = base::stringToNumber(_urlLoaderCheckVersion->data().toString());
    // Installed 1.2 against published 1.3 opens the pop-up; equal or older published numbers do
    // not, and neither does NaN, which compares false.
    if (installed != 0 && installed < published) {
        addPopNoticeWindow("版本有更新", "请到游戏官网重新下载安装",
                           UiLink::OkAction(this, &GameHandle::exitApplication), 1);
    }
}

void GameHandle::exitApplication()
{
    std::optional<std::string> address;
    try {
        address = common::QZAppConfig_Game::getInstance().iosupdateurl();
    } catch (const base::Error& e) {
        Debug::qzTrace("GameHandle: the game configuration could not be read: " + e.toString());
    }
    // Taken when reading the configuration threw and left the address unset.
    if (!address) address = common::ClientSettings::values().installUrl;
    // Caught here so that a failure to open the address still reaches the exit below.
    try {
        platform::navigateToURL(platform::URLRequest(*address));
    } catch (const base::Error& e) {
        Debug::qzTrace("GameHandle: the update address was not opened: " + e.toString());
    }
    platform::NativeApplication::nativeApplication()->exit(0);
}

} // namespace qz::game::handlers
