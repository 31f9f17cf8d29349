#pragma once
// The two tab contents of the chat page: the world chat (SystemChatView) and the guild chat
// (FamilyChatView), one view over a table of channels (ChatView::Channel). Each shows the last
// lines of its channel from the chat data manager as a layered list of ChatElementRender rows at a
// 105s pitch (s = Constants::uiScale()), newest at the bottom, a send button with the cooldown
// count over it and, in the world view, the loudspeaker button with the loudspeaker count.
//
// The page drives the view: it makes one per tab change with the chat atlas and the last
// loudspeaker record, rebuilds its list on every "ChatListData" (createChatList, from the manager's
// list of the view's own channel) and shows the cooldown (timego, updateTxt, runtime).
//
// Sending: the world send button opens the loudspeaker offer (BugLaBaPopWindow) while the known
// count is 0 or less, else the input window of kind 0, kept as the chat data manager's msgPop; the
// guild send button opens kind 1 whatever the count. The world loudspeaker button opens the offer;
// before any record has come it opens nothing (the page's query brings the record), traced.
//
// A rebuild with 6 lines or fewer keeps the reader's scroll position; with more it scrolls to the
// newest line.
//
// Ownership: owns its buttons, labels and list.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>

namespace base {
class Value;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::common::layerScrollController {
class LayerScrollContainer;
}
namespace qz::ui::components {
class QZButton;
}
namespace qz::ui::data {
class MessageDataManager;
}

namespace qz::ui::displays::chat {

class ChatView : public engine::display::Sprite {
public:
    using Item = game::dataCenter::managers::Rec<net::data::message::MessageChatItem>;

    // What sets a channel's view apart.
    struct Channel {
        // The world channel: loudspeaker button and count shown, the count checked before sending.
        bool world;
        // The input window's kind.
        std::int32_t sendKind;
        // The channel's entries {content, time} in the chat data manager.
        const base::Value& (data::MessageDataManager::*entries)() const;
    };
    static const Channel WORLD;
    static const Channel FAMILY;

    // Lines beyond which a rebuild scrolls to the newest.
    static constexpr std::int32_t KEPT_POSITION_LINES = 6;

    ~ChatView() override;

    const Channel& channel() const { return channel_; }

    // Rebuilds the list from the channel's entries.
    void createChatList();
    // The loudspeaker record: kept, and its count shown.
    void updateLaBa(const Item& item);
    // The cooldown: the send button disabled and n shown; n shown; the label emptied and the
    // button enabled.
    void timego(std::int32_t n);
    void updateTxt(std::int32_t n);
    void runtime();
    // "triggered" of both buttons.
    void onTrigger(engine::events::Event* event);

    const Item& chatItem() const { return _chatItem; }
    const std::shared_ptr<components::QZButton>& btnLaba() const { return _btnLaba; }
    const std::shared_ptr<components::QZButton>& btnSend() const { return _btnSend; }
    const std::shared_ptr<engine::text::TextField>& txtLaba() const { return _txtLaba; }
    const std::shared_ptr<engine::text::TextField>& txtTime() const { return _txtTime; }
    const std::shared_ptr<common::layerScrollController::LayerScrollContainer>& list() const
    {
        return _layerScrollContainer;
    }

    void dispose() override;

protected:
    ChatView(const Channel& channel, std::shared_ptr<engine::textures::TextureAtlas> atlas, Item chatItem);

private:
    void initView();
    void openOffer();
    void openInput(std::int32_t kind);

    const Channel& channel_;
    std::shared_ptr<components::QZButton> _btnLaba;
    std::shared_ptr<components::QZButton> _btnSend;
    std::shared_ptr<engine::text::TextField> _txtLaba;
    std::shared_ptr<engine::text::TextField> _txtTime;
    std::shared_ptr<common::layerScrollController::LayerScrollContainer> _layerScrollContainer;
    Item _chatItem;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
};

class SystemChatView : public ChatView {
public:
    SystemChatView(std::shared_ptr<engine::textures::TextureAtlas> atlas, Item chatItem)
        : ChatView(WORLD, std::move(atlas), std::move(chatItem))
    {
    }
};

class FamilyChatView : public ChatView {
public:
    FamilyChatView(std::shared_ptr<engine::textures::TextureAtlas> atlas, Item chatItem)
        : ChatView(FAMILY, std::move(atlas), std::move(chatItem))
    {
    }
};

} // namespace qz::ui::displays::chat
