#pragma once
// The friends-and-foes data manager (DataCenter::enYuanData): the friend module's replies become
// the stored and delivered lists of the friends-and-foes page, "FriendData", "EnemyData",
// "AttentionData" and the search result "AddFriendData" (each a FriendInfoRes). An addition or
// removal edits the stored list in place and delivers it again; one for a list never queried is
// dropped, and the list arrives whole with its next query.
#include "qz/game/dataCenter/managers/IEnYuanDataManager.h"

#include "base/Object.h"

#include <string_view>

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class EnYuanDataManager final : public base::Object, public managers::IEnYuanDataManager {
public:
    void onQueryFriend(const managers::Rec<managers::player::FriendInfoRes>& res) override;
    void onQueryEnemy(const managers::Rec<managers::player::FriendInfoRes>& res) override;
    void onQueryFollow(const managers::Rec<managers::player::FriendInfoRes>& res) override;
    void onSearchFriend(const managers::Rec<managers::player::FriendInfoRes>& res) override;
    void onAddFriendRequest(const managers::Rec<managers::player::FriendInfo>& info) override;
    void onFollowPlayer(const managers::Rec<managers::player::FriendInfo>& info) override;
    void onRemoveFriend(const managers::Rec<managers::player::FriendRemoveInfo>& info) override;
    void onRemoveEnemy(const managers::Rec<managers::player::FriendRemoveInfo>& info) override;
    void onRemoveFollow(const managers::Rec<managers::player::FriendRemoveInfo>& info) override;
    void onQueryFriendRequest(const managers::Rec<managers::player::FriendInfoRes>&) override {}
    void onAddFriendConfirm(const managers::Rec<managers::player::FriendInfo>&) override {}
    void onAddFriendReject(const managers::Rec<managers::player::FriendInfo>&) override {}

    // Moves the player (server and player id) to the end of the list stored under `key`, an empty
    // list included, and delivers it.
    static void addInfo(std::string_view key, const managers::Rec<managers::player::FriendInfo>& info);
    // Takes the player out of the list stored under `key` and delivers it, also when the list did
    // not hold the player.
    static void removeInfo(std::string_view key, const managers::Rec<managers::player::FriendRemoveInfo>& info);
};

} // namespace qz::ui::data
