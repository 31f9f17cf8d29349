/*
 * Expands QZ_CLIENT_MODULES twice: into a constant table of ids and getter names, and into
 * constructor code that makes each processor, checks its module id and stores it in its own
 * member. The finished list then goes to BaseClient::registerProcessors in one call, so dispatch
 * and the getters share the same processor objects. The listener accessors keep no copy of their
 * own and go through the base's.
 */
#include "qz/net/client/QzClient.h"

#include "base/Error.h"
#include "qz/idea/fb/FBProcessor.h"
#include "qz/net/client/IQzClientListener.h"
#include "qz/net/client/ModuleCodes.h"
#include "qz/net/client/handlers/AccountProcessor.h"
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

#include <vector>

namespace qz::net::client {

namespace {

// The table line of DieProcessor, for example, becomes Module{ModuleCodes::MOD_DIE, "ModDie"},
// that is {30, "ModDie"}; the namespace and class arguments go unused here.
#define QZ_CLIENT_ENTRY(ns, Processor, id, getter) QzClient::Module{ModuleCodes::id, #getter},
constexpr QzClient::Module kModules[] = {QZ_CLIENT_MODULES(QZ_CLIENT_ENTRY)};
#undef QZ_CLIENT_ENTRY

} // namespace

QzClient::QzClient(std::string host, std::int32_t port) : BaseClient(std::move(host), port)
{
    std::vector<std::shared_ptr<AbstractProcessor>> processors;
// For the first table line this assigns modAccount_ and throws "AccountProcessor serves another
// module" unless moduleId() is 2. Registration goes by the processor's own id, so a mismatch would
// route replies to the wrong handlers; throwing here stops construction before anything is
// registered.
#define QZ_CLIENT_MAKE(ns, Processor, id, getter)                                                                      \
    getter##_ = base::make<qz::ns::Processor>();                                                                       \
    if (getter##_->moduleId() != ModuleCodes::id) throw base::Error(#Processor " serves another module");              \
    processors.push_back(getter##_);
    QZ_CLIENT_MODULES(QZ_CLIENT_MAKE)
#undef QZ_CLIENT_MAKE
    registerProcessors(processors);
}

QzClient::~QzClient() = default;

std::span<const QzClient::Module> QzClient::modules()
{
    // The array is static, so the span stays valid for the whole run.
    return kModules;
}

std::shared_ptr<IQzClientListener> QzClient::clientListener() const
{
    // Null when there is no live listener, or when one set through setBaseListener is not an
    // IQzClientListener.
    return std::dynamic_pointer_cast<IQzClientListener>(baseListener());
}

void QzClient::setClientListener(const std::shared_ptr<IQzClientListener>& listener)
{
    setBaseListener(listener);
}

} // namespace qz::net::client
