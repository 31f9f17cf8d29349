#pragma once
// The campaign page "03" over the real data managers (the recording interface shell, the socket
// road that sends nothing), the content's "ui_war" atlas and its campaign tables ("Quest", "Etc",
// "Drop", "Mob" and the drops' records), a player at level 40, VIP 6, 30 stamina.
#include "qz/ui/components/GameCellsFixture.h"
#include "qz/ui/data/ManagerFixture.h"

#include "engine/core/TouchProcessor.h"
#include "engine/display/Stage.h"
#include "kit/controls/ScrollContainer.h"
#include "qz/common/TimerManager.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/net/data/player/QuestRecords.h"
#include "qz/ui/common/ScreenAtlases.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/suzhan/SuZhanPopWindow.h"
#include "qz/ui/displays/team/RoleInfoPanel.h"
#include "qz/ui/displays/war/JuQingView.h"
#include "qz/ui/displays/war/WarListCell.h"
#include "qz/ui/displays/war/WarPage.h"
#include "qz/ui/displays/warbook/WarBookPage.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {

using qz::ui::displays::war::WarListCell;
using qz::ui::displays::war::WarPage;

class WarTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        putContentAtlas(tmp / "storage", "ui_war");
        putCellContent(tmp / "storage");
        for (const char* name : {"Quest", "Etc", "Drop", "QuestTalk"}) putContentTable(tmp / "storage", name);
        putContentAtlas(tmp / "storage", qz::ui::displays::war::JuQingView::ATLAS);
        putContentAtlas(tmp / "storage", "ui_tab");
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<WarPage>();
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<qz::ui::displays::war::JuQingView>();
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<qz::ui::displays::suzhan::SuZhanPopWindow>();
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<qz::ui::displays::warbook::WarBookPage>();
        qz::game::handlers::ScreenDirectory::getInstance().addScreen<qz::ui::displays::team::RoleInfoPanel>();
        start();
        holder = onStage("atlases", kCellAtlases);
        settle();
        useCellAtlases(*holder);
        data()->player = base::make<player::PlayerData>();
        data()->player->level = 40;
        data()->player->vip = 6;
        data()->player->tili = 30;
        processor = base::make<engine::core::TouchProcessor>(stage);
    }
    void TearDown() override
    {
        if (page) page->dispose();
        page.reset();
        holder.reset();
        ManagerTest::TearDown();
    }

    static qz::ui::data::WarDataManager& war() { return dynamic_cast<qz::ui::data::WarDataManager&>(*data()->warData); }

    static std::shared_ptr<player::QuestMission> mission(std::int32_t chapter, std::int32_t index, std::int32_t star,
                                                         std::int32_t used = 0, std::int32_t refreshed = 0)
    {
        auto m = base::make<player::QuestMission>();
        m->chapter = chapter;
        m->mission = index;
        m->star = star;
        m->challenge = used;
        m->refreshCount = refreshed;
        return m;
    }
    // Chapter 1 whole (stars 3, 3, 2, 1), chapter 2 open at its first mission: the stand-in's.
    static std::shared_ptr<player::QuestData> campaign(std::int32_t cd = 0)
    {
        auto state = base::make<player::QuestData>();
        auto first = base::make<player::QuestChapter>();
        first->chapter = 1;
        for (std::int32_t i = 0; i < 4; ++i) first->missions.array.push_back(mission(1, i, i < 2 ? 3 : 4 - i));
        auto second = base::make<player::QuestChapter>();
        second->chapter = 2;
        second->missions.array.push_back(mission(2, 0, 0));
        state->chapters.array = {first, second};
        state->cd = cd;
        return state;
    }
    static void hold(const std::shared_ptr<player::QuestData>& state) { data()->saveClintData("ChapterData", state); }

    // The page on the board, built from what is stored.
    WarPage& open()
    {
        page = std::dynamic_pointer_cast<WarPage>(onBoard("WarPage"));
        settle();
        frame();
        layout();
        mark();
        return *page;
    }
    // Frames until the list has laid out its cells and its pictures have come.
    void layout()
    {
        for (int i = 0; i < 3; ++i) {
            settle();
            frame();
            if (page && page->stageList()) page->stageList()->validate();
        }
    }
    std::shared_ptr<WarListCell> cell(std::size_t i) const
    {
        return i < page->cells().size() ? page->cells()[i] : nullptr;
    }
    // The strip's chapter: a tap on its tab at its point, once a frame has made the strip's tabs.
    void chooseChapter(std::int32_t index)
    {
        frame();
        const auto tab = page->chapterList()->getRenderByIndex(index);
        ASSERT_NE(tab, nullptr) << "no tab " << index << " in the strip";
        tap(*tab);
    }

    void step()
    {
        processor->advanceTime(1.0 / 60);
        frame();
    }
    // A touch that begins at the middle of `part` and ends `dx` pixels to the side.
    void tap(const engine::display::DisplayObject& part, double dx = 0)
    {
        const auto b = part.getBounds(stage.get());
        const double x = b.x + b.width / 2, y = b.y + std::min(b.height / 2, 20.0);
        processor->enqueue(0, "began", x, y);
        step();
        processor->enqueue(0, "ended", x + dx, y);
        step();
        layout();
    }
    // `ms` of the shared timer's ticks, on time.
    // A tap on cell `i`, the list scrolled first to show it.
    void tapCell(std::size_t i, double dx = 0)
    {
        showCell(i);
        tap(*cell(i)->background(), dx);
    }
    void showCell(std::size_t i) { show(*cell(i)); }
    // The list scrolled to `shown`'s top, or as far as it goes.
    void show(const WarListCell& shown)
    {
        const auto& list = page->stageList();
        list->setVerticalScrollPosition(std::min(shown.y(), list->maxVerticalScrollPosition()));
        layout();
    }
    void wait(double ms)
    {
        for (double done = 0; done < ms; done += 100) {
            clock->advance(100);
            loop->runOnce(0);
        }
    }
    // The region of the campaign atlas a part shows.
    static std::string part(const std::shared_ptr<engine::display::DisplayObject>& shown)
    {
        return regionOf(shown.get(), qz::ui::common::ScreenAtlases::of("WarPage"));
    }
    static std::size_t clocks() { return qz::common::TimerManager::getInstance().registrations().size(); }

    std::shared_ptr<WarPage> page;
    std::shared_ptr<QZKitControl> holder;
};

} // namespace ui_test
