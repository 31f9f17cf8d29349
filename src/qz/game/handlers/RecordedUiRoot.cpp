/*
 * Writes the calls made on the interface root into the log it shares with the link that made it.
 * Besides the log, its state is the page board, the current page code and a flag for the bars; of
 * the recorded calls, only swapPage changes any of it.
 */
#include "qz/game/handlers/RecordedUiRoot.h"

namespace qz::game::handlers {

// The board exists from construction on, so stageView returns a usable sprite even before
// initRegisterUiTypes is called.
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

void RecordedUiRoot::swapPage(const std::string& code)
{
    RecordedUi::record(*log_, "swapPage " + code);
    // Makes nowPageIndex answer the new code at once, without waiting for swapComplete.
    pageIndex = code;
}

// The data is left out of the entry; only the fact of the call is logged.
void RecordedUiRoot::createFightView(const base::Value&)
{
    RecordedUi::record(*log_, "createFightView");
}

void RecordedUiRoot::createFightResultView(const base::Value&)
{
    RecordedUi::record(*log_, "createFightResultView");
}

void RecordedUiRoot::showLeaveMSGWindow(std::int32_t serverId, std::int32_t playerId, const std::string& playerName)
{
    RecordedUi::record(*log_, "showLeaveMSGWindow " + std::to_string(serverId) + " " + std::to_string(playerId) + " " +
                                  playerName);
}

void RecordedUiRoot::setCZYLBtnVisble(bool visible)
{
    RecordedUi::record(*log_, std::string("setCZYLBtnVisble ") + (visible ? "true" : "false"));
}

void RecordedUiRoot::showXsdjBtn(bool show)
{
    RecordedUi::record(*log_, std::string("showXsdjBtn ") + (show ? "true" : "false"));
}

void RecordedUiRoot::showEnterBtn()
{
    RecordedUi::record(*log_, "showEnterBtn");
}

} // namespace qz::game::handlers
