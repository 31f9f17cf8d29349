#pragma once
// The server list panel of the start screen: the frame "border" of the atlas "ui_chanel" and,
// inside it, a vertically scrolling area with two sections of ChannelButtons in two columns: the
// servers the account played on ("text_denglu"; the last one played first, once) and all servers
// ("text_all"; highest channel number first). It always reports 590 x 523 design units at the
// screen's scale, whatever it holds.
//
// The reply is read defensively: a `servers` that is no object, a `logined` that is no array and a
// `last_login` that is absent give empty sections; a recent channel naming no entry of `servers`
// is left out, traced.
#include "base/Value.h"
#include "qz/ui/components/QZKitControl.h"

#include <memory>
#include <vector>

namespace kit::controls {
class ScrollContainer;
}

namespace qz::ui::displays::login {

class ChannelButton;

class SelectetChanelPage : public components::QZKitControl {
public:
    static constexpr const char* ATLAS = "ui_chanel";

    // The two sections of a reply, entries in order with their "channel" set: the recent servers
    // (last_login first, once, then logined; a channel naming no entry left out, traced) and all
    // servers (channel descending). A recent server's entry is the same object in both.
    struct Sections {
        std::vector<base::Value> recent;
        std::vector<base::Value> all;
    };
    static Sections sectionsOf(const base::Value& reply);

    explicit SelectetChanelPage(const base::Value& data);
    ~SelectetChanelPage() override;

    double width() const override;
    double height() const override;

    void initialize() override;
    void initUI() override;
    // Turns the game client's automatic reconnection back on.
    void dispose() override;

    // The reply it was made with.
    const base::Value& channelData() const { return _channelData; }
    // Built buttons, recent section first, in order.
    const std::vector<std::shared_ptr<ChannelButton>>& buttons() const { return buttons_; }
    // How many of them are the recent section's.
    std::size_t recentCount() const { return recentCount_; }
    const std::shared_ptr<kit::controls::ScrollContainer>& scroller() const { return scroll_; }
    // The y of the "text_all" label in the scroll area.
    double allLabelY() const { return allLabelY_; }

private:
    base::Value _channelData;
    std::shared_ptr<kit::controls::ScrollContainer> scroll_;
    std::vector<std::shared_ptr<ChannelButton>> buttons_;
    std::size_t recentCount_ = 0;
    double allLabelY_ = 0;
};

} // namespace qz::ui::displays::login
