/*
 * The argument of every social-list callback goes straight to checkRecord, whatever the operation
 * was. Three record shapes cover them: the queries and the search bring a FriendInfoRes,
 * requesting, following, confirming and rejecting a FriendInfo, and the removals a
 * FriendRemoveInfo. Nothing is kept between calls, so their order does not matter.
 */
#pragma once
// The social lists' listener in the reply-dispatch target: every record it is handed is read back
// as JSON.
#include "reply_dispatch_checks.h"

#include "qz/net/client/listeners/IFriendListener.h"
#include "qz/net/data/player/FriendRecords.h"

namespace reply_dispatch {

class FriendChecker final : public qz::net::client::listeners::IFriendListener {
public:
    // Ptr and the record names are not declared in this class, so they must stay visible through
    // the interface or the included headers.
    void onQueryFriend(const Ptr<FriendInfoRes>& r) override { checkRecord(r); }
    void onQueryEnemy(const Ptr<FriendInfoRes>& r) override { checkRecord(r); }
    void onQueryFollow(const Ptr<FriendInfoRes>& r) override { checkRecord(r); }
    void onSearchFriend(const Ptr<FriendInfoRes>& r) override { checkRecord(r); }
    void onAddFriendRequest(const Ptr<FriendInfo>& r) override { checkRecord(r); }
    void onFollowPlayer(const Ptr<FriendInfo>& r) override { checkRecord(r); }
    void onAddFriendConfirm(const Ptr<FriendInfo>& r) override { checkRecord(r); }
    void onAddFriendReject(const Ptr<FriendInfo>& r) override { checkRecord(r); }
    void onQueryFriendRequest(const Ptr<FriendInfoRes>& r) override { checkRecord(r); }
    void onRemoveFriend(const Ptr<FriendRemoveInfo>& r) override { checkRecord(r); }
    void onRemoveEnemy(const Ptr<FriendRemoveInfo>& r) override { checkRecord(r); }
    void onRemoveFollow(const Ptr<FriendRemoveInfo>& r) override { checkRecord(r); }
};

} // namespace reply_dispatch
