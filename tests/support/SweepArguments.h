#pragma once
// The data of the screens that show nothing without it, as their openers give it (ScreenData's
// JSON form: an array is a pop-up's constructor arguments, an object's members are data keys);
// every other screen opens with none. The screen sweep (tests/qz/ui/ScreenSweepTest.cpp) opens
// each screen with it, and so does the test that leaves every screen at any moment
// (tests/app/leave).
#include <map>
#include <string>

namespace screen_test {

inline const std::map<std::string, std::string, std::less<>> kSweepArguments = {
    // The gem page: the piece an equipment row hands over, a gem, an open and a locked socket.
    {"0517", R"({"handOver": {"selectEquip.xiangQian": {"equip_id": 22000301, "name": "青锋剑", "apt": 2,
                  "uid": "eq-1", "level": 12, "attr": 120, "attrType": "attack+", "stones": [27010001, 0, 0]}}})"},
    // The training pages: the member row the member list's training button hands over.
    {"01010101", R"({"handOver": {"selectRole": {"role_id": 1001, "name": "鸣风", "level": 35, "quality": 1,
                  "qianli": 15, "total_attr": {"hp": 2520, "atk": 385, "def": 240, "mp": 300}}}})"},
    {"01010102", R"({"handOver": {"selectRole": {"role_id": 1001, "name": "鸣风", "level": 35, "quality": 1,
                  "qianli": 11, "total_attr": {"hp": 2520, "atk": 385, "def": 240, "mp": 300}}}})"},
    // The recruit result page: a store recruit with the event's prizes, as its opener hands it over.
    {"06010105", R"({"": {"item_id": 1003, "is_soul": 0, "item_count": 1, "bonus": {"pos": 2, "items": [
                  {"itemid": -1, "quantity": 50}, {"itemid": -2, "quantity": 20000}, {"itemid": 11000001, "quantity": 5}]}}})"},
    // The breakthrough page on either tab: the member the realm row hands over with its tab.
    {"01010106", R"({"handOver": {"realmpage": 0, "selectRole": {"role_id": 1001, "level": 35, "potential": 15,
                  "cengci": 2, "realm_Num": 3, "realm_Lv": 1, "cur_realm": {"hp": 100, "atk": 20, "def": 10, "mp": 10},
                  "next_realm": {"hp": 200, "atk": 40, "def": 20, "mp": 20}}}})"},
    {"01010107", R"({"handOver": {"realmpage": 1, "selectRole": {"role_id": 1001, "level": 35, "potential": 15,
                  "cengci": 2, "realm_Num": 3, "realm_Lv": 1, "grow_realm": {"hp": 10, "atk": 2, "def": 1, "mp": 1},
                  "limit_realm": {"hp": 500, "atk": 100, "def": 50, "mp": 50}}}})"},
    {"RealmHelpPopWindow", R"(["境界突破说明"])"},
    {"RecruitHelpPopWindow", R"(["奖励规则"])"},
    {"RecruitRankPopWindow", R"(["积分排行"])"},
    {"BaMenHelpPopWindow", R"(["修行说明"])"},
    // The waterfall training's result of a trained member of the content.
    {"XiuLianResultPopWindow", R"([{"roleId": 10000201, "delay": 0}])"},
    // The mind-art upgrade page: the attack art the list's row hands over.
    {"01010401", R"({"handOver": {"selectXinFa": {"level": 3, "soul": 10, "soulMax": 50, "type": 2, "attr": "atk",
                  "value": 30}}})"},
    // The comprehension pages: the stand-in's skill sk-think, as a bag row's comprehend button hands it over.
    {"02010301", R"({"handOver": {"selectThinkSkill": {"skill_id": 21010003, "name": "断水", "apt": 3, "level": 3,
                  "exp": 1, "skillType": "qiang", "attr": 106, "uid": "sk-think", "teamMember": -1, "memberPos": 0}}})"},
    {"02010302", R"({"handOver": {"selectThinkSkill": {"skill_id": 21010003, "uid": "sk-think"}}})"},
    {"02010303", R"({"handOver": {"selectThinkSkill": {"skill_id": 21010003, "name": "断水", "apt": 3, "level": 3,
                  "exp": 1, "skillType": "qiang", "attr": 106, "uid": "sk-think", "teamMember": -1, "memberPos": 0}}})"},
    // The gem picker: the strengthen level, the piece and the socket of an open socket row.
    {"GemstoneSelectPopWindow", R"([12, "eq-1", 1])"},
    // The merge pop-up: the stack of a merge row.
    {"GemstoneLevelUpPopWindow", R"([{"itemid": 27010001, "quantity": 7}])"},
    // The member bonds: a member whose records do not hold (none given) closes the pop-up.
    {"YuanPopWindow", R"([{"role_id": 1003, "content": {"combines": ["2"]}}])"},
    // The fight pages: a report under "", as the interface root hands it over.
    {"07", R"({"": {"type": 2, "result": {"winner": 1, "round": 1},
                    "rounds": [{"team1": {"name": "林风", "qishi": 20, "members": [{"face": 52000011, "name": "鸣风", "hp": 900}]},
                                "team2": {"name": "赤砂", "qishi": 18, "members": [{"face": 52000012, "name": "寒霜", "hp": 800}]}}]}})"},
    {"0701", R"({"": {"type": 2, "result": {"winner": 2, "round": 2, "members": [{"role": 10000001, "rounds": 1}]},
                      "reward": {"weiwang": 5, "meso": 120},
                      "rounds": [{"team2": {"serverId": 1, "playerId": 2}}]}})"},
    // The guild fight replay: a round of two teams under the challenge page's key.
    {"0515", R"({"familyGuanZhanRes": {"type": 3, "rounds": [{"showBuff": true, "gate": 1, "attrs": [10, 2, 3, 4],
                  "team1": {"name": "木叶", "members": [{"face": 52000011, "name": "林风", "hp": 900, "passiveSkills": [21030001]}]},
                  "team2": {"name": "守卫", "members": [{"face": 52000012, "name": "寒霜", "hp": 800}]},
                  "fight": [{"fromTeam": 1, "fromPos": 0, "skill": 21010021, "toTeam": 2,
                             "toList": [{"pos": 0, "damage": 300}]}]}]}})"},
    // The prologue fight: the first fight, as the player-creation manager asks for it.
    {"0702", R"({"": {"id": 1}})"},
    // The guild page: the stand-in's guild, so that its home is built.
    {"0506", R"({"familyopen": {"banghui_id": 7, "level": 3, "exp": 1250, "name": "木叶", "memberCount": 12,
                                "notice": "每天记得建设", "myrank": 1,
                                "events": [{"memberName": "林风", "type": 1, "value": 50, "seconds": 120}]}})"},
    // The join and ranking pages: the own guild, then two ranked guilds; a guild's details.
    {"0507", R"({"familyRankList": {"banghuis": [
                    {"banghui_id": 7, "rank": 3, "level": 3, "name": "木叶", "leader_name": "林风", "memberCount": 12},
                    {"banghui_id": 9, "leader_server_id": 2, "rank": 1, "level": 5, "name": "砂隐",
                     "leader_name": "我爱罗", "memberCount": 28, "applied": 1},
                    {"banghui_id": 15, "rank": 2, "level": 2, "name": "云隐", "leader_name": "旗木卡卡西君", "memberCount": 9}]}})"},
    {"0509", R"({"familyRankList": {"banghuis": [
                    {"banghui_id": 7, "rank": 3, "level": 3, "name": "木叶", "leader_name": "林风", "memberCount": 12},
                    {"banghui_id": 9, "rank": 1, "level": 5, "name": "砂隐", "leader_name": "我爱罗", "memberCount": 28}]}})"},
    // The member list, the applications and the appointment of a member.
    {"0510", R"({"familyMember": {"myrank": 1, "members": [
                    {"server_id": 1, "player_id": 10002, "name": "小樱", "rank": 2, "level": 33, "arena_rank": 40},
                    {"server_id": 1, "player_id": 10004, "name": "猿飞木叶丸", "rank": 0, "level": 18}]}})"},
    {"0508", R"({"familyGuanli": {"members": [{"server_id": 3, "player_id": 30007, "name": "雏田", "level": 28,
                                                "arena_rank": 156}]}})"},
    {"FamilyRenMingPopWindow", R"(["宇智波佐助", 3, 10001])"},
    {"FamilyInfoPopWindow", R"([{"banghui": {"banghui_id": 9, "leader_server_id": 2, "level": 2, "name": "砂隐",
                                              "memberCount": 8, "notice": "沙漠之中"},
                                 "members": [{"name": "我爱罗", "rank": 1, "level": 38, "arena_rank": 3},
                                             {"name": "手鞠", "rank": 2, "level": 36, "arena_rank": 15}]}])"},
    // The finger-guessing pop-ups: a throw attacking, a win with its two prize rows, the day's record.
    {"FamilyCaiQuanPopWindow", "[true, false]"},
    {"FamilyCaiQuanResultPopWindow", R"([1, [{"itemid": 25000121, "quantity": 3}, {"itemid": -2, "quantity": 3000}],
                                         "石头", "剪刀", "鸣人"])"},
    {"FamilyCaiQuanZhanJiPopWindow", R"([{"events": [{"memberName": "小樱", "otherName": "鸣人", "type": 7,
                                                       "value": 0, "seconds": 60}]}])"},
    // The guild challenge: the page in its add-bonus view with the stand-in's token record; the
    // prize pop-up with all three rows; today's standings with two ranked guilds and one member.
    {"0513", R"({"familyAddBuffView": {"hp": 3, "atk": 2, "def": 1, "mp": 0,
                                        "events": [{"memberName": "林风", "type": 4, "value": 5, "seconds": 30}]}})"},
    {"FamilyGuanZhanAndLingJiangPopWindow", R"([{"total": 5, "gain": 2, "yinbi": 30000, "itemCount": 3}])"},
    {"FamilyZhanKuangPopWindow", R"([0, {"myrank": 2, "myround": 7,
                                          "top": [{"bangName": "砂隐", "level": 2, "rank": 1, "round": 9, "ling": 40},
                                                  {"bangName": "木叶", "level": 3, "rank": 4, "round": 7, "ling": 55}],
                                          "mybang": {"historyRound": 11, "hp": 20, "atk": 15, "def": 10, "mp": 10,
                                                     "joiners": [{"name": "林风", "level": 35, "ling": 5}]}}])"},
    // The line-up order: two joined members.
    {"0514", R"({"familyBuZhenOpen": {"members": [
                  {"server_id": 1, "player_id": 10001, "face": 1, "name": "林风", "arena_rank": 12, "level": 35, "ling": 30},
                  {"server_id": 1, "player_id": 10002, "face": 2, "name": "小樱", "arena_rank": 40, "level": 33, "ling": 25}]}})"},
    // The spoils: the leader's page with the stand-in's chests; the picker on two members, the
    // amount with 25 chests, the log of one distribution.
    {"0516", R"({"handOver": {"myRank": 1}, "familyZhanLiPinOpen": {"warPrizeCount": 12}})"},
    {"FamilySelectMemberPopWindow", R"([{"myrank": 1, "members": [
                  {"server_id": 1, "player_id": 10002, "name": "小樱", "rank": 2, "level": 33, "total_contrib": 3100},
                  {"server_id": 1, "player_id": 10001, "name": "林风", "rank": 1, "level": 35, "total_contrib": 5200}]}])"},
    {"FamilyFenPeiPop", R"({"handOver": {"baoxiangNum": 25}, "args": [0]})"},
    {"FamilyZhanLiPinJILuPopWindow", R"([{"events": [{"memberName": "小樱", "type": 8, "value": 3, "seconds": 90}]}])"},
    // The loudspeaker offer: the chat item record of the loudspeaker, none held.
    {"BugLaBaPopWindow", R"([{"itemid": 25000121, "quantity": 0}])"},
    // The level-up of a level with its row; a random event's soul (an item of no table closes it).
    {"LevelUpWindow", "[8]"},
    // The ninja-way item pop-up: an owned item of two attributes, as the ninja-way rows open it.
    {"RenDaoInfoPopWindow", R"([{"itemid": 26000013, "name": "风火", "apt": 2, "level": 3, "spiritType": 1,
                                "attType": "attack_white;hp_white", "bases": [300, 200], "addAttributes": [120, 80]},
                               "", null])"},
    {"RandomResPopWindow", R"([{"type": 2, "id": 11000123, "num": 1}])"},
    {"QuestTimePopWindow", R"([{"challengeTimes": 5, "refreshCount": 1, "chapter": 1, "id": 3}])"},
    // The dungeon entry window of the stand-in's first dungeon, as the dungeon page opens it.
    {"EnterFBWindow", R"([{"fbId": 7, "title": "黑风寨", "gainDesc": "可获得银币与装备碎片", "reTimes": 1}, true])"},
    {"ZhaoCaiResultWindow", R"([{"cost": 100, "ybCount": 150}])"},
    // A wish's result: two souls of the stand-in's benefactor.
    {"XuYuanResultWindow", R"([{"soulId": 10000001, "count": 2, "freeCount": 1, "vipCount": 0}])"},
    // The prize results: an arena exchange and a war ranking prize, as their managers give them.
    {"PkPrizeGetResultPop", R"([{"prizeId": 2, "itemId": 25070001, "itemCount": 3}])"},
    {"XueZhanRankPrizeWindow", R"([{"yinbi": 30000, "yuanbao": 100, "rank": 7}])"},
    {"CanJuanSuccessPopWindow", R"([{"win": 1, "canjuan_id": 61002, "need_merge": 1}])"},
    // The player state with its four countdowns running, a gem's purchase and its result.
    {"InfoPopWindow",
     R"([null, {"nextTiliInc": 300, "tiliFullSec": 3600, "nextYizhiInc": 600, "YizhiFullSec": 7200}])"},
    {"BuyItemPop",
     R"([{"itemData": {"sn": 2, "itemid": 27000001, "onsale": 1, "origPrice": 50, "data": {"name": "攻击石"}}}, ""])"},
    {"CashShopBuyResult", R"([{"sn": 2, "count": 1, "itemid": 27000001}, ""])"},
    // A fragment page of the events hub: its page record, as the fragment manager makes it.
    {"CanJuanCell2", R"([{"type": "canjuan", "pageid": 0, "skills": [
                          {"name": "天照", "apt": 1, "skillId": 21050001, "count": 1, "canjuanType": 4,
                           "canjuans": [{"id": 12150001, "count": 1}, {"id": 12250001, "count": 1}]},
                          {"name": "八门遁甲之阵", "apt": 1, "skillId": 21050002, "count": 0, "canjuanType": 5,
                           "canjuans": [{"id": 12150002, "count": 2}]}]}])"},
    // The gate war's cell shows the view of its record's key (it asks for the front page without).
    {"XueZhanCell", R"({"xueZhanIndex": {"enter": 1, "gates": 12, "stars": 27, "paihang": 25}})"},
    {"CanJuanFailPopWindow", R"([{"win": 1, "canjuan_id": 0}])"},
    // The card deal of a won robbery: the fragment taken, the report's leader and unchosen prizes.
    {"CanJuanSuccessPopWindow2", R"([{"win": 1, "canjuan_id": 12361002, "need_merge": 1},
                                     {"type": 1, "rounds": [{"team1": {"name": "鸣人"}}],
                                      "extra": {"items": [{"itemid": 25070001, "quantity": 3}]}}, true, true, true])"},
    // The arena's will window for a will query's answer, and the actions on a ranking row.
    {"HuiFuYiZhiWindow", R"([{"total": 21, "used": 3}])"},
    {"FriendInviteView", R"([{"name": "忍者丙", "serverid": 1, "playerid": 10041, "type": "attack"}, true])"},
    // The equipment detail panel of a refined, priced piece with its two buttons; the advancing help.
    {"EquipInfoPanel", R"([{"itemid": 22010021, "uid": "eq-21", "strength": 15, "shenjia": 880, "jingLianLevel": 2},
                           0, "装备信息"])"},
    {"EquipAdvanceHelpPopWindow", R"(["装备进阶说明"])"},
    // The cross-server arena's inspire window for a status answer.
    {"JiLiPopWindow", R"([{"hp": "3:15", "mp": "0:0", "atk": "10:50", "def": "1:5", "left": 3720}])"},
    // The advancing page of a grade-C weapon three steps on; the selling page over three pieces.
    {"0208", R"({"handOver": {"selectEquip.advance": {"equip_id": 22010041, "name": "木刀", "apt": 4, "advanceLevel": 3,
                  "attrType": "attack", "uid": "eq-1", "teamMember": -1, "memberPos": 0}}})"},
    // The reforging page of a grade-S weapon with its three stages open, one with an extra attribute.
    {"0600", R"({"handOver": {"selectEquip.chongZhu": {"equip_id": 22010011, "name": "天丛云", "apt": 1,
                  "advanceLevel": 0, "level": 10, "uid": "eq-5", "teamMember": -1, "memberPos": 0}},
                 "EquipBagData": {"equips": [{"uid": "eq-5", "itemid": 22010011, "teamMember": -1, "recasts": [
                  {"add": 8, "addValue": 40, "open": 1}, {"add": 6, "attr": "BSK", "addValue": 30, "attrValue": 25,
                  "open": 1}, {"add": 5, "attr": "UNTI_BSK", "addValue": 25, "attrValue": 18, "open": 1}]}]}})"},
    {"02010203", R"({"handOver": {"selectType": -1}, "EquipBagData": {"equips": [
                      {"uid": "eq-1", "itemid": 22010041, "strength": 3, "shenjia": 20, "teamMember": -1},
                      {"uid": "eq-2", "itemid": 22020021, "strength": 8, "shenjia": 300, "teamMember": 1},
                      {"uid": "eq-3", "itemid": 22030031, "strength": 5, "shenjia": 90, "teamMember": -1}]}})"},
    // The strengthening page of a refined armour; its result page after a step of two levels; the
    // enchantment strengthening page over a bag of two identical pieces.
    {"02010201", R"({"handOver": {"selectEquip": {"equip_id": 22020021, "name": "锁子甲", "level": 4, "apt": 2,
                      "advanceLevel": 0, "attr": 131, "attrType": "define", "jingLianLevel": 2, "uid": "eq-1",
                      "teamMember": 0, "memberPos": 1}}})"},
    // The refining page of a grade-0 weapon over a bag of two of its three materials; the result of
    // a refine that raised it to grade 3.
    {"02010204", R"({"handOver": {"selectEquip.jingLian": {"equip_id": 22010021, "name": "草薙剑", "level": 12,
                      "apt": 2, "advanceLevel": 0, "jingLianLevel": 0, "currJingLianValue": 0, "uid": "eq-1",
                      "teamMember": 0, "memberPos": 1}, "itemBag": {"items": [{"itemid": 25080101, "quantity": 3},
                      {"itemid": 25080102, "quantity": 12}]}}})"},
    {"JingLianReslutPopWindow", R"([{"itemid": 22010021, "jingLianLevel": 3, "strength": 12, "advanceLevel": 0,
                                     "subType": "atk", "orgArr": "345", "chgArr": "375"}])"},
    {"02010202", R"({"handOver": {"strengthResult": {"selectEquip": {"equip_id": 22010041, "name": "木刀",
                      "level": 3, "apt": 4, "advanceLevel": 0, "attr": 49, "attrType": "attack", "uid": "eq-1",
                      "teamMember": 0, "memberPos": 1}, "strengthResult": {"uid": "eq-1", "itemid": 22010041,
                      "strength": 5, "teamMember": 0, "memberPos": 1}}}})"},
    {"02011101", R"({"handOver": {"selectFumo": {"equip_id": 29010011, "name": "烈阳", "level": 3,
                      "attrType": "attack", "uid": "fm-1"}}, "fumo_bag_data": {"fumos": [
                      {"itemid": 29010011, "strength": 3, "fid": "a"}, {"itemid": 29010011, "strength": 3, "fid": "b"}]}})"},
    // The equipment bag page over four pieces, one worn, and a fragment bag.
    {"0102", R"({"EquipBagData": {"equips": [
                  {"uid": "eq-1", "itemid": 22010041, "strength": 3, "shenjia": 20, "teamMember": -1},
                  {"uid": "eq-2", "itemid": 22020021, "strength": 8, "shenjia": 300, "teamMember": 1},
                  {"uid": "eq-3", "itemid": 22030031, "strength": 5, "shenjia": 90, "teamMember": -1, "jingLianLevel": 3},
                  {"uid": "eq-4", "itemid": 22010011, "strength": 12, "shenjia": 900, "teamMember": -1}]},
                 "FragmentBagData": {"fragments": [{"id": 13010041, "count": 7}]}})"},
    // The skill bag page over three skills, two seals and a fragment; the enchantment bag page over
    // a piece of each kind.
    {"0103", R"({"SkillBagData": {"skills": [
                  {"uid": "sk-1", "itemid": 21030001, "quantity": 1, "level": 3, "teamMember": -1, "tuoBen": []},
                  {"uid": "sk-2", "itemid": 21010004, "quantity": 1, "level": 1, "teamMember": -1, "tuoBen": []},
                  {"uid": "sk-3", "itemid": 21000102, "quantity": 1, "level": 2, "teamMember": 0, "tuoBen": []}],
                 "tuobens": [{"uid": "tb-1", "itemid": 28010001, "quantity": 1, "teamMember": -1, "skillPos": -1},
                  {"uid": "tb-2", "itemid": 28010012, "quantity": 1, "teamMember": -1, "skillPos": -1}],
                 "suiPians": [{"itemid": 14010001, "quantity": 12}]}})"},
    {"0111", R"({"fumo_bag_data": {"fumos": [
                  {"uid": "fm-1", "itemid": 29010011, "strength": 2, "teamMember": -1},
                  {"uid": "fm-2", "itemid": 29020021, "strength": 1, "teamMember": -1},
                  {"uid": "fm-3", "itemid": 29030031, "strength": 4, "teamMember": 0}]}})"},
    // The smelt result of two pieces: a named item, one without a record, the silver.
    {"FenJieResultPopWindow", R"([{"equips": ["eq-2", "eq-3"], "items": [{"itemid": 24000101, "quantity": 3},
                                   {"itemid": 24000201, "quantity": 1}], "yinbi": 400}])"},
    // The announcement board with the title its openers give.
    {"GongGaoPopWindow", R"(["公 告"])"},
    // The gem screens' detail pop-up of an equipment row's enchanted piece with a gem, and the seal
    // picker of the stand-in member's skill "疾风" (its free seals in the stand-in's bag).
    {"GemstoneItemInfoPopWindow", R"([{"itemid": 22010021, "uid": "eq-21", "strength": 15, "shenjia": 880,
                                       "jingLianLevel": 2, "stones": [27010003, 0, 0], "fumoId": 29010005,
                                       "fmcombines": [3], "openEffects": [true, false, false],
                                       "recasts": [{"open": 1, "add": 5, "attr": "HP", "attrValue": 120}]},
                                      4, true, "装备信息"])"},
    {"TaBenSelectPopWindow", R"([1, 0, "sk-1-0", 1, 21010001])"},
    // The gate war's views as its cell makes them, [host atlas, record] (opened alone they load the
    // host atlas themselves), and the run's result.
    {"XueZhanIndexCell", R"([null, {"enter": 1, "gates": 12, "stars": 27, "paihang": 25}])"},
    {"XueZhanTeamCell_IOS", R"([null, {"maxGates": 12, "maxStars": 27, "currGates": 1, "currStars": 9, "starsRemain": 6,
                                       "historyStars": 26, "hp": 10, "atk": 20, "def": 5, "mp": 0,
                                       "npclist": [{"role_id": 1001, "vs0": 5, "vs1": 4, "star": 1},
                                                   {"role_id": 1002, "vs0": 5, "vs1": 5, "star": 2},
                                                   {"role_id": 1003, "vs0": 5, "vs1": 6, "star": 3}]}])"},
    {"XueZhanSelectedPropCell_IOS", R"([null, {"yestodayStars": 27, "buffValue": 15}])"},
    {"XueZhanSelectedPropCell2_IOS",
     R"([null, {"gates": 4, "currStars": 20, "starsRemain": 16, "atk": 30, "buff": 2}])"},
    {"XueZhanPrizeCell_IOS", R"([null, {"gate": 5, "yinbi": 5000, "yuanbao": 10, "nodeStars": 14, "maxStars": 11,
                                        "items": [{"itemid": 25070001, "quantity": 2}]}])"},
    {"XueZhanResultCell", R"([{"gate": 6, "star": 13}])"},
    {"PrizePopWindow", R"([[{"itemid": 0, "count": 300, "type": 2, "select": 0}]])"},
    {"CaiQuanResultWindow", R"([true, 0])"},
    {"CaiQuanFailedTipWindow", R"(["item"])"},
    // The level-up page for the stand-in's worn item (its bag item the feed); the equip selection
    // page for member 0's item slot 1.
    {"0504", R"({"handOver": {"shengji_item": {"shengji_item": {"itemid": 26000002, "name": "疾风", "apt": 1,
                  "attType": "attack", "base": 60, "addAttribute": 12, "level": 2, "exp": 15, "uid": "sp-1",
                  "teamMember": 0, "memberPos": 0}, "enterType": "0503"}}})"},
    {"0505", R"({"handOver": {"rendaoSlot": {"selectRolePos": 0, "pos": 1}}})"},
    // The friends and foes page with two friends; the player pop-ups of a row's team.
    {"0109",
     R"({"FriendData": {"result": [{"server_id": 1, "player_id": 10002, "name": "忍者乙", "level": 32, "type": 1},
                                            {"server_id": 1, "player_id": 10003, "name": "忍者丙", "level": 0, "type": 1}]}})"},
    {"FriendInfoWindow", R"([{"server_id": 1, "player_id": 10002, "name": "忍者乙", "level": 32, "type": 1}])"},
    {"EnemyInfoWindow", R"([{"server_id": 1, "player_id": 10006, "name": "忍者庚", "level": 35, "type": 3}])"},
    {"AttentionInfoWindow", R"([{"server_id": 1, "player_id": 10007, "name": "林忍者", "level": 45, "type": 1}])"},
    // The first chapter's story dialogue, as its story cell opens it.
    {"JuQingView", "[101]"},
    // The recharge centre of a tier of 100 with a bonus of 10.
    {"ChongZhiCenterPage", "[100, 10]"},
    // The card recharge form of a card with 35 still to pay, and a card's confirmation.
    {"ChongZhiKaPage", R"(["TELECOM", 35])"},
    {"ChongZhiSurePage", R"(["SZX", 100, "123456789012", "654321"])"},
    // The recharge confirmation of a tier of 100 with a bonus of 10.
    {"ChongZhiPage", "[100, 10]"},
    // The fusion's material pop-up: a recipe of four members, a skill and a piece, as its cell hands it.
    {"RonghePopWindow", R"([{"targetId": 10010038, "roles": [1001, 1002, 10000001, 10000002],
                  "rolesInfo": [{"name": "鸣风", "level": 35}, {"name": "寒霜", "level": 30}],
                  "skills": [], "skillsInfo": [{"name": "影分身", "level": 1}], "equips": [],
                  "equipsInfo": [{"name": "青锋剑", "level": 4}]}])"},
    // A tutoring page counting as the hub makes it, and the result of its thanks.
    {"ZhiDianCell", R"([{"zhiDian": {"id": 2, "exp": 800, "time": 1800}, "index": 1}])"},
    {"ZhiDianResultWindow", R"([{"index": 1, "npc": 2, "succ": true, "expGains": [
                  {"role": 1001, "exp": 800, "level_before": 35, "level_after": 36}]}])"},
};

} // namespace screen_test
