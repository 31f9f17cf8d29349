/*
 * Holds the player's state on the client and carries changes between the server, the feature
 * managers and the screens. Construction fills the manager fields or throws, so the other methods
 * call through roleData, vipData and czylData directly. A player record has to be taken by
 * initPlayerData before updatePlayerState does anything; an update then changes that one shared
 * record in place and hands it on to the screens. The configuration download runs beside this with
 * its own loader, and success, failure, a restart and destruction all end it through
 * stopLoadingGameConfig.
 */
#include "qz/game/dataCenter/DataCenter.h"

#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Json.h"
#include "engine/display/DisplayObject.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/common/RoleDataLink.h"
#include "qz/common/ShellLink.h"
#include "qz/common/dat/DatTool.h"
#include "qz/game/dataCenter/managers/ICzylDataManager.h"
#include "qz/game/dataCenter/managers/IRoleDataManger.h"
#include "qz/game/dataCenter/managers/IVipDataManager.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/UiLink.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/QuestRecords.h"

#include <cmath>
#include <exception>
#include <string>
#include <utility>

namespace qz::game::dataCenter {

namespace {

using common::Debug;
using net::data::player::PlayerStat;

constexpr char kGameConfigFile[] = "GAMECONFIG.json";

// The hero records as the common services read them: the hero manager's, while it lives.
class ManagerRoleData final : public common::RoleDataLink {
public:
    explicit ManagerRoleData(std::weak_ptr<managers::IRoleDataManger> manager) : manager_(std::move(manager)) {}

    // The caller gets an object in each case: when the manager is gone, or holds something that is
    // not an object, an empty one stands in and lookups simply find nothing.
    base::Value roleDats() override
    {
        const auto manager = manager_.lock();
        base::Value records = manager ? manager->roleDats() : base::Value();
        return records.isObject() ? records : base::Value::object();
    }

private:
    // Weak, because the installed link may outlive the data centre and must not keep the hero
    // manager alive after the data centre lets it go.
    std::weak_ptr<managers::IRoleDataManger> manager_;
};

// The new-function tip that a level opens, or null.
const char* newFunctionTip(std::int32_t level)
{
    switch (level) {
    case 10: return "NewFunctionTipPop_DuiYuanChuanCheng";
    case 15: return "NewFunctionTipPop_XiuLian10";
    case 8: return "NewFunctionTipPop_DuiYuanTuPo";
    case 11: return "NewFunctionTipPop_RenZheDaZhan";
    case 12: return "NewFunctionTipPop_XinFa";
    default: return nullptr;
    }
}

// The attribute code a property name of an update stands for; 0 for none.
std::int32_t codeOf(const std::string& key)
{
    const double n = base::stringToNumber(key);
    // Written as a negated range so that NaN, which fails both comparisons, is turned away too.
    // "7" gives 7; "7.5", "65" and "name" give 0.
    if (!(n >= 1 && n <= 64) || std::floor(n) != n) return 0;
    return static_cast<std::int32_t>(n);
}

} // namespace

DataCenter::DataCenter()
{
    for (std::int32_t i = 0; i < 5; ++i) {
        auto descriptor = std::make_shared<ui::data::UIListRankData>();
        descriptor->type = i;
        listRankConfig.push_back(std::move(descriptor));
    }
// A null manager stops construction here, with the manager's name in the message, instead of
// surfacing later at some call through the field.
#define QZ_MAKE_DATA_MANAGER(field, Class)                                                                             \
    field = managers::DataManagerFactory<managers::I##Class>::make();                                                  \
    if (!field) throw base::Error("The maker of " #Class " made none");
    QZ_DATA_MANAGERS(QZ_MAKE_DATA_MANAGER)
#undef QZ_MAKE_DATA_MANAGER
}

DataCenter::~DataCenter()
{
    stopLoadingGameConfig();
}

void DataCenter::init()
{
    // The records go in before the link is installed, so the first reader through the link already
    // finds them.
    roleData->setRoleDats(common::dat::DatTool::getDatObj("Role", "Role"));
    common::RoleDataLink::install(std::make_shared<ManagerRoleData>(roleData));
}

void DataCenter::initPlayerData(std::shared_ptr<net::data::player::PlayerData> record)
{
    // A null record is stored as well: it takes the place of the former player, and updates are
    // then ignored until a real record comes.
    player = std::move(record);
    if (!player) {
        Debug::qzTrace("DataCenter: no player record to take");
        return;
    }
    common::ShellLink& shell = common::ShellLink::current();
    const std::int32_t flag = shell.platformFlag();
    if (flag != -1 && flag != 999 && flag != 100 && flag != 9003) {
        const base::Value info = channelReport("init");
        shell.sendChannelInfo(info);
        shell.sendUserInfo(info);
    }
    playerDat = levelRecord(player->level);
}

void DataCenter::updatePlayerState(const base::Value& update)
{
    if (!update.toBool() || !player) return;
    // An array is read by position: in [5, 6, 7] the element 6 counts as code 1 and 7 as code 2,
    // while position 0 is no code. Any other truthy value yields no properties, yet the record is
    // still delivered below.
    std::vector<std::pair<std::string, base::Value>> properties;
    if (update.isObject()) {
        properties = update.entries();
    } else if (update.isArray()) {
        const std::vector<base::Value> elements = update.elements();
        for (std::size_t i = 0; i < elements.size(); ++i) properties.emplace_back(std::to_string(i), elements[i]);
    }
    for (const auto& [key, value] : properties) {
        switch (codeOf(key)) {
        case PlayerStat::TILI: player->tili = value.toInt(); break;
        case PlayerStat::WEIWANG: player->weiwang = value.toInt(); break;
        case PlayerStat::NAME:
            // Null or undefined clears the name, where toString would store a word such as "null"
            // as text.
            player->name = value.isNullish() ? std::nullopt : std::optional<std::string>(value.toString());
            break;
        case PlayerStat::YUANBAO: player->yuanbao = value.toInt(); break;
        case PlayerStat::YINBI: player->yinbi = value.toNumber(); break;
        case PlayerStat::YUANQI: player->yuanqi = value.toInt(); break;
        case PlayerStat::LEVEL: updateLevel(update, value); break;
        case PlayerStat::VIP: player->vip = value.toInt(); break;
        case PlayerStat::YUANBAO_CHARGE: {
            // Read before the new total is written: 0 to 60 refreshes the store page, while 60 to
            // 120 and 0 to 0 do not.
            const bool firstCharge = player->yuanbao_charge == 0;
            player->yuanbao_charge = value.toInt();
            if (firstCharge && player->yuanbao_charge > 0) {
                const auto h = handle();
                const auto& directory = handlers::ScreenDirectory::getInstance();
                if (const auto storeClass = directory.find("StorePage"); h && storeClass) {
                    if (const auto page = h->getUiFromStage(storeClass)) {
                        handlers::UiLink::current().refreshStoreFirstPay(page);
                    }
                }
            }
            break;
        }
        case PlayerStat::VIP_LEVEL_UP:
            player->vip_levelup_need = value.toInt();
            if (const auto pop = vipData->chongzhiPop()) handlers::UiLink::current().refreshChongZhiPop(pop);
            break;
        default: break;
        }
    }
    if (const auto h = handle()) {
        // Sent once per update, however many properties it had. The Value carries the record's
        // handle, so changes made during the delay show up in what the screens receive.
        h->sendDataToUI("playerData", base::Value(player), 1000);
    } else {
        Debug::qzTrace("DataCenter: a player-state update before the handle is known is not delivered");
    }
}

void DataCenter::updateLevel(const base::Value& update, const base::Value& value)
{
    common::ShellLink& shell = common::ShellLink::current();
    handlers::UiLink& ui = handlers::UiLink::current();
    const std::int32_t level = value.toInt();
    // Compared against the level still in the record, which is why the record is written only
    // after this block. The loose comparison lets a server text "12" match a stored 12, so no
    // pop-up opens for a level that did not change.
    if (!base::looseEquals(value, base::Value(player->level))) {
        if (shell.platformFlag() > 0) shell.setValidUser(update);
        ui.openPopUp(handlers::PopUps::LevelUpWindow, base::Value::array({level}));
        if (common::Constants::ShowNewFunctionTip) {
            if (const char* tip = newFunctionTip(level)) {
                ui.openPopUp(handlers::PopUps::newFunctionTip(tip), base::Value::array());
            }
        }
        if (level >= 2) czylData->requestOpenCZYLWindow(true);
    }
    // Has to come before the report, which reads the level from the record and would otherwise
    // send the old one.
    player->level = level;
    if (shell.platformFlag() > 0) shell.sendUserInfo(channelReport("update"));
    playerDat = levelRecord(level);
}

bool DataCenter::checkYuanBaoEnough(std::int32_t cost)
{
    if (player && player->yuanbao >= cost) return true;
    handlers::UiLink::current().openPopUp(handlers::PopUps::ChongZhiConfirmWindow, base::Value::array());
    return false;
}

base::Value DataCenter::channelReport(const char* type) const
{
    return base::Value::object({
        {"name", player->name ? base::Value(*player->name) : base::Value(nullptr)},
        {"level", player->level},
        {"channel", common::Constants::Config_Channel},
        {"type", type},
    });
}

base::Value DataCenter::levelRecord(std::int32_t level)
{
    try {
        return common::QZUtil::getFromObject(common::dat::DatTool::getDatObj("Exp", "Player"),
                                             base::Value::array({base::Value(level)}));
    } catch (const std::exception& e) {
        // A missing or unreadable level table leaves the player without a level row; the player
        // record is taken and delivered all the same.
        Debug::qzTrace(std::string("DataCenter: no level record for level ") + std::to_string(level) + ": " + e.what());
        return nullptr;
    }
}

void DataCenter::saveClintData(std::string_view key, base::Value data)
{
    // Looking up by view first means a replaced key costs no string; text is copied only for a key
    // that is new.
    if (auto found = _dataDict.find(key); found != _dataDict.end()) {
        found->second = std::move(data);
        return;
    }
    _dataDict.emplace(std::string(key), std::move(data));
}

base::Value DataCenter::getDataByType(std::string_view key) const
{
    const auto found = _dataDict.find(key);
    if (found == _dataDict.end()) return base::Value();
    return found->second;
}

void DataCenter::clearClintData()
{
    // The old store goes whole, after the new one is in place: what its values' destructors
    // reach finds the store already empty.
    DataKeyMap<base::Value> old;
    old.swap(_dataDict);
}

void DataCenter::loadGameConfig()
{
    // Ends a download still running, so that its late answer cannot overwrite the newer one.
    stopLoadingGameConfig();
    configLoader_ = base::make<platform::URLLoader>();
    configLoader_->setDataFormat("text");
    const platform::EventDispatcher::Listener failed(this, &DataCenter::errorHandler);
    configLoader_->addEventListener(platform::Event::COMPLETE,
                                    platform::EventDispatcher::Listener(this, &DataCenter::loadCompleteHandler));
    configLoader_->addEventListener(platform::SecurityErrorEvent::SECURITY_ERROR, failed);
    configLoader_->addEventListener(platform::IOErrorEvent::IO_ERROR, failed);
    // The random query value makes the address differ on each start, so a cached copy is not
    // served in place of the current file. The file name follows the server prefix directly, so
    // the prefix must end with its own separator.
    platform::URLRequest request(common::Constants::Config_WebServer() + kGameConfigFile +
                                 "?rnd=" + base::numberToString(base::mathRandom()));
    request.setMaxBodyBytes(kMaxGameConfigBytes);
    configLoader_->load(request);
}

void DataCenter::stopLoadingGameConfig()
{
    if (!configLoader_) return;
    // Removal names the same object and method pairs that loadGameConfig added; a listener added
    // there needs its match here.
    const platform::EventDispatcher::Listener failed(this, &DataCenter::errorHandler);
    configLoader_->removeEventListener(platform::Event::COMPLETE,
                                       platform::EventDispatcher::Listener(this, &DataCenter::loadCompleteHandler));
    configLoader_->removeEventListener(platform::SecurityErrorEvent::SECURITY_ERROR, failed);
    configLoader_->removeEventListener(platform::IOErrorEvent::IO_ERROR, failed);
    // Closed only after the listeners are off, so nothing the closing sets off comes back to this
    // object.
    configLoader_->close();
    configLoader_.reset();
}

void DataCenter::loadCompleteHandler(platform::Event&)
{
    // The text is copied out first, since the next call releases the loader that holds it.
    const std::string text = configLoader_ ? configLoader_->data().toString() : std::string();
    stopLoadingGameConfig();
    try {
        base::Value parsed = base::Json::parse(text, kMaxGameConfigBytes);
        if (parsed.isObject()) {
            gameConfig = std::move(parsed);
            Debug::qzTrace("DataCenter: the game configuration arrived");
            return;
        }
        Debug::qzTrace("DataCenter: the game configuration is not a JSON object");
    } catch (const base::Error& e) {
        Debug::qzTrace("DataCenter: the game configuration could not be read: " + e.toString());
    }
    // Reached when the text did not parse or held something other than an object; a configuration
    // from an earlier download is dropped too.
    gameConfig = nullptr;
}

void DataCenter::errorHandler(platform::Event& event)
{
    Debug::qzTrace("DataCenter: the game configuration did not arrive (" + event.type() + ")");
    stopLoadingGameConfig();
}

} // namespace qz::game::dataCenter
