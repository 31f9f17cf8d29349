#pragma once
// The dungeon screens over the real data managers (the recording interface shell, the socket road
// that sends nothing), the content's "ui3_fb", "ui_war" and pop-up atlases and its table "FB"
// (dungeons 1 to 8), and a player with stamina.
#include "qz/ui/components/GameCellsFixture.h"
#include "qz/ui/data/ManagerFixture.h"

#include "engine/events/Event.h"
#include "engine/text/TextField.h"
#include "kit/core/PopUpManager.h"
#include "qz/common/Constants.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/idea/fb/EnterFBWindow.h"
#include "qz/idea/fb/FBDataManager.h"
#include "qz/idea/fb/FBPage.h"
#include "qz/idea/fb/FBSubListCell.h"
#include "qz/idea/fb/FBSubPage.h"
#include "qz/idea/fb/protocol/FBRecords.h"
#include "qz/ui/components/QZButton.h"

#include <memory>
#include <string>
#include <vector>

namespace ui_test {

namespace fbp = qz::idea::fb::protocol;
using qz::idea::fb::EnterFBWindow;
using qz::idea::fb::FBDataManager;
using qz::idea::fb::FBPage;
using qz::idea::fb::FBSubListCell;
using qz::idea::fb::FBSubPage;

class FBTest : public ManagerTest {
protected:
    void SetUp() override
    {
        ManagerTest::SetUp();
        for (const char* atlas : {"ui3_fb", "ui_war", "ui_popupwindow2"}) putContentAtlas(tmp / "storage", atlas);
        putCellContent(tmp / "storage");
        putContentTable(tmp / "storage", "FB");
        auto& directory = qz::game::handlers::ScreenDirectory::getInstance();
        directory.addScreen<FBPage>();
        directory.addScreen<FBSubPage>();
        directory.addScreen<EnterFBWindow>();
        start();
        // The page board's height as the interface root leaves it above its bottom bar: the lists
        // of the pages take their heights from it (none would show a row, nor take a touch).
        qz::common::Constants::MainBoardHeight = 860;
        holder = onStage("atlases", kCellAtlases);
        settle();
        useCellAtlases(*holder);
        data()->player = base::make<player::PlayerData>();
        data()->player->tili = 30;
        mark();
    }
    void TearDown() override
    {
        for (auto& page : pages) page->dispose();
        pages.clear();
        holder.reset();
        ManagerTest::TearDown();
    }

    static FBDataManager& fb() { return dynamic_cast<FBDataManager&>(*data()->fbDataM); }

    // A dungeon list: entry i has id ids[i] and is cleared when cleared[i].
    static std::shared_ptr<fbp::FBData> list(const std::vector<bool>& cleared, std::vector<std::int32_t> ids = {},
                                             std::int32_t reTimes = 0)
    {
        auto data = base::make<fbp::FBData>();
        for (std::size_t i = 0; i < cleared.size(); ++i) {
            auto info = base::make<fbp::FBInfo>();
            info->id = i < ids.size() ? ids[i] : std::int32_t(i + 1);
            info->a = cleared[i];
            info->reTimes = reTimes;
            data->fbs.array.push_back(info);
        }
        data->count = std::int32_t(cleared.size());
        return data;
    }
    // The chapter of dungeon `id`: its missions 0, 1, ... with these stars and fights used.
    static std::shared_ptr<fbp::FBSubData> chapter(std::int32_t id, const std::vector<std::int32_t>& stars,
                                                   const std::vector<std::int32_t>& used = {})
    {
        auto one = base::make<fbp::FBSubChapter>();
        one->chapter = 1;
        for (std::size_t i = 0; i < stars.size(); ++i) {
            auto m = base::make<fbp::FBSubMission>();
            m->chapter = 1;
            m->mission = std::int32_t(i);
            m->star = stars[i];
            m->challenge = i < used.size() ? used[i] : 0;
            one->missions.array.push_back(m);
        }
        auto data = base::make<fbp::FBSubData>();
        data->id = id;
        data->chapters.array.push_back(one);
        return data;
    }

    // The page of the class named so on the page board, built.
    template <class T>
    T& open(const std::string& name)
    {
        auto page = onBoard(name);
        pages.push_back(page);
        settle();
        frame();
        mark();
        return dynamic_cast<T&>(*page);
    }
    // A player's tap on the button's middle.
    void press(const std::shared_ptr<qz::ui::components::QZButton>& button) { tapOn(*button); }
    // The open pop-ups of class T, oldest first.
    template <class T>
    static std::vector<std::shared_ptr<T>> popUps()
    {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& shown : kit::core::PopUpManager::popUps()) {
            if (auto popUp = std::dynamic_pointer_cast<T>(shown)) out.push_back(popUp);
        }
        return out;
    }
    static void closeAll()
    {
        const auto shown = kit::core::PopUpManager::popUps();
        for (const auto& popUp : shown) kit::core::PopUpManager::removePopUp(popUp, true);
    }

    std::vector<std::shared_ptr<engine::display::DisplayObject>> pages;
    std::shared_ptr<QZKitControl> holder;
};

} // namespace ui_test
