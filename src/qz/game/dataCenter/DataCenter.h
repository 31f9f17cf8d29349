#pragma once
// The client's data centre, reached as GameHandle::getInstance().data() and made by the handle's
// init. It holds
// - the keyed store: the last value delivered or saved under each data key, which screens read
//   when they are built;
// - the login's ids and the player record with its level's row of the tables;
// - one instance of each feature data manager (managers/DataManagers.h), through which module
//   listeners and screens reach the features;
// - the game configuration, downloaded from the web server once at start.
// It turns the server's player-state updates into player-record changes, level-up pop-ups, channel
// reports and one delayed "playerData" delivery, and checks that the player has the yuanbao a paid
// action costs.
//
// Values are base::Values: records as native handles, lists and objects as shared Values. A key
// never stored reads as undefined; a key stored with null reads as null. Values taken from the
// server convert as the runtime converts them (base::Value's toInt, toNumber, toString).
#include "base/Value.h"
#include "platform/EventDispatcher.h"
#include "qz/game/dataCenter/DataKeyMap.h"
#include "qz/game/dataCenter/managers/DataManagers.h"
#include "qz/ui/data/UIListRankData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Event;
class URLLoader;
} // namespace platform
namespace qz::game::handlers {
class GameHandle;
}
namespace qz::net::data::player {
class BuyTiliRes;
class PlayerData;
} // namespace qz::net::data::player

namespace qz::game::dataCenter {

class DataCenter : public platform::EventDispatcher {
public:
    // Makes the five list-ranking descriptors and then every feature data manager, once each, in
    // the order of QZ_DATA_MANAGERS (the handle's data() is still null while they are made).
    DataCenter();
    ~DataCenter() override;

    // Gives the hero manager the hero table's records (record "Role" of table "Role") and puts them
    // behind the common services' RoleDataLink. Called by the interface root once its assets are in.
    void init();
    // Keeps the handle and binds the data keys to their screen classes through it, taking each class
    // from the screen directory by name (a name it does not hold throws base::Error and binds
    // nothing). Called once by GameHandle::init. The table is in ClientDataBindings.cpp.
    void initClientData(handlers::GameHandle& handle);
    // Takes a freshly loaded player record: reports it to the channel ("init", except on the
    // channels -1, 999, 100 and 9003) and looks up its level's row ("Exp", "Player").
    void initPlayerData(std::shared_ptr<net::data::player::PlayerData> player);
    // Applies a player-state update, an object keyed by attribute codes (PlayerStat) in decimal, and
    // delivers the player record under "playerData" 1000 ms later. Nothing without an update or a
    // player record.
    void updatePlayerState(const base::Value& update);
    // True when the player has at least `cost` yuanbao; otherwise opens the recharge prompt and
    // gives false (also without a player record).
    bool checkYuanBaoEnough(std::int32_t cost);

    // Stores `data` under `key`, replacing what was there, without delivering it.
    void saveClintData(std::string_view key, base::Value data);
    // What was last stored under `key`; undefined when nothing was.
    base::Value getDataByType(std::string_view key) const;
    // Empties the keyed store (on logout); the ids, the player record and the managers stay.
    void clearClintData();

    // The longest game configuration read, and the most its JSON may build.
    static constexpr std::size_t kMaxGameConfigBytes = std::size_t(4) << 20;

    // Starts the download of the game configuration ("GAMECONFIG.json" on the web server). Called
    // once by GameHandle::init. Its end is traced: "DataCenter: the game configuration arrived",
    // or why it left gameConfig null (not a JSON object, longer than kMaxGameConfigBytes, not
    // readable, "... did not arrive (ioError)" for a failed download).
    void loadGameConfig();
    void loadCompleteHandler(platform::Event& event);
    void errorHandler(platform::Event& event);
    // True from loadGameConfig until the answer, or the failure, has arrived.
    bool loadingGameConfig() const { return configLoader_ != nullptr; }

    // The handle given to initClientData, or null.
    std::shared_ptr<handlers::GameHandle> handle() const { return _handle.lock(); }

    // The player's guild id (the guild screens and listener write it).
    std::int32_t familyId = 0;
    // Set by the account listener at each login.
    std::int32_t serverId = 0;
    std::int32_t playerId = 0;
    // The player record; null until the player is loaded.
    std::shared_ptr<net::data::player::PlayerData> player;
    // The stamina-purchase counters, made and written by the campaign and dungeon managers.
    std::shared_ptr<net::data::player::BuyTiliRes> tili;
    // The row of the player's level in record "Player" of table "Exp".
    base::Value playerDat;
    // The list screens' sort and filter descriptors, kinds 0 to 4.
    std::vector<std::shared_ptr<ui::data::UIListRankData>> listRankConfig;
    // The names of the opponents the player chose last for a fragment robbery and in the arena,
    // which the fight's card deal shows.
    std::string curSelectPlayerNameCanquan;
    std::string curSelectPlayerNamePk;

    // The feature data managers.
    std::shared_ptr<managers::IWarDataManager> warData;
    std::shared_ptr<managers::ITeamDataManager> teamData;
    std::shared_ptr<managers::IPkDataManager> pkData;
    std::shared_ptr<managers::IRoleDataManger> roleData;
    std::shared_ptr<managers::ISkillDataManager> skillData;
    std::shared_ptr<managers::IEquipDataManager> equipData;
    std::shared_ptr<managers::IEnYuanDataManager> enYuanData;
    std::shared_ptr<managers::IXinFaDataManager> xinFaData;
    std::shared_ptr<managers::ICashShopDataManager> cashShopData;
    std::shared_ptr<managers::ICanJuanDataManager> canjuanData;
    std::shared_ptr<managers::IXueZhanDataManager> xueZhanData;
    std::shared_ptr<managers::IQiYuDataManager> qiyuData;
    std::shared_ptr<managers::IBagDataManager> bagData;
    std::shared_ptr<managers::IVipDataManager> vipData;
    std::shared_ptr<managers::IPlayerCreateManager> playerCreateData;
    std::shared_ptr<managers::INoticeDataManager> noticeData;
    std::shared_ptr<managers::IMessageDataManager> msgData;
    std::shared_ptr<managers::IInfoPopDataManager> infoPopData;
    std::shared_ptr<managers::IQianDaoManager> qiandaoPopData;
    std::shared_ptr<managers::IFudiManager> fudiManager;
    std::shared_ptr<managers::ICzylDataManager> czylData;
    std::shared_ptr<managers::IKouYeManager> kouyeData;
    std::shared_ptr<managers::ITanBaoManager> tanbaoData;
    std::shared_ptr<managers::ICaiQuanDataManager> caiQuanData;
    std::shared_ptr<managers::IChengHaoManager> chengHaoData;
    std::shared_ptr<managers::IRenDaoManager> rendaoData;
    std::shared_ptr<managers::IKaoRouDataManager> kaorouData;
    std::shared_ptr<managers::IFamilyDataManager> familyData;
    std::shared_ptr<managers::IGemStoneDataManger> gemStoneData;
    std::shared_ptr<managers::IFightDataManager> fightData;
    std::shared_ptr<managers::IRewardDataManager> rewardData;
    std::shared_ptr<managers::IDartorqdaoDataManager> dartorqdaoData;
    std::shared_ptr<managers::IBaMenManager> bamenData;
    std::shared_ptr<managers::ILeitaiManager> leitaiData;
    // The parsed game configuration (a JSON object); null until it has loaded.
    base::Value gameConfig = nullptr;
    std::shared_ptr<managers::IFBDataManager> fbDataM;
    std::shared_ptr<managers::IFumoDataManager> fumoData;

private:
    // Reports the player to the channel adapter: {name, level, channel, type}.
    base::Value channelReport(const char* type) const;
    // The row of `level` in record "Player" of table "Exp".
    static base::Value levelRecord(std::int32_t level);
    // Code 7: the level-up steps, then the new level.
    void updateLevel(const base::Value& update, const base::Value& value);
    void stopLoadingGameConfig();

    std::weak_ptr<handlers::GameHandle> _handle;
    DataKeyMap<base::Value> _dataDict;
    std::shared_ptr<platform::URLLoader> configLoader_;
};

} // namespace qz::game::dataCenter
