#pragma once
// Module 21 (MOD_SNS), the social lists: friends, foes and followed players, friend requests and
// the player search. A request that names a player sends "sid" and "pid" (server id, player id);
// the search sends "s". Friend requests addressed to the player also arrive as mails.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class IFriendListener;
}

namespace qz::net::client::handlers {

class FriendProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_QUERY_FRIEND = 1;
    static constexpr std::int32_t ACT_QUERY_ENEMY = 2;
    static constexpr std::int32_t ACT_QUERY_FOLLOW = 3;
    static constexpr std::int32_t ACT_SEARCH_FRIEND = 4;
    static constexpr std::int32_t ACT_ADD_FRIEND_REQUEST = 5;
    static constexpr std::int32_t ACT_FOLLOW_PLAYER = 6;
    static constexpr std::int32_t ACT_ADD_FRIEND_CONFIRM = 7;
    static constexpr std::int32_t ACT_ADD_FRIEND_REJECT = 8;
    static constexpr std::int32_t ACT_QUERY_FRIEND_REQUEST = 9;
    static constexpr std::int32_t ACT_REMOVE_FRIEND = 10;
    static constexpr std::int32_t ACT_REMOVE_ENEMY = 11;
    static constexpr std::int32_t ACT_REMOVE_FOLLOW = 12;

    FriendProcessor();

    std::weak_ptr<listeners::IFriendListener> listener;

    // {}.
    void requestQueryFriend();
    void requestQueryEnemy();
    void requestQueryFollow();
    void requestQueryFriendRequest();
    // {"s"}: the text searched.
    void requestSearchFriend(const std::optional<std::string>& s);
    // {"sid", "pid"}: the player asked, followed, answered or removed.
    void requestAddFriend(std::int32_t sid, std::int32_t pid);
    void requestFollowPlayer(std::int32_t sid, std::int32_t pid);
    void requestAddFriendConfirm(std::int32_t sid, std::int32_t pid);
    void requestAddFriendReject(std::int32_t sid, std::int32_t pid);
    void requestRemoveFriend(std::int32_t sid, std::int32_t pid);
    void requestRemoveEnemy(std::int32_t sid, std::int32_t pid);
    void requestRemoveFollow(std::int32_t sid, std::int32_t pid);

protected:
    void onInit() override;

private:
    void sendPlayer(std::int32_t act, std::int32_t sid, std::int32_t pid);
};

} // namespace qz::net::client::handlers
