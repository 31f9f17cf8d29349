// The module listeners row by row: each reply goes through the network client's dispatch with the
// stand-in's fixture data for its module and action, writes its own trace line (or none), and then
// either reaches its data manager (the stub's line in the ordered log, handed the record the
// listener got) and is delivered to nobody, or is stored under its key and handed at once to the
// placeholders bound to the key. Then the handlers whose order or arguments matter, one check each.
#include "GameFixture.h"

#include "base/Json.h"
#include "qz/common/Debug.h"
#include "qz/game/GameClient.h"
#include "qz/game/dataCenter/managers/DataManagers.h"
#include "qz/game/dataCenter/managers/ICanJuanDataManager.h"
#include "qz/game/dataCenter/managers/IFightDataManager.h"
#include "qz/game/handlers/PlaceholderJournal.h"
#include "qz/game/handlers/RecordedUiRoot.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/mod/ModFumo.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/data/ProtoObj.h"
#include "qz/net/data/fight/fight.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "tools/standin/Fixtures.h"
#include "tools/standin/GameModules.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

namespace game_test {

// The events page, built: writes into the ordered log what the fragment manager holds when the page
// takes a key.
class QiYuPage : public engine::display::Sprite, public qz::game::handlers::DataScreen {
public:
    bool inStage() const override { return true; }
    void setData(std::string_view key, const base::Value&) override
    {
        RecordedUi::note("QiYuPage " + std::string(key) + " while overTime is " +
                         std::to_string(GameHandle::getInstance().data()->canjuanData->overTime()));
    }
};

// The ninja-way level-up page, built: writes each key it takes into the ordered log.
class RenDaoShengJiPage : public engine::display::Sprite, public qz::game::handlers::DataScreen {
public:
    bool inStage() const override { return true; }
    void setData(std::string_view key, const base::Value&) override
    {
        RecordedUi::note("RenDaoShengJiPage " + std::string(key));
    }
};

namespace {

using qz::common::Debug;
using qz::game::GameClient;
using qz::game::dataCenter::managers::StubArguments;
using qz::game::handlers::PlaceholderJournal;
using qz::game::handlers::ScreenDirectory;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// One handler: the reply that reaches it and what it does with it.
struct Row {
    const char* handler; // "ModEquip.onSellEquip"
    std::int32_t mod;    // the reply's module and action
    std::int32_t act;
    const char* trace; // the trace text, or null for none
    int spaces;        // the trace's JSON indentation
    // The manager call as its stub writes it ("... DATA": the reply's data as it came), or null.
    const char* call;
    const char* key;            // the key delivered, or null
    const char* data = nullptr; // the reply's data as JSON in place of the fixture's
    // The record the listener is handed, as JSON, where the processor builds it its own way.
    base::Value (*handedOf)(const base::Value& data) = nullptr;
};

// An item update whose id says skill: the processor hands over a skill record.
base::Value skillOf(const base::Value& data)
{
    auto skill = base::make<qz::net::data::player::SkillData>();
    skill->fromObject(data);
    return skill->toValue();
}

void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.handler << " (" << row.mod << "-" << row.act << (row.data ? ", own data)" : ")");
}

class ModListenersTest : public GameTest {
protected:
    // The game handle made, a screen of every class the directory holds on the page board, and the
    // game client's listeners wired to a network client.
    void start()
    {
        initHandle();
        for (const std::string& name : ScreenDirectory::getInstance().names()) {
            GameHandle::getInstance().ui()->stageView()->addChild(
                ScreenDirectory::getInstance().classOf(name).newInstance());
        }
        GameClient::inst().init("127.0.0.1", 1);
    }

    // The data of the stand-in's fixture answer to (mod, act): its message of that action.
    // The fixture's answer to a request of the first member's first piece, which the answers that
    // echo their request (the strengthening's 5/2) need.
    static base::Value fixtureData(std::int32_t mod, std::int32_t act)
    {
        const tools::standin::Fixtures fixtures(std::filesystem::path(QZ_SOURCE_DIR) / "tools/standin/fixtures");
        tools::standin::GameModules modules(fixtures);
        const base::Value request = base::Value::object({{"uid", "eq-1"}, {"teamMember", 0}, {"memberPos", 1}});
        base::Value found;
        base::Json::parse(modules.answerHttp(mod, act, "127.0.0.1", 1, request).body)
            .forEachElement([&](const base::Value& m) {
                if (found.isUndefined() && m["mod"].toInt() == mod && m["act"].toInt() == act) found = m["data"];
            });
        return found;
    }

    // Sends one reply through the network client.
    static void reply(std::int32_t mod, std::int32_t act, const base::Value& data)
    {
        GameClient::inst().client()->dispatchMessage(base::Value::object({{"mod", mod}, {"act", act}, {"data", data}}));
    }

    // The ordered log's lines from entry `from` on.
    std::vector<std::string> linesFrom(std::size_t from) const
    {
        const auto all = ui->lines();
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }

    // The trace lines of one listener: those that start with its name and a point.
    std::vector<std::string> tracesOf(const std::string& listener) const
    {
        std::vector<std::string> found;
        for (const auto& t : traces) {
            if (t.rfind(listener + ".", 0) == 0) found.push_back(t);
        }
        return found;
    }

    // The deliveries the placeholders took from entry `from` of the journal on.
    static std::vector<const PlaceholderJournal::Entry*> deliveriesFrom(std::size_t from)
    {
        std::vector<const PlaceholderJournal::Entry*> found;
        const auto& entries = PlaceholderJournal::entries();
        for (std::size_t i = from; i < entries.size(); ++i) {
            if (entries[i].call == "setData") found.push_back(&entries[i]);
        }
        return found;
    }

    static qz::game::dataCenter::DataCenter& data() { return *GameHandle::getInstance().data(); }
};

class ModListenerRowsTest : public ModListenersTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ModListenerRowsTest, TheReplyIsTracedThenHandedToItsManagerOrDeliveredUnderItsKey)
{
    start();
    const Row& row = GetParam();
    const base::Value sent = row.data ? base::Json::parse(row.data) : fixtureData(row.mod, row.act);
    ASSERT_FALSE(sent.isUndefined()) << "a fixture answers " << row.mod << "-" << row.act;
    // The record the listener is handed (as JSON), or the data itself where it takes the data.
    const auto record = GameClient::inst().client()->processorFor(row.mod)->recordOf(row.act, sent);
    const base::Value handed = row.handedOf ? row.handedOf(sent) : record ? record->toValue() : sent;
    const std::size_t logFrom = ui->lines().size();
    const std::size_t journalFrom = PlaceholderJournal::entries().size();
    StubArguments::last() = {};
    traces.clear();

    reply(row.mod, row.act, sent);

    const std::string handler(row.handler);
    const std::vector<std::string> traced = tracesOf(handler.substr(0, handler.find('.')));
    if (row.trace) {
        EXPECT_THAT(traced, ElementsAre(row.trace + Debug::dataText(handed, row.spaces)));
    } else {
        EXPECT_THAT(traced, IsEmpty());
    }

    if (row.call) {
        std::string call(row.call);
        const auto at = call.rfind(" DATA");
        const bool takesData = at != std::string::npos && at + 5 == call.size();
        if (takesData) call = call.substr(0, at + 1) + Debug::dataText(sent);
        EXPECT_THAT(linesFrom(logFrom), ElementsAre(call));
        const StubArguments& got = StubArguments::last();
        if (takesData) {
            // The data as it came: the very object, unknown fields and all.
            ASSERT_EQ(got.values.size(), 1u);
            EXPECT_TRUE(got.values[0] == sent);
        } else if (call.find(" record") != std::string::npos) {
            ASSERT_EQ(got.records.size(), 1u);
            EXPECT_NE(got.records[0], nullptr);
        }
    } else {
        EXPECT_THAT(linesFrom(logFrom), IsEmpty());
    }

    const auto delivered = deliveriesFrom(journalFrom);
    if (!row.key) {
        EXPECT_THAT(delivered, IsEmpty());
        return;
    }
    const base::Value stored = data().getDataByType(row.key);
    if (record) {
        const auto held = stored.asObject<qz::net::data::ProtoObj>();
        ASSERT_NE(held, nullptr) << "the record is stored under " << row.key;
        EXPECT_EQ(base::Json::stringify(held->toValue()), base::Json::stringify(handed));
    } else {
        EXPECT_TRUE(stored == sent) << "the data itself is stored under " << row.key;
    }
    ASSERT_FALSE(delivered.empty()) << "a placeholder bound to " << row.key << " takes it";
    for (const auto* d : delivered) {
        EXPECT_EQ(d->key, row.key) << d->screen;
        EXPECT_TRUE(d->data == stored) << d->screen << " is handed the stored value itself";
        EXPECT_TRUE(d->stored == stored) << d->screen << " finds it stored already";
    }
}

// clang-format off
const Row kRows[] = {
    // The hero module: no trace.
    {"ModRole.onRoleBagData", 8, 1, nullptr, 0, nullptr, "RoleBagData"},
    {"ModRole.onRoleTrain", 8, 2, nullptr, 0, "RoleDataManger.onRoleTrain record", nullptr},
    {"ModRole.onUpdateRoleInfo", 8, 4, nullptr, 0, "RoleDataManger.onUpdateRoleInfo record", nullptr},
    {"ModRole.onSoulRecruitRes", 8, 5, nullptr, 0, "RoleDataManger.onSoulRecruitRes record", nullptr},
    {"ModRole.onRoleTransExpRes", 8, 6, nullptr, 0, "RoleDataManger.onRoleTransExpRes record", nullptr},
    {"ModRole.onRoleTransExpPreviewRes", 8, 9, nullptr, 0, "RoleDataManger.onRoleTransExpPreviewRes 960 3 1 7 5",
     nullptr, R"({"quantity":960,"itemNum1":3,"itemNum2":1,"itemNum3":7,"itemNum4":5})"},
    {"ModRole.onUpdateSoulInfo", 8, 7, nullptr, 0, "RoleDataManger.onUpdateSoulInfo record", nullptr},
    {"ModRole.onSoulBreakThrough", 8, 8, nullptr, 0, "RoleDataManger.onSoulBreakThrough record", nullptr},
    // The line-up module.
    {"ModTeam.onUpdateMember", 9, 1, "ModTeam.onUpdateMember ", 0, "TeamDataManager.updateMemberData record", nullptr},
    {"ModTeam.onShowTeam", 9, 5, "ModTeam.onShowTeam ", 0, "TeamDataManager.onShowTeam record", nullptr},
    // The stand-in echoes the battle order sent: the answer to one.
    {"ModTeam.onRearrangeTeam", 9, 7, nullptr, 0, "TeamDataManager.onRearrangeTeam record", nullptr,
     R"({"role_list": [1003, 1001, 1002]})"},
    {"ModTeam.onUpdataFormation", 9, 11, "ModTeam.onUpdataFormation ", 0, "TeamDataManager.onUpdataSubTeam record", nullptr},
    {"ModTeam.onActivityFormationSucc", 9, 9, nullptr, 0, "TeamDataManager.onActivityFormationSucc 1", nullptr},
    {"ModTeam.onActivityFormationSucc", 9, 9, nullptr, 0, "TeamDataManager.onActivityFormationSucc 4", nullptr,
     R"({"succ":4})"},
    // The equipment module.
    {"ModEquip.onOpenBag", 5, 1, "ModEquip.onOpenBag ", 0, nullptr, "EquipBagData"},
    {"ModEquip.onStrengthResult", 5, 2, "ModEquip.onStrengthResult ", 0, "EquipDataManager.onStrengthResult record", nullptr},
    {"ModEquip.onUpdateEquipInfo", 5, 3, "ModEquip.onUpdateEquipInfo ", 0, "EquipDataManager.updateEquipData record", nullptr},
    {"ModEquip.onSellEquip", 5, 4, "ModEquip.onSellEquip equips ", 0, "EquipDataManager.onSellEquip record", nullptr},
    {"ModEquip.onUpdateFragmentInfo", 5, 8, "ModEquip.onUpdateFragmentInfo ", 0, "EquipDataManager.onUpdateFragmentInfo record", nullptr},
    {"ModEquip.onOpenFragmentBag", 5, 7, "ModEquip.onOpenFragmentBag equips ", 0, "EquipDataManager.onOpenFragmentBag record", nullptr},
    {"ModEquip.onReslutJingLIian", 5, 9, "ModEquip.onReslutJingLIian ", 0, "EquipDataManager.onReslutJingLIian DATA", nullptr},
    {"ModEquip.onReslutJingLIian", 5, 9, "ModEquip.onReslutJingLIian ", 0, "EquipDataManager.onReslutJingLIian DATA", nullptr,
     R"({"uid":"eq-1","jingLianLevel":4,"notKnown":{"deep":[1,"two"]}})"},
    {"ModEquip.onOpenStoneBag", 5, 11, "ModEquip.handleOpenStoneBag ", 0, nullptr, "baoshiOpenRes"},
    {"ModEquip.onMergeStoneRes", 5, 12, "ModEquip.handleMergeStoneRes ", 0, "GemStoneDataManger.updateStoneLevelUpPop record", nullptr},
    {"ModEquip.onInlayStoneRes", 5, 13, "ModEquip.handleInlayStoneRes ", 0, nullptr, "baoshiXiangQianRes"},
    {"ModEquip.onUnlayStoneRes", 5, 14, "ModEquip.handleUnlayStoneRes ", 0, nullptr, "baoshiChaiChuRes"},
    {"ModEquip.onSmeltEquip", 5, 15, "ModEquip.onSmeltEquip ", 0, nullptr, "equipFenJieRes"},
    {"ModEquip.onReslutRecart", 5, 16, "ModEquip.onReslutRecart ", 0, nullptr, "chongZhuRes"},
    {"ModEquip.onReslutRecart", 5, 16, "ModEquip.onReslutRecart ", 0, nullptr, "chongZhuRes",
     R"({"uid":"eq-1","notKnown":[{"x":1}]})"},
    {"ModEquip.onReslutAdvance", 5, 17, "ModEquip.onReslutAdvance ", 0, nullptr, "equipAdvanceRes"},
    // The enchantment module (its fragment handlers: below, called directly).
    {"ModFumo.onOpenBag", 39, 1, "ModFumo.onOpenBag ", 0, nullptr, "fumo_bag_data"},
    {"ModFumo.onStrengthResult", 39, 2, "ModFumo.onStrengthResult ", 0, "FumoDataManager.onStrengthResult record", nullptr},
    {"ModFumo.onUpdateFumoInfo", 39, 3, "ModFumo.onUpdateFumoInfo ", 0, "FumoDataManager.updateFumoData record", nullptr},
    // The skill module.
    {"ModSkill.onOpenBag", 6, 1, "ModSkill.onOpenBag ", 0, nullptr, "SkillBagData"},
    {"ModSkill.onLevelUp", 6, 2, "ModSkill.onLevelUp ", 0, "SkillDataManager.onLevelUp record", nullptr},
    {"ModSkill.onLevelUp", 6, 22, "ModSkill.onLevelUp ", 0, "SkillDataManager.onLevelUp record", nullptr},
    {"ModSkill.onCanjuanList", 6, 3, nullptr, 0, "CanJuanDataManager.onCanjuanList record", nullptr},
    {"ModSkill.onCanjuanOwnerList", 6, 4, nullptr, 0, "CanJuanDataManager.onCanjuanOwnerList record", nullptr},
    {"ModSkill.onCanjuanOwnerList", 6, 10, nullptr, 0, "CanJuanDataManager.onCanjuanOwnerList record", nullptr},
    {"ModSkill.onCanjuanMergeRes", 6, 5, nullptr, 0, "CanJuanDataManager.onCanjuanMergeRes record", nullptr},
    {"ModSkill.onCanjuanRobberyRes", 6, 6, nullptr, 0, "CanJuanDataManager.onCanjuanRobberyRes record 0", nullptr},
    {"ModSkill.onCanjuanSingleSkillData", 6, 7, nullptr, 0, "CanJuanDataManager.onCanjuanSingleSkillData record", nullptr},
    {"ModSkill.onSkillInfo", 6, 8, "ModSkill.onSkillInfo ", 2, "SkillDataManager.onSkillInfo record", nullptr},
    {"ModSkill.onLevelUpProb", 6, 9, "ModSkill.onLevelUpProb ", 0, "SkillDataManager.onLevelUpProb record", nullptr},
    {"ModSkill.onCanjuanNum", 6, 11, nullptr, 0, "SkillDataManager.onCanjuanNumChange 3", nullptr},
    {"ModSkill.onUpdateTuoBen", 6, 18, "ModSkill.onUpdateTuoBen ", 0, "SkillDataManager.updateTaBenData record", nullptr},
    {"ModSkill.onUpdateSuiPian", 6, 19, "ModSkill.onUpdateSuiPian ", 0, "SkillDataManager.updateSuiPianData record", nullptr},
    // The ninja-way module (its level-up and the avoid-war time: below).
    {"ModSpirit.onOpen", 32, 1, "ModSpirit.onOpen ", 0, nullptr, "openRenDaoPage"},
    {"ModSpirit.onQuerySoulRes", 32, 3, "ModSpirit.onQuerySoulRes ", 0, nullptr, "requestJingQiRenDaoPage"},
    {"ModSpirit.onExchangeSpiritRes", 32, 4, "ModSpirit.onExchangeSpiritRes ", 0, nullptr, "duihuanJingQiSuccess"},
    {"ModSpirit.onSpiritLearnRes", 32, 5, "ModSpirit.onSpiritLearnRes ", 0, nullptr, "xiuXiRenDaoSuccess"},
    {"ModSpirit.onSpiritMultiLearnRes", 32, 7, "ModSpirit.onSpiritMultiLearnRes ", 0, nullptr, "xiuXiRenDaoTenSuccess"},
    {"ModSpirit.onUpdateSpiritInfo", 32, 6, "ModSpirit.onUpdateSpiritInfo ", 0, "RenDaoManager.onUpdateSpiritInfo record", nullptr},
    // The eight-gates training module: no trace.
    {"ModTrain.handleTrain", 38, 1, nullptr, 0, nullptr, "timeroom_train"},
    {"ModTrain.handleContinue", 38, 2, nullptr, 0, nullptr, "timeroom_continue"},
    {"ModTrain.handlePractice", 38, 3, nullptr, 0, nullptr, "timeroom_practice"},
    {"ModTrain.handleQueryTrain", 38, 4, nullptr, 0, nullptr, "timeroom_query_train"},
    {"ModTrain.handleQueryTelant", 38, 5, nullptr, 0, nullptr, "timeroom_query_telant"},
    {"ModTrain.handleAddTimes", 38, 6, nullptr, 0, nullptr, "timeroom_add_times"},
    // The item module.
    {"ModItem.onOpenBag", 7, 1, "ModItem.onOpenBag ", 0, "BagDataManager.onOpenBag record", nullptr},
    {"ModItem.onItemUpdate", 7, 3, "ModItem.onItemUpdate ", 2, "BagDataManager.onItemUpdate record", nullptr, nullptr,
     skillOf},
    {"ModItem.onOpenLibao", 7, 4, "ModItem.onOpenLibao ", 0, "BagDataManager.onOpenLibao record", nullptr},
    {"ModItem.onUseExpCardRes", 7, 5, "ModItem.onUseExpCardRes ", 0, "BagDataManager.onUseExpCardRes record", nullptr},
    {"ModItem.onOpenBoxes", 7, 6, "ModItem.onOpenBoxes ", 0, "BagDataManager.onOpenBoxes record", nullptr},
    // The cash shop module.
    {"ModCashShop.onRecruitCooldown", 17, 4, "ModCashShop.onRecruitCooldown res = ", 2, "CashShopDataManager.onRecruitCooldown record", nullptr},
    {"ModCashShop.onRoleRecruit", 17, 1, nullptr, 0, "CashShopDataManager.onRoleRecruit record", nullptr},
    {"ModCashShop.onBuyItem", 17, 3, nullptr, 0, "CashShopDataManager.onBuyItem record", nullptr},
    {"ModCashShop.onOpenMystery", 17, 5, nullptr, 0, "DartorqdaoDataManager.onOpenMystery record", nullptr},
    {"ModCashShop.updateMystery", 17, 8, nullptr, 0, "DartorqdaoDataManager.onOpenMystery record", nullptr},
    // The campaign module.
    {"ModQuest.onUpdateAll", 4, 1, "ModQuest.onUpdateAll ", 0, nullptr, "ChapterData"},
    {"ModQuest.onUpdateChapter", 4, 2, "ModQuest.onUpdateChapter ", 0, "WarDataManager.onUpdateChapter record", nullptr},
    {"ModQuest.onUpdateMission", 4, 3, "ModQuest.onUpdateMission ", 0, "WarDataManager.onUpdateMission record", nullptr},
    {"ModQuest.onUpdateChapterEat", 4, 5, "ModQuest.onUpdateChapterEat ", 0, "WarDataManager.onUpdateChapterEat record", nullptr},
    {"ModQuest.onRandomEvent", 4, 6, nullptr, 0, "WarDataManager.onRandomEvent record", nullptr},
    {"ModQuest.onRefreshMission", 4, 7, nullptr, 0, "WarDataManager.onRefreshMission record", nullptr},
    {"ModQuest.onBuyTiliResult", 4, 9, nullptr, 0, "WarDataManager.onBuyTiliResult record", nullptr},
    {"ModQuest.onSweepMissionRes", 4, 10, "ModQuest.onSweepMissionRes ", 0, "WarDataManager.onSweepMissionRes record", nullptr},
    {"ModQuest.onKillSweepCdRes", 4, 11, "ModQuest.onKillSweepCdRes ", 0, "WarDataManager.onKillSweepCdRes record", nullptr},
    // The collection book module: only traced.
    {"ModCollect.onRoleCollections", 12, 1, "ModCollect.onRoleCollections ", 0, nullptr, nullptr},
    {"ModCollect.onSkillCollections", 12, 2, "ModCollect.onSkillCollections ", 0, nullptr, nullptr},
    {"ModCollect.onEquipCollections", 12, 3, "ModCollect.onEquipCollections ", 0, nullptr, nullptr},
    // The mind-arts module: no trace.
    {"ModJue.onJueInfoList", 14, 1, nullptr, 0, "XinFaDataManager.onJueInfoList record", nullptr},
    {"ModJue.onUpgradeJue", 14, 2, nullptr, 0, "XinFaDataManager.onUpgradeJue record", nullptr},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, ModListenerRowsTest, ::testing::ValuesIn(kRows));

TEST_F(ModListenersTest, TheAvoidWarTimeReachesTheFragmentManagerBeforeTheScreens)
{
    ScreenDirectory::getInstance().addScreen<QiYuPage>();
    start();
    const std::size_t from = ui->lines().size();

    reply(6, 12, base::Json::parse(R"({"overTime":7200})"));

    EXPECT_THAT(linesFrom(from),
                ElementsAre("CanJuanDataManager.overTime = 7200", "QiYuPage mianzhan_time while overTime is 7200"));
    const auto stored = data().getDataByType("mianzhan_time").asObject<qz::net::data::player::MianZhanTime>();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->overTime, 7200);
}

TEST_F(ModListenersTest, ANinjaWayLevelUpReachesTheScreensFirstAndThenTheManagerWithTheSameRecord)
{
    ScreenDirectory::getInstance().addScreen<RenDaoShengJiPage>();
    start();
    const std::size_t from = ui->lines().size();

    reply(32, 2, fixtureData(32, 2));

    EXPECT_THAT(linesFrom(from),
                ElementsAre("RenDaoShengJiPage shengJiRenDaoSuccess", "RenDaoManager.onUpdateSpiritInfo record"));
    EXPECT_THAT(tracesOf("ModSpirit"), ElementsAre(::testing::StartsWith("ModSpirit.onLevelUp {")));
    // The manager was handed the very record delivered.
    const auto record = data().getDataByType("shengJiRenDaoSuccess").asObject<qz::net::data::player::SpiritData>();
    ASSERT_NE(record, nullptr);
    ASSERT_EQ(StubArguments::last().records.size(), 1u);
    EXPECT_EQ(StubArguments::last().records[0].get(), static_cast<const void*>(record.get()));
}

// A root whose fight page notes, when it opens, what the fight manager holds at that moment.
class FightRoot final : public qz::game::handlers::RecordedUiRoot {
public:
    using RecordedUiRoot::RecordedUiRoot;
    void createFightView(const base::Value& data) override
    {
        RecordedUiRoot::createFightView(data);
        const auto& fight = *GameHandle::getInstance().data()->fightData;
        given = data.asObject<qz::net::data::fight::FightReport>();
        heldThen = fight.fightPeportData();
        replayThen = fight.replay();
    }
    std::shared_ptr<qz::net::data::fight::FightReport> given, heldThen;
    bool replayThen = false;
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

TEST_F(ModListenersTest, AFightReportOpensTheFightPageBeforeTheFightManagerHoldsItAndEndsAReplay)
{
    auto fightUi = std::make_shared<FightUi>();
    ui = fightUi;
    qz::game::handlers::UiLink::install(ui);
    start();
    auto& fight = *data().fightData;
    const auto previous = base::make<qz::net::data::fight::FightReport>();
    fight.setFightPeportData(previous);
    fight.setReplay(true); // a replay was shown before
    const std::size_t from = ui->lines().size();

    reply(11, 0, fixtureData(11, 0));

    FightRoot& root = *fightUi->root;
    const auto first = root.given;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(root.heldThen, previous);
    EXPECT_TRUE(root.replayThen);
    EXPECT_EQ(fight.fightPeportData(), first);
    EXPECT_FALSE(fight.replay());
    EXPECT_THAT(linesFrom(from), ElementsAre("createFightView", "FightDataManager.fightPeportData = record",
                                             "FightDataManager.replay = false"));
    EXPECT_THAT(tracesOf("ModFight"), ElementsAre("ModFight.onFight = " + Debug::dataText(first->toValue(), 0)));

    // A replay shown, then the next report from the server.
    fight.setReplay(true);
    reply(11, 0, fixtureData(11, 0));
    EXPECT_EQ(root.heldThen, first);
    EXPECT_TRUE(root.replayThen);
    EXPECT_NE(root.given, first);
    EXPECT_EQ(fight.fightPeportData(), root.given);
    EXPECT_FALSE(fight.replay());
}

TEST_F(ModListenersTest, ASecondChapterUpdateReplacesTheStoredValueWhileTheirPartsGoToTheCampaignManager)
{
    start();
    reply(4, 1, fixtureData(4, 1));
    const base::Value first = data().getDataByType("ChapterData");
    reply(4, 1, base::Json::parse(R"({"chapters":[],"cd":5})"));
    const base::Value second = data().getDataByType("ChapterData");

    ASSERT_NE(second.asObject<qz::net::data::ProtoObj>(), nullptr);
    EXPECT_FALSE(second == first);
    EXPECT_EQ(base::Json::stringify(second.asObject<qz::net::data::ProtoObj>()->toValue()["chapters"]), "[]");
    EXPECT_EQ(second.asObject<qz::net::data::ProtoObj>()->toValue()["cd"].toInt(), 5);

    // A chapter, a mission and a chapter's meal change nothing stored and deliver nothing.
    const std::size_t journalFrom = PlaceholderJournal::entries().size();
    for (const std::int32_t act : {2, 3, 5}) reply(4, act, fixtureData(4, act));
    EXPECT_TRUE(data().getDataByType("ChapterData") == second);
    EXPECT_THAT(deliveriesFrom(journalFrom), IsEmpty());
}

TEST_F(ModListenersTest, TheEnchantmentFragmentHandlersAreReachedOnlyWhenCalled)
{
    start();
    // No action of the module answers with fragments.
    const auto actions = GameClient::inst().client()->processorFor(39)->actions();
    EXPECT_THAT(actions, ElementsAre(1, 2, 3));

    auto& fumo = *GameClient::inst().listenerOf<qz::game::mod::ModFumo>();
    const auto fragment = base::make<qz::net::data::player::SoulData>();
    const auto bag = base::make<qz::net::data::player::FragmentBagData>();
    const std::size_t from = ui->lines().size();
    fumo.onUpdateFragmentInfo(fragment);
    ASSERT_EQ(StubArguments::last().records.size(), 1u);
    EXPECT_EQ(StubArguments::last().records[0].get(), static_cast<const void*>(fragment.get()));
    fumo.onOpenFragmentBag(bag);
    ASSERT_EQ(StubArguments::last().records.size(), 1u);
    EXPECT_EQ(StubArguments::last().records[0].get(), static_cast<const void*>(bag.get()));

    EXPECT_THAT(linesFrom(from),
                ElementsAre("FumoDataManager.onUpdateFragmentInfo record", "FumoDataManager.onOpenFragmentBag record"));
    EXPECT_THAT(tracesOf("ModFumo"),
                ElementsAre("ModFumo.onUpdateFragmentInfo " + Debug::dataText(fragment->toValue(), 0),
                            "ModFumo.onOpenFragmentBag Fumos " + Debug::dataText(bag->toValue(), 0)));
}

} // namespace
} // namespace game_test
