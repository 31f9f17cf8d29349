#pragma once
// The entry window of one dungeon, opened by the dungeon page: the dungeon's name as its title,
// what the dungeon gives on the content panel, and two buttons. Enter asks for the dungeon's
// chapter (99/2 {id}) and closes the window (the chapter page follows the reply); reset offers to
// buy a reset for yuanbao (the table "FB" record's `reBaseCost` plus its `reTimesCost` entry of the
// next reset's number, a missing entry counting 0), at most 10 a day, and confirmed sends 99/5
// {id}. The window stays open after a reset and keeps its count: a new count comes with the next
// dungeon list.
//
//   QZPopUpManager::addPopUp(base::make<EnterFBWindow>(
//       base::Value::object({{"fbId", 7}, {"title", name}, {"gainDesc", gains}, {"reTimes", 1}}), true), true);
//
// Made by name with [data, showCloseBtn].
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}

namespace qz::idea::fb {

class EnterFBWindow : public ui::components::QZPopupWindow, public ui::data::MadeWithArguments {
public:
    static constexpr const char* CONTENT_ATLAS = "ui_popupwindow2";
    // Resets a day.
    static constexpr std::int32_t MAX_RESETS = 10;

    explicit EnterFBWindow(base::Value data = base::Value(), bool showCloseBtn = false);
    ~EnterFBWindow() override;

    // Made by name: [data, showCloseBtn].
    void construct(const base::Value& args) override;

    void onEnterFB(engine::events::Event* event);
    void onResetFB(engine::events::Event* event);
    // The price of the next reset, in yuanbao.
    std::int32_t resetCost() const;
    void updateDisplayList() override;

    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<ui::components::QZButton>& enterButton() const { return _enterBtn; }
    const std::shared_ptr<ui::components::QZButton>& resetButton() const { return _resetBtn; }
    const std::shared_ptr<engine::display::Image>& contentPanel() const { return _content; }

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    std::int32_t fbId() const;
    void dropParts();
    // The content panel, the text and the buttons against the decoration where it stands.
    void placeBody();

    base::Value _data;
    bool _entered = false;
    std::shared_ptr<engine::display::Image> _content;
    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<ui::components::QZButton> _enterBtn;
    std::shared_ptr<ui::components::QZButton> _resetBtn;
};

} // namespace qz::idea::fb
