// The listeners of the events, welfare, dungeon, social, guild and contest modules, row by row: each
// reply (its fixture data from the stand-in's world, or the row's own) goes through the network
// client's dispatch, and the ordered log shows what follows, in order: the data managers' stub
// calls, the interface shell's calls, the busy indicator and each delivery ("setData KEY" of a
// screen bound to the row's key); the trace line and the stored value are checked beside.
#include "GameClientFixture.h"

#include "base/Json.h"
#include "platform/Timers.h"
#include "qz/common/Debug.h"
#include "qz/game/handlers/RecordedUiRoot.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/data/ProtoObj.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/huodong/ZhaoCaiRecords.h"
#include "qz/net/data/mail/MailRecords.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game_test {
namespace {

using qz::common::Debug;

// A shown screen that writes each delivery into the ordered log.
class KeyScreen final : public engine::display::Sprite, public qz::game::handlers::DataScreen {
public:
    bool inStage() const override { return true; }
    void setData(std::string_view key, const base::Value&) override { RecordedUi::note("setData " + std::string(key)); }
};

// The interface root, keeping the last report it was asked to play.
class FightRoot final : public qz::game::handlers::RecordedUiRoot {
public:
    using RecordedUiRoot::RecordedUiRoot;
    void createFightView(const base::Value& data) override
    {
        RecordedUiRoot::createFightView(data);
        fight = data;
    }
    base::Value fight;
};

class FightUi final : public RecordedUi {
public:
    std::shared_ptr<qz::game::handlers::UiRoot> makeUiRoot(std::int32_t mode) override
    {
        RecordedUi::makeUiRoot(mode);
        root = base::make<FightRoot>(log());
        return root;
    }
    std::shared_ptr<FightRoot> root;
};

class ListenersTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ui = fightUi = std::make_shared<FightUi>();
        qz::game::handlers::UiLink::install(ui);
        qz::common::InterfaceLink::install(std::make_shared<LoggedIndicator>());
        initHandle();
        qz::game::GameClient::inst().init("127.0.0.1", 1);
    }

    qz::game::dataCenter::DataCenter& data() { return *GameHandle::getInstance().data(); }
    std::shared_ptr<qz::net::client::AbstractProcessor> processor(std::int32_t mod)
    {
        return qz::game::GameClient::inst().client()->processorFor(mod);
    }

    // The data of the first message of (mod, act) in the stand-in's fixture answer to that action.
    static base::Value fixtureData(std::int32_t mod, std::int32_t act)
    {
        static const tools::standin::Fixtures fixtures(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures");
        tools::standin::GameModules modules(fixtures);
        for (const auto& message : modules.answerSocket(mod, act, "127.0.0.1", 1).messages) {
            if (message.mod == mod && message.act == act) return message.data;
        }
        ADD_FAILURE() << "no fixture message " << mod << "-" << act;
        return base::Value::object();
    }

    void dispatch(std::int32_t mod, std::int32_t act, const base::Value& data)
    {
        qz::game::GameClient::inst().client()->dispatchMessage(
            base::Value::object({{"mod", mod}, {"act", act}, {"data", data}}));
    }

    // A screen shown for `key`, whose deliveries go into the ordered log.
    void watch(std::string_view key)
    {
        GameHandle::getInstance().registerUiWithData(key, GameHandle::ScreenClass::of<KeyScreen>());
        if (!screen_) screen_ = onBoard<KeyScreen>();
    }

    // The ordered log from entry `from` on.
    std::vector<std::string> linesSince(std::size_t from) const
    {
        const auto all = ui->lines();
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    }

    std::shared_ptr<FightUi> fightUi;

private:
    std::shared_ptr<KeyScreen> screen_;
};

struct Row {
    const char* name;
    std::int32_t mod;
    std::int32_t act;
    // The trace text (the record's JSON text follows it, when the reply builds a record); null: no
    // trace line of the listener.
    const char* trace;
    // What follows in the ordered log. "$R" stands for the record's JSON text as a manager stub
    // writes a value.
    std::vector<std::string> lines;
    // The key stored, or null.
    const char* key = nullptr;
    // The reply's data as JSON; null: the fixture's.
    const char* data = nullptr;
    // What the key holds, as JSON text; null: the record; "*": not compared here.
    const char* stored = nullptr;
};

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

class ListenerRowTest : public ListenersTest, public ::testing::WithParamInterface<Row> {};

// The trace lines of the listeners: their labels begin with the class ("Mod...") or the operation
// ("on..."); the network client's own lines ("onPacket_...", the dungeon's reset) are not theirs.
bool isListenerTrace(const std::string& line)
{
    return (line.starts_with("Mod") || line.starts_with("on")) && !line.starts_with("onPacket_");
}

// A stored value as JSON text: a record by its fields.
std::string storedText(const base::Value& held)
{
    const auto record = held.asObject<qz::net::data::ProtoObj>();
    return Debug::dataText(record ? record->toValue() : held, 0);
}

TEST_P(ListenerRowTest, TheReplyReachesItsManagerOrItsKey)
{
    const Row& row = GetParam();
    if (row.key) watch(row.key);
    data().familyId = 77;
    const base::Value sent = row.data ? base::Json::parse(row.data) : fixtureData(row.mod, row.act);
    const auto record = processor(row.mod)->recordOf(row.act, sent);
    const std::string recordText = record ? Debug::dataText(record->toValue(), 0) : "";
    const std::size_t from = ui->lines().size();
    traces.clear();

    dispatch(row.mod, row.act, sent);

    std::vector<std::string> expected;
    for (std::string line : row.lines) {
        if (const auto at = line.find("$R"); at != std::string::npos) {
            line.replace(at, 2, Debug::dataText(base::Value(record)));
        }
        expected.push_back(std::move(line));
    }
    EXPECT_EQ(linesSince(from), expected);

    std::vector<std::string> listenerTraces;
    for (const auto& t : traces) {
        if (isListenerTrace(t)) listenerTraces.push_back(t);
    }
    if (row.trace) {
        EXPECT_EQ(listenerTraces, std::vector<std::string>{Debug::redact(row.trace + recordText)});
    } else {
        EXPECT_EQ(listenerTraces, std::vector<std::string>{});
    }

    if (row.key) {
        const base::Value held = data().getDataByType(row.key);
        ASSERT_FALSE(held.isUndefined()) << row.key;
        if (!row.stored) {
            EXPECT_EQ(storedText(held), recordText);
        } else if (std::string_view(row.stored) != "*") {
            EXPECT_EQ(storedText(held), row.stored);
        }
    }
    if (row.mod == 34 && row.act == 26) {
        EXPECT_EQ(data().familyId, sent["value"].toInt());
    } else {
        EXPECT_EQ(data().familyId, 77) << "only the guild id writes familyId";
    }
}

// clang-format off
const Row kRows[] = {
    // Recharge and spending events.
    {"czhuodong query", 28, 1, "ModCzHuodong.onQueryResult ", {"CzylDataManager.receiveCZYLResult record"}},
    {"czhuodong gain", 28, 2, "ModCzHuodong.onGainResult ", {"CzylDataManager.receiveCZYLGainResult record"}},
    {"consume query", 28, 11, "ModCzHuodong.onQueryConsumeHuodongRes ", {"setData consumeRebateQuery"}, "consumeRebateQuery"},
    {"consume gain", 28, 12, "ModCzHuodong.onGainGainConsumeAmountPrizeRes ", {"setData consumeRebateGain"}, "consumeRebateGain"},
    {"invitation query", 28, 31, "ModCzHuodong.onQueryInvPrize ", {"setData InvitationCodeQuery"}, "InvitationCodeQuery"},
    {"invitation gain", 28, 32, "ModCzHuodong.onGainInvPrize ", {"setData InvitationCodeGain"}, "InvitationCodeGain"},
    {"consume ranking", 28, 13, "ModCzHuodong.onQueryConsumeRankListRes ", {}},
    {"consume rank prize", 28, 14, "ModCzHuodong.onGainConsumeRankPrizeRes ", {}},
    {"gain all", 28, 3, "ModCzHuodong.onGainAllResult ", {}},
    {"month card query", 28, 21, "ModCzHuodong.onQueryMonthCardHuodongRes ", {"setData monthCardQuery"}, "monthCardQuery"},
    {"month card query (second action)", 28, 22, "ModCzHuodong.onQueryMonthCardHuodongRes ", {"setData monthCardQuery"}, "monthCardQuery"},
    {"month card gain", 28, 23, "ModCzHuodong.onGainMonthCardPrizeRes ", {"setData monthCardGain"}, "monthCardGain"},
    {"recruit query", 28, 41, "ModCzHuodong.onQueryRecruitHuodongRes ", {"setData recruit_query"}, "recruit_query"},
    {"recruit gain", 28, 42, "ModCzHuodong.onGainGainRecruitAmountPrizeRes ", {"setData recruit_gain"}, "recruit_gain"},
    {"recruit rank prize", 28, 45, "ModCzHuodong.onGainRecruitRankPrizeRes ", {"QiYuDataManager.onRecruitRankPrizeRes record"}},
    {"recruit ranking", 28, 46, "ModCzHuodong.onQueryRecruitRankListRes ", {"QiYuDataManager.onRecruitRankListRes record"}},
    // The fortune gamble (its query: ZhaoCaiStampsTheArrival).
    {"zhaocai query", 26, 1, nullptr, {"setData zhaocaiQuery"}, "zhaocaiQuery", nullptr, "*"},
    {"zhaocai result", 26, 2, nullptr, {"setData zhaocaiResult"}, "zhaocaiResult"},
    {"zhaocai message", 26, 3, nullptr, {"setData zhaocaiMsg"}, "zhaocaiMsg"},
    // Wishes, dice, worship, tutoring, feast, finger-guessing.
    {"xuyuan query", 25, 1, "ModXuyuan.onQueryResult ", {"setData xuYuan"}, "xuYuan"},
    {"xuyuan result", 25, 3, "ModXuyuan.onXuyuanResult ", {"QiYuDataManager.onXuyuanResult record"}},
    {"die open", 30, 1, "ModDie.onOpenResult ", {"setData tanBaoOpen"}, "tanBaoOpen"},
    {"die query", 30, 2, "ModDie.onQueryResult ", {"setData tanBaoRequest"}, "tanBaoRequest"},
    {"die throw", 30, 3, "ModDie.onDieResult ", {"setData tanBaoDie"}, "tanBaoDie"},
    {"die gain", 30, 4, "ModDie.onGainResult ", {"setData tanBaoGain"}, "tanBaoGain"},
    {"canbai query", 22, 1, "ModCanBai.onQueryResult ", {"QiYuDataManager.onCanBaiQueryResult record"}},
    {"canbai sign", 22, 2, "ModCanBai.onSignResult ", {"QiYuDataManager.onCanBaiSignResult record"}},
    {"zhidian query", 23, 1, "ModZhidian.onQueryResult ", {"QiYuDataManager.onQueryResult record"}},
    {"zhidian gain", 23, 2, "ModZhidian.onGainResult ", {"QiYuDataManager.onGainResult record"}},
    {"tea query", 33, 1, "ModTea.onQueryTea ", {"setData kaorouDianCanRes"}, "kaorouDianCanRes"},
    {"tea bag", 33, 2, "ModTea.onRequestChooseTeaBag ", {"setData kaorouDianCanRes"}, "kaorouDianCanRes"},
    {"tea drink", 33, 3, "ModTea.onRequestDrink ", {"setData kaorouKaiChiRes"}, "kaorouKaiChiRes"},
    {"tea exchange", 33, 4, "ModTea.onRequestExchange ", {"setData kaorouDuiHuanRes"}, "kaorouDuiHuanRes"},
    {"caiquan query", 29, 1, "ModCaiQuan.onQueryResult ", {"CaiQuanDataManager.onUpdateQueryResult record"}},
    {"caiquan play", 29, 2, "ModCaiQuan.onDoResult ", {"CaiQuanDataManager.onCaiQuanResult record"}},
    // Limited-time events.
    {"lt query", 37, 1, "ModLTHuodong.onLTQuery ", {"RewardDataManager.onQueryResult record"}},
    {"lt update", 37, 3, "ModLTHuodong.onLTUpdate ", {"RewardDataManager.onUpdateResult record"}},
    {"lt gain refused", 37, 2, nullptr, {"RewardDataManager.onGainResult {\n  \"result\": false,\n  \"id\": 3,\n  \"index\": 2\n}"}, nullptr, R"({"ret":0,"id":3,"index":2})"},
    {"lt gain", 37, 2, nullptr, {"RewardDataManager.onGainResult {\n  \"result\": true,\n  \"id\": 7,\n  \"index\": 1\n}"}, nullptr, R"({"ret":1,"id":7,"index":1})"},
    {"lt gain count", 37, 4, nullptr, {"RewardDataManager.onGainNum 9"}, nullptr, R"({"num":9})"},
    // The treasure land and the login streak (the welfare module's two listeners).
    {"fudi query", 20, 1, "ModFudi.onQueryResult ", {"setData langhuanfudiQuery"}, "langhuanfudiQuery"},
    {"fudi gain", 20, 2, "ModFudi.onGainResult ", {"setData langhuanfudiResult"}, "langhuanfudiResult"},
    {"login streak", 20, 11, "ModContinuousLogin.onQueryResult", {"setData continuousLoginResult"}, "continuousLoginResult", nullptr, "*"},
    // The stand-in answers these two by the request: their replies are given here.
    {"login streak prizes", 20, 12, nullptr, {"QiYuDataManager.onLoginGains", "setData continuousPrizeResult"}, "continuousPrizeResult",
     R"({"success":1,"new":{"days":7,"gainInfo":{"1":2,"2":2}}})", "*"},
    {"login streak state", 20, 13, nullptr, {"setData continuousLoginState"}, "continuousLoginState"},
    // Level prizes, VIP gift packs, the growth fund, meals, achievements.
    {"level prize query", 19, 1, "ModLevelPrize.onQueryResult ", {"QiYuDataManager.onLevelPrizeQueryResult record"}},
    {"level prize gain", 19, 2, "ModLevelPrize.onGainResult ", {"QiYuDataManager.onLevelPrizeGainResult record"}, nullptr, R"({"level":30,"suc":true})"},
    {"vip packs", 19, 3, "ModLevelPrize.onQueryVipLibaoResult ", {"CashShopDataManager.onQueryVipLibaoResult record"}},
    {"vip pack bought", 19, 4, "ModLevelPrize.onBuyVipLibaoResult ", {"CashShopDataManager.onBuyVipLibaoResult record"}},
    {"growth fund", 19, 5, "ModLevelPrize.onQueryGrowPrizeResult ", {"QiYuDataManager.onQueryGrowPrizeResult record"}},
    {"meal query", 18, 1, "ModChiji.onQueryResult ", {"setData laMian"}, "laMian"},
    {"meal eaten", 18, 2, "ModChiji.onEatResult ", {"setData laMian"}, "laMian"},
    {"achievement", 31, 2, nullptr, {"ChengHaoManager.showChengHaoUpGrade record"}},
    // The dungeon; its reset reaches no listener.
    {"dungeon", 99, 1, nullptr, {"FBDataManager.receiveFBResult record"}},
    {"dungeon chapter", 99, 2, nullptr, {"FBDataManager.receiveSubFBResult record"}},
    {"dungeon mission", 99, 4, nullptr, {"FBDataManager.onUpdateMission record"}},
    {"dungeon reset", 99, 5, nullptr, {}},
    // Chat, by position.
    {"world chat", 10, 0, "ModMessage.onMessageChat ", {"MessageDataManager.onMessageChat record"}, nullptr, R"({"position":2,"name":"乙","message":"你好"})"},
    {"guild chat", 10, 0, "ModMessage.onMessageFamilyChat ", {"MessageDataManager.onMessageFamilyChat record"}, nullptr, R"({"position":3,"message":"集合"})"},
    {"hint ending the wait", 10, 0, "ModMessage.onMessageHint ", {"showSystemNotice 体力不足", "hideLoading"}, nullptr, R"({"position":4,"message":"体力不足","err":1})"},
    {"hint", 10, 0, "ModMessage.onMessageHint ", {"showSystemNotice 体力不足"}, nullptr, R"({"position":4,"message":"体力不足","err":0})"},
    {"hint with err 2", 10, 0, "ModMessage.onMessageHint ", {"showSystemNotice 体力不足"}, nullptr, R"({"position":4,"message":"体力不足","err":2})"},
    {"public notice ending the wait", 10, 0, "ModMessage.onMessagePubNotice ", {"showPubNotice", "hideLoading"}, nullptr, R"({"position":1,"message":"维护","err":1})"},
    {"public notice", 10, 0, "ModMessage.onMessagePubNotice ", {"showPubNotice"}, nullptr, R"({"position":1,"message":"维护","err":2})"},
    {"chat at position 0", 10, 0, nullptr, {}, nullptr, R"({"position":0,"message":"x","err":1})"},
    {"chat at position 5", 10, 0, nullptr, {}, nullptr, R"({"position":5,"message":"x","err":1})"},
    {"chat item", 10, 1, nullptr, {"MessageDataManager.onUpdateMessageItem record"}},
    {"error at position 4", 10, 4, "ModMessage.onMessageError ", {"open DisconnectPop 4 |  | modal"}, nullptr, R"({"position":4,"err":1,"message":""})"},
    {"error at position 4 with a text", 10, 4, "ModMessage.onMessageError ", {"open DisconnectPop 4 | 账号在别处登录 | modal"}, nullptr, R"({"position":4,"message":"账号在别处登录"})"},
    {"error at position 3", 10, 4, "ModMessage.onMessageError ", {}, nullptr, R"({"position":3,"err":1,"message":"x"})"},
    // Friends.
    {"friends", 21, 1, nullptr, {"EnYuanDataManager.onQueryFriend record"}},
    {"enemies", 21, 2, nullptr, {"EnYuanDataManager.onQueryEnemy record"}},
    {"followed", 21, 3, nullptr, {"EnYuanDataManager.onQueryFollow record"}},
    {"search", 21, 4, nullptr, {"EnYuanDataManager.onSearchFriend record"}},
    {"friend request", 21, 5, nullptr, {"EnYuanDataManager.onAddFriendRequest record"}},
    {"follow", 21, 6, nullptr, {"EnYuanDataManager.onFollowPlayer record"}},
    {"friend confirmed", 21, 7, nullptr, {"EnYuanDataManager.onAddFriendConfirm record"}},
    {"friend rejected", 21, 8, nullptr, {"EnYuanDataManager.onAddFriendReject record"}},
    {"friend requests", 21, 9, nullptr, {"EnYuanDataManager.onQueryFriendRequest record"}},
    {"friend removed", 21, 10, nullptr, {"EnYuanDataManager.onRemoveFriend record"}},
    {"enemy removed", 21, 11, nullptr, {"EnYuanDataManager.onRemoveEnemy record"}},
    {"follow removed", 21, 12, nullptr, {"EnYuanDataManager.onRemoveFollow record"}},
    // Mail (the push and the count: MailTest below).
    {"mail list", 15, 1, "ModMail.onMailList = ", {"setData MailData"}, "MailData"},
    {"mail prize", 15, 5, "ModMail.onMailPrize = ", {"setData MailSystemPrize"}, "MailSystemPrize"},
    {"mail count", 15, 4, nullptr, {"setData mailNewMessege"}, "mailNewMessege", R"({"count":5})", "5"},
    {"mail pushed", 15, 2, "ModMail.onPushMail = ", {"setData mailNewMessege"}, "mailNewMessege", nullptr, "1"},
    // The guild: the operation's name as the label, one key each, the id into the data centre.
    {"guild donation status", 34, 17, "onContribStatus ", {"setData familyJianShe"}, "familyJianShe"},
    {"guild donation", 34, 12, "onContribRes ", {"setData familyJianSheRes"}, "familyJianSheRes"},
    {"guild page", 34, 1, "onOpenBanghui ", {"setData familyopen"}, "familyopen"},
    {"guild list", 34, 3, "onBanghuiList ", {"setData familyRankList"}, "familyRankList"},
    {"guild search", 34, 15, "onBanghuiSearchRes ", {"setData familyJoinSearchRes"}, "familyJoinSearchRes"},
    {"guild members", 34, 4, "onMemberList ", {"setData familyMember"}, "familyMember"},
    {"guild detail", 34, 16, "onBanghuiDetail ", {"setData familyDetail"}, "familyDetail"},
    {"guild applications", 34, 25, "onApplyList ", {"setData familyGuanli"}, "familyGuanli"},
    {"guild duel status", 34, 18, "onCaiquanStatus ", {"setData familyCaiQuanOpen"}, "familyCaiQuanOpen"},
    {"guild duel result", 34, 22, "onCaiquanResult ", {"setData familyCaiQuanPrize"}, "familyCaiQuanPrize"},
    {"guild duel start", 34, 19, "onStartCaiquanRes ", {"setData familyStartCaiQuan"}, "familyStartCaiQuan"},
    {"guild events", 34, 27, "onBanghuiEvents ", {"setData familyCaiQuanZhanJi"}, "familyCaiQuanZhanJi"},
    {"guild id", 34, 26, "onBanghuiIdRes ", {}},
    {"guild notice", 34, 11, "onChangeNoticeRes ", {"setData familyChangeNoticeRes"}, "familyChangeNoticeRes"},
    {"guild application", 34, 5, "onBanghuiApplyRes ", {"setData FamilyApplyRes"}, "FamilyApplyRes"},
    {"guild post", 34, 13, "onChangeRankRes ", {"setData familyMemberRes"}, "familyMemberRes"},
    {"guild war prize", 34, 31, "onBanghuiWarPrize ", {"setData familyGuanZhanAndLingJiang"}, "familyGuanZhanAndLingJiang"},
    {"guild war replay", 34, 32, "onBanghuiWarReplay ", {"setData familyGuanZhanRes"}, "familyGuanZhanRes"},
    {"guild war prize status", 34, 36, "onBanghuiWarPrizeStatus ", {"setData familyGuanZhanOrLingJiangView"}, "familyGuanZhanOrLingJiangView"},
    {"guild war joining", 34, 37, "onBanghuiWarJoinStatus ", {"setData familyChuangGuanOpen"}, "familyChuangGuanOpen"},
    {"guild war tokens", 34, 38, "onBanghuiWarLingStatus ", {"setData familyAddBuffView"}, "familyAddBuffView"},
    {"guild war ranking", 34, 33, "onBanghuiWarRankList ", {"setData familyZhanKuangRes"}, "familyZhanKuangRes"},
    {"guild war joiners", 34, 39, "onBanghuiWarMemberList ", {"setData familyBuZhenOpen"}, "familyBuZhenOpen"},
    {"guild prizes", 34, 41, "onBanghuiPrizeList ", {"setData familyZhanLiPinOpen"}, "familyZhanLiPinOpen"},
    {"guild prize distribution", 34, 42, "onBanghuiPrizeDistributeList ", {"setData familyZhanLiPinFenPeiJiLu"}, "familyZhanLiPinFenPeiJiLu"},
    // The arena (its panel: ArenaPanel below).
    {"arena panel", 13, 1, "ModArena.onArenaPanel ", {"setData AreanPanelData"}, "AreanPanelData"},
    {"arena score", 13, 2, "ModArena.onArenaScore ", {"PkDataManager.onArenaScore record"}},
    {"arena fight", 13, 3, "ModArena.onArenaFightResult ", {"PkDataManager.onArenaFightResult record"}},
    {"arena prizes", 13, 4, "ModArena.onArenaPrizePanel ", {"PkDataManager.onArenaPrizePanel record"}},
    {"arena prize", 13, 5, "ModArena.onArenaGainPrizeResult ", {"PkDataManager.onArenaGainPrizeResult record"}},
    {"arena challenges", 13, 6, "ModArena.onArenaGainTzfResult ", {"PkDataManager.onArenaGainTzfResult record"}},
    {"arena will", 13, 8, "ModArena.onArenaQueryBuyYiZhiResult ", {"PkDataManager.onArenaQueryBuyYiZhiResult record"}},
    {"cross-server players", 13, 21, "ModArena.onOpenWorldPlayers ", {"setData kuaFuPkPlayer"}, "kuaFuPkPlayer"},
    {"cross-server reports", 13, 22, "ModArena.onOpenWorldReports ", {"setData kuaFuPkZhanBao"}, "kuaFuPkZhanBao"},
    {"cross-server report", 13, 23, "ModArena.handleOpenWorldReport ", {}},
    {"cross-server status", 13, 24, "ModArena.handleOpenWorldStatus ", {"PkDataManager.showJiLiPopWindow record"}},
    {"cross-server prize", 13, 28, "ModArena.onGainWorldPrizeRes ", {"PkDataManager.onKuaFuPrizeResult record"}},
    // The arena ring: labels without the class.
    {"ring page", 40, 1, "onOpenLeitaiResult ", {"setData leitaiZhanIndex"}, "leitaiZhanIndex"},
    {"ring replay", 40, 4, "onLeitaiWarReplay ", {"createFightView"}},
    {"ring shop", 40, 3, "onOpenShop ", {"LeitaiManager.onShop record"}},
    {"ring ranking", 40, 5, "onLeitaiWarRankList ", {"LeitaiManager.onPaiHang record"}},
    {"ring top ranking", 40, 6, "onLeitaiWarTopRankList ", {"LeitaiManager.onTopPaiHang record"}},
    // The world boss: a fight prize kept, a ranking prize and the summary shown.
    {"boss page", 27, 1, "ModWorldBoss.onOpenResult ", {"setData kouYeLaiXiOpen"}, "kouYeLaiXiOpen"},
    {"boss entered", 27, 2, "ModWorldBoss.onEnterFight ", {"setData kouYeLaiXiEnterFight"}, "kouYeLaiXiEnterFight"},
    {"boss attack", 27, 4, "ModWorldBoss.onPlayerFight ", {"setData kouYeLaiXiPlayerInfo"}, "kouYeLaiXiPlayerInfo"},
    {"boss ranking", 27, 5, "ModWorldBoss.onPaiHang ", {"KouYeManager.onPaiHang record"}},
    {"boss fight prize", 27, 6, "ModWorldBoss.onShowFightPrize ", {"KouYeManager.showPrize 1 $R false"}},
    {"boss ranking prize", 27, 7, "ModWorldBoss.onShowPaihangPrize ", {"KouYeManager.showPrize 2 $R true"}},
    {"boss live ranking", 27, 9, "ModWorldBoss.onActivePaiHang ", {"setData kouYeLaiXiActivePaiHang"}, "kouYeLaiXiActivePaiHang"},
    {"boss summary", 27, 10, "ModWorldBoss.onShowSummary ", {"KouYeManager.showPrize 3 $R true"}},
    // The gate-climbing war, the failure included.
    {"gate war", 24, 1, "ModBattle.onOpenResult ", {"XueZhanDataManager.onOpenResult record"}},
    {"gate", 24, 2, "ModBattle.onShowGate ", {"XueZhanDataManager.onShowGate record"}},
    {"yesterday's buff", 24, 3, "ModBattle.onShowYestodayBuff ", {"XueZhanDataManager.onShowYestodayBuff record"}},
    {"node buff", 24, 4, "ModBattle.onShowNodeBuff ", {"XueZhanDataManager.onShowNodeBuff record"}},
    {"gate war ranking", 24, 6, "ModBattle.onPaiHang ", {"XueZhanDataManager.onPaiHang record"}},
    {"node prize", 24, 7, "ModBattle.onShowNodePrize ", {"XueZhanDataManager.onShowNodePrize record"}},
    {"gate war failed", 24, 5, "ModBattle.onBattleFail ", {"XueZhanDataManager.onBattleFail record"}},
    {"gate war ranking prize", 24, 9, "ModBattle.onShowPaihangPrize ", {"XueZhanDataManager.onShowPaihangPrize record"}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, ListenerRowTest, ::testing::ValuesIn(kRows));

// The guild id goes into the data centre and to no screen; 0 (no guild) too.
TEST_F(ListenersTest, TheGuildIdIsWrittenAndDeliveredNowhere)
{
    for (const std::int32_t id : {4021, 0}) {
        const std::size_t from = ui->lines().size();
        traces.clear();
        dispatch(34, 26, base::Value::object({{"value", id}}));
        EXPECT_EQ(data().familyId, id);
        EXPECT_EQ(linesSince(from), std::vector<std::string>{});
        EXPECT_TRUE(traced("onBanghuiIdRes {\"value\":" + std::to_string(id) + "}"));
    }
}

// The reply actions of these modules that the tables do not list reach nobody: no manager, no
// key, no pop-up. Among them the ring's prize list, which only its handler (never called) would
// deliver, and the dungeon's random event and bought attempts.
TEST_F(ListenersTest, NoOtherReplyOfTheseModulesReachesAHandler)
{
    std::map<std::int32_t, std::vector<std::int32_t>> rows;
    for (const Row& row : kRows) rows[row.mod].push_back(row.act);
    watch("familyZhanLiPinOpen");
    const std::size_t from = ui->lines().size();
    for (const auto& [mod, acts] : rows) {
        for (std::int32_t act = 0; act <= 60; ++act) {
            if (std::find(acts.begin(), acts.end(), act) != acts.end()) continue;
            dispatch(mod, act, base::Value::object());
        }
    }
    EXPECT_EQ(linesSince(from), std::vector<std::string>{});
    EXPECT_TRUE(data().getDataByType("familyZhanLiPinOpen").isUndefined());
    EXPECT_EQ(data().familyId, 0);
}

// The arena panel: at once when none is stored, 1000 ms after its reply when it replaces one; of
// two replacing panels 400 ms apart only the second arrives, 1000 ms after it.
TEST_F(ListenersTest, AReplacingArenaPanelArrivesASecondLate)
{
    watch("AreanPanelData");
    const auto rank = [&] {
        return data().getDataByType("AreanPanelData").asObject<qz::net::data::ProtoObj>()->toValue()["rank"].toInt();
    };
    const auto panel = [&](std::int32_t r) { dispatch(13, 1, base::Value::object({{"rank", r}})); };
    const std::size_t from = ui->lines().size();

    panel(1);
    EXPECT_EQ(rank(), 1);
    panel(2);
    loop->step(999);
    EXPECT_EQ(rank(), 1);
    loop->step(1);
    EXPECT_EQ(rank(), 2);

    panel(3);
    loop->step(400);
    panel(4);
    loop->step(999);
    EXPECT_EQ(rank(), 2);
    loop->step(1);
    EXPECT_EQ(rank(), 4);
    loop->step(5000);
    EXPECT_EQ(linesSince(from),
              (std::vector<std::string>{"setData AreanPanelData", "setData AreanPanelData", "setData AreanPanelData"}));

    data().clearClintData();
    panel(5);
    EXPECT_EQ(rank(), 5);
}

// The gamble's state carries the moment it arrived (the program's clock), not the server's.
TEST_F(ListenersTest, TheGambleIsStampedWithTheClock)
{
    loop->step(4321);
    dispatch(26, 1, base::Value::object({{"left", 3}, {"initTime", 77}}));
    const auto held = data().getDataByType("zhaocaiQuery").asObject<qz::net::data::huodong::ZhaoCaiRes>();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->initTime, platform::getTimer());
    EXPECT_EQ(held->initTime, 4321);
    EXPECT_EQ(held->left, 3);
}

// A ring replay switches to the fight page with the report itself.
TEST_F(ListenersTest, ARingReplayPlaysItsReport)
{
    dispatch(40, 4, fixtureData(40, 4));
    const auto report = fightUi->root->fight.asObject<qz::net::data::fight::FightReport>();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(Debug::dataText(report->toValue(), 0),
              Debug::dataText(processor(40)->recordOf(4, fixtureData(40, 4))->toValue(), 0));
}

class MailTest : public ListenersTest {
protected:
    void push(const char* name)
    {
        dispatch(15, 2, base::Value::object({{"type", 3}, {"name", name}, {"content", "收到"}}));
    }
    std::int32_t count() { return data().getDataByType("mailNewMessege").toInt(); }
};

TEST_F(MailTest, APushBeforeAnyListCountsOneAndStoresNoList)
{
    push("甲");
    EXPECT_EQ(data().getDataByType("mailNewMessege").toString(), "1");
    EXPECT_TRUE(data().getDataByType("MailData").isUndefined());
}

TEST_F(MailTest, APushGoesFirstIntoTheStoredListWithoutDeliveringIt)
{
    dispatch(15, 1, fixtureData(15, 1));
    const auto list = data().getDataByType("MailData").asObject<qz::net::data::mail::MailList>();
    ASSERT_NE(list, nullptr);
    const std::size_t before = list->mails.size();
    watch("MailData");
    watch("mailNewMessege");
    const std::size_t from = ui->lines().size();

    push("乙");

    EXPECT_EQ(data().getDataByType("MailData").asObject<qz::net::data::mail::MailList>(), list);
    ASSERT_EQ(list->mails.size(), before + 1);
    EXPECT_EQ(list->mails[0]->name, "乙");
    EXPECT_EQ(linesSince(from), std::vector<std::string>{"setData mailNewMessege"});
}

TEST_F(MailTest, APushAddsOneToTheCountReplied)
{
    dispatch(15, 4, base::Value::object({{"count", 5}}));
    push("丙");
    EXPECT_EQ(count(), 6);
    push("丁");
    EXPECT_EQ(count(), 7);
}

// Mended: a stored "MailData" that is no mail list counts as none (the mail goes nowhere, the
// count still rises), and a list whose reply carried no mails takes the mail all the same.
TEST_F(MailTest, AStoredValueThatIsNoListCountsAsNone)
{
    data().saveClintData("MailData", base::Value::object({{"mails", base::Value::array()}}));
    push("戊");
    EXPECT_EQ(count(), 1);
    EXPECT_TRUE(data().getDataByType("MailData").isObject());

    dispatch(15, 1, base::Value::object());
    push("己");
    const auto list = data().getDataByType("MailData").asObject<qz::net::data::mail::MailList>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->mails.size(), 1u);
    EXPECT_EQ(list->mails[0]->name, "己");
}

} // namespace
} // namespace game_test
