/*
 * Divides the skill module's replies between the skill manager, the fragment manager and two
 * delivered keys. Skill, seal and seal fragment replies are traced first; the canjuan replies and
 * the avoid-war time are not. Apart from the avoid-war time, records are handed on without being
 * read.
 */
#include "qz/game/mod/ModSkill.h"

#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/dataCenter/managers/ICanJuanDataManager.h"
#include "qz/game/dataCenter/managers/ISkillDataManager.h"
#include "qz/net/data/canjuan/canjuan.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"

namespace qz::game::mod {

using dataCenter::ClientDataType;

void ModSkill::onOpenBag(const std::shared_ptr<net::data::player::SkillBagData>& bag)
{
    trace("ModSkill.onOpenBag ", bag);
    deliver(ClientDataType::SKILL_BAG_DATA, bag);
}

void ModSkill::onLevelUp(const std::shared_ptr<net::data::player::SkillData>& skill)
{
    trace("ModSkill.onLevelUp ", skill);
    data().skillData->onLevelUp(skill);
}

void ModSkill::onCanjuanList(const std::shared_ptr<net::data::canjuan::CanjuanBag>& bag)
{
    data().canjuanData->onCanjuanList(bag);
}

void ModSkill::onCanjuanOwnerList(const std::shared_ptr<net::data::canjuan::CanjuanOwnerList>& owners)
{
    data().canjuanData->onCanjuanOwnerList(owners);
}

void ModSkill::onCanjuanMergeRes(const std::shared_ptr<net::data::canjuan::CanjuanMergeRes>& res)
{
    data().canjuanData->onCanjuanMergeRes(res);
}

void ModSkill::onCanjuanRobberyRes(const std::shared_ptr<net::data::canjuan::CanjuanRobRes>& res)
{
    // The second argument is fixed here and does not come from the reply, so a robbery result
    // arriving by this path carries 0 whatever the record holds.
    data().canjuanData->onCanjuanRobberyRes(res, 0);
}

void ModSkill::onCanjuanSingleSkillData(const std::shared_ptr<net::data::canjuan::CanjuanSkill>& skill)
{
    data().canjuanData->onCanjuanSingleSkillData(skill);
}

void ModSkill::onSkillInfo(const std::shared_ptr<net::data::player::SkillData>& skill)
{
    // The one trace here that passes INDENTED; it affects the trace call alone, and the manager
    // gets the same record.
    trace("ModSkill.onSkillInfo ", skill, INDENTED);
    data().skillData->onSkillInfo(skill);
}

void ModSkill::onLevelUpProb(const std::shared_ptr<net::data::player::ProbData>& prob)
{
    trace("ModSkill.onLevelUpProb ", prob);
    data().skillData->onLevelUpProb(prob);
}

void ModSkill::onCanjuanNum(std::int32_t num)
{
    // The bare count goes to the skill manager, unlike the other canjuan replies, which go to
    // data().canjuanData.
    data().skillData->onCanjuanNumChange(num);
}

void ModSkill::onAvoidWarOverTime(const std::shared_ptr<net::data::player::MianZhanTime>& time)
{
    // Reads the record, so time must not be null. The manager gets just the overTime field, while
    // the delivery below carries the whole record.
    data().canjuanData->setOverTime(time->overTime);
    deliver(ClientDataType::MIANZHAN_TIME, time);
}

void ModSkill::onUpdateTuoBen(const std::shared_ptr<net::data::player::ItemData>& seal)
{
    trace("ModSkill.onUpdateTuoBen ", seal);
    data().skillData->updateTaBenData(seal);
}

void ModSkill::onUpdateSuiPian(const std::shared_ptr<net::data::player::SimpleItemData>& fragments)
{
    trace("ModSkill.onUpdateSuiPian ", fragments);
    data().skillData->updateSuiPianData(fragments);
}

} // namespace qz::game::mod
