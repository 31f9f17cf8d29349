#pragma once
// The interface root that RecordedUi makes: a sprite whose one child is an empty page board, and
// which writes its page registration into the link's log ("initRegisterUiTypes"). Tests put their
// screens on the board.
#include "engine/display/Sprite.h"
#include "qz/game/handlers/RecordedUi.h"
#include "qz/game/handlers/UiRoot.h"

#include <memory>

namespace qz::game::handlers {

class RecordedUiRoot : public engine::display::Sprite, public UiRoot {
public:
    explicit RecordedUiRoot(std::shared_ptr<RecordedUi::Log> log);

    engine::display::DisplayObject& displayObject() override { return *this; }
    std::shared_ptr<engine::display::Sprite> stageView() override { return board_; }
    void initRegisterUiTypes() override;

private:
    std::shared_ptr<RecordedUi::Log> log_;
    std::shared_ptr<engine::display::Sprite> board_;
};

} // namespace qz::game::handlers
