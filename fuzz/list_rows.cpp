// Every list row type handed JSON records: whatever the record holds (any kind, missing or odd
// fields, numbers as texts, huge or negative numbers), filling a row, filling it again, emptying it
// and disposing it neither crashes nor throws. The rows run on a kit stage over a recording GPU
// context, under a game handle with a player record, without atlases or tables, so every picture
// part takes its "missing" road.
// Seeds (fuzz/seeds/list_rows): a record of each row type, a null, an array, a record of texts.
#include "base/Error.h"
#include "base/Json.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/core/RenderContext.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "platform/PostToLoop.h"
#include "platform/files/File.h"
#include "platform/gpu/Stage3D.h"
#include "qz/common/Constants.h"
#include "qz/common/Services.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/listRender/DiscipleListRender.h"
#include "qz/ui/components/listRender/EquipListRender.h"
#include "qz/ui/components/listRender/EquipSelectListRender.h"
#include "qz/ui/components/listRender/HeadStripRow.h"
#include "qz/ui/components/listRender/RealmListRender.h"
#include "qz/ui/components/listRender/SelectRoleListRender.h"
#include "qz/ui/components/listRender/SkillListRender.h"
#include "qz/ui/components/listRender/SoulListRender.h"
#include "qz/ui/components/listRender/TaBenListRender.h"
#include "qz/ui/components/listRender/WarSelectRender.h"
// The enchantment, arena, comprehension and fragment owner rows.
#include "qz/ui/components/listRender/CanJuanOwnerListRender.h"
#include "qz/ui/components/listRender/FumoListRender.h"
#include "qz/ui/components/listRender/PkListRender.h"
#include "qz/ui/components/listRender/SkillThinkHeadListRender.h"
#include "qz/ui/components/listRender/XinFaHeadListRender.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace qz::ui::components::listRender;

struct Kit {
    std::shared_ptr<platform::Stage3D> stage3D;
    std::shared_ptr<engine::core::RenderContext> renderContext;
    std::shared_ptr<engine::display::Stage> stage;
    std::shared_ptr<engine::animation::Juggler> juggler;
    std::shared_ptr<platform::ManualClock> clock;

    Kit()
    {
        base::setTraceSink([](std::string_view) {});
        std::string dir = (std::filesystem::temp_directory_path() / "qz-fuzz-rows-XXXXXX").string();
        if (!::mkdtemp(dir.data())) std::abort();
        platform::File::setApplicationStorageDirectory(dir);
        clock = std::make_shared<platform::ManualClock>();
        platform::Loop::reset(clock);
        platform::PostToLoop::setPoster(nullptr);
        stage3D = platform::Stage3D::recording();
        stage3D->requestContext3D();
        platform::PostToLoop::runPending();
        renderContext = base::make<engine::core::RenderContext>();
        renderContext->makeCurrent();
        renderContext->setContext3D(stage3D->context3D());
        qz::common::Constants::StageWidth = 640;
        qz::common::Constants::StageHeight = 960;
        qz::common::Constants::refreshRatioScreen();
        stage = base::make<engine::display::Stage>(640, 960);
        juggler = base::make<engine::animation::Juggler>();
        kit::core::CurrentEngine::use(stage, juggler);
    }

    void frame()
    {
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
        clock->advance(250);
        platform::Loop::instance().runOnce(0);
    }
};

template <class Row>
void fill(Kit& kit, const base::Value& record, const base::Value& other)
{
    auto row = base::make<Row>();
    row->setData(record);
    row->setIndex(0);
    kit.stage->addChild(row);
    kit.frame();
    row->setData(record);
    row->setData(other);
    row->setData(nullptr);
    row->setData(record);
    row->setIsSelected(true);
    kit.frame();
    row->removeFromParent(true);
    kit.frame();
}

} // namespace

// The text engine's libraries keep fonts and shaping caches for the whole run, as scripts/lsan.supp
// tells the test suite; the fuzzer's own leak check is told the same.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\nleak:libpango\nleak:libcairo\nleak:libglib\nleak:libharfbuzz\nleak:libfreetype\n";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Kit kit;
    base::Value record;
    try {
        record = base::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const base::Error&) {
        return 0;
    }
    qz::common::Services::reset();
    kit::core::CurrentEngine::use(kit.stage, kit.juggler);
    qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
    auto game = base::make<engine::display::Sprite>();
    kit.stage->addChild(game);
    auto& handle = qz::game::handlers::GameHandle::getInstance();
    handle.init(game, 0);
    handle.data()->player = base::make<qz::net::data::player::PlayerData>();
    handle.data()->player->level = 18;

    // A second record: the same fields one level down, when the record holds an object under "content".
    const base::Value other = record.isObject() && record.has("content") ? record.get("content") : base::Value(7);
    fill<EquipListRender>(kit, record, other);
    fill<EquipFragmentListRender>(kit, record, other);
    fill<EquipSelectListRender>(kit, record, other);
    fill<TaBenListRender>(kit, record, other);
    fill<TaBenSuiPianListRender>(kit, record, other);
    fill<WarSelectRender>(kit, record, other);
    fill<XinFaListRender>(kit, record, other);
    fill<SelectRoleListRender>(kit, record, other);
    fill<DiscipleListRender>(kit, record, other);
    fill<HeadListRender>(kit, record, other);
    fill<RealmListRender>(kit, record, other);
    fill<RealmBreakHeadListRender>(kit, record, other);
    fill<SkillThinkHeadListRender>(kit, record, other);
    fill<CanJuanOwnerListRender>(kit, record, other);
    fill<FumoListRender>(kit, record, other);
    fill<FumoSelectListRender>(kit, record, other);
    fill<PkListRender>(kit, record, other);
    // The soul, head-strip, material and skill rows.
    fill<SoulListRender>(kit, record, other);
    fill<RongHeHeadListRender>(kit, record, other);
    fill<OtherHeadListRender>(kit, record, other);
    fill<XinFaHeadListRender>(kit, record, other);
    fill<SkillListRender>(kit, record, other);
    fill<SkillSelectListRender>(kit, record, other);
    kit.stage->removeAllChildren(true);
    return 0;
}
