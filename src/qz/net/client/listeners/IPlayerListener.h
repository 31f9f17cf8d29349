#pragma once
// What the player module's replies and pushes are handed to (the game client's player listener).
#include <memory>

namespace base {
class Value;
}

namespace qz::net::data::account {
class ErrorCode;
}

namespace qz::net::data::huodong::cz {
class CzAllPrizeData;
}

namespace qz::net::data::mail {
class Prize;
}

namespace qz::net::data::player {
class PlayerData;
class TeamRes;
class HistoryRes;
class HistoryItem;
class ChargeResult;
class FirstChargeRes;
class FirstChargeYuanbaoRes;
class TiliRecoverRes;
class DailyLoginRes;
class LoginGainRes;
class RoleBiguanRes;
class FuseRes;
class SimpleRes;
} // namespace qz::net::data::player

namespace qz::net::client::listeners {

class IPlayerListener {
public:
    virtual ~IPlayerListener() = default;

    virtual void onLoadPlayerRes(const std::shared_ptr<data::player::PlayerData>& res) = 0;
    virtual void onLoadTeamRes(const std::shared_ptr<data::player::TeamRes>& res) = 0;
    // The stat push as received: keys are PlayerStat codes in decimal, values the new values.
    virtual void onUpdateStat(const base::Value& data) = 0;
    virtual void onPlayerRename(const std::shared_ptr<data::account::ErrorCode>& result) = 0;
    // The per-player flags as received; their key/value object is the member `config`.
    virtual void onUserData(const base::Value& data) = 0;
    virtual void onHistoryData(const std::shared_ptr<data::player::HistoryRes>& res) = 0;
    virtual void onHistoryItemUpdate(const std::shared_ptr<data::player::HistoryItem>& item) = 0;
    virtual void onEnterGame() = 0;
    virtual void onUserChargeResult(const std::shared_ptr<data::player::ChargeResult>& result) = 0;
    virtual void onFirstChargeResult(const std::shared_ptr<data::player::FirstChargeRes>& res) = 0;
    virtual void onFirstChargeYuanbao(const std::shared_ptr<data::player::FirstChargeYuanbaoRes>& res) = 0;
    virtual void onTiliRecoverRes(const std::shared_ptr<data::player::TiliRecoverRes>& res) = 0;
    virtual void onDailyLoginRes(const std::shared_ptr<data::player::DailyLoginRes>& res) = 0;
    virtual void onLoginGainRes(const std::shared_ptr<data::player::LoginGainRes>& res) = 0;
    virtual void onMediaGiftGainRes(const std::shared_ptr<data::mail::Prize>& prize) = 0;
    virtual void onOpenBiguanRes(const std::shared_ptr<data::player::RoleBiguanRes>& res) = 0;
    virtual void onRoleChuguanRes(const std::shared_ptr<data::player::RoleBiguanRes>& res) = 0;
    virtual void onFuseRes(const std::shared_ptr<data::player::FuseRes>& res) = 0;
    // Declared for the comment prize; no reply of the module calls them.
    virtual void onCommentPrizeStatus(const std::shared_ptr<data::player::SimpleRes>& res) = 0;
    virtual void onAppstoreCommentPrizeRes(const std::shared_ptr<data::huodong::cz::CzAllPrizeData>& res) = 0;
};

} // namespace qz::net::client::listeners
