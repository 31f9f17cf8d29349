#pragma once
// The notice data manager (DataCenter::noticeData): downloads two documents with plain GET
// requests, outside the game server's protocol, and holds them for the screens:
//   - the client notices, "notice.json" on the static-content server (Constants::Config_WebServer),
//     which the main screen's notice bar shows while it has nothing else to scroll: one at a time,
//     published through GameHandle::onMessagePubNotice by the timed check the bar registers with
//     the shared timer (every third tick, and at once on loading), each passing its filters;
//   - the announcements, "gonggao.php" on the account service (ShellLink::apiUrl), the ones shown
//     today, read by the announcement list and the daily sign-in manager.
// Both documents are read by NoticeDocuments; a document that does not read leaves the manager as
// it was. A failed download only lets its loader go.
#include "qz/game/dataCenter/managers/INoticeDataManager.h"
#include "qz/ui/data/NoticeDocuments.h"

#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Event;
class URLLoader;
} // namespace platform

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class NoticeDataManager final : public base::Object, public managers::INoticeDataManager {
public:
    // The schedule publishes once its counter has reached this; the counter starts beyond it, so
    // that the check run on loading publishes, and every third tick after.
    static constexpr std::int32_t PUBLISH_AT = 2;

    ~NoticeDataManager() override;

    void loadNotice() override;
    void loadGongGao() override;
    // One tick of the notice schedule: publishes once the counter has reached PUBLISH_AT (and sets it
    // back to 0), else counts.
    void checkAutoMsgByTime() override;
    base::Callback<void()> autoMsgSchedule() override { return {this, &NoticeDataManager::checkAutoMsgByTime}; }
    // Publishes the next client notice that passes its filters, walking the list in a circle from
    // `msgIndex`, and then takes the schedule off the timer. Without a list, it publishes nothing
    // and takes the schedule off the timer; when none passes, the schedule stays.
    void pubAClientNotice();

    // Today's announcements (an array of their records); null before a list has arrived.
    base::Value gonggao() override { return gonggaos_; }
    bool getShowGongGao() override { return showGongGao_; }

    const std::optional<std::vector<notices::ClientNotice>>& clientNotices() const { return notices_; }
    std::int32_t jumpTimes() const { return jumpTimes_; }
    std::int32_t msgIndex() const { return msgIndex_; }
    void setMsgIndex(std::int32_t index) { msgIndex_ = index; }
    // A download under way.
    bool loading() const { return noticeLoader_ || gonggaoLoader_; }

private:
    void loadCompleteHandler(platform::Event& event);
    void errorHandler(platform::Event& event);
    void loadGongGaoCompleteHandler(platform::Event& event);
    void errorGongGaoHandler(platform::Event& event);
    // Detaches this manager from the loader and lets it go; its text, when it had finished.
    std::string release(std::shared_ptr<platform::URLLoader>& loader, bool announcements);

    std::optional<std::vector<notices::ClientNotice>> notices_;
    std::int32_t jumpTimes_ = 20;
    std::int32_t msgIndex_ = 0;
    base::Value gonggaos_ = nullptr;
    bool showGongGao_ = false;
    std::shared_ptr<platform::URLLoader> noticeLoader_;
    std::shared_ptr<platform::URLLoader> gonggaoLoader_;
};

} // namespace qz::ui::data
