#pragma once
// The game handle on a clean slate (tests/support/CommonServicesFixture.h): a fresh RecordedUi as
// the interface shell, a game root sprite, and probe screens that write what they receive into one
// log, together with what the data centre held under the key at that moment.
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "qz/game/dataCenter/DataCenter.h"
#include "qz/game/handlers/DataScreen.h"
#include "qz/game/handlers/GameHandle.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/UiRoot.h"
#include "support/CommonServicesFixture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game_test {

using qz::game::handlers::GameHandle;
using qz::game::handlers::RecordedUi;

// What the probe screens received, as "NAME KEY VALUE (stored STORED)".
inline std::vector<std::string> screenLog;

// A screen of its own class per tag. `inStage` is what the handle reads; a screen may be told to
// take itself off the board and dispose itself while it takes data.
template <char Tag>
class ProbeScreen : public engine::display::Sprite, public qz::game::handlers::DataScreen {
public:
    bool shown = false;
    bool leaveOnData = false;

    bool inStage() const override { return shown; }
    void setData(std::string_view key, const base::Value& data) override
    {
        const auto& store = GameHandle::getInstance().data();
        screenLog.push_back(std::string(1, Tag) + " " + std::string(key) + " " + data.toString() + " (stored " +
                            store->getDataByType(key).toString() + ")");
        if (leaveOnData) removeFromParent(true);
    }

    static GameHandle::ScreenClass screenClass() { return GameHandle::ScreenClass::of<ProbeScreen>(); }
};

using ScreenA = ProbeScreen<'A'>;
using ScreenB = ProbeScreen<'B'>;

class GameTest : public CommonServicesTest {
protected:
    void SetUp() override
    {
        CommonServicesTest::SetUp();
        screenLog.clear();
        ui = std::make_shared<RecordedUi>();
        qz::game::handlers::UiLink::install(ui);
        game = base::make<engine::display::Sprite>();
    }

    void TearDown() override
    {
        ui.reset();
        game.reset();
        CommonServicesTest::TearDown();
        screenLog.clear();
    }

    // Every service gone, a new clock at 0, a new game sprite and a new recording shell.
    void restart()
    {
        resetServices();
        clock = std::make_shared<platform::ManualClock>();
        loop = &platform::Loop::reset(clock);
        screenLog.clear();
        ui = std::make_shared<RecordedUi>();
        qz::game::handlers::UiLink::install(ui);
        game = base::make<engine::display::Sprite>();
    }

    GameHandle& initHandle()
    {
        GameHandle& handle = GameHandle::getInstance();
        handle.init(game, 0);
        return handle;
    }

    // A new screen of class S on the page board.
    template <class S>
    std::shared_ptr<S> onBoard()
    {
        auto screen = base::make<S>();
        GameHandle::getInstance().ui()->stageView()->addChild(screen);
        return screen;
    }

    std::shared_ptr<RecordedUi> ui;
    std::shared_ptr<engine::display::Sprite> game;
};

} // namespace game_test
