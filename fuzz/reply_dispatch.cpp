// Takes arbitrary bytes as the body of a game server reply and sends it down the whole reply road:
// decoding and tracing, the broadcast, the dispatch by module and action to the modules of the
// client's table, and the records their handlers fill (picked from the table, so every module is
// reached), besides a record with nested records and lists of every kind. Nothing may escape the
// dispatch, and every record built must read back as JSON. A module with a listener of its own here
// (reply_dispatch_MODULE.h) also has what its handlers hand over read back, on a client of the
// checking listeners; the broadcast reaches the game client's network client too, whose modules of
// the game client's listener table are handed to the game client's own listeners, wired by its init
// over a game handle with a recording interface shell, on the socket channel so that the requests
// they send go nowhere. The arena's and the dungeon's checking listeners also hand what they get to
// their managers' list builders, over the tables "Arena", "WorldArena" and "FB" written into a
// storage folder of the target's own.
#include "TempFolder.h"
#include "reply_dispatch_arena.h"
#include "reply_dispatch_banghui.h"
#include "reply_dispatch_battle.h"
#include "reply_dispatch_caiquan.h"
#include "reply_dispatch_canbai.h"
#include "reply_dispatch_cashshop.h"
#include "reply_dispatch_checks.h"
#include "reply_dispatch_chiji.h"
#include "reply_dispatch_collect.h"
#include "reply_dispatch_czhuodong.h"
#include "reply_dispatch_die.h"
#include "reply_dispatch_equip.h"
#include "reply_dispatch_fb.h"
#include "reply_dispatch_fight.h"
#include "reply_dispatch_friend.h"
#include "reply_dispatch_fudi.h"
#include "reply_dispatch_fumo.h"
#include "reply_dispatch_item.h"
#include "reply_dispatch_leitai.h"
#include "reply_dispatch_levelprize.h"
#include "reply_dispatch_mail.h"
#include "reply_dispatch_message.h"
#include "reply_dispatch_player.h"
#include "reply_dispatch_quest.h"
#include "reply_dispatch_role.h"
#include "reply_dispatch_skill.h"
#include "reply_dispatch_spirit.h"
#include "reply_dispatch_tea.h"
#include "reply_dispatch_team.h"
#include "reply_dispatch_train.h"
#include "reply_dispatch_worldboss.h"
#include "reply_dispatch_xuyuan.h"
#include "reply_dispatch_zhaocai.h"
#include "reply_dispatch_zhidian.h"

#include "base/ByteArray.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/TraceSwitch.h"
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/files/File.h"
#include "qz/common/ShellSettings.h"
#include "qz/game/GameClient.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/idea/fb/FBProcessor.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/URLLoaderApi.h"
#include "qz/net/client/handlers/ArenaProcessor.h"
#include "qz/net/client/handlers/BanghuiProcessor.h"
#include "qz/net/client/handlers/BattleProcessor.h"
#include "qz/net/client/handlers/CaiQuanProcessor.h"
#include "qz/net/client/handlers/CanBaiProcessor.h"
#include "qz/net/client/handlers/CashshopProcessor.h"
#include "qz/net/client/handlers/ChengJiuProcessor.h"
#include "qz/net/client/handlers/ChijiProcessor.h"
#include "qz/net/client/handlers/CollectProcessor.h"
#include "qz/net/client/handlers/CzHuodongProcessor.h"
#include "qz/net/client/handlers/DieProcessor.h"
#include "qz/net/client/handlers/EquipProcessor.h"
#include "qz/net/client/handlers/FightProcessor.h"
#include "qz/net/client/handlers/FriendProcessor.h"
#include "qz/net/client/handlers/FudiProcessor.h"
#include "qz/net/client/handlers/FumoProcessor.h"
#include "qz/net/client/handlers/ItemProcessor.h"
#include "qz/net/client/handlers/JueProcessor.h"
#include "qz/net/client/handlers/LTHuodongProcessor.h"
#include "qz/net/client/handlers/LeiTaiProcessor.h"
#include "qz/net/client/handlers/LevelPrizeProcessor.h"
#include "qz/net/client/handlers/MailProcessor.h"
#include "qz/net/client/handlers/MessageProcessor.h"
#include "qz/net/client/handlers/PlayerProcessor.h"
#include "qz/net/client/handlers/QuestProcessor.h"
#include "qz/net/client/handlers/RoleProcessor.h"
#include "qz/net/client/handlers/SkillProcessor.h"
#include "qz/net/client/handlers/SpiritProcessor.h"
#include "qz/net/client/handlers/TeaProcessor.h"
#include "qz/net/client/handlers/TeamProcessor.h"
#include "qz/net/client/handlers/TrainProcessor.h"
#include "qz/net/client/handlers/WorldBossProcessor.h"
#include "qz/net/client/handlers/XuyuanProcessor.h"
#include "qz/net/client/handlers/ZhaoCaiProcessor.h"
#include "qz/net/client/handlers/ZhidianProcessor.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/ProtoObj.h"
#include "qz/net/data/Record.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using qz::net::data::ArrayObj;
using qz::net::data::ProtoObj;
using qz::net::data::Record;

class Leaf : public Record<Leaf> {
public:
    std::int32_t id = 0;
    std::optional<std::string> name;
    double rate = base::NaN;

    QZ_FIELDS(id, name, rate);
};

class Tree : public Record<Tree> {
public:
    std::uint32_t mask = 0;
    bool on = false;
    std::string title;
    base::Value extra = base::Value::object();
    std::shared_ptr<Leaf> leaf = base::make<Leaf>();
    std::shared_ptr<Tree> child; // made when the data holds one
    ArrayObj<Leaf> leaves;
    ArrayObj<Tree> trees;
    ArrayObj<std::int32_t> ids;
    ArrayObj<std::string> names;
    ArrayObj<base::Value> raw;

    QZ_FIELDS(mask, on, title, extra, leaf, child, leaves, trees, ids, names, raw);
};

using reply_dispatch::checkRecord;

// Application storage in a folder of its own, with the tables the list builders read: rank
// thresholds and prizes of both arenas, and a dungeon of three missions under the ids 1 and 7.
void writeTables()
{
    namespace fs = std::filesystem;
    const std::string dir = fuzzsupport::temporaryFolder("replies").string();
    platform::File::setApplicationStorageDirectory(dir);
    const fs::path dat = fs::path(dir) / "quillframe" / "dat";
    fs::create_directories(dat);
    const std::string arena = R"({"RankPoint": {"10": 3, "50": 2, "100": 1},
        "prize": {"1": {"itemId": -2, "itemCount": 1}, "2": {"itemId": -1, "itemCount": 1}}})";
    const std::string dungeon = R"({"desc": "d", "count": 3, "missions": {"0": {"missionName": "m0", "bossLevel": 0},
        "1": {"missionName": "m1", "bossLevel": 7}, "2": {"missionName": "m2", "bossLevel": -1}}})";
    const std::pair<const char*, std::string> tables[] = {
        {"Arena", arena}, {"WorldArena", arena}, {"FB", R"({"1": )" + dungeon + R"(, "7": )" + dungeon + "}"}};
    for (const auto& [name, json] : tables) {
        base::ByteArray bytes;
        bytes.writeObject(base::Json::parse(json));
        std::ofstream(dat / (std::string(name) + ".dat"), std::ios::binary) << bytes.view();
    }
}

// The game client's network client with every module of its table, and the actions of each module
// whose handler fills a record; beside it a client of the checking listeners, which the broadcast of
// a reply reaches as well. Its modules without a checking listener trace every reply as one to
// nobody.
struct Road {
    std::shared_ptr<engine::display::Sprite> game;
    std::shared_ptr<qz::net::client::QzClient> client;
    std::shared_ptr<qz::net::client::QzClient> checked;
    std::vector<std::shared_ptr<qz::net::client::AbstractProcessor>> modules;
    std::vector<std::vector<std::int32_t>> recordActions;
    std::vector<std::shared_ptr<void>> listeners;

    // A checking listener of type C in a processor's listener field.
    template <class C, class L>
    void listen(std::weak_ptr<L>& field)
    {
        auto checker = std::make_shared<C>();
        field = checker;
        listeners.push_back(checker);
    }

    Road()
    {
        base::dropTraces();
        platform::Loop::reset(std::make_shared<platform::ManualClock>());
        writeTables();
        auto shell = std::make_shared<qz::common::ShellSettings>();
        shell->flag = qz::common::ShellLink::PLATFORM_SV;
        qz::common::ShellLink::install(shell);
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        game = base::make<engine::display::Sprite>();
        qz::game::handlers::GameHandle::getInstance().init(game, 0);
        qz::game::GameClient::inst().init("127.0.0.1", 1);
        client = qz::game::GameClient::inst().client();
        checked = base::make<qz::net::client::QzClient>("127.0.0.1", 1);
        for (const auto& module : qz::net::client::QzClient::modules()) {
            modules.push_back(client->processorFor(module.id));
            recordActions.push_back(modules.back()->recordActions());
        }
        listen<reply_dispatch::PlayerChecker>(checked->modPlayer()->listener);
        listen<reply_dispatch::SkillChecker>(checked->modSkill()->listener);
        listen<reply_dispatch::RoleChecker>(checked->modRole()->listener);
        listen<reply_dispatch::TeamChecker>(checked->modTeam()->listener);
        listen<reply_dispatch::SpiritChecker>(checked->modSpirit()->listener);
        listen<reply_dispatch::QuestChecker>(checked->modQuest()->listener);
        listen<reply_dispatch::FightChecker>(checked->modFight()->listener);
        listen<reply_dispatch::FBChecker>(checked->fbProcessor()->listener);
        listen<reply_dispatch::CashShopChecker>(checked->modCashShop()->listener);
        listen<reply_dispatch::ZhidianChecker>(checked->modZhidian()->listener);
        listen<reply_dispatch::ZhaoCaiChecker>(checked->modZhaocai()->listener);
        listen<reply_dispatch::CaiQuanChecker>(checked->modCaiquan()->listener);
        listen<reply_dispatch::DieChecker>(checked->ModDie()->listener);
        listen<reply_dispatch::MessageChecker>(checked->modMessage()->listener);
        listen<reply_dispatch::MailChecker>(checked->modMail()->listener);
        listen<reply_dispatch::FriendChecker>(checked->modFriend()->listener);
        listen<reply_dispatch::ChiJiChecker>(checked->modChiji()->listener);
        listen<reply_dispatch::TeaChecker>(checked->modTea()->listener);
        listen<reply_dispatch::CanBaiChecker>(checked->modCanBai()->listener);
        listen<reply_dispatch::XuyuanChecker>(checked->modXuyuan()->listener);
        listen<reply_dispatch::ArenaChecker>(checked->modArena()->listener);
        listen<reply_dispatch::WorldBossChecker>(checked->modWorldBoss()->listener);
        listen<reply_dispatch::BattleChecker>(checked->modBattle()->listener);
        listen<reply_dispatch::LevelPrizeChecker>(checked->modLevelPrize()->listener);
        listen<reply_dispatch::FudiChecker>(checked->modFudi()->listener);
        listen<reply_dispatch::ContinuousLoginChecker>(checked->modFudi()->loginListener);
        listen<reply_dispatch::CzHuodongChecker>(checked->modCZHuoDong()->listener);
        listen<reply_dispatch::LTHuodongChecker>(checked->modLTHuodong()->listener);
        listen<reply_dispatch::BanghuiChecker>(checked->modBanghui()->listener);
        listen<reply_dispatch::LeiTaiChecker>(checked->modLeiTai()->listener);
        listen<reply_dispatch::EquipChecker>(checked->modEquip()->listener);
        listen<reply_dispatch::ItemChecker>(checked->modItem()->listener);
        listen<reply_dispatch::FumoChecker>(checked->modFumo()->listener);
        listen<reply_dispatch::TrainChecker>(checked->modTrain()->listener);
        listen<reply_dispatch::CollectChecker>(checked->modCollect()->listener);
        listen<reply_dispatch::JueChecker>(checked->modJue()->listener);
        listen<reply_dispatch::ChengJiuChecker>(checked->modChengJiu()->listener);
    }

    // Every message's data fills a record of every kind of field, and the record of the table's
    // module and action its own module and action point at (whatever they are), so that every
    // module's records are reached.
    void fillRecords(const base::Value& message) const
    {
        const base::Value data = message["data"];
        auto tree = base::make<Tree>();
        tree->fromObject(data);
        checkRecord(*tree);
        const std::size_t m = base::toUint32(message["mod"].toNumber()) % modules.size();
        const auto& acts = recordActions[m];
        if (acts.empty()) return;
        const std::int32_t act = acts[base::toUint32(message["act"].toNumber()) % acts.size()];
        if (const auto record = modules[m]->recordOf(act, data)) checkRecord(*record);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Road road;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<base::Value> decoded = qz::net::client::URLLoaderApi::decodeReply(text);
    if (!decoded) return 0; // a failed request: nothing is dispatched
    const base::Value& reply = *decoded;
    reply.forEachElement([](const base::Value& message) {
        if (message.isObject()) road.fillRecords(message);
    });
    try {
        road.modules.front()->sucFunction(reply);
    } catch (...) {
        std::abort(); // the dispatch keeps every message's failure to itself
    }
    return 0;
}
