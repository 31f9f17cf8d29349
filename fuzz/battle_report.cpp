// Any JSON decoded as a fight report and played as the fight page plays it, for 600 frames over
// fixed cells (two teams, three rounds, five positions): the translation and the round players
// neither crash nor throw, and every animation taken from a round's queue stops exactly once
// (checked each frame: queued at the start = still queued + running + finished), then a clear
// leaves nothing running.
//
// The tables are written from content/, no battle content: every clip is missing, so the animations end on the next frame
// (traced), the placeholder boxes after a second; the sequencing runs as in a fight.
// Seeds (fuzz/seeds/battle_report): the played report, the decoder's report, odd shapes.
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
#include "qz/common/QZGameSetting.h"
#include "qz/common/Services.h"
#include "qz/net/data/fight/fight.h"
#include "qz/skills/Battle.h"
#include "tools/dattool/DatTableWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Kit : fuzzsupport::RecordingStage {
    Kit() : RecordingStage("battle")
    {
        // The tables (the skills read Face for their body pictures).
        tools::dattool::DatTableWriter::buildFolder(fs::path(QZ_SOURCE_DIR) / "content" / "tables",
                                                    storage / "quillframe" / "dat");
    }
};

Kit& battleKit()
{
    static Kit kit;
    return kit;
}

// Queued at the start = still queued + running + finished, for every round.
void expectEveryAnimationStopsOnce(const qz::skills::Battle& battle, const std::vector<std::size_t>& queued)
{
    const auto& rounds = battle.rounds();
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        const auto& round = *rounds[i];
        if (round.queue().size() + round.started().size() + std::size_t(round.skillFinishNum()) != queued[i]) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Kit& kit = battleKit();
    base::Value json;
    try {
        json = base::Json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const base::Error&) {
        return 0;
    }
    qz::common::Services::reset();
    qz::common::Constants::StageWidth = 640;
    qz::common::Constants::StageHeight = 960;
    qz::common::Constants::refreshRatioScreen();
    qz::common::QZGameSetting::getInstance().set_clickBuffOpen(true);
    kit::core::CurrentEngine::use(kit.stage, kit.juggler);

    auto report = base::make<qz::net::data::fight::FightReport>();
    report->fromObject(json);
    {
        auto layer = base::make<engine::display::Sprite>();
        kit.stage->addChild(layer);
        qz::skills::Battle::Cells cells(2);
        for (auto& side : cells) {
            for (int round = 0; round < 3; ++round) {
                side.emplace_back();
                for (int pos = 0; pos < 5; ++pos) {
                    auto cell = base::make<engine::display::Sprite>();
                    cell->setX(pos * 20);
                    layer->addChild(cell);
                    side.back().push_back(cell);
                }
            }
        }
        const auto battle = base::make<qz::skills::Battle>(
            qz::skills::Battle::Rounds(report->rounds.begin(), report->rounds.end()), layer, cells);
        std::vector<std::size_t> queued;
        for (const auto& round : battle->rounds()) queued.push_back(round->queue().size());
        bool over = false;
        battle->setRoundOverFunc(qz::skills::Battle::RoundOverFunction(layer, [&](std::int32_t r) {
            if (r + 1 < battle->roundNum()) {
                battle->start(r + 1);
            } else {
                over = true;
            }
        }));
        bool ready = false;
        battle->loadRes(qz::skills::Battle::ReadyFunction(layer, [&] { ready = true; }));
        for (int turn = 0; turn < 400 && !ready; ++turn) platform::Loop::instance().runOnce(0);
        battle->start(0);
        for (int frame = 0; frame < 600 && !over; ++frame) {
            kit.clock->advance(1000.0 / 60);
            platform::Loop::instance().runOnce(0);
            kit.juggler->advanceTime(1.0 / 60);
            expectEveryAnimationStopsOnce(*battle, queued);
        }
        battle->clear();
        layer->removeFromParent(true);
    }
    kit.juggler->advanceTime(1.0 / 60);
    kit::core::CurrentEngine::setSource({});
    return 0;
}
