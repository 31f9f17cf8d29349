#pragma once
// The arena data manager (DataCenter::pkData), for the arena and the cross-server arena: their
// requests (module 13), the replies the arena listener hands on, the stored panel ("AreanPanelData")
// kept in step with the score replies, the pop-ups the replies call for, and the rows of the arena
// screens' lists: the ranking around the player (the own row between the stronger and the weaker
// players, each row with the points of its rank from the table's "RankPoint" thresholds), the
// prizes left to claim, the cross-server ranking with the challengeable window, and the reports.
//
// A list a reply leaves out reads as empty; an empty "RankPoint" section gives every rank 0 points.
#include "qz/game/dataCenter/managers/IPkDataManager.h"
#include "qz/ui/data/EffectSlot.h"
#include "qz/ui/data/KeptPopUp.h"
#include "qz/ui/data/ScreenCalls.h"

#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kit::data {
class ListCollection;
}
namespace qz::net::data::arena {
class ArenaPanel;
class ArenaRecord;
} // namespace qz::net::data::arena

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class PkDataManager final : public base::Object, public managers::IPkDataManager {
public:
    // How late a score is delivered after its reply, in ms.
    static constexpr std::int32_t SCORE_DELAY = 1000;
    // The highest prize id a prize section is read up to.
    static constexpr std::int32_t MAX_PRIZE_ID = 99;

    // The tab the arena page shows (0 to 3); the page writes it.
    std::int32_t curPageIndex = 0;
    // The millisecond clock (getTimer) when the last score arrived; the prize view counts the
    // score's `remain` down from it.
    std::int32_t arenTime = 0;

    // Requests of the arena: the panel (13/1), the prize panel (13/4), a prize (13/5).
    void requestOpen();
    void requestOpenPrize();
    void requestGainPrize(std::int32_t prizeId);
    // Requests of the cross-server arena: its players (13/21), its reports (13/22), a prize (13/28).
    void requestKuaFuPkOpen();
    void requestKuaFuZhanBaoOpen();
    void requestWorldGainPrize(std::int32_t prizeId);

    void onArenaScore(const managers::Rec<managers::arena::ArenaScore>& score) override;
    void onArenaPrizePanel(const managers::Rec<managers::arena::ArenaScore>& score) override;
    void onArenaFightResult(const managers::Rec<managers::arena::ArenaFightResult>& result) override;
    void onArenaGainPrizeResult(const managers::Rec<managers::arena::ArenaPrize>& prize) override;
    void onArenaGainTzfResult(const managers::Rec<managers::arena::ArenaChallenge>& challenge) override;
    void onArenaQueryBuyYiZhiResult(const managers::Rec<managers::arena::BuyYiZhiRes>& res) override;
    void showJiLiPopWindow(const managers::Rec<managers::arena::Attributes>& attributes) override;
    void updatePlayerData(const base::Value& update) override;
    void onKuaFuPrizeResult(const managers::Rec<managers::arena::WorldPrizeRes>& res) override;

    // Copies the score's rank, points and challenges into the stored panel (no screen told).
    void updateScorePanel(const managers::Rec<managers::arena::ArenaScore>& score);

    // The arena ranking rows: show, beatback, attack, the own row ("me", named as the player record
    // is), lower. `atlas` is not read.
    std::shared_ptr<kit::data::ListCollection> getArenaListData(const managers::Rec<managers::arena::ArenaPanel>& panel,
                                                                const base::Value& atlas, std::int32_t poolid);
    // The cross-server ranking rows, each with `open`; beatback and attack rows with `canTiaoZhan`;
    // the own row named as the arena's is.
    std::shared_ptr<kit::data::ListCollection> getArenaKuaFuListData(
        const managers::Rec<managers::arena::ArenaPanel>& panel, const base::Value& atlas, std::int32_t poolid);
    // {poolid, challenger, defender, rank1, rank2, reportId} per report. `atlas` is not read.
    std::shared_ptr<kit::data::ListCollection> getZhanBaoListData(
        const managers::Rec<managers::arena::ReportList>& list, const base::Value& atlas, std::int32_t poolid);
    // The points of `rank` over rank point rows {key, score} sorted by key: the first row whose key
    // is at least the rank, else the last; 0 for no rows.
    static std::int32_t getRankExp(std::int32_t rank, const base::Value& rows);
    // One player row; type "beatback" whenever the record is an enemy.
    static base::Value getPkPlayer(const std::string& type, const managers::Rec<managers::arena::ArenaRecord>& record,
                                   std::int32_t poolid);
    // The arena prizes not yet gained, with the cross-server prizes (when open) from the third place
    // on, each the table's record with `id`, `type` ("jingji" or "kuafu"), `score` and `kuafuScore`.
    base::Value getPrizeListData(const base::Value& score);
    // Whether the cross-server arena is open for the chosen server (the game configuration's `kuafu`).
    static bool canOpenKuaFuPk();

    // The exchange effect while it plays; the encouragement pop-up while it is open.
    const EffectSlot& effectSet() const { return effectSet_; }
    std::shared_ptr<JiLiPopWindowCalls> jiLiPop() const { return jiLiPop_.get(); }

private:
    EffectSlot effectSet_;
    KeptPopUp<JiLiPopWindowCalls> jiLiPop_;
};

} // namespace qz::ui::data
