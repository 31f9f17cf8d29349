#pragma once
// The interface root that RecordedUi makes: a sprite whose one child is an empty page board, and
// which writes its page registration and the ends of page switches into the link's log
// ("initRegisterUiTypes", "swapComplete false"). Tests put their screens on the board and set the
// current page code.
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

    // What nowPageIndex answers; tests set it.
    std::string pageIndex;

private:
    std::shared_ptr<RecordedUi::Log> log_;
    std::shared_ptr<engine::display::Sprite> board_;
};

} // namespace qz::game::handlers
