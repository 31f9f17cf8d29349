/*
 * Runs two independent downloads with the same life cycle: startLoading attaches the listeners,
 * and the completion or failure handler calls release, which detaches them, drops the loader and
 * returns its text for reading. A new request and the destructor also go through release first, so
 * at most one loader per document is held. A notice list that reads is kept and passed on to
 * checkAutoMsgByTime, which counts ticks and calls pubAClientNotice when one is due. Announcements
 * are instead filtered by the current day and kept until asked for. The place in the notice list
 * carries over from one publication to the next.
 */
#include "qz/ui/data/NoticeDataManager.h"

#include "base/Date.h"
#include "base/Ecma.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "qz/common/Constants.h"
#include "qz/common/DateUtil.h"
#include "qz/common/Debug.h"
#include "qz/common/ShellLink.h"
#include "qz/common/TimerManager.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/data/ManagerSupport.h"

#include <string>
#include <utility>

namespace qz::ui::data {

namespace {

using qz::common::Debug;

// The listeners are attached before load is called, so that no event raised by it can be missed.
// Both failure events share one handler. Whatever is registered here has to be removed again in
// release.
std::shared_ptr<platform::URLLoader> startLoading(const std::string& address, NoticeDataManager* manager,
                                                  void (NoticeDataManager::*complete)(platform::Event&),
                                                  void (NoticeDataManager::*failed)(platform::Event&))
{
    auto loader = base::make<platform::URLLoader>();
    loader->setDataFormat("text");
    const platform::EventDispatcher::Listener onFailure(manager, failed);
    loader->addEventListener(platform::Event::COMPLETE, platform::EventDispatcher::Listener(manager, complete));
    loader->addEventListener(platform::SecurityErrorEvent::SECURITY_ERROR, onFailure);
    loader->addEventListener(platform::IOErrorEvent::IO_ERROR, onFailure);
    platform::URLRequest request(address);
    request.setMaxBodyBytes(notices::kMaxDocumentBytes);
    loader->load(request);
    return loader;
}

} // namespace

// Detaches both loaders, so that a download still under way cannot call back into a destroyed
// manager.
NoticeDataManager::~NoticeDataManager()
{
    release(noticeLoader_, false);
    release(gonggaoLoader_, true);
}

void NoticeDataManager::loadNotice()
{
    release(noticeLoader_, false);
    // The random query value makes the address differ from one request to the next, so that a
    // cached copy does not answer for the current document.
    noticeLoader_ = startLoading(common::Constants::Config_WebServer() +
                                     "notice.json?rnd=" + base::numberToString(base::mathRandom()),
                                 this, &NoticeDataManager::loadCompleteHandler, &NoticeDataManager::errorHandler);
}

void NoticeDataManager::loadGongGao()
{
    release(gonggaoLoader_, true);
    const auto& shell = qz::common::ShellLink::current();
    gonggaoLoader_ =
        startLoading(shell.apiUrl() + "gonggao.php?cid=" + std::to_string(shell.platformFlag()) +
                         "&rnd=" + base::numberToString(base::mathRandom()),
                     this, &NoticeDataManager::loadGongGaoCompleteHandler, &NoticeDataManager::errorGongGaoHandler);
}

// Rebuilds the same object and method pairs that startLoading registered, so `announcements` has
// to match the loader passed in; with the wrong value the listeners would stay attached. A null
// loader gives an empty text, which lets callers release without checking first.
std::string NoticeDataManager::release(std::shared_ptr<platform::URLLoader>& loader, bool announcements)
{
    if (!loader) return {};
    const auto complete =
        announcements ? &NoticeDataManager::loadGongGaoCompleteHandler : &NoticeDataManager::loadCompleteHandler;
    const platform::EventDispatcher::Listener failed(this, announcements ? &NoticeDataManager::errorGongGaoHandler
                                                                         : &NoticeDataManager::errorHandler);
    loader->removeEventListener(platform::Event::COMPLETE, platform::EventDispatcher::Listener(this, complete));
    loader->removeEventListener(platform::SecurityErrorEvent::SECURITY_ERROR, failed);
    loader->removeEventListener(platform::IOErrorEvent::IO_ERROR, failed);
    // This refers to data held by the loader, so the text is copied out before close and reset.
    // Data that is not a string gives an empty text.
    const base::Value& data = loader->data();
    std::string text = data.isString() ? data.asString() : std::string();
    loader->close();
    loader.reset();
    return text;
}

void NoticeDataManager::loadCompleteHandler(platform::Event&)
{
    const std::string text = release(noticeLoader_, false);
    auto read = notices::readNotices(text);
    if (!read) {
        Debug::qzTrace("NoticeDataManager: notice.json holds no notice list");
        return;
    }
    // Only the list is replaced: msgIndex_ stays, and pubAClientNotice sets it back to 0 if the
    // new list is too short for it.
    notices_ = std::move(read);
    checkAutoMsgByTime();
}

void NoticeDataManager::errorHandler(platform::Event&)
{
    release(noticeLoader_, false);
}

void NoticeDataManager::loadGongGaoCompleteHandler(platform::Event&)
{
    const std::string text = release(gonggaoLoader_, true);
    const auto reply = notices::readAnnouncements(text);
    if (!reply) {
        Debug::qzTrace("NoticeDataManager: the announcements are not JSON");
        return;
    }
    if (reply->listed) {
        const base::Date now = common::DateUtil::now();
        // getMonth counts from 0, hence the + 1. Year 2000, month index 2 and day 5 give 20000000
        // + 300 + 5 = 20000305, so later days compare as larger numbers.
        const auto today =
            static_cast<std::int32_t>(now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate());
        base::Value shown = base::Value::array();
        for (const auto& announcement : reply->entries) {
            if (notices::shownOn(announcement, today)) shown.push(announcement.record);
        }
        gonggaos_ = shown;
    }
    // Set for any reply that reads, even an empty one or one without a list; gonggaos_ then keeps
    // its earlier value.
    showGongGao_ = true;
}

void NoticeDataManager::errorGongGaoHandler(platform::Event&)
{
    release(gonggaoLoader_, true);
}

// The counter starts at 20, so the first call publishes and resets it to 0. The next two calls
// raise it to 1 and 2, and the third publishes again. The reset happens whether or not a notice
// passes its filters.
void NoticeDataManager::checkAutoMsgByTime()
{
    if (jumpTimes_ >= PUBLISH_AT) {
        jumpTimes_ = 0;
        pubAClientNotice();
    } else {
        ++jumpTimes_;
    }
}

void NoticeDataManager::pubAClientNotice()
{
    const common::TimerManager::Function schedule = autoMsgSchedule();
    if (!notices_) {
        common::TimerManager::getInstance().remove(schedule);
        return;
    }
    const auto count = static_cast<std::int32_t>(notices_->size());
    // Returns before the index handling below, which needs at least one entry; the schedule stays
    // on the timer.
    if (count == 0) return;
    notices::Audience audience;
    // Without a player record the VIP rank and level are not filled in here, and passes skips a
    // filter whose value is unknown.
    if (const auto* data = ManagerSupport::dataCenter(); data && data->player) {
        audience.vip = data->player->vip;
        audience.level = data->player->level;
    }
    const base::Date now = common::DateUtil::now();
    audience.hours = now.getHours();
    audience.minutes = now.getMinutes();
    audience.channel = qz::common::ShellLink::current().cid();
    // setMsgIndex or a shorter list can leave the index out of range.
    if (msgIndex_ < 0 || msgIndex_ >= count) msgIndex_ = 0;
    for (std::int32_t visited = 0; visited < count; ++visited) {
        const notices::ClientNotice& notice = (*notices_)[static_cast<std::size_t>(msgIndex_)];
        // Moves on before the filters are tried, so refused notices are stepped over too and the
        // next call starts behind the published one. With 3 notices and index 2 the order is 2, 0,
        // 1; if 0 is published, the index is left at 1.
        msgIndex_ = msgIndex_ + 1 < count ? msgIndex_ + 1 : 0;
        if (!notices::passes(notice, audience)) continue;
        auto msg = base::make<net::data::message::MessageChat>();
        msg->message = notice.content;
        game::handlers::GameHandle::getInstance().onMessagePubNotice(msg);
        common::TimerManager::getInstance().remove(schedule);
        return;
    }
}

} // namespace qz::ui::data
