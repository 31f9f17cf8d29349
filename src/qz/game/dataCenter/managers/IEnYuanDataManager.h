#pragma once
// The friends and foes data manager.
// Reached as DataCenter::enYuanData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IEnYuanDataManager {
public:
    virtual ~IEnYuanDataManager() = default;

    // Delivers the record under "FriendData".
    virtual void onQueryFriend(const Rec<player::FriendInfoRes>& res) = 0;

    // Delivers the record under "EnemyData".
    virtual void onQueryEnemy(const Rec<player::FriendInfoRes>& res) = 0;

    // Delivers the record under "AttentionData".
    virtual void onQueryFollow(const Rec<player::FriendInfoRes>& res) = 0;

    // Delivers the record under "AddFriendData".
    virtual void onSearchFriend(const Rec<player::FriendInfoRes>& res) = 0;

    // Adds the player to "FriendData".
    virtual void onAddFriendRequest(const Rec<player::FriendInfo>& info) = 0;

    // Adds the player to "AttentionData".
    virtual void onFollowPlayer(const Rec<player::FriendInfo>& info) = 0;

    // Removes the player from "FriendData".
    virtual void onRemoveFriend(const Rec<player::FriendRemoveInfo>& info) = 0;

    // Removes the player from "EnemyData".
    virtual void onRemoveEnemy(const Rec<player::FriendRemoveInfo>& info) = 0;

    // Removes the player from "AttentionData".
    virtual void onRemoveFollow(const Rec<player::FriendRemoveInfo>& info) = 0;

    // Does nothing.
    virtual void onQueryFriendRequest(const Rec<player::FriendInfoRes>& res) = 0;

    // Does nothing.
    virtual void onAddFriendConfirm(const Rec<player::FriendInfo>& info) = 0;

    // Does nothing.
    virtual void onAddFriendReject(const Rec<player::FriendInfo>& info) = 0;
};

} // namespace qz::game::dataCenter::managers
