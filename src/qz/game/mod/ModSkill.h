#pragma once
// The skill module's listener: the skill bag and the avoid-war time are delivered under their keys;
// skills, seals and seal fragments go to the skill manager, the skill-scroll fragments to the
// fragment manager.
#include "qz/game/mod/ModBase.h"
#include "qz/net/client/listeners/ISkillListener.h"

#include <cstdint>

namespace qz::game::mod {

class ModSkill final : public ModBase, public net::client::listeners::ISkillListener {
public:
    void onOpenBag(const std::shared_ptr<net::data::player::SkillBagData>& bag) override;
    void onLevelUp(const std::shared_ptr<net::data::player::SkillData>& skill) override;
    void onCanjuanList(const std::shared_ptr<net::data::canjuan::CanjuanBag>& bag) override;
    void onCanjuanOwnerList(const std::shared_ptr<net::data::canjuan::CanjuanOwnerList>& owners) override;
    void onCanjuanMergeRes(const std::shared_ptr<net::data::canjuan::CanjuanMergeRes>& res) override;
    // The manager is told the robbery with the flag 0.
    void onCanjuanRobberyRes(const std::shared_ptr<net::data::canjuan::CanjuanRobRes>& res) override;
    void onCanjuanSingleSkillData(const std::shared_ptr<net::data::canjuan::CanjuanSkill>& skill) override;
    void onSkillInfo(const std::shared_ptr<net::data::player::SkillData>& skill) override;
    void onLevelUpProb(const std::shared_ptr<net::data::player::ProbData>& prob) override;
    void onCanjuanNum(std::int32_t num) override;
    // The fragment manager takes the new time before the screens are told it.
    void onAvoidWarOverTime(const std::shared_ptr<net::data::player::MianZhanTime>& time) override;
    void onUpdateTuoBen(const std::shared_ptr<net::data::player::ItemData>& seal) override;
    void onUpdateSuiPian(const std::shared_ptr<net::data::player::SimpleItemData>& fragments) override;
};

} // namespace qz::game::mod
