/*
 * Turns calls on the social lists into keyed messages and routes the answers to one weakly held
 * listener. Control runs in two halves: a request only sends and returns nothing, and its outcome
 * comes later through the action that onInit tied to a listener method. The requests that name a
 * player all go through sendPlayer, so their message shape is fixed in one place. No list is kept
 * here; the listener gets the records.
 */
#include "qz/net/client/handlers/FriendProcessor.h"

#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/listeners/IFriendListener.h"
#include "qz/net/data/player/FriendRecords.h"

namespace qz::net::client::handlers {

using listeners::IFriendListener;
using namespace data::player;

FriendProcessor::FriendProcessor() : AbstractProcessor(ModuleCodes::MOD_SNS) {}

void FriendProcessor::onInit()
{
    using P = FriendProcessor;
    using L = IFriendListener;
    // The list queries and the search share FriendInfoRes, so the listener method alone tells
    // which list has come.
    registerRecord<FriendInfoRes>(ACT_QUERY_FRIEND, &P::listener, &L::onQueryFriend);
    registerRecord<FriendInfoRes>(ACT_QUERY_ENEMY, &P::listener, &L::onQueryEnemy);
    registerRecord<FriendInfoRes>(ACT_QUERY_FOLLOW, &P::listener, &L::onQueryFollow);
    registerRecord<FriendInfoRes>(ACT_SEARCH_FRIEND, &P::listener, &L::onSearchFriend);
    // Asking, following, confirming and rejecting answer with a FriendInfo instead of a list
    // result.
    registerRecord<FriendInfo>(ACT_ADD_FRIEND_REQUEST, &P::listener, &L::onAddFriendRequest);
    registerRecord<FriendInfo>(ACT_FOLLOW_PLAYER, &P::listener, &L::onFollowPlayer);
    registerRecord<FriendInfo>(ACT_ADD_FRIEND_CONFIRM, &P::listener, &L::onAddFriendConfirm);
    registerRecord<FriendInfo>(ACT_ADD_FRIEND_REJECT, &P::listener, &L::onAddFriendReject);
    registerRecord<FriendInfoRes>(ACT_QUERY_FRIEND_REQUEST, &P::listener, &L::onQueryFriendRequest);
    // Removals use FriendRemoveInfo for friend, enemy and follow alike; the action picks the
    // listener method.
    registerRecord<FriendRemoveInfo>(ACT_REMOVE_FRIEND, &P::listener, &L::onRemoveFriend);
    registerRecord<FriendRemoveInfo>(ACT_REMOVE_ENEMY, &P::listener, &L::onRemoveEnemy);
    registerRecord<FriendRemoveInfo>(ACT_REMOVE_FOLLOW, &P::listener, &L::onRemoveFollow);
}

void FriendProcessor::requestQueryFriend()
{
    sendWithKeys(ACT_QUERY_FRIEND, {});
}

void FriendProcessor::requestQueryEnemy()
{
    sendWithKeys(ACT_QUERY_ENEMY, {});
}

void FriendProcessor::requestQueryFollow()
{
    sendWithKeys(ACT_QUERY_FOLLOW, {});
}

void FriendProcessor::requestQueryFriendRequest()
{
    sendWithKeys(ACT_QUERY_FRIEND_REQUEST, {});
}

void FriendProcessor::requestSearchFriend(const std::optional<std::string>& s)
{
    sendWithKeys(ACT_SEARCH_FRIEND, {{"s", text(s)}});
}

void FriendProcessor::requestAddFriend(std::int32_t sid, std::int32_t pid)
{
    sendPlayer(ACT_ADD_FRIEND_REQUEST, sid, pid);
}

void FriendProcessor::requestFollowPlayer(std::int32_t sid, std::int32_t pid)
{
    sendPlayer(ACT_FOLLOW_PLAYER, sid, pid);
}

void FriendProcessor::requestAddFriendConfirm(std::int32_t sid, std::int32_t pid)
{
    sendPlayer(ACT_ADD_FRIEND_CONFIRM, sid, pid);
}

void FriendProcessor::requestAddFriendReject(std::int32_t sid, std::int32_t pid)
{
    sendPlayer(ACT_ADD_FRIEND_REJECT, sid, pid);
}

void FriendProcessor::requestRemoveFriend(std::int32_t sid, std::int32_t pid)
{
    sendPlayer(ACT_REMOVE_FRIEND, sid, pid);
}

void FriendProcessor::requestRemoveEnemy(std::int32_t sid, std::int32_t pid)
{
    sendPlayer(ACT_REMOVE_ENEMY, sid, pid);
}

void FriendProcessor::requestRemoveFollow(std::int32_t sid, std::int32_t pid)
{
    sendPlayer(ACT_REMOVE_FOLLOW, sid, pid);
}

// Both ids are plain int32 values, so swapping them still compiles and names another player: sid 3
// with pid 70 must go out as {"sid": 3, "pid": 70}.
void FriendProcessor::sendPlayer(std::int32_t act, std::int32_t sid, std::int32_t pid)
{
    sendWithKeys(act, {{"sid", sid}, {"pid", pid}});
}

} // namespace qz::net::client::handlers
