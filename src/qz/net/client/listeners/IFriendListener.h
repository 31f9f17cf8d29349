#pragma once
// What the social lists' replies are handed to (the game client's friend listener). Names are other
// players' words: the screens show them as plain text.
#include <memory>

namespace qz::net::data::player {
class FriendInfo;
class FriendInfoRes;
class FriendRemoveInfo;
} // namespace qz::net::data::player

namespace qz::net::client::listeners {

class IFriendListener {
public:
    template <class R>
    using Ptr = std::shared_ptr<R>;
    using FriendInfo = data::player::FriendInfo;
    using FriendInfoRes = data::player::FriendInfoRes;
    using FriendRemoveInfo = data::player::FriendRemoveInfo;

    virtual ~IFriendListener() = default;

    virtual void onQueryFriend(const Ptr<FriendInfoRes>& res) = 0;
    virtual void onQueryEnemy(const Ptr<FriendInfoRes>& res) = 0;
    virtual void onQueryFollow(const Ptr<FriendInfoRes>& res) = 0;
    virtual void onSearchFriend(const Ptr<FriendInfoRes>& res) = 0;
    virtual void onAddFriendRequest(const Ptr<FriendInfo>& info) = 0;
    virtual void onFollowPlayer(const Ptr<FriendInfo>& info) = 0;
    virtual void onAddFriendConfirm(const Ptr<FriendInfo>& info) = 0;
    virtual void onAddFriendReject(const Ptr<FriendInfo>& info) = 0;
    virtual void onQueryFriendRequest(const Ptr<FriendInfoRes>& res) = 0;
    virtual void onRemoveFriend(const Ptr<FriendRemoveInfo>& info) = 0;
    virtual void onRemoveEnemy(const Ptr<FriendRemoveInfo>& info) = 0;
    virtual void onRemoveFollow(const Ptr<FriendRemoveInfo>& info) = 0;
};

} // namespace qz::net::client::listeners
