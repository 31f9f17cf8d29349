#pragma once
// Module 3, the player's own account: the player values and the team on loading, entering the
// game, the stat push, renaming, the per-player flags kept on the server, the collection book, the
// recharge result, the first-recharge offer, the stamina and will timers, the daily sign-in, fusion
// and closed-door training.
//
// Besides filling records, three things of its own: the team reply reports a failed decoding to
// the client's listener (and is handed over all the same), the fusion request sends the seals only
// while the skill-training switch is on, and the recharge-result request carries the order number
// of the last payment.
#include "qz/net/client/AbstractProcessor.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace qz::net::client::listeners {
class IPlayerListener;
}

namespace qz::net::client::handlers {

class PlayerProcessor : public AbstractProcessor {
public:
    static constexpr std::int32_t ACT_LOAD_PLAYER = 1;
    static constexpr std::int32_t ACT_LOAD_TEAM = 2;
    static constexpr std::int32_t ACT_ENTER_GAME = 3;
    static constexpr std::int32_t ACT_UPDATE_STAT = 4;
    static constexpr std::int32_t ACT_PLAYER_RENAME = 5;
    static constexpr std::int32_t ACT_USER_DATA_QUERY = 6;
    static constexpr std::int32_t ACT_USER_DATA_SAVE = 7;
    static constexpr std::int32_t ACT_USER_HISTORY_QUERY = 8;
    static constexpr std::int32_t ACT_USER_HISTORY_UPDATE = 9;
    static constexpr std::int32_t ACT_USER_CHARGE_RESULT = 10;
    static constexpr std::int32_t ACT_FIRST_CHARGE_QUERY = 11;
    static constexpr std::int32_t ACT_FIRST_CHARGE_YUANBAO = 12;
    static constexpr std::int32_t ACT_FIRST_CHARGE_LIBAO = 13;
    static constexpr std::int32_t ACT_TILI_RECOVER_QUERY = 14;
    static constexpr std::int32_t ACT_DAILY_LOGIN = 15;
    static constexpr std::int32_t ACT_GAIN_LOGIN = 16;
    static constexpr std::int32_t ACT_GAIN_MEDIA_GIFT = 17;
    static constexpr std::int32_t ACT_FUSE = 18;
    static constexpr std::int32_t ACT_OPEN_BIGUAN = 20;
    static constexpr std::int32_t ACT_START_BIGUAN = 21;
    static constexpr std::int32_t ACT_CHUGUAN = 22;
    static constexpr std::int32_t ACT_APPSTORE_COMMENT_PRIZE = 23;
    static constexpr std::int32_t ACT_APPSTORE_COMMENT_PRIZE_STATUS = 24;

    // The login reply's result: the player may enter the game, or not.
    static constexpr std::int32_t CONST_ENTER_OK = 1001;
    static constexpr std::int32_t CONST_ENTER_ERROR = 1002;
    // The rename reply's result: the name was taken, or refused (err_msg says why).
    static constexpr std::int32_t CONST_RENAME_OK = 2001;
    static constexpr std::int32_t CONST_RENAME_ERROR = 2002;

    PlayerProcessor();

    std::weak_ptr<listeners::IPlayerListener> listener;

    // {sid, pid}.
    void requestLoadPlayer(std::int32_t sid, std::int32_t pid);
    void requestLoadTeam(std::int32_t sid, std::int32_t pid);
    // {}.
    void requestEnterGame();
    // {name}.
    void requestPlayerRename(const std::optional<std::string>& name);
    // {}.
    void requestUserDataQuery();
    // The flag store's whole key/value object, as it is.
    void requestUserDataSave(const base::Value& data);
    // {action}: the collection wanted (0 heroes, 1 equipment, 2 skills).
    void requestQueryHistory(std::int32_t action);
    // {cooOrderSerial}: the order number of the last payment, null when none was made.
    void requestUserChargeResult();
    // {}. Action 13 has no reply handler: its reply is dropped.
    void requestFirstChargeYuanbao();
    void requestFirstChargeLibao();
    void requestTiliRecoverQuery();
    // {day}: the sign-in day to claim.
    void requestGainLoginGift(std::int32_t day);
    // {targetId, chuanchengId, consumedSkills, consumedEquips} and, while the skill-training
    // switch is on, consumedTuoBens (an empty array when none is given). Arrays go as they are.
    void requestFuse(std::int32_t targetId, std::int32_t chuanchengId, const base::Value& consumedSkills,
                     const base::Value& consumedEquips, const base::Value& consumedTuoBens = base::Value(nullptr));
    // {}.
    void requestOpenBiguan();
    // {roleId}: the hero to train. No reply handler.
    void requestRoleBiguan(std::int32_t roleId);
    // {}.
    void requestRoleChuguan();
    // {}. No reply handler: nothing of the comment prize reaches the client through this module.
    void requestGainCommentPrize();

protected:
    void onInit() override;

private:
    // Hands the team over whatever its decoding said, after reporting a failed one.
    void handleLoadTeam(std::int32_t act, const base::Value& data);
    void handleEnterGame(std::int32_t act, const base::Value& data);
    void handleUpdateStat(std::int32_t act, const base::Value& data);
    void handleUserDataQuery(std::int32_t act, const base::Value& data);
    // The save's reply: nothing to do.
    void handleUserDataSave(std::int32_t act, const base::Value& data);

    // Tells the client's listener that the reply of `act` did not decode whole; traced when the
    // processor has no client listener.
    void reportDecodingError(std::int32_t act) const;
};

} // namespace qz::net::client::handlers
