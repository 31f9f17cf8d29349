#pragma once
// A screen that is not built yet, as it stands in the screen directory under the real class's
// name: a labelled panel (PlaceholderPanel: a dark box with the class name in the engine's
// built-in font) that takes data as the screen would. Each delivery it takes is written in the
// placeholders' journal (PlaceholderJournal) with what the data centre held under the key at that
// moment, so that bindings and deliveries can be followed before the screens exist.
//
// Each placeholder is a class of its own (Placeholder<"MailPage">); this is their common part.
// Ownership: owns its panel.
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "qz/game/handlers/DataScreen.h"

#include <string_view>

namespace qz::game::handlers {

class ScreenPlaceholder : public engine::display::Sprite, public DataScreen {
public:
    static constexpr double WIDTH = 320;
    static constexpr double HEIGHT = 96;

    ~ScreenPlaceholder() override;

    // The name of the class it stands for.
    std::string_view screenName() const { return screenName_; }

    // Shown while it is on the stage.
    bool inStage() const override;
    void setData(std::string_view key, const base::Value& data) override;

protected:
    // `screenName` lives as long as the program (Placeholder's template argument).
    explicit ScreenPlaceholder(std::string_view screenName);

private:
    std::string_view screenName_;
};

} // namespace qz::game::handlers
