#pragma once
// The feature data managers of the data centre, one line each in the order the data centre makes
// them: its DataCenter field and its class. The interface of a manager is `I` + the class
// (IRoleDataManger.h beside this file); the data centre makes each through its factory, which
// gives the real manager once the program has installed its maker at start-up, and until then a
// recording stub: each call to a stub is one entry "CLASS.member ARGS" of the interface shell's
// recorded log (RecordedUi), or a trace line where the shell's own link is installed. A record
// argument shows as "record" or "null", a value as JSON; a property's setter shows as
// "CLASS.name = VALUE". The stubs also keep what their latest call was handed (StubArguments).
#include "base/Value.h"
#include "qz/common/Services.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#define QZ_DATA_MANAGERS(MANAGER)                                                                                      \
    MANAGER(warData, WarDataManager)                                                                                   \
    MANAGER(teamData, TeamDataManager)                                                                                 \
    MANAGER(pkData, PkDataManager)                                                                                     \
    MANAGER(roleData, RoleDataManger)                                                                                  \
    MANAGER(skillData, SkillDataManager)                                                                               \
    MANAGER(equipData, EquipDataManager)                                                                               \
    MANAGER(enYuanData, EnYuanDataManager)                                                                             \
    MANAGER(xinFaData, XinFaDataManager)                                                                               \
    MANAGER(cashShopData, CashShopDataManager)                                                                         \
    MANAGER(canjuanData, CanJuanDataManager)                                                                           \
    MANAGER(xueZhanData, XueZhanDataManager)                                                                           \
    MANAGER(qiyuData, QiYuDataManager)                                                                                 \
    MANAGER(bagData, BagDataManager)                                                                                   \
    MANAGER(playerCreateData, PlayerCreateManager)                                                                     \
    MANAGER(vipData, VipDataManager)                                                                                   \
    MANAGER(noticeData, NoticeDataManager)                                                                             \
    MANAGER(msgData, MessageDataManager)                                                                               \
    MANAGER(infoPopData, InfoPopDataManager)                                                                           \
    MANAGER(qiandaoPopData, QianDaoManager)                                                                            \
    MANAGER(fudiManager, FudiManager)                                                                                  \
    MANAGER(czylData, CzylDataManager)                                                                                 \
    MANAGER(kouyeData, KouYeManager)                                                                                   \
    MANAGER(tanbaoData, TanBaoManager)                                                                                 \
    MANAGER(caiQuanData, CaiQuanDataManager)                                                                           \
    MANAGER(chengHaoData, ChengHaoManager)                                                                             \
    MANAGER(rendaoData, RenDaoManager)                                                                                 \
    MANAGER(kaorouData, KaoRouDataManager)                                                                             \
    MANAGER(familyData, FamilyDataManager)                                                                             \
    MANAGER(gemStoneData, GemStoneDataManger)                                                                          \
    MANAGER(rewardData, RewardDataManager)                                                                             \
    MANAGER(fightData, FightDataManager)                                                                               \
    MANAGER(dartorqdaoData, DartorqdaoDataManager)                                                                     \
    MANAGER(fbDataM, FBDataManager)                                                                                    \
    MANAGER(bamenData, BaMenManager)                                                                                   \
    MANAGER(fumoData, FumoDataManager)                                                                                 \
    MANAGER(leitaiData, LeitaiManager)

namespace qz::game::dataCenter::managers {

#define QZ_DECLARE_DATA_MANAGER(field, Class) class I##Class;
QZ_DATA_MANAGERS(QZ_DECLARE_DATA_MANAGER)
#undef QZ_DECLARE_DATA_MANAGER

// What the latest call of a recording stub was handed, kept until the services are reset: each
// record argument as the object itself and each data argument as the value itself, in order, so
// that a test tells the very record or data a caller had from a copy of it.
struct StubArguments {
    std::vector<std::shared_ptr<const void>> records;
    std::vector<base::Value> values;

    static StubArguments& last() { return common::Services::get<StubArguments>(); }
};

// Makes the instances of one manager interface I.
template <class I>
class DataManagerFactory {
public:
    using Make = std::function<std::shared_ptr<I>()>;

    // Installs the maker of the real manager (the program does, at start-up); an empty maker puts
    // the recording stub back. A reset of the services forgets it.
    static void install(Make make)
    {
        if (make) {
            common::Services::install(std::make_shared<Installed>(Installed{std::move(make)}));
        } else {
            common::Services::remove<Installed>();
        }
    }

    // A new manager: the installed maker's, else the recording stub.
    static std::shared_ptr<I> make()
    {
        if (const auto installed = common::Services::find<Installed>()) return installed->make();
        return makeStub();
    }

    // A new recording stub (DataManagerStubs.cpp).
    static std::shared_ptr<I> makeStub();

private:
    struct Installed {
        Make make;
    };
};

#define QZ_DECLARE_DATA_MANAGER_STUB(field, Class)                                                                     \
    template <>                                                                                                        \
    std::shared_ptr<I##Class> DataManagerFactory<I##Class>::makeStub();
QZ_DATA_MANAGERS(QZ_DECLARE_DATA_MANAGER_STUB)
#undef QZ_DECLARE_DATA_MANAGER_STUB

} // namespace qz::game::dataCenter::managers
