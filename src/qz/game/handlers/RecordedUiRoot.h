#pragma once
// The interface root that RecordedUi makes: a sprite whose one child is an empty page board, and
// which writes its page registration, page switches and the other calls into the link's log
// ("initRegisterUiTypes", "swapComplete false", "swapPage 05", "createFightView", "showXsdjBtn true",
// ...). Tests put their screens on the board and set the current page code; swapPage sets it too.
#include "engine/display/Sprite.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/UiRoot.h"

#include <memory>
#include <string>

namespace qz::game::handlers {

class RecordedUiRoot : public engine::display::Sprite, public UiRoot {
public:
    explicit RecordedUiRoot(std::shared_ptr<RecordedUi::Log> log);

    engine::display::DisplayObject& displayObject() override { return *this; }
    std::shared_ptr<engine::display::Sprite> stageView() override { return board_; }
    void initRegisterUiTypes() override;
    std::string nowPageIndex() const override { return pageIndex; }
    // Writes "swapComplete CACHED" ("true" or "false").
    void swapComplete(bool cached) override;
    // Writes "swapPage CODE" and makes CODE the current page.
    void swapPage(const std::string& code) override;
    // Write "createFightView" and "createFightResultView".
    void createFightView(const base::Value& data) override;
    void createFightResultView(const base::Value& data) override;
    // Writes "showLeaveMSGWindow SERVER PLAYER NAME".
    void showLeaveMSGWindow(std::int32_t serverId, std::int32_t playerId, const std::string& playerName) override;
    // Write "setCZYLBtnVisble true", "showXsdjBtn false", "showEnterBtn".
    void setCZYLBtnVisble(bool visible) override;
    void showXsdjBtn(bool show) override;
    void showEnterBtn() override;
    bool barsShown() const override { return barsVisible; }

    // What barsShown answers; tests set it.
    bool barsVisible = false;

    // What nowPageIndex answers; tests set it.
    std::string pageIndex;

private:
    std::shared_ptr<RecordedUi::Log> log_;
    std::shared_ptr<engine::display::Sprite> board_;
};

} // namespace qz::game::handlers
