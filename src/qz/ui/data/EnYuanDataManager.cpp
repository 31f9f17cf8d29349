/*
 * Keeps the stored friend, enemy and followed lists in step with the friend module's replies. A
 * query reply replaces a whole list through deliverList, while a single addition or removal goes
 * through addInfo or removeInfo, which edit the stored record and deliver that same record again.
 * The search result is only ever replaced here, never edited.
 */
#include "qz/ui/data/EnYuanDataManager.h"

#include "qz/net/data/player/FriendRecords.h"
#include "qz/ui/data/ManagerSupport.h"

#include <algorithm>

namespace qz::ui::data {

namespace {

using net::data::player::FriendInfo;
using net::data::player::FriendInfoRes;

constexpr std::string_view FRIENDS = "FriendData";
constexpr std::string_view ENEMIES = "EnemyData";
constexpr std::string_view FOLLOWED = "AttentionData";
constexpr std::string_view FOUND = "AddFriendData";

void deliverList(std::string_view key, const std::shared_ptr<FriendInfoRes>& res)
{
    // A null reply delivers nothing, so the list stored earlier stays as it is.
    if (res) ManagerSupport::deliver(key, res);
}

// The first entry of the list that is the player (`serverId`, `playerId`); the end when none.
auto entryOf(FriendInfoRes& list, std::int32_t serverId, std::int32_t playerId)
{
    // Both ids must match, so equal player ids on two servers count as different players. Null
    // entries are passed over.
    return std::find_if(list.result.array.begin(), list.result.array.end(), [&](const auto& entry) {
        return entry && entry->player_id == playerId && entry->server_id == serverId;
    });
}

} // namespace

void EnYuanDataManager::onQueryFriend(const managers::Rec<FriendInfoRes>& res)
{
    deliverList(FRIENDS, res);
}

void EnYuanDataManager::onQueryEnemy(const managers::Rec<FriendInfoRes>& res)
{
    deliverList(ENEMIES, res);
}

void EnYuanDataManager::onQueryFollow(const managers::Rec<FriendInfoRes>& res)
{
    deliverList(FOLLOWED, res);
}

void EnYuanDataManager::onSearchFriend(const managers::Rec<FriendInfoRes>& res)
{
    deliverList(FOUND, res);
}

void EnYuanDataManager::onAddFriendRequest(const managers::Rec<FriendInfo>& info)
{
    addInfo(FRIENDS, info);
}

void EnYuanDataManager::onFollowPlayer(const managers::Rec<FriendInfo>& info)
{
    addInfo(FOLLOWED, info);
}

void EnYuanDataManager::onRemoveFriend(const managers::Rec<managers::player::FriendRemoveInfo>& info)
{
    removeInfo(FRIENDS, info);
}

void EnYuanDataManager::onRemoveEnemy(const managers::Rec<managers::player::FriendRemoveInfo>& info)
{
    removeInfo(ENEMIES, info);
}

void EnYuanDataManager::onRemoveFollow(const managers::Rec<managers::player::FriendRemoveInfo>& info)
{
    removeInfo(FOLLOWED, info);
}

void EnYuanDataManager::addInfo(std::string_view key, const managers::Rec<FriendInfo>& info)
{
    const auto list = ManagerSupport::stored<FriendInfoRes>(key);
    if (!info || !list) return;
    auto& entries = list->result.array;
    // Erasing before appending keeps a player from being listed twice: adding B to A, B, C gives
    // A, C, B, with the newly received record in place of the held one.
    if (const auto held = entryOf(*list, info->server_id, info->player_id); held != entries.end()) entries.erase(held);
    entries.push_back(info);
    ManagerSupport::deliver(key, list);
}

void EnYuanDataManager::removeInfo(std::string_view key, const managers::Rec<managers::player::FriendRemoveInfo>& info)
{
    const auto list = ManagerSupport::stored<FriendInfoRes>(key);
    if (!info || !list) return;
    auto& entries = list->result.array;
    // At most one entry goes, the first match; the order of the others is kept.
    if (const auto held = entryOf(*list, info->sid, info->pid); held != entries.end()) entries.erase(held);
    ManagerSupport::deliver(key, list);
}

} // namespace qz::ui::data
