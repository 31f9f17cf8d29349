#pragma once
// The chat page (page "0110"): the world chat and, for a player in a guild (familyId 1 or more),
// the guild chat, each a tab of the bar with its own view (ChatViews.h). The home page opens it by
// page code; the guild home first sets the chat data manager's chatIndex to 1, which opens it at
// the guild tab with a button back to the guild page "0506". The page never resets chatIndex.
//
// Every opening asks for the loudspeaker record (10/1); "MessageChatItem" keeps it and shows its
// count in the world view; "ChatListData" rebuilds the shown view's list from the manager's list
// of the view's own channel (the payload is not read). A delivery before the build is kept and
// applied after it; one while the page is off the stage is dropped.
//
// The send cooldown, shared by both tabs: timeGo (the input window calls it when it sends) shows
// 5 at once and counts down once a second on the shared timer (TimerManager, every 10 ticks):
// "4" ... "0", then the label empties and the send button comes back, 6 seconds after the send. A
// tab change carries the count over to the new view and restarts its second from the change.
//
// Ownership: owns its tab bar, background, back button and view; the timer registration goes with
// dispose.
#include "qz/game/dataCenter/managers/ManagerRecords.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace qz::ui::components {
class QZButton;
class QZTitlePanel;
} // namespace qz::ui::components

namespace qz::ui::displays::chat {

class ChatView;

class ChatPage : public UIWindow {
public:
    using Item = game::dataCenter::managers::Rec<net::data::message::MessageChatItem>;

    static constexpr const char* ATLAS = "ui_chat";
    // The guild page the back button opens.
    static constexpr const char* FAMILY_PAGE = "0506";
    // Seconds of cooldown after a send.
    static constexpr std::int32_t COOLDOWN = 5;
    // The cooldown's step, in ticks of the shared timer.
    static constexpr std::int32_t STEP_TICKS = 10;

    ChatPage();
    ~ChatPage() override;

    void timeGo();
    void timeGoNow(std::int32_t seconds);
    void runTime();
    void tabBar_changeHandler();
    void onclick(engine::events::Event* event);

    const std::shared_ptr<components::QZTitlePanel>& titlePanel() const { return _title; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<ChatView>& currentView() const { return _currentView; }
    const Item& chatItem() const { return _chatItem; }
    std::int32_t timeLeft() const { return _timeLeft; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onChatItem(const std::shared_ptr<net::data::message::MessageChatItem>& item);
    void onChatList(const base::Value& data);
    // Whether deliveries act now: on the stage and built.
    bool takesDeliveries() const;

    std::shared_ptr<components::QZTitlePanel> _title;
    std::shared_ptr<engine::display::Image> _bgImage;
    Item _chatItem;
    std::int32_t _timeLeft = 0;
    std::shared_ptr<components::QZButton> _backBtn;
    std::shared_ptr<ChatView> _currentView;
};

} // namespace qz::ui::displays::chat
