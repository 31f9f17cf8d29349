#pragma once
// What the skill module's replies and pushes are handed to (the game client's skill listener):
// skills, their seals and seal fragments, and the scroll fragments.
#include <cstdint>
#include <memory>

namespace qz::net::data::player {
class SkillBagData;
class SkillData;
class ProbData;
class MianZhanTime;
class ItemData;
class SimpleItemData;
} // namespace qz::net::data::player

namespace qz::net::data::canjuan {
class CanjuanBag;
class CanjuanOwnerList;
class CanjuanMergeRes;
class CanjuanRobRes;
class CanjuanSkill;
} // namespace qz::net::data::canjuan

namespace qz::net::client::listeners {

class ISkillListener {
public:
    virtual ~ISkillListener() = default;

    virtual void onOpenBag(const std::shared_ptr<data::player::SkillBagData>& bag) = 0;
    // The skill levelled up; null when the reply carried no data.
    virtual void onLevelUp(const std::shared_ptr<data::player::SkillData>& skill) = 0;
    virtual void onCanjuanList(const std::shared_ptr<data::canjuan::CanjuanBag>& bag) = 0;
    // The owners of a fragment, asked for by fragment or by skill.
    virtual void onCanjuanOwnerList(const std::shared_ptr<data::canjuan::CanjuanOwnerList>& owners) = 0;
    virtual void onCanjuanMergeRes(const std::shared_ptr<data::canjuan::CanjuanMergeRes>& res) = 0;
    virtual void onCanjuanRobberyRes(const std::shared_ptr<data::canjuan::CanjuanRobRes>& res) = 0;
    // One skill's fragments (a push).
    virtual void onCanjuanSingleSkillData(const std::shared_ptr<data::canjuan::CanjuanSkill>& skill) = 0;
    // A skill's new data (a push).
    virtual void onSkillInfo(const std::shared_ptr<data::player::SkillData>& skill) = 0;
    // The level-up's chance; null when the reply carried no data.
    virtual void onLevelUpProb(const std::shared_ptr<data::player::ProbData>& prob) = 0;
    // The count of fragments (a push).
    virtual void onCanjuanNum(std::int32_t num) = 0;
    virtual void onAvoidWarOverTime(const std::shared_ptr<data::player::MianZhanTime>& time) = 0;
    // One seal in its new state (a push): a quantity of 0 means it is gone, a teamMember of -1 that
    // it sits on no member.
    virtual void onUpdateTuoBen(const std::shared_ptr<data::player::ItemData>& seal) = 0;
    // One kind of seal fragment with its new count (a push).
    virtual void onUpdateSuiPian(const std::shared_ptr<data::player::SimpleItemData>& fragments) = 0;
};

} // namespace qz::net::client::listeners
