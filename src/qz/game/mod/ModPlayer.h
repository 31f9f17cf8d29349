#pragma once
// The player module's listener: the player record, the line-up, the state updates, renaming, the
// per-player flags, the collection history, the enter-game answer, the recharge, stamina and
// sign-in results, closed-door training and fusion. Most replies go to a data manager; the player
// record, the line-up and the training replies are delivered under their keys.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IPlayerListener.h"

namespace qz::game::mod {

class ModPlayer final : public ModBase, public net::client::listeners::IPlayerListener {
public:
    void onLoadPlayerRes(const std::shared_ptr<net::data::player::PlayerData>& res) override;
    void onLoadTeamRes(const std::shared_ptr<net::data::player::TeamRes>& res) override;
    void onUpdateStat(const base::Value& data) override;
    void onPlayerRename(const std::shared_ptr<net::data::account::ErrorCode>& result) override;
    // Stores the reply under "UserData" (never delivered); its "config", when present, goes to the
    // flags store and the new-player guide through the interface shell (UiLink::playerConfig).
    void onUserData(const base::Value& data) override;
    void onHistoryData(const std::shared_ptr<net::data::player::HistoryRes>& res) override;
    void onHistoryItemUpdate(const std::shared_ptr<net::data::player::HistoryItem>& item) override;
    // Hides the busy indicator.
    void onEnterGame() override;
    void onUserChargeResult(const std::shared_ptr<net::data::player::ChargeResult>& result) override;
    void onFirstChargeResult(const std::shared_ptr<net::data::player::FirstChargeRes>& res) override;
    void onFirstChargeYuanbao(const std::shared_ptr<net::data::player::FirstChargeYuanbaoRes>& res) override;
    void onTiliRecoverRes(const std::shared_ptr<net::data::player::TiliRecoverRes>& res) override;
    void onDailyLoginRes(const std::shared_ptr<net::data::player::DailyLoginRes>& res) override;
    void onLoginGainRes(const std::shared_ptr<net::data::player::LoginGainRes>& res) override;
    // Nothing.
    void onMediaGiftGainRes(const std::shared_ptr<net::data::mail::Prize>& prize) override;
    void onOpenBiguanRes(const std::shared_ptr<net::data::player::RoleBiguanRes>& res) override;
    void onRoleChuguanRes(const std::shared_ptr<net::data::player::RoleBiguanRes>& res) override;
    void onFuseRes(const std::shared_ptr<net::data::player::FuseRes>& res) override;
    // Nothing (no reply calls them).
    void onCommentPrizeStatus(const std::shared_ptr<net::data::player::SimpleRes>& res) override;
    void onAppstoreCommentPrizeRes(const std::shared_ptr<net::data::huodong::cz::CzAllPrizeData>& res) override;
};

} // namespace qz::game::mod
