#pragma once
// The interface root as the program starts it: the screen directory with the page placeholders,
// the pop-up catalogue and the frame's screens; the interface shell's link; every interface atlas of
// the content build (the six shared ones, the bottom menu's, the pop-up frames', ...), the hero
// table and the music under application storage; then the game root on the stage and the game
// handle's init, which makes a GameUI.
#include "qz/ui/UiFixture.h"
#include "support/ScreenPictures.h"

#include "qz/common/Services.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/GameUI.h"
#include "qz/ui/displays/guide/GuideManager.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace ui_test {

class GameUITest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        measure(640, 960);
        screen_test::registerScreens();
        screen_test::putInterfaceContent(tmp / "storage");
    }

    static qz::game::handlers::GameHandle& handle() { return qz::game::handlers::GameHandle::getInstance(); }

    // The game root on the stage and the handle's init; the root has loaded its atlases and shown
    // "00" when this returns.
    qz::ui::GameUI& start()
    {
        game = base::make<engine::display::Sprite>();
        stage->addChild(game);
        handle().init(game, 0);
        run();
        return root();
    }

    static qz::ui::GameUI& root() { return dynamic_cast<qz::ui::GameUI&>(*handle().ui()); }

    // Loop turns and frames until atlases have arrived and pages have reported.
    void run(int frames = 3)
    {
        for (int i = 0; i < frames; ++i) {
            settle();
            frame();
        }
    }

    // The player record, at `level`.
    static void playerAt(std::int32_t level)
    {
        auto& data = *handle().data();
        if (!data.player) data.player = base::make<qz::net::data::player::PlayerData>();
        data.player->level = level;
    }

    // Finishes the new-player guide, so that the busiest pages are kept when left: all 24 steps
    // done (a flag past a shorter list would count as a step still to do).
    static void finishGuide()
    {
        static constexpr const char* kFinishedGuide = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1";
        const base::Value config = base::Value::object({{"guideInfo", kFinishedGuide}});
        handle().data()->saveClintData("UserData", base::Value::object({{"config", config}}));
        qz::ui::displays::guide::GuideManager::getInstance().onUserData();
    }

    // Loads a guide record of `length` flags whose first `ones` are done.
    static void loadGuide(int ones, int length)
    {
        qz::common::Services::remove<qz::ui::displays::guide::GuideManager>();
        std::string text;
        for (int i = 0; i < length; ++i) text += std::string(i ? "," : "") + (i < ones ? "1" : "0");
        handle().data()->saveClintData("UserData",
                                       base::Value::object({{"config", base::Value::object({{"guideInfo", text}})}}));
        qz::ui::displays::guide::GuideManager::getInstance().onUserData();
    }

    // The requests the network client sent since trace `from`, as "MODULE/ACTION".
    std::vector<std::string> sent(std::size_t from = 0) const
    {
        std::vector<std::string> out;
        for (std::size_t i = from; i < traces.size(); ++i) {
            const std::string& t = traces[i];
            if (t.rfind("sendRequest_", 0) != 0) continue;
            std::string code = t.substr(12, t.find(':') - 12);
            std::replace(code.begin(), code.end(), '_', '/');
            out.push_back(code);
        }
        return out;
    }

    std::shared_ptr<engine::display::Sprite> game;
};

} // namespace ui_test
