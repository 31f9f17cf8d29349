#pragma once
// The friends and foes page on the interface root (the chat pages' fixture: the data managers
// installed, the network client made, its requests traced): list records made, stored or
// delivered, the page opened by its code, what its list shows and its rows.
//
// The requests go out on the socket road, where no server listens: each is traced and waits for
// the answer a case gives it (a reply handed to the module's listener, or answerLastRequest), as
// a player's request waits for the server. The busy cover of a search or of a tab's query stays up
// until that answer (the page switch's own cover goes once the page has reported), so a case
// answers before it taps. (On the web road the fixture's dead address would fail each request a
// loop turn later and raise "网络连接失败！", whose box rises over the add-friend and return
// buttons and takes their taps for its three seconds.)
#include "qz/ui/displays/chat/ChatFixture.h"

#include "kit/data/ListCollection.h"
#include "qz/common/ShellSettings.h"
#include "qz/net/data/player/FriendRecords.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/friend/EnYuanItemRenderer.h"
#include "qz/ui/displays/friend/EnYuanPage.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

class FriendTest : public ChatTest {
protected:
    using EnYuanPage = qz::ui::displays::friend_::EnYuanPage;
    using FriendInfo = qz::net::data::player::FriendInfo;
    using FriendInfoRes = qz::net::data::player::FriendInfoRes;

    void SetUp() override
    {
        ChatTest::SetUp();
        auto shell = std::make_shared<qz::common::ShellSettings>();
        shell->flag = qz::common::ShellLink::PLATFORM_SV;
        qz::common::ShellLink::install(shell);
    }

    static std::shared_ptr<FriendInfo> team(std::int32_t playerId, std::string name = "忍者甲", std::int32_t level = 30,
                                            std::int32_t type = FriendInfo::NORMAL, std::int32_t serverId = 1)
    {
        auto out = base::make<FriendInfo>();
        out->server_id = serverId;
        out->player_id = playerId;
        out->name = std::move(name);
        out->level = level;
        out->type = type;
        return out;
    }
    static std::shared_ptr<FriendInfoRes> teams(std::initializer_list<std::shared_ptr<FriendInfo>> entries)
    {
        auto out = base::make<FriendInfoRes>();
        for (const auto& e : entries) out->result.array.push_back(e);
        return out;
    }
    // Kept under `key` without a delivery.
    static void store(std::string_view key, const std::shared_ptr<FriendInfoRes>& res)
    {
        qz::ui::data::ManagerSupport::save(key, base::Value(res));
    }
    void deliver(std::string_view key, const base::Value& value)
    {
        handle().sendDataToUI(std::string(key), value);
        run();
    }

    std::shared_ptr<EnYuanPage> openFriends()
    {
        go("0109");
        return friendsPage();
    }
    static std::shared_ptr<EnYuanPage> friendsPage()
    {
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren(); ++i) {
            if (auto found = std::dynamic_pointer_cast<EnYuanPage>(pages.pageAt(i))) return found;
        }
        return nullptr;
    }
    // The player ids the list shows, in order.
    static std::vector<std::int32_t> shown(const EnYuanPage& page)
    {
        std::vector<std::int32_t> out;
        const auto rows = page.list()->dataProvider();
        for (std::int32_t i = 0; rows && i < rows->length(); ++i) {
            const auto info = rows->getItemAt(i).asObject<FriendInfo>();
            out.push_back(info ? info->player_id : -1);
        }
        return out;
    }
    // The row the list made for place `index`.
    template <class Row = qz::ui::displays::friend_::EnYuanItemRenderer>
    std::shared_ptr<Row> rowAt(EnYuanPage& page, std::int32_t index)
    {
        run();
        return std::dynamic_pointer_cast<Row>(page.list()->getRenderByIndex(index));
    }
};

} // namespace ui_test
