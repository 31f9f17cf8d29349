#include "qz/Game.h"

#include "base/Trace.h"
#include "engine/core/Constants_Welcome.h"
#include "engine/events/Event.h"
#include "qz/common/Services.h"
#include "qz/game/handlers/PlaceholderPanel.h"

namespace qz {

namespace {

// The login page's panel, in design units of the 640 x 960 screen.
constexpr double kPanelX = 80;
constexpr double kPanelY = 300;
constexpr double kPanelWidth = 480;
constexpr double kPanelHeight = 240;
constexpr std::uint32_t kPanelColor = 0x3B4252;

} // namespace

Game::Values& Game::values()
{
    return common::Services::get<Values>();
}

Game::Game(std::int32_t mode, const std::optional<std::string>& cid) : mode_(mode)
{
    values().CID = cid.value_or("");
    addEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &Game::onAddToStage));
}

Game::~Game() = default;

std::shared_ptr<engine::display::Sprite> Game::make(std::int32_t mode, const std::optional<std::string>& cid)
{
    return base::make<Game>(mode, cid);
}

void Game::onAddToStage(engine::events::Event*)
{
    removeEventListener(engine::events::Event::ADDED_TO_STAGE, Listener(this, &Game::onAddToStage));
    using engine::core::Constants_Welcome;
    auto panel = base::make<game::handlers::PlaceholderPanel>(kPanelWidth * Constants_Welcome::RationScreenWidth,
                                                              kPanelHeight * Constants_Welcome::RationScreenHeight,
                                                              kPanelColor, "Game: page 00 (login)");
    panel->setMx(kPanelX);
    panel->setMy(kPanelY);
    panel->setTouchable(false);
    addChild(panel);
    shownPage_ = PAGE_LOGIN;
    base::trace("[Game] page " + shownPage_);
}

} // namespace qz
