#pragma once
// The campaign module's listener: the full update is delivered under "ChapterData" (replacing the
// stored one whole); chapter, mission and every other update goes to the campaign manager, which
// merges it into the stored chapters.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/IQuestListener.h"

namespace qz::game::mod {

class ModQuest final : public ModBase, public net::client::listeners::IQuestListener {
public:
    void onUpdateAll(const std::shared_ptr<net::data::player::QuestData>& quest) override;
    void onUpdateChapter(const std::shared_ptr<net::data::player::QuestChapter>& chapter) override;
    void onUpdateMission(const std::shared_ptr<net::data::player::QuestMission>& mission) override;
    void onUpdateChapterEat(const std::shared_ptr<net::data::player::QuestChapterEat>& eat) override;
    void onRandomEvent(const std::shared_ptr<net::data::player::RandEventRes>& event) override;
    void onRefreshMission(const std::shared_ptr<net::data::player::QuestRefreshRes>& res) override;
    void onBuyTiliResult(const std::shared_ptr<net::data::player::BuyTiliRes>& res) override;
    void onSweepMissionRes(const std::shared_ptr<net::data::player::SweepMissionRes>& res) override;
    void onKillSweepCdRes(const std::shared_ptr<net::data::player::KillSweepCdRes>& res) override;
};

} // namespace qz::game::mod
