#pragma once
// The events hub data manager (DataCenter::qiyuData): the shared state of the events page ("04")
// and the event battle page ("09"), the replies of the small events handed to the screens by data
// key, the wish animation, and the result windows of wishes, tutoring, the daily adventure, the
// level prizes, the recruit ranking and the prize lists.
//
// Its list builders decide which events the two pages show (one table of conditions in code,
// QiYuDataManager.cpp) and fill the day, rank and prize lists of the event cells. A hub row is a
// plain record {type, icon, text, color, [data], page}; `page` holds the class of the cell the hub
// makes for it (Screens::classValue), a labelled placeholder until the cell is built.
#include "qz/game/dataCenter/managers/IQiYuDataManager.h"
#include "qz/ui/data/EffectSlot.h"

#include "base/Object.h"
#include "base/Value.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace kit::data {
class ListCollection;
}

namespace qz::ui::data {

namespace managers = game::dataCenter::managers;

class QiYuDataManager final : public base::Object, public managers::IQiYuDataManager {
public:
    // Player levels from which rows show.
    static constexpr std::int32_t XIULIAN_LEVEL = 14;
    static constexpr std::int32_t KOUYELAIXI_LEVEL = 13;
    static constexpr std::int32_t LEITAI_LEVEL = 5;
    static constexpr std::int32_t RENZHAN_LEVEL = 2;
    static constexpr std::int32_t TANBAO_LEVEL = 15;
    static constexpr std::int32_t CAIQUAN_LEVEL = 16;
    static constexpr std::int32_t KAOROU_LEVEL = 20;
    // The height the hub page or the event battle page leaves for its list; NaN until one sets it.
    static inline double pageHeight = std::numeric_limits<double>::quiet_NaN();

    // The millisecond clock (getTimer) when the last tutoring query arrived.
    double zhiDianQueryTime = std::numeric_limits<double>::quiet_NaN();
    // The hub page shown last, and the row type to bring into view when it opens next.
    std::int32_t showPage = 0;
    base::Value xuyuan_count_atals = nullptr;
    std::string showPageType;
    // The same for the event battle page.
    std::string showFirePageType;
    std::int32_t showFirePage = 0;
    // The spending-rebate row shows only while this is 1.
    std::int32_t CONSUME = 1;
    // The prize entries {type, id, count} of the continuous-login day, or of the recruit prize,
    // being claimed; written by their rows before the claim.
    base::Value loginGains = nullptr;
    base::Value RecruitGains = nullptr;

    void onLevelPrizeQueryResult(const managers::Rec<managers::huodong::LevelPrizeQueryRes>& res) override;
    void onLevelPrizeGainResult(const managers::Rec<managers::huodong::LevelPrizeGainRes>& res) override;
    void onQueryGrowPrizeResult(const managers::Rec<managers::huodong::GrowHuodongQueryRes>& res) override;
    void onQueryResult(const managers::Rec<managers::huodong::ZhidianQueryResult>& res) override;
    void onGainResult(const managers::Rec<managers::huodong::ZhidianGainResult>& res) override;
    void onXuyuanResult(const managers::Rec<managers::huodong::XuyuanRes>& res) override;
    void onCanBaiQueryResult(const managers::Rec<managers::huodong::CanBaiQueryResult>& res) override;
    void onCanBaiSignResult(const managers::Rec<managers::huodong::CanBaiSignResult>& res) override;
    void onRecruitRankListRes(const managers::Rec<managers::huodong::ConsumeRankList>& list) override;
    void onRecruitRankPrizeRes(const managers::Rec<managers::huodong::ContinuousLoginQueryResult>& res) override;
    void onLoginGains() override;
    void onRecruitGains();
    std::int32_t getTargeRoleId(std::int32_t soulId) override;

    // The rows of the events page and of the event battle page, in table order. `indexMap` (an
    // object; undefined for none) takes each marked group's first position under its type.
    base::Value getQiYuAcitivities(const base::Value& indexMap = base::Value());
    base::Value getFireAcitivities(const base::Value& indexMap = base::Value());
    // The day rows of one continuous-login event (or of the recruit prize rules, every day
    // unclaimed): {day, items, gainState, atlas, poolId, huoDongId}.
    std::shared_ptr<kit::data::ListCollection> getContinuousLandingList(const base::Value& info,
                                                                        const base::Value& atlas, std::int32_t poolId);
    std::shared_ptr<kit::data::ListCollection> getRecruitHelpList(const base::Value& info, const base::Value& atlas,
                                                                  std::int32_t poolId);
    // {rank, name, vip, consume, atlas, poolId} per ranked player.
    std::shared_ptr<kit::data::ListCollection> getConsumeRankList(const base::Value& rankList, const base::Value& atlas,
                                                                  std::int32_t poolId);
    // {gainState} per day of a claim reply.
    std::shared_ptr<kit::data::ListCollection> updateGetPrizeState(const base::Value& info);
    // {id, level, geted} per entry of "Huodong"/"levelPrize".
    base::Value getLevelPrizeList();

    managers::Rec<managers::huodong::XuyuanRes> xuYuanResult() const { return xuYuanResult_; }
    managers::Rec<managers::huodong::ContinuousLoginQueryResult> recruitRankPrizeData() const
    {
        return recruitRankPrizeData_;
    }
    managers::Rec<managers::huodong::ConsumeRankList> recruitRankListData() const { return recruitRankListData_; }

private:
    void oneEffectStopHandler(std::int32_t index);
    std::shared_ptr<kit::data::ListCollection> dayRows(const base::Value& info, const base::Value& atlas,
                                                       std::int32_t poolId, bool withStates) const;

    EffectSlot effectSet_;
    managers::Rec<managers::huodong::XuyuanRes> xuYuanResult_;
    managers::Rec<managers::huodong::ContinuousLoginQueryResult> recruitRankPrizeData_;
    managers::Rec<managers::huodong::ConsumeRankList> recruitRankListData_;
};

} // namespace qz::ui::data
