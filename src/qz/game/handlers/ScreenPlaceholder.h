#pragma once
// A screen that is not built yet, as it stands in the screen directory under the real class's
// name: a labelled panel (a dark box with the class name in the engine's built-in font) that takes
// data as the screen would. Each delivery it takes is written in the placeholders' journal with
// what the data centre held under the key at that moment, so that bindings and deliveries can be
// followed before the screens exist.
//
// Each placeholder is a class of its own (Placeholder<"MailPage">); this is their common part. The
// label is made when the panel is first drawn, since the built-in font needs a GPU context.
// Ownership: owns its box and its label.
#include "base/Value.h"
#include "engine/display/Sprite.h"
#include "qz/game/handlers/DataScreen.h"

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace engine::text {
class TextField;
}

namespace qz::game::handlers {

class ScreenPlaceholder : public engine::display::Sprite, public DataScreen {
public:
    static constexpr double WIDTH = 320;
    static constexpr double HEIGHT = 96;

    // One delivery to a placeholder.
    struct Delivery {
        std::string_view screen; // the class name it stands for
        std::string key;
        base::Value data;
        base::Value stored; // what the data centre held under the key (undefined without one)
    };
    // The deliveries taken by any placeholder since the services were last reset, in order: the
    // last kJournalLength of them, so that a long run keeps a bounded journal.
    static constexpr std::size_t kJournalLength = 1024;
    static const std::deque<Delivery>& journal();

    ~ScreenPlaceholder() override;

    // The name of the class it stands for.
    std::string_view screenName() const { return screenName_; }

    // Shown while it is on the stage.
    bool inStage() const override;
    void setData(std::string_view key, const base::Value& data) override;

    void render(engine::core::RenderSupport& support, double parentAlpha) override;

protected:
    // `screenName` lives as long as the program (Placeholder's template argument).
    explicit ScreenPlaceholder(std::string_view screenName);

private:
    std::string_view screenName_;
    std::shared_ptr<engine::text::TextField> label_;
};

} // namespace qz::game::handlers
