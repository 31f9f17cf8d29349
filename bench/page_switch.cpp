// Page switches of the interface root, on the recording GPU backend, with the page placeholders
// for pages and the placeholder content's atlases and tables (made from content/ into a temporary
// storage root): the root is started as the program starts it and shows the home page "01" to a
// player. Then:
// - BM_SwitchFresh: "01" to "02" (the line-up page with five members in five slots: their pages,
//   the titles, the substitutes and the awakening pages) and back, the new-player guide
//   unfinished, so every switch makes and builds its page and disposes the one it leaves;
// - BM_SwitchCached: the same with the guide finished, so both pages come back from the page
//   cache;
// - BM_TeamSwipeFrame: one frame of "02" while its member pages are dragged sideways, a page
//   every 30 frames from the first page to the substitutes and back (the pages built and
//   stripped around the one shown, the strip following a settled page); allocations per frame of
//   the logic and the draw calls of a frame;
// - BM_SteadyHomeFrame: one frame of the shown home page (loop turn, "enterFrame", the juggler,
//   drawing into the render support). Reports the allocations per frame of the frame's logic; the
//   recording backend itself logs a line per GPU call, counted apart. With the busy indicator made
//   (indicator:1, as in the game) its stand-in animation keeps turning while hidden and starts a
//   new turn each second, about 15 allocations a second (0.25 a frame); without it (indicator:0)
//   the root, its frame and its pages allocate nothing. The frame is drawn with the real top bar,
//   bottom menu and notice bar; draw_calls is the draw calls of a frame;
// - BM_ScrollingNoticeBar: the same frame while the notice bar scrolls two notices (queued again,
//   untimed, whenever the bar falls idle): allocations per frame of the logic (a slot that takes
//   or drops a notice redraws its text; a frame that only moves the slots allocates nothing), the
//   frames that allocated, and the draw calls of a frame;
// - BM_HomeFromCache: "01" back from the page cache after "02", timed; texture pools after ten
//   returns, reported against those after one (each return releases the pool it replaces);
// - BM_FadingTicker: the home frame while the chat ticker holds and fades a line (a new line,
//   untimed, whenever the ticker falls idle): allocations per frame of the logic and the frames
//   that allocated (a frame that only holds or fades allocates nothing; the two frames where a
//   line's hold hands over to its fade and its fade ends change the juggler's list and do).
// - BM_GuildHome: "01" to the guild page "0506" and back, the page's open reply (a guild of 14
//   events) handed over once it is built, so that each visit builds the guild home view; timed
//   together; texture pools after ten visits reported against those after one.
// - BM_GuildJoinList: the join-guild page "0507" shown, a ranking of 1,000 guilds (and the own
//   guild first) delivered: the delivery replaces every row, then a frame lays the list out;
// - BM_GuildJoinTap: on those 1,000 rows, what a tap on a row does: every strip closed, the
//   row's opened, every row taken out of the list and added again, then a frame (the layout and
//   the closed strip's disposal); the tapped row goes round the first ten.
// - BM_GuildMemberList, BM_GuildMemberTap: the same for the member list "0510" of 300 members
//   (every post, the viewer its leader, last in the reply and first on the page): a delivery that
//   replaces every row, and one tap's strips and re-layout.
// - BM_EquipPage: "01" to the equipment bag page "0102" over a stored bag of 40 pieces and back,
//   fresh (cached:0, the guide unfinished: each visit builds the page and its list) or from the
//   page cache (cached:1: the page lists the stored bag again); timed together.
// - BM_SkillPage: "01" to the skill bag page "0103" over a stored bag of 200 skills and back, fresh
//   (cached:0) or from the page cache (cached:1); timed together.
// - BM_SkillBagDelivery: on "0103", a "SkillBagData" of 1,000 skills delivered, which rebuilds the
//   skill rows of tab 0; the page's display objects and the live textures after ten deliveries
//   reported against those after one (each rebuild disposes the rows it replaces).
// A switch is counted from swapPage to the end of its completion (a few frames).
#include "AtlasManifest.h"
#include "tools/dattool/DatTableWriter.h"

#include "base/Json.h"
#include "engine/core/RenderSupport.h"
#include "kit/controls/ScrollContainer.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/RecordingDevice.h"
#include "qz/common/Constants.h"
#include "qz/common/SwitchConfig.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/banghui/BanghuiRecords.h"
#include "qz/net/data/message/MessageRecords.h"
#include "qz/net/data/player/EquipRecords.h"
#include "qz/net/data/player/PlayerModuleRecords.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/net/data/player/SkillRecords.h"
#include "qz/ui/GameScreens.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/common/InterfaceShellLink.h"
#include "qz/ui/common/Loading.h"
#include "qz/ui/components/QzLayerPageList.h"
#include "qz/ui/data/DataManagers.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/displays/family/FamilyDataManager.h"
#include "qz/ui/displays/family/FamilyJoinCell.h"
#include "qz/ui/displays/family/FamilyJoinPage.h"
#include "qz/ui/displays/family/FamilyMemberCell.h"
#include "qz/ui/displays/family/FamilyMemberPage.h"
#include "qz/ui/displays/guide/GuideManager.h"
#include "qz/ui/displays/index/FirstPage.h"
#include "qz/ui/displays/index/TalkBox.h"
#include "qz/ui/displays/pop/PopWindows.h"
#include "qz/ui/displays/skill/SkillPage.h"
#include "qz/ui/displays/team/TeamPage.h"
#include "qz/ui/displays/title/NoticeUI.h"
#include "qz/ui/pages/PagePlaceholders.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/AllocationCounter.h"
#include "support/RecordingKit.h"

namespace {

using qz::game::handlers::GameHandle;
using qz::ui::GameUI;

struct Setting : RecordingKit {
    std::unique_ptr<engine::core::RenderSupport> support;
    std::shared_ptr<engine::display::Sprite> game;

    explicit Setting(bool guideFinished) : RecordingKit("switch")
    {
        // Every interface atlas of the placeholder content (the compiled-in ones have no "_"), and
        // the tables (the data centre reads the heroes' at start-up).
        const std::filesystem::path sources = std::filesystem::path(QZ_SOURCE_DIR) / "content";
        for (const auto& folder : std::filesystem::directory_iterator(sources / "atlases")) {
            const std::string name = folder.path().filename().string();
            if (name.find('_') == std::string::npos) continue;
            std::vector<std::filesystem::path> fragments;
            for (const auto& file : std::filesystem::directory_iterator(folder.path()))
                fragments.push_back(file.path());
            putAtlas(name, uiatlas::AtlasBuilder(uiatlas::AtlasManifest::load(fragments)));
        }
        tools::dattool::DatTableWriter::buildFolder(sources / "tables", contentRoot() / "dat");

        support = std::make_unique<engine::core::RenderSupport>();
        support->configureBackBuffer(640, 960, 0, false);
        qz::common::Constants::StageWidth = 640;
        qz::common::Constants::StageHeight = 960;
        qz::common::Constants::refreshRatioScreen();

        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        qz::ui::pages::PagePlaceholders::addTo(directory);
        qz::ui::displays::pop::PopWindows::addTo(directory);
        qz::ui::GameScreens::addTo(directory);
        qz::ui::common::InterfaceShellLink::install();
        qz::ui::data::DataManagers::install(); // the built data managers: the line-up's pages
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        GameHandle& handle = GameHandle::getInstance();
        handle.init(game, 0);
        frames(4);
        auto player = base::make<qz::net::data::player::PlayerData>();
        player->level = 50;
        handle.data()->player = player;
        // Five members in five slots, the substitutes open, the eight gates on.
        handle.data()->playerDat = base::Value::object({{"team_limit", 5}});
        std::string members;
        for (int i = 0; i < 5; ++i) {
            members +=
                std::string(i ? "," : "") + R"({"teamMember": )" + std::to_string(i) +
                R"(, "total_shenjia": 500, "role": {"role_id": )" + std::to_string(1001 + i % 3) +
                R"(, "level": 30}, "rolePractice": {"step": 2, "level": 100, "incAttr": [40, 10], "telants": [1]}})";
        }
        auto team = base::make<qz::net::data::player::TeamRes>();
        team->fromObject(base::Json::parse(R"({"team": {"members": [)" + members +
                                           R"(]}, "chengJiu": [], "formation": {"open": 1, "formStates": [0, 0]}})"));
        handle.data()->saveClintData("teamRes", base::Value(team));
        qz::common::SwitchConfig::values().openBaMen = true;
        if (guideFinished) {
            const base::Value config = base::Value::object({{"guideInfo", "1,1,1"}});
            handle.data()->saveClintData("UserData", base::Value::object({{"config", config}}));
            qz::ui::displays::guide::GuideManager::getInstance().onUserData();
        }
        if (!switchTo("01")) std::abort();
    }

    ~Setting() { support->dispose(); }

    static GameUI& root() { return dynamic_cast<GameUI&>(*GameHandle::getInstance().ui()); }

    // The recording backend keeps a line per GPU call; emptied every frame, it does not grow
    // without bound over a run.
    void forgetCalls() { stage3D->context3D()->recordingDevice()->clearLog(); }

    // One frame: a loop turn, "enterFrame" through the stage, the juggler, the drawing.
    void frame()
    {
        forgetCalls();
        loop->runOnce(0);
        stage->advanceTime(1.0 / 60);
        juggler->advanceTime(1.0 / 60);
        support->nextFrame();
        support->setOrthographicProjection(0, 0, 640, 960);
        stage->render(*support, 1.0);
        support->finishQuadBatch();
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i) frame();
    }

    // Switches and runs frames until the switch has completed (the indicator hidden); false when
    // it did not within 10 frames.
    bool switchTo(const std::string& code)
    {
        root().swapPage(code);
        for (int i = 0; i < 10; ++i) {
            frame();
            if (!qz::ui::common::Loading::isLoading()) return true;
        }
        return false;
    }
};

void switchBackAndForth(benchmark::State& state, bool guideFinished)
{
    Setting setting(guideFinished);
    setting.switchTo("02"); // the first visit builds the page either way
    setting.switchTo("01");
    std::int64_t switches = 0;
    for (auto _ : state) {
        if (!setting.switchTo(switches % 2 ? "01" : "02")) {
            state.SkipWithError("a switch did not complete");
            break;
        }
        ++switches;
    }
    state.counters["switches"] = double(switches);
}

void BM_SwitchFresh(benchmark::State& state)
{
    switchBackAndForth(state, false);
}
BENCHMARK(BM_SwitchFresh)->Unit(benchmark::kMicrosecond);

void BM_SwitchCached(benchmark::State& state)
{
    switchBackAndForth(state, true);
}
BENCHMARK(BM_SwitchCached)->Unit(benchmark::kMicrosecond);

// What the timed frames of a benchmark cost: allocations of the frame's logic and of its drawing,
// the frames whose logic allocated, and the draw calls of the last frame.
struct FrameCounts {
    std::size_t logic = 0;
    std::size_t drawing = 0;
    std::size_t frames = 0;
    std::size_t allocatingFrames = 0;
    std::int32_t drawCalls = 0;
    double perFrame(std::size_t n) const { return frames ? double(n) / double(frames) : 0; }
};

// Runs the state's frames, calling `between` before each.
template <class Between>
FrameCounts countFrames(benchmark::State& state, Setting& setting, Between between)
{
    FrameCounts counts;
    for (auto _ : state) {
        between();
        setting.forgetCalls();
        const std::size_t before = gAllocations;
        setting.loop->runOnce(0);
        setting.stage->advanceTime(1.0 / 60);
        setting.juggler->advanceTime(1.0 / 60);
        const std::size_t afterLogic = gAllocations;
        setting.support->nextFrame();
        setting.support->setOrthographicProjection(0, 0, 640, 960);
        setting.stage->render(*setting.support, 1.0);
        setting.support->finishQuadBatch();
        counts.logic += afterLogic - before;
        counts.allocatingFrames += afterLogic != before ? 1 : 0;
        counts.drawing += gAllocations - afterLogic;
        counts.drawCalls = setting.support->drawCount();
        ++counts.frames;
    }
    return counts;
}

void BM_SteadyHomeFrame(benchmark::State& state)
{
    Setting setting(true);
    if (state.range(0) == 0) qz::ui::common::Loading::disposeLoading(); // its turning square goes
    setting.frames(10);                                                 // warm: buffers grown
    const FrameCounts counts = countFrames(state, setting, [] {});
    state.counters["allocs/frame"] = counts.perFrame(counts.logic);
    // The recording backend logs each GPU call: these are its lines, not the engine's.
    state.counters["recorder_allocs/frame"] = counts.perFrame(counts.drawing);
    state.counters["draw_calls"] = double(counts.drawCalls);
}
BENCHMARK(BM_SteadyHomeFrame)->ArgName("indicator")->Arg(1)->Arg(0);

void BM_ScrollingNoticeBar(benchmark::State& state)
{
    Setting setting(true);
    qz::ui::common::Loading::disposeLoading();
    auto& bar = dynamic_cast<qz::ui::displays::title::NoticeUI&>(
        *GameHandle::getInstance().getUiFromCache(GameHandle::ScreenClass::of<qz::ui::displays::title::NoticeUI>()));
    std::vector<std::shared_ptr<qz::net::data::message::MessageChat>> notices;
    for (const char* text : {"第一条公告：欢迎来到忍者世界", "第二条公告"}) {
        notices.push_back(base::make<qz::net::data::message::MessageChat>());
        notices.back()->message = std::string(text);
    }
    const auto queue = [&] {
        for (const auto& notice : notices) bar.addNotice(notice);
    };
    queue();
    setting.frames(10);
    const FrameCounts counts = countFrames(state, setting, [&] {
        if (bar.isStart()) return;
        state.PauseTiming();
        queue();
        state.ResumeTiming();
    });
    state.counters["allocs/frame"] = counts.perFrame(counts.logic);
    state.counters["frames_allocating"] = double(counts.allocatingFrames);
    state.counters["draw_calls"] = double(counts.drawCalls);
}
BENCHMARK(BM_ScrollingNoticeBar);

void BM_TeamSwipeFrame(benchmark::State& state)
{
    Setting setting(true);
    qz::ui::common::Loading::disposeLoading();
    if (!setting.switchTo("02")) {
        state.SkipWithError("the line-up page did not open");
        return;
    }
    const auto page = std::dynamic_pointer_cast<qz::ui::displays::team::TeamPage>(
        GameHandle::getInstance().getUiFromStage(GameHandle::ScreenClass::of<qz::ui::displays::team::TeamPage>()));
    if (!page || !page->listLayer() || !page->listLayer()->scroll()) {
        state.SkipWithError("no line-up page on the board");
        return;
    }
    const auto& scroll = page->listLayer()->scroll();
    const double width = page->listLayer()->pageWidth();
    const auto last = double(page->listLayer()->cells().size() - 1);
    double position = 0;
    double direction = 1;
    setting.frames(10);
    const FrameCounts counts = countFrames(state, setting, [&] {
        position += direction * width / 30;
        if (position > last * width || position < 0) {
            direction = -direction;
            position += 2 * direction * width / 30;
        }
        scroll->setHorizontalScrollPosition(position);
    });
    state.counters["pages"] = last + 1;
    state.counters["allocs/frame"] = counts.perFrame(counts.logic);
    state.counters["draw_calls"] = double(counts.drawCalls);
}
BENCHMARK(BM_TeamSwipeFrame);

void BM_HomeFromCache(benchmark::State& state)
{
    Setting setting(true);
    const auto& pools = qz::common::image::ResTexturePool::getInstance().pools();
    setting.switchTo("02");
    setting.switchTo("01");
    const std::size_t afterOne = pools.size();
    for (int i = 0; i < 9; ++i) setting.switchTo("02"), setting.switchTo("01");
    const std::size_t afterTen = pools.size();
    if (afterTen != afterOne) state.SkipWithError("returns from the cache pile texture pools up");
    for (auto _ : state) {
        state.PauseTiming();
        setting.switchTo("02");
        state.ResumeTiming();
        if (!setting.switchTo("01")) {
            state.SkipWithError("a switch did not complete");
            break;
        }
    }
    state.counters["pools_after_1"] = double(afterOne);
    state.counters["pools_after_10"] = double(afterTen);
}
BENCHMARK(BM_HomeFromCache)->Unit(benchmark::kMicrosecond);

void BM_FadingTicker(benchmark::State& state)
{
    Setting setting(true);
    setting.switchTo("02");
    setting.switchTo("01");
    setting.frames(30); // the home page's own atlases arrive
    qz::ui::common::Loading::disposeLoading();
    std::shared_ptr<qz::ui::displays::index::FirstPage> home;
    const auto& board = *Setting::root().pageBoard();
    for (int i = 0; i < board.numChildren() && !home; ++i) {
        home = std::dynamic_pointer_cast<qz::ui::displays::index::FirstPage>(board.pageAt(i));
    }
    if (!home) {
        state.SkipWithError("no home page");
        return;
    }
    auto line = base::make<qz::net::data::message::MessageChat>();
    line->name = std::string("鸣人");
    line->message = std::string("今晚八点家族战");
    home->onMessageChat(line);
    setting.frames(10);
    const FrameCounts counts = countFrames(state, setting, [&] {
        if (home->talkBox()->isTalking) return;
        state.PauseTiming();
        home->onMessageChat(line);
        setting.frame(); // the new line's text is drawn once
        state.ResumeTiming();
    });
    state.counters["allocs/frame"] = counts.perFrame(counts.logic);
    state.counters["frames_allocating"] = double(counts.allocatingFrames);
}
BENCHMARK(BM_FadingTicker);

} // namespace

void BM_EquipPage(benchmark::State& state)
{
    Setting setting(state.range(0) != 0);
    qz::common::SwitchConfig::values().openRecast = true;
    static const char* const kIds[] = {"22010041", "22020031", "22030021", "22010011", "22020041", "22030031"};
    std::string equips;
    for (int i = 0; i < 40; ++i) {
        equips += std::string(i ? "," : "") + R"({"uid": "eq-)" + std::to_string(i) + R"(", "itemid": )" + kIds[i % 6] +
                  R"(, "strength": )" + std::to_string(1 + i % 20) + R"(, "teamMember": )" + (i % 6 ? "-1" : "0") + "}";
    }
    auto bag = base::make<qz::net::data::player::EquipBagData>();
    bag->fromObject(base::Json::parse(R"({"equips": [)" + equips + "]}"));
    GameHandle::getInstance().data()->saveClintData("EquipBagData", base::Value(bag));
    const auto visit = [&] { return setting.switchTo("0102") && setting.switchTo("01"); };
    visit();
    for (auto _ : state) {
        if (!visit()) {
            state.SkipWithError("a switch did not complete");
            break;
        }
    }
}
BENCHMARK(BM_EquipPage)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A stored skill bag of `count` unworn skills of the content's table.
base::Value skillBag(int count)
{
    static const char* const kIds[] = {"21000101", "21000102", "21010003", "21010004", "21030001", "21030002"};
    std::string skills;
    for (int i = 0; i < count; ++i) {
        skills += std::string(i ? "," : "") + R"({"uid": "sk-)" + std::to_string(i) + R"(", "itemid": )" + kIds[i % 6] +
                  R"(, "quantity": 1, "level": )" + std::to_string(1 + i % 9) + R"(, "teamMember": -1, "tuoBen": []})";
    }
    auto bag = base::make<qz::net::data::player::SkillBagData>();
    bag->fromObject(base::Json::parse(R"({"skills": [)" + skills + R"(], "tuobens": [], "suiPians": []})"));
    return base::Value(bag);
}

void BM_SkillPage(benchmark::State& state)
{
    Setting setting(state.range(0) != 0);
    GameHandle::getInstance().data()->saveClintData("SkillBagData", skillBag(200));
    const auto visit = [&] { return setting.switchTo("0103") && setting.switchTo("01"); };
    visit();
    for (auto _ : state) {
        if (!visit()) {
            state.SkipWithError("a switch did not complete");
            break;
        }
    }
}
BENCHMARK(BM_SkillPage)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SkillBagDelivery(benchmark::State& state)
{
    Setting setting(false);
    GameHandle::getInstance().data()->saveClintData("SkillBagData", skillBag(10));
    if (!setting.switchTo("0103")) {
        state.SkipWithError("the skill page did not show");
        return;
    }
    std::shared_ptr<qz::ui::displays::skill::SkillPage> page;
    const auto& board = *Setting::root().pageBoard();
    for (int i = 0; i < board.numChildren() && !page; ++i)
        page = std::dynamic_pointer_cast<qz::ui::displays::skill::SkillPage>(board.pageAt(i));
    if (!page) {
        state.SkipWithError("no skill page");
        return;
    }
    const base::Value bag = skillBag(1000);
    const auto deliver = [&] {
        page->setData("SkillBagData", bag);
        setting.frames(2);
    };
    auto* context = setting.stage3D->context3D().get();
    deliver();
    const std::size_t objectsAfterOne = objectsIn(*page);
    const int texturesAfterOne = context->liveTextures();
    for (int i = 1; i < 10; ++i) deliver();
    const std::size_t objectsAfterTen = objectsIn(*page);
    const int texturesAfterTen = context->liveTextures();
    for (auto _ : state) deliver();
    state.counters["objects_1_delivery"] = double(objectsAfterOne);
    state.counters["objects_10_deliveries"] = double(objectsAfterTen);
    state.counters["textures_1_delivery"] = double(texturesAfterOne);
    state.counters["textures_10_deliveries"] = double(texturesAfterTen);
    if (objectsAfterOne != objectsAfterTen || texturesAfterOne != texturesAfterTen)
        state.SkipWithError("display objects or textures grow with the deliveries");
}
BENCHMARK(BM_SkillBagDelivery)->Unit(benchmark::kMicrosecond);

void BM_GuildHome(benchmark::State& state)
{
    Setting setting(false);
    qz::common::SwitchConfig::values().openFamily = true;
    std::string events;
    for (int i = 0; i < 14; ++i) {
        events += std::string(i ? "," : "") + R"({"memberName": "族人", "type": )" + std::to_string(1 + i % 8) +
                  R"(, "value": 3, "seconds": )" + std::to_string(i * 4000) + "}";
    }
    auto info = base::make<qz::net::data::banghui::BanghuiOpenInfo>();
    info->fromObject(base::Json::parse(R"({"banghui_id": 7, "level": 3, "exp": 1250, "name": "木叶", "memberCount": 12,
        "notice": "每天记得建设", "myrank": 1, "events": [)" +
                                       events + "]}"));
    const auto visit = [&] {
        if (!setting.switchTo("0506")) return false;
        GameHandle::getInstance().sendDataToUI("familyopen", base::Value(info));
        setting.frames(2);
        return setting.switchTo("01");
    };
    const auto& pools = qz::common::image::ResTexturePool::getInstance().pools();
    visit();
    const std::size_t afterOne = pools.size();
    for (int i = 0; i < 9; ++i) visit();
    const std::size_t afterTen = pools.size();
    if (afterTen != afterOne) state.SkipWithError("visits to the guild page pile texture pools up");
    for (auto _ : state) {
        if (!visit()) {
            state.SkipWithError("a switch did not complete");
            break;
        }
    }
    state.counters["pools_after_1"] = double(afterOne);
    state.counters["pools_after_10"] = double(afterTen);
}
BENCHMARK(BM_GuildHome)->Unit(benchmark::kMicrosecond);

namespace {

using qz::ui::displays::family::FamilyJoinPage;
using qz::ui::displays::family::FamilyMemberPage;

// A guild page shown (`code`, switched to from "01"), its list delivered under `key` as one record.
template <class Page>
struct GuildListSetting : Setting {
    std::shared_ptr<Page> page;
    const char* key;
    base::Value list;

    GuildListSetting(const char* code, const char* listKey, base::Value record)
        : Setting(false), key(listKey), list(std::move(record))
    {
        qz::common::SwitchConfig::values().openFamily = true;
        if (!switchTo(code)) std::abort();
        const auto& pages = *root().pageBoard();
        for (int i = 0; i < pages.numChildren() && !page; ++i) page = std::dynamic_pointer_cast<Page>(pages.pageAt(i));
        if (!page) std::abort();
    }
    void deliver()
    {
        GameHandle::getInstance().sendDataToUI(key, list);
        frame();
    }
};

// The join page with the ranking of `guilds` guilds after the own one.
GuildListSetting<FamilyJoinPage> joinSetting(int guilds)
{
    std::string list;
    for (int i = 0; i <= guilds; ++i) {
        list += std::string(i ? "," : "") + R"({"banghui_id": )" + std::to_string(i + 1) +
                R"(, "leader_server_id": 1, "leader_player_id": 3, "rank": )" + std::to_string(i) +
                R"(, "level": 3, "name": "家族)" + std::to_string(i) +
                R"(", "leader_name": "旗木卡卡西君", "memberCount": 12, "applied": )" + std::to_string(i % 7 == 0) +
                "}";
    }
    auto ranking = base::make<qz::net::data::banghui::BanghuiList>();
    ranking->fromObject(base::Json::parse(R"({"banghuis": [)" + list + "]}"));
    return {"0507", "familyRankList", base::Value(ranking)};
}

// The member list of `members` members for its leader (server 1, player 10001, the last entry):
// every post in turn, every fifth a trainee.
GuildListSetting<FamilyMemberPage> memberSetting(int members)
{
    std::string list;
    for (int i = 0; i < members; ++i) {
        const bool own = i == members - 1;
        list += std::string(i ? "," : "") + R"({"server_id": 1, "player_id": )" +
                std::to_string(own ? 10001 : 20000 + i) + R"(, "name": "宇智波佐助)" + std::to_string(i) +
                R"(", "rank": )" + std::to_string(own ? 1 : i % 5) + R"(, "level": 30, "arena_rank": )" +
                std::to_string(i) + R"(, "total_contrib": 1500})";
    }
    auto record = base::make<qz::net::data::banghui::BanghuiMemberList>();
    record->fromObject(base::Json::parse(R"({"myrank": 1, "members": [)" + list + "]}"));
    return {"0510", "familyMember", base::Value(record)};
}

// The viewer of the member list: server 1, player 10001, the leader.
void viewAsLeader()
{
    GameHandle::getInstance().data()->serverId = 1;
    GameHandle::getInstance().data()->playerId = 10001;
    qz::ui::data::manager<qz::ui::displays::family::FamilyDataManager>()->myRank = 1;
}

// What a tap on a row does: every strip closed, the row's opened, every row taken out of the list
// and added again (`relayout`), then a frame; the tapped row goes round the first ten.
template <class Page>
void tapRows(benchmark::State& state, GuildListSetting<Page>& setting, void (Page::*relayout)())
{
    setting.deliver();
    const auto& cells = setting.page->cells();
    std::size_t tapped = 0;
    for (auto _ : state) {
        for (const auto& cell : cells) cell->hidebtn();
        cells[tapped++ % 10]->showbtn();
        ((*setting.page).*relayout)();
        setting.frame();
        for (const auto& cell : cells) cell->strip().disposeClosed();
    }
    state.counters["rows"] = double(cells.size());
}

void BM_GuildJoinList(benchmark::State& state)
{
    auto setting = joinSetting(1000);
    setting.deliver();
    for (auto _ : state) setting.deliver();
    state.counters["rows"] = double(setting.page->cells().size());
}
BENCHMARK(BM_GuildJoinList)->Unit(benchmark::kMillisecond);

void BM_GuildJoinTap(benchmark::State& state)
{
    auto setting = joinSetting(1000);
    tapRows(state, setting, &FamilyJoinPage::updateFamilyList);
}
BENCHMARK(BM_GuildJoinTap)->Unit(benchmark::kMillisecond);

void BM_GuildMemberList(benchmark::State& state)
{
    auto setting = memberSetting(300);
    viewAsLeader();
    setting.deliver();
    for (auto _ : state) setting.deliver();
    state.counters["rows"] = double(setting.page->cells().size());
}
BENCHMARK(BM_GuildMemberList)->Unit(benchmark::kMillisecond);

void BM_GuildMemberTap(benchmark::State& state)
{
    auto setting = memberSetting(300);
    viewAsLeader();
    tapRows(state, setting, &FamilyMemberPage::updateMemberList);
}
BENCHMARK(BM_GuildMemberTap)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
