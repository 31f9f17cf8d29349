#pragma once
// The player's new leader level ("恭喜队长升级到："), with what the level brings from its row of
// "Exp"/"Player": the members that may fight, the stamina and will maximums, and the gold and
// silver reward. It draws its own background (584 x 691 design units of "ui_levelup"); the close
// button takes it off the pop-up layer and shows the next queued pop-up. The data centre queues
// it at the back of the delayed pop-ups, made by name with [level].
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::pop {

class LevelUpWindow : public UIWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui_levelup";

    explicit LevelUpWindow(std::int32_t level = 0);
    ~LevelUpWindow() override;

    // Made by name: [level].
    void construct(const base::Value& args) override;

    // The text for the level: its first line, then the row's figures when the level has a row.
    static std::string message(std::int32_t level, const base::Value& row);

    std::int32_t level() const { return _level; }
    const std::shared_ptr<components::QZButton>& closeButton() const { return _btn; }
    const std::shared_ptr<engine::text::TextField>& text() const { return _text; }
    const std::shared_ptr<components::QZIconLabel>& yuanbaoLabel() const { return _yuanbao; }
    const std::shared_ptr<components::QZIconLabel>& yinbiLabel() const { return _yinbi; }

    double width() const override;
    double height() const override;

    void onTrigger(engine::events::Event* event);
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::int32_t _level;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<components::QZIconLabel> _yuanbao;
    std::shared_ptr<components::QZIconLabel> _yinbi;
};

} // namespace qz::ui::displays::pop
