// One delivery of "RoleBagData" through the bindings that the handle's init makes, with 20
// placeholders on the page board: the six classes bound to the key and fourteen others, in an
// order unlike the binding order. Each delivery is stored and reaches the six placeholders, which
// write it in their journal. Reports the allocations per delivery.
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "qz/common/Services.h"
#include "qz/game/dataCenter/ClientDataType.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/UiRoot.h"

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

namespace {

using qz::game::dataCenter::ClientDataType;
using qz::game::handlers::GameHandle;
using qz::game::handlers::ScreenDirectory;

void BM_RoleBagDataToUI(benchmark::State& state)
{
    qz::common::Services::reset();
    GameHandle& handle = GameHandle::getInstance();
    handle.init(base::make<engine::display::Sprite>(), 0);
    auto board = handle.ui()->stageView();
    for (const char* name : {"TitleInfoUI",
                             "LeitaiRoleSelectPage",
                             "QiYuPage",
                             "MailPage",
                             "XuYuanSelectRolePage",
                             "FirePage",
                             "PkPage",
                             "XinFaUpWindow",
                             "TeamPage",
                             "BagPanel",
                             "TransformSelectPage",
                             "StorePage",
                             "WarPage",
                             "RoleSelectPage",
                             "FamilyPage",
                             "SkillPage",
                             "DisciplePage",
                             "EquipPage",
                             "ChatPage",
                             "RewardPage"}) {
        board->addChild(ScreenDirectory::getInstance().classOf(name).newInstance());
    }
    const base::Value roles(base::make<base::Object>());
    handle.dataToUI(ClientDataType::ROLE_BAG_DATA, roles); // the key is stored from here on

    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = gAllocations;
        handle.dataToUI(ClientDataType::ROLE_BAG_DATA, roles);
        allocations += gAllocations - before;
    }
    state.counters["allocs/delivery"] = benchmark::Counter(double(allocations) / double(state.iterations()));
    qz::common::Services::reset();
}
BENCHMARK(BM_RoleBagDataToUI);

} // namespace

BENCHMARK_MAIN();
