#pragma once
// The events hub data manager.
// Reached as DataCenter::qiyuData; the data centre makes it once, through DataManagerFactory.
#include "qz/game/dataCenter/managers/ManagerRecords.h"

namespace qz::game::dataCenter::managers {

class IQiYuDataManager {
public:
    virtual ~IQiYuDataManager() = default;

    // Opens the recruit ranking pop-up ("积分排行").
    virtual void onRecruitRankListRes(const Rec<huodong::ConsumeRankList>& list) = 0;

    // Opens the recruit prize-rule pop-up ("奖励规则").
    virtual void onRecruitRankPrizeRes(const Rec<huodong::ContinuousLoginQueryResult>& res) = 0;

    // Plays the wish result.
    virtual void onXuyuanResult(const Rec<huodong::XuyuanRes>& res) = 0;

    // Delivers the record under "CanBaiQueryResult".
    virtual void onCanBaiQueryResult(const Rec<huodong::CanBaiQueryResult>& res) = 0;

    // Updates "CanBaiQueryResult", shows the streak notices and the prize.
    virtual void onCanBaiSignResult(const Rec<huodong::CanBaiSignResult>& res) = 0;

    // Stamps the record with the clock and delivers it under "ZhiDianData".
    virtual void onQueryResult(const Rec<huodong::ZhidianQueryResult>& res) = 0;

    // Updates "ZhiDianData" and shows the prize.
    virtual void onGainResult(const Rec<huodong::ZhidianGainResult>& res) = 0;

    // Shows the login-streak prize pop-up.
    virtual void onLoginGains() = 0;

    // Delivers the record under "LevelPrizeData".
    virtual void onLevelPrizeQueryResult(const Rec<huodong::LevelPrizeQueryRes>& res) = 0;

    // Marks the level prize taken in "LevelPrizeData" and shows the gain.
    virtual void onLevelPrizeGainResult(const Rec<huodong::LevelPrizeGainRes>& res) = 0;

    // Delivers the record under "playergrowOpen".
    virtual void onQueryGrowPrizeResult(const Rec<huodong::GrowHuodongQueryRes>& res) = 0;

    // The hero a wish for that soul gives ("XuYuan" section "soul"); 0 when none.
    virtual std::int32_t getTargeRoleId(std::int32_t soulId) = 0;
};

} // namespace qz::game::dataCenter::managers
