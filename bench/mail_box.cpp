// The mail page "0107" over a stored mailbox of 1,000 mails (every kind in turn) on the recording
// GPU backend, with the content's atlases and the built data managers.
//
// - BM_MailTabPick: each iteration picks the next of the four tabs (the page's change handler, as
//   the tab bar calls it), then one frame and its drawing; counters: pick_ms (the handler alone),
//   frame_ms (the frame after it), allocs/pick, rows (the most of any pick's list: at most 30,
//   since every tab looks at the first 30 places only) and renderers (the most rows made).
// The recording backend keeps no log of calls (a real device has none).
#include "base/Value.h"
#include "engine/core/RenderSupport.h"
#include "kit/data/ListCollection.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/net/data/mail/MailRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/components/QZTitlePanel.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/ManagerSupport.h"
#include "qz/ui/displays/mail/MailPage.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "support/AllocationCounter.h"
#include "support/RecordingKit.h"

namespace {

using qz::ui::displays::mail::MailPage;

constexpr int kMails = 1000;

std::shared_ptr<qz::net::data::mail::MailList> mailbox()
{
    const int types[] = {1, 2, 3, 4, 5};
    auto list = base::make<qz::net::data::mail::MailList>();
    for (int i = 0; i < kMails; ++i) {
        auto mail = base::make<qz::net::data::mail::MailItem>();
        mail->type = types[i % 5];
        mail->status = i % 3;
        mail->serverid = 1;
        mail->playerid = 10000 + i;
        mail->name = "忍者" + std::to_string(i);
        mail->content = "第" + std::to_string(i) + "封";
        mail->time = i * 97;
        list->mails.array.push_back(mail);
    }
    return list;
}

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<MailPage> page;
    std::shared_ptr<engine::display::Sprite> game;

    Setting() : RecordingKit("mail-box")
    {
        stage3D->context3D()->recordingDevice()->setLogging(false);
        putContentAtlases();
        support = designScreen();
        qz::game::handlers::UiLink::install(std::make_shared<qz::game::handlers::RecordedUi>());
        qz::ui::data::DataManagers::install();
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        auto& handle = qz::game::handlers::GameHandle::getInstance();
        handle.init(game, 0);
        handle.data()->player = base::make<qz::net::data::player::PlayerData>();
        qz::common::Constants::MainBoardHeight = 880;
        qz::ui::data::ManagerSupport::save("MailData", base::Value(mailbox()));
        page = base::make<MailPage>();
        stage->addChild(page);
        settle();
        if (!page->list() || !page->tabPanel()) std::abort();
    }
    ~Setting()
    {
        page->removeFromParent(true);
        page.reset();
        settle();
        support->dispose();
    }
    void settle()
    {
        for (int i = 0; i < 10; ++i) {
            for (int t = 0; t < 10; ++t) loop->runOnce(0);
            frame();
            draw();
        }
    }
    void draw()
    {
        support->nextFrame();
        support->setOrthographicProjection(0, 0, 640, 960);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
    }
    std::int32_t renderers() const
    {
        std::int32_t n = 0;
        while (page->list()->getRenderByIndex(n)) ++n;
        return n;
    }
};

void BM_MailTabPick(benchmark::State& state)
{
    Setting setting;
    double pickSeconds = 0, frameSeconds = 0;
    std::size_t picks = 0, allocations = 0;
    std::int32_t rows = 0, renderers = 0, tab = 0;
    for (auto _ : state) {
        setting.page->tabPanel()->setSelectIndex(tab);
        tab = (tab + 1) % 4;
        const std::size_t before = gAllocations;
        auto start = std::chrono::steady_clock::now();
        setting.page->tabBar_changeHandler();
        pickSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        allocations += gAllocations - before;
        start = std::chrono::steady_clock::now();
        setting.frame();
        setting.draw();
        frameSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rows = std::max(rows, setting.page->list()->dataProvider()->length());
        renderers = std::max(renderers, setting.renderers());
        ++picks;
    }
    if (rows > MailPage::MAX_ITEM) state.SkipWithError("a tab listed more than the first 30 places");
    state.counters["rows"] = rows;
    state.counters["renderers"] = renderers;
    state.counters["pick_ms"] = picks ? pickSeconds * 1e3 / double(picks) : 0;
    state.counters["frame_ms"] = picks ? frameSeconds * 1e3 / double(picks) : 0;
    state.counters["allocs/pick"] = picks ? double(allocations) / double(picks) : 0;
}
BENCHMARK(BM_MailTabPick)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
