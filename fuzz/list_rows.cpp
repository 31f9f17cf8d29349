// Every list row type, and the battle-order row, handed JSON records: whatever the record holds
// (any kind, missing or odd fields, numbers as texts, huge or negative numbers), filling a row,
// filling it again, emptying it and disposing it neither crashes nor throws. The rows run on a kit stage over a recording GPU
// context, under a game handle with a player record, without atlases or tables, so every picture
// part takes its "missing" road.
// Seeds (fuzz/seeds/list_rows): a record of each row type, a null, an array, a record of texts.
#include "RecordingStage.h"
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
#include "qz/ui/components/QzListRender.h"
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
#include "qz/ui/displays/rendao/RenDaoListRender.h"
#include "qz/ui/displays/rendao/RenDaoOwenListRender.h"

// The battle-order page's row, stacked by the page rather than by a list.
#include "qz/ui/displays/team/BuZhenCell.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace qz::ui::components::listRender;

struct Kit : fuzzsupport::RecordingStage {
    std::shared_ptr<engine::display::Sprite> game;
    // One row of each type, on the stage for the whole run; the factories make a fresh one.
    std::vector<std::shared_ptr<qz::ui::components::QzListRender>> rows;
    std::vector<std::function<std::shared_ptr<qz::ui::components::QzListRender>()>> factories;
    std::shared_ptr<qz::ui::displays::team::BuZhenCell> orderRow;

    template <class Row>
    void add()
    {
        factories.push_back([] { return base::make<Row>(); });
        rows.push_back(factories.back()());
    }

    Kit() : RecordingStage("rows")
    {
        qz::common::Constants::StageWidth = 640;
        qz::common::Constants::StageHeight = 960;
        qz::common::Constants::refreshRatioScreen();
        kit::core::CurrentEngine::use(stage, juggler);
        initGame();
        add<EquipListRender>();
        add<EquipFragmentListRender>();
        add<EquipSelectListRender>();
        add<TaBenListRender>();
        add<TaBenSuiPianListRender>();
        add<WarSelectRender>();
        add<XinFaListRender>();
        add<SelectRoleListRender>();
        add<DiscipleListRender>();
        add<HeadListRender>();
        add<RealmListRender>();
        add<RealmBreakHeadListRender>();
        add<SkillThinkHeadListRender>();
        add<CanJuanOwnerListRender>();
        add<FumoListRender>();
        add<FumoSelectListRender>();
        add<PkListRender>();
        // The soul, head-strip, material and skill rows.
        add<SoulListRender>();
        add<RongHeHeadListRender>();
        add<OtherHeadListRender>();
        add<XinFaHeadListRender>();
        add<SkillListRender>();
        add<SkillSelectListRender>();
        // The ninja way's owned item and practice grid rows: an item as a plain object, and a row of items.
        add<qz::ui::displays::rendao::RenDaoOwenListRender>();
        add<qz::ui::displays::rendao::RenDaoListRender>();
        for (const auto& row : rows) {
            row->setIndex(0);
            stage->addChild(row);
        }
        newOrderRow();
    }

    void newOrderRow()
    {
        if (orderRow) orderRow->removeFromParent(true);
        orderRow = base::make<qz::ui::displays::team::BuZhenCell>();
        stage->addChild(orderRow);
    }

    // The game handle with a player record, made once: the rows read the player's level.
    void initGame()
    {
        qz::common::Services::reset();
        kit::core::CurrentEngine::use(stage, juggler);
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        auto& handle = qz::game::handlers::GameHandle::getInstance();
        handle.init(game, 0);
        handle.data()->player = base::make<qz::net::data::player::PlayerData>();
        handle.data()->player->level = 18;
    }

    void frame()
    {
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
        clock->advance(250);
        platform::Loop::instance().runOnce(0);
    }
};

} // namespace

// The text engine's caches live for the whole run.
extern "C" const char* __lsan_default_suppressions()
{
    return fuzzsupport::kTextEngineLeaks;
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
    // One row type per input is disposed and made afresh, so that disposing a filled row and
    // filling a new one are explored too.
    const std::size_t fresh = size % (kit.rows.size() + 1);
    if (fresh == kit.rows.size()) {
        kit.newOrderRow();
    } else {
        kit.rows[fresh]->removeFromParent(true);
        kit.rows[fresh] = kit.factories[fresh]();
        kit.rows[fresh]->setIndex(0);
        kit.stage->addChild(kit.rows[fresh]);
    }

    // A second record: the same fields one level down, when the record holds an object under "content".
    const base::Value other = record.isObject() && record.has("content") ? record.get("content") : base::Value(7);
    for (const auto& row : kit.rows) row->setData(record);
    kit.orderRow->setData(record);
    kit.frame();
    // Filled again over the first, selected, then emptied for the next input.
    for (const auto& row : kit.rows) {
        row->setData(other);
        row->setIsSelected(true);
        row->setData(nullptr);
        row->setIsSelected(false);
    }
    // The page's swap: the other record, selected with the change button shown, then emptied.
    kit.orderRow->setData(other);
    kit.orderRow->setSelect(true);
    kit.orderRow->setBtnVisible(true);
    kit.orderRow->setData(nullptr);
    kit.orderRow->setSelect(false);
    kit.orderRow->setBtnVisible(false);
    kit.frame();
    return 0;
}
