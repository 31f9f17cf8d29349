#include "qz/game/handlers/RecordedUi.h"

#include "engine/display/Sprite.h"
#include "qz/common/Debug.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUiRoot.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/ScreenPlaceholder.h"

namespace qz::game::handlers {

namespace {

std::shared_ptr<engine::display::DisplayObject> standInWindow(const std::string& className)
{
    auto window = base::make<engine::display::Sprite>();
    window->setName(className);
    return window;
}

// A placeholder by the screen it stands for, anything else by its name.
std::string shownName(const std::shared_ptr<engine::display::DisplayObject>& object)
{
    // Null is a valid argument and gives the text "null"; an object without a name gives "(no
    // name)".
    if (!object) return "null";
    if (const auto* placeholder = dynamic_cast<const ScreenPlaceholder*>(object.get())) {
        return std::string(placeholder->screenName());
    }
    return object->name().value_or("(no name)");
}

} // namespace

RecordedUi::RecordedUi() : log_(std::make_shared<Log>()) {}

void RecordedUi::record(Log& log, std::string what, OkAction onOk)
{
    common::Debug::qzTrace("[ui] " + what);
    // A long run (the program, where the shell's link records what it does not build yet) keeps
    // the newest entries only.
    if (log.size() >= 2 * kKept) log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(kKept));
    // Trimming happens before this push: when 2048 entries are held, the oldest 1024 go and the
    // log then holds 1025. Erasing in blocks spares a shift of the whole vector on each call, but
    // it invalidates references and indices into the log.
    log.push_back(Call{std::move(what), std::move(onOk)});
}

std::shared_ptr<UiRoot> RecordedUi::makeUiRoot(std::int32_t mode)
{
    record(*log_, "makeUiRoot " + std::to_string(mode));
    // The root gets the shared pointer itself, so its entries land in this log and the log stays
    // alive as long as either of them does.
    return base::make<RecordedUiRoot>(log_);
}

void RecordedUi::showSystemNotice(const std::string& text)
{
    record(*log_, "showSystemNotice " + text);
}

std::shared_ptr<engine::display::DisplayObject> RecordedUi::openPopUp(const PopUp& popUp, const base::Value& args)
{
    std::string line = "open " + std::string(popUp.className);
    OkAction onOk;
    // Arguments that are not an array count as none, and the line then holds just the class name
    // and how it is shown.
    const std::size_t count = args.isArray() ? args.length() : 0;
    for (std::size_t i = 0; i < count; ++i) {
        const base::Value arg = args.at(i);
        // The first argument follows a space and later ones a bar, so "Title", "Text" and a
        // function give "Title | Text | ok".
        line += i == 0 ? " " : " | ";
        if (arg.isFunction()) {
            // Only the first function is kept as the OK action; further ones still show as "ok" in
            // the line.
            if (!onOk) onOk = arg.asCallback<void()>();
            line += "ok";
        } else {
            line += arg.isString() ? arg.asString() : common::Debug::dataText(arg, 0);
        }
    }
    line += popUp.show == PopUp::Show::Modal       ? " | modal"
            : popUp.show == PopUp::Show::QueueBack ? " | back"
                                                   : " | front";
    record(*log_, std::move(line), std::move(onOk));
    return standInWindow(std::string(popUp.className));
}

void RecordedUi::showPubNotice(const std::shared_ptr<net::data::message::MessageChat>& msg)
{
    record(*log_, msg ? "showPubNotice" : "showPubNotice null");
}

void RecordedUi::refreshStoreFirstPay(const std::shared_ptr<engine::display::DisplayObject>& page)
{
    record(*log_, "refreshStoreFirstPay " + shownName(page));
}

void RecordedUi::refreshChongZhiPop(const std::shared_ptr<engine::display::DisplayObject>& pop)
{
    record(*log_, "refreshChongZhiPop " + shownName(pop));
}

void RecordedUi::playerConfig(const base::Value& config)
{
    record(*log_, "playerConfig " + common::Debug::dataText(config, 0));
}

bool RecordedUi::showChanelView(const base::Value& reply)
{
    const auto loginPage = ScreenDirectory::getInstance().find("LoginPage2");
    // The check comes before the record, so a refused call leaves no entry. The class comes from
    // the directory by name, which lets a built login page count as well as its placeholder.
    if (!GameHandle::getInstance().getUiFromStage(loginPage)) return false;
    record(*log_, "showChanelView " + common::Debug::dataText(reply, 0));
    return true;
}

void RecordedUi::loginRefused()
{
    record(*log_, "loginRefused");
}

void RecordedUi::note(std::string what)
{
    // The installed link may be of another class, hence the cast; in that case the text is traced
    // and not stored.
    if (auto* recorded = dynamic_cast<RecordedUi*>(&UiLink::current())) {
        record(*recorded->log_, std::move(what));
    } else {
        common::Debug::qzTrace("[ui] " + what);
    }
}

std::vector<std::string> RecordedUi::lines() const
{
    std::vector<std::string> out;
    out.reserve(log_->size());
    for (const Call& c : *log_) out.push_back(c.what);
    return out;
}

UiLink::OkAction RecordedUi::lastOk() const
{
    for (auto it = log_->rbegin(); it != log_->rend(); ++it) {
        // Matches the prefix that openPopUp writes, so other entries are skipped. The newest
        // pop-up decides: if it had no OK action, the result is empty even when an earlier one had
        // one. A note starting with "open " would be taken for a pop-up too.
        if (it->what.rfind("open ", 0) == 0) return it->onOk;
    }
    return {};
}

} // namespace qz::game::handlers
