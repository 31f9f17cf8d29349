// Any JSON decoded as a guild fight report and played as the replay page plays it, for 600 frames
// over fixed portraits (two sides, every round, eight positions): the records, the translation and
// the round players neither crash nor throw, and every animation taken from a round's queue stops
// exactly once (checked each frame: queued at the start = still queued + running + finished). The
// input's length picks a frame, a multiple of 30, at which the playback is cleared mid-way; the
// frames run on after it, and nothing calls back into what was cleared (ASan sees the rest).
//
// The tables are written from content/, no battle content: every clip is missing, so the
// animations end on the next frame (traced); the scheduling (250 ms, 2000 ms) runs as in a replay.
// Seeds (fuzz/seeds/guild_fight_report): the stand-in's report, odd shapes.
#include "RecordingStage.h"
#include "base/Error.h"
#include "base/Json.h"
#include "base/Value.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "kit/core/CurrentEngine.h"
#include "platform/Loop.h"
#include "platform/ManualClock.h"
#include "qz/common/Constants.h"
#include "qz/common/Services.h"
#include "qz/ui/displays/family/familyFight/FFBattle.h"
#include "qz/ui/displays/family/familyFight/FFFightReport.h"
#include "tools/dattool/DatTableWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using qz::ui::displays::family::familyFight::FFBattle;
using qz::ui::displays::family::familyFight::FFFightReport;

struct Kit : fuzzsupport::RecordingStage {
    Kit() : RecordingStage("guild_fight")
    {
        // The tables (the skills read Face for their body pictures).
        tools::dattool::DatTableWriter::buildFolder(fs::path(QZ_SOURCE_DIR) / "content" / "tables",
                                                    storage / "quillframe" / "dat");
    }
};

Kit& guildKit()
{
    static Kit kit;
    return kit;
}

void expectEveryAnimationStopsOnce(const FFBattle& battle, const std::vector<std::size_t>& queued)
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
    Kit& kit = guildKit();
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
    kit::core::CurrentEngine::use(kit.stage, kit.juggler);

    auto report = base::make<FFFightReport>();
    report->fromObject(json);
    const int clearAt = int(size % 21) * 30; // 600: never
    {
        auto layer = base::make<engine::display::Sprite>();
        kit.stage->addChild(layer);
        FFBattle::Cells cells(2);
        for (auto& side : cells) {
            for (std::size_t round = 0; round < report->rounds.size() && round < 16; ++round) {
                side.emplace_back();
                for (int pos = 0; pos < 8; ++pos) {
                    auto cell = base::make<engine::display::Sprite>();
                    cell->setX(pos * 20);
                    layer->addChild(cell);
                    side.back().push_back(cell);
                }
            }
        }
        auto battle =
            base::make<FFBattle>(FFBattle::Rounds(report->rounds.begin(), report->rounds.end()), layer, cells);
        std::vector<std::size_t> queued;
        for (const auto& round : battle->rounds()) queued.push_back(round->queue().size());
        bool over = false;
        battle->setRoundOverFunc(FFBattle::RoundOverFunction(layer, [&](std::int32_t r) {
            if (r + 1 < battle->roundNum()) {
                battle->start(r + 1);
            } else {
                over = true;
            }
        }));
        bool ready = false;
        battle->loadRes(FFBattle::ReadyFunction(layer, [&] { ready = true; }));
        for (int turn = 0; turn < 400 && !ready; ++turn) platform::Loop::instance().runOnce(0);
        battle->start(0);
        for (int frame = 0; frame < 600 && !over; ++frame) {
            if (frame == clearAt) {
                battle->clear();
                battle = nullptr;
            }
            kit.clock->advance(1000.0 / 60);
            platform::Loop::instance().runOnce(0);
            kit.juggler->advanceTime(1.0 / 60);
            if (battle) expectEveryAnimationStopsOnce(*battle, queued);
        }
        if (battle) {
            battle->clear();
            for (const auto& round : battle->rounds()) {
                if (round->running()) std::abort();
            }
        }
        layer->removeFromParent(true);
    }
    kit.juggler->advanceTime(1.0 / 60);
    kit::core::CurrentEngine::setSource({});
    return 0;
}
