#include "qz/game/handlers/RecordedUiRoot.h"

namespace qz::game::handlers {

RecordedUiRoot::RecordedUiRoot(std::shared_ptr<RecordedUi::Log> log)
    : log_(std::move(log)), board_(base::make<engine::display::Sprite>())
{
    addChild(board_);
}

void RecordedUiRoot::initRegisterUiTypes()
{
    RecordedUi::record(*log_, "initRegisterUiTypes");
}

void RecordedUiRoot::swapComplete(bool cached)
{
    RecordedUi::record(*log_, std::string("swapComplete ") + (cached ? "true" : "false"));
}

} // namespace qz::game::handlers
