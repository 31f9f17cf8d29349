/*
 * Forwards the replies one to one to data().enYuanData and keeps nothing, so the friend, enemy and
 * follow lists are not held here.
 */
#pragma once
// The friend module's listener: every reply goes, untraced, to the friend manager's operation of
// the same name.
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/IEnYuanDataManager.h"
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IFriendListener.h"

namespace qz::game::mod {

// Only pointers are passed through. Adding traced() to a handler would need the record's full
// definition in view, since the pointer must convert to its ProtoObj base.
class ModFriend final : public ModBase, public net::client::listeners::IFriendListener {
public:
    // The three lists and the search share FriendInfoRes, so the operation called is what says
    // which list the record belongs to.
    void onQueryFriend(const Ptr<FriendInfoRes>& res) override { data().enYuanData->onQueryFriend(res); }
    void onQueryEnemy(const Ptr<FriendInfoRes>& res) override { data().enYuanData->onQueryEnemy(res); }
    void onQueryFollow(const Ptr<FriendInfoRes>& res) override { data().enYuanData->onQueryFollow(res); }
    void onSearchFriend(const Ptr<FriendInfoRes>& res) override { data().enYuanData->onSearchFriend(res); }
    // Request, follow, confirm and reject bring a single FriendInfo, not a list record.
    void onAddFriendRequest(const Ptr<FriendInfo>& info) override { data().enYuanData->onAddFriendRequest(info); }
    void onFollowPlayer(const Ptr<FriendInfo>& info) override { data().enYuanData->onFollowPlayer(info); }
    void onAddFriendConfirm(const Ptr<FriendInfo>& info) override { data().enYuanData->onAddFriendConfirm(info); }
    void onAddFriendReject(const Ptr<FriendInfo>& info) override { data().enYuanData->onAddFriendReject(info); }
    void onQueryFriendRequest(const Ptr<FriendInfoRes>& res) override { data().enYuanData->onQueryFriendRequest(res); }
    // Removals have their own record type, again shared by all three lists.
    void onRemoveFriend(const Ptr<FriendRemoveInfo>& info) override { data().enYuanData->onRemoveFriend(info); }
    void onRemoveEnemy(const Ptr<FriendRemoveInfo>& info) override { data().enYuanData->onRemoveEnemy(info); }
    void onRemoveFollow(const Ptr<FriendRemoveInfo>& info) override { data().enYuanData->onRemoveFollow(info); }
};

} // namespace qz::game::mod
