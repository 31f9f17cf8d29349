#pragma once
// The reply records that the feature data managers take, declared without their fields: a manager
// interface passes them as shared pointers, and whoever reads one includes its record's header.
// The short names of their packages are the managers' own (`player::FuseRes`).
#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class DisplayObject;
}

namespace qz::net::data::account {
class ErrorCode;
}

namespace qz::net::data::arena {
class ArenaScore;
class ArenaFightResult;
class ArenaPrize;
class ArenaChallenge;
class BuyYiZhiRes;
class Attributes;
class WorldPrizeRes;
class ReportList;
class leitaiShopData;
} // namespace qz::net::data::arena

namespace qz::net::data::battle {
class BattleOpenInfo;
class BattleGateInfo;
class BattleYestodayBuff;
class BattleNodeBuff;
class BattleNodePrize;
class BattlePaiHang;
class BattleResult;
class BattlePaihangPrize;
} // namespace qz::net::data::battle

namespace qz::net::data::canjuan {
class CanjuanBag;
class CanjuanOwnerList;
class CanjuanMergeRes;
class CanjuanRobRes;
class CanjuanSkill;
} // namespace qz::net::data::canjuan

namespace qz::net::data::cashshop {
class RecruitInfoRes;
class RecruitRes;
class BuyItemRes;
} // namespace qz::net::data::cashshop

namespace qz::net::data::fight {
class FightReport;
}

namespace qz::net::data::huodong {
class CaiQuanQueryResult;
class CaiQuanDoResult;
class ZhidianQueryResult;
class ZhidianGainResult;
class ContinuousLoginQueryResult;
class ConsumeRankList;
class XuyuanRes;
class CanBaiQueryResult;
class CanBaiSignResult;
class LevelPrizeQueryRes;
class LevelPrizeGainRes;
class GrowHuodongQueryRes;
} // namespace qz::net::data::huodong

namespace qz::net::data::huodong::cz {
class CzHuodongQueryRes;
class CzHuodongGainRes;
} // namespace qz::net::data::huodong::cz

namespace qz::net::data::huodong::lt {
class LTHuodongRes;
}

namespace qz::net::data::message {
class MessageChat;
class MessageChatItem;
} // namespace qz::net::data::message

namespace qz::net::data::mystery {
class MysteryData;
}

namespace qz::net::data::player {
class TeamMember;
class TeamData;
class RearrangeTeamRes;
class FormationData;
class FuseRes;
class RoleTrainRes;
class RoleData;
class SoulRecruitRes;
class RoleTransRes;
class SoulData;
class SoulBreakRes;
class SkillData;
class ProbData;
class ItemData;
class SimpleItemData;
class EquipData;
class EquipSellRes;
class FragmentBagData;
class MergeStoneRes;
class JueListData;
class JueData;
class ItemBagData;
class LibaoData;
class ExpCardUseRes;
class FumoData;
class HistoryRes;
class HistoryItem;
class QuestChapter;
class QuestMission;
class QuestChapterEat;
class RandEventRes;
class QuestRefreshRes;
class BuyTiliRes;
class SweepMissionRes;
class KillSweepCdRes;
class FriendInfoRes;
class FriendInfo;
class FriendRemoveInfo;
class ChargeResult;
class FirstChargeRes;
class FirstChargeYuanbaoRes;
class TiliRecoverRes;
class DailyLoginRes;
class LoginGainRes;
class SpiritData;
class ChengJiuInfo;
} // namespace qz::net::data::player

namespace qz::net::data::worldboss {
class WorldBossPaiHang;
class RankList;
} // namespace qz::net::data::worldboss

namespace qz::idea::fb::protocol {
class FBData;
class FBSubData;
class FBSubMission;
} // namespace qz::idea::fb::protocol

namespace qz::game::dataCenter::managers {

namespace account = net::data::account;
namespace arena = net::data::arena;
namespace battle = net::data::battle;
namespace canjuan = net::data::canjuan;
namespace cashshop = net::data::cashshop;
namespace fight = net::data::fight;
namespace huodong = net::data::huodong;
namespace message = net::data::message;
namespace mystery = net::data::mystery;
namespace player = net::data::player;
namespace worldboss = net::data::worldboss;
namespace fb = idea::fb::protocol;

// A record handed to a manager; null where the reply carried none.
template <class R>
using Rec = std::shared_ptr<R>;

} // namespace qz::game::dataCenter::managers
