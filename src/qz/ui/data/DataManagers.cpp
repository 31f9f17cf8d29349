/*
 * Connects the manager interfaces of the data centre with the classes that implement them.
 * DataManagers::install gives the factory of each listed interface a maker, and installMaker
 * builds that maker from a pair of types. No manager is created here; an object comes into being
 * only when a maker is called. The installation therefore has to come before the first request to
 * a factory for its manager.
 */
#include "qz/ui/data/DataManagers.h"

#include "qz/game/dataCenter/managers/DataManagers.h"
#include "qz/idea/fb/FBDataManager.h"
#include "qz/ui/data/BagDataManager.h"
#include "qz/ui/data/CaiQuanDataManager.h"
#include "qz/ui/data/CanJuanDataManager.h"
#include "qz/ui/data/CashShopDataManager.h"
#include "qz/ui/data/CzylDataManager.h"
#include "qz/ui/data/EnYuanDataManager.h"
#include "qz/ui/data/EquipDataManager.h"
#include "qz/ui/data/FightDataManager.h"
#include "qz/ui/data/FumoDataManager.h"
#include "qz/ui/data/GemStoneDataManger.h"
#include "qz/ui/data/InfoPopDataManager.h"
#include "qz/ui/data/MessageDataManager.h"
#include "qz/ui/data/NoticeDataManager.h"
#include "qz/ui/data/PkDataManager.h"
#include "qz/ui/data/PlayerCreateManager.h"
#include "qz/ui/data/QiYuDataManager.h"
#include "qz/ui/data/QianDaoManager.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/data/RewardDataManager.h"
#include "qz/ui/data/RoleDataManger.h"
#include "qz/ui/data/SkillDataManager.h"
#include "qz/ui/data/TeamDataManager.h"
#include "qz/ui/data/VipDataManager.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/data/XinFaDataManager.h"
#include "qz/ui/data/XueZhanDataManager.h"
#include "qz/ui/displays/chenghao/ChengHaoManager.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/qiyu/bamen/BaMenManager.h"
#include "qz/ui/displays/qiyu/kaorou/KaoRouDataManager.h"
#include "qz/ui/displays/qiyu/kouye/KouYeManager.h"
#include "qz/ui/displays/qiyu/langhuanfudi/FudiManager.h"
#include "qz/ui/displays/qiyu/leitai/LeitaiManager.h"
#include "qz/ui/displays/qiyu/tanbao/TanBaoManager.h"
#include "qz/ui/displays/secretshop/DartorqdaoDataManager.h"

namespace qz::ui::data {

namespace {

// Ties one implementation to one interface. `Manager` must be a concrete class that derives
// publicly from `Interface` and can be made without arguments; otherwise the line that names the
// pair does not compile. The implementation comes first and the interface second, and swapping
// them fails too, since a pointer to the interface does not convert to one of the implementation.
template <class Manager, class Interface>
void installMaker()
{
    // The lambda captures nothing, so a maker depends on no local state and may be called long
    // after install has returned. Each call makes a new manager, so sharing a single one is up to
    // whoever calls the maker. The converted pointer shares ownership with the original, so the
    // object is still destroyed as a `Manager`.
    game::dataCenter::managers::DataManagerFactory<Interface>::install(
        [] { return std::shared_ptr<Interface>(base::make<Manager>()); });
}

} // namespace

void DataManagers::install()
{
    // The makers do not refer to one another, so the order of these lines carries no meaning. A
    // new manager needs its header included above and one line here; each interface is listed
    // once.
    installMaker<TeamDataManager, managers::ITeamDataManager>();
    installMaker<RoleDataManger, managers::IRoleDataManger>();
    installMaker<BagDataManager, managers::IBagDataManager>();
    installMaker<EquipDataManager, managers::IEquipDataManager>();
    installMaker<FumoDataManager, managers::IFumoDataManager>();
    installMaker<XinFaDataManager, managers::IXinFaDataManager>();
    installMaker<FightDataManager, managers::IFightDataManager>();
    installMaker<PlayerCreateManager, managers::IPlayerCreateManager>();
    installMaker<WarDataManager, managers::IWarDataManager>();
    installMaker<SkillDataManager, managers::ISkillDataManager>();
    installMaker<CanJuanDataManager, managers::ICanJuanDataManager>();
    installMaker<XueZhanDataManager, managers::IXueZhanDataManager>();
    installMaker<CaiQuanDataManager, managers::ICaiQuanDataManager>();
    installMaker<EnYuanDataManager, managers::IEnYuanDataManager>();
    installMaker<QianDaoManager, managers::IQianDaoManager>();
    installMaker<QiYuDataManager, managers::IQiYuDataManager>();
    installMaker<CashShopDataManager, managers::ICashShopDataManager>();
    installMaker<CzylDataManager, managers::ICzylDataManager>();
    installMaker<NoticeDataManager, managers::INoticeDataManager>();
    installMaker<PkDataManager, managers::IPkDataManager>();
    // This class lives outside the ui namespaces; `idea::fb` is found from the enclosing namespace
    // `qz`.
    installMaker<idea::fb::FBDataManager, managers::IFBDataManager>();
    installMaker<VipDataManager, managers::IVipDataManager>();
    installMaker<RewardDataManager, managers::IRewardDataManager>();
    // The `displays` names are looked up from `qz::ui`, which is why these classes need their
    // nested namespace while the ones of `qz::ui::data` go without.
    installMaker<displays::qiyu::kaorou::KaoRouDataManager, managers::IKaoRouDataManager>();
    installMaker<InfoPopDataManager, managers::IInfoPopDataManager>();
    installMaker<displays::qiyu::bamen::BaMenManager, managers::IBaMenManager>();
    installMaker<displays::qiyu::tanbao::TanBaoManager, managers::ITanBaoManager>();
    installMaker<MessageDataManager, managers::IMessageDataManager>();
    installMaker<displays::family::FamilyDataManager, managers::IFamilyDataManager>();
    installMaker<displays::qiyu::leitai::LeitaiManager, managers::ILeitaiManager>();
    installMaker<GemStoneDataManger, managers::IGemStoneDataManger>();
    installMaker<displays::qiyu::kouye::KouYeManager, managers::IKouYeManager>();
    installMaker<RenDaoManager, managers::IRenDaoManager>();
    installMaker<displays::qiyu::langhuanfudi::FudiManager, managers::IFudiManager>();
    installMaker<displays::secretshop::DartorqdaoDataManager, managers::IDartorqdaoDataManager>();
    installMaker<displays::chenghao::ChengHaoManager, managers::IChengHaoManager>();
}

} // namespace qz::ui::data
