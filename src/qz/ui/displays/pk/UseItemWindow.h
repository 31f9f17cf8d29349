#pragma once
// The challenge purchase window, opened when a challenge finds no challenges left today (the arena
// rows, the cross-server rows) through showWindow, its one road: at most one is open, and a second
// replaces the first. Titled "购买" + the challenge item's name, it asks "队长，NAME能增加竞技次数，
// 请购买" and shows the item (25040001) with the count held as a badge on its cell (none at 0), its
// name and description, a close button and a use button:
// - with one or more held, use sends the item's use (13/6 {"itemid": 25040001, "data": 1}) under the
//   busy indicator and closes; the reply raises the arena's challenges ("ArenaJinJiCount");
// - with none, use opens the shop's buy pop-up (BuyItemPop, made by name with
//   [{itemData: the item's "daoju" entry of the shop}, ""]) over this window, which stays, with the
//   shop's own purchase results off until this window goes; without a shop entry nothing happens.
// The bag manager hands every item update to the open window (updateItemCount), so a purchase
// raises the badge and the next press uses the item.
//
// Whatever removes it (its buttons, the corner close, another road such as the disconnect pop-up,
// or a newer window), its disposal forgets it as the open window and turns the shop's purchase
// results back on.
//
// Ownership: owns its texts, cell, badge and buttons; holds the texture pool it opened for the cell.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class ItemCell;
}

namespace qz::ui::displays::pk {

class UseItemWindow : public components::QZPopupWindow, public data::UseItemWindowCalls {
public:
    // The challenge item.
    static constexpr std::int32_t ITEM_ID = 25040001;

    UseItemWindow();
    ~UseItemWindow() override;

    // Removes and disposes the open window, if any, then opens a new one modally and keeps it as
    // the open window.
    static void showWindow();
    // The open window; null when none.
    static std::shared_ptr<UseItemWindow> window();

    void updateItemCount(const game::dataCenter::managers::Rec<net::data::player::ItemData>& item) override;
    // Creates the badge, or shows it again with the count held.
    void createCountLabel();

    void onTouchUseBtnHandler(engine::events::Event* event);
    void onTouchCloseBtnHandler(engine::events::Event* event);

    std::int32_t count() const { return _count; }
    std::int32_t poolId() const { return _poolId; }
    const std::shared_ptr<engine::text::TextField>& label() const { return _label; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& descTxt() const { return _descTxt; }
    const std::shared_ptr<components::QZButton>& guanbiBtn() const { return _guanbiBtn; }
    const std::shared_ptr<components::QZButton>& useBtn() const { return _useBtn; }
    const std::shared_ptr<components::ItemCell>& itemCell() const { return _itemCell; }
    const std::shared_ptr<engine::display::Image>& countIcon() const { return _countIcon; }
    const std::shared_ptr<engine::text::TextField>& countField() const { return _countField; }

    void dispose() override;

protected:
    void configUI() override;

private:
    std::int32_t _poolId = 0;
    std::shared_ptr<engine::text::TextField> _label;
    std::shared_ptr<components::QZButton> _guanbiBtn;
    std::shared_ptr<components::QZButton> _useBtn;
    std::int32_t _count = 0;
    std::int32_t _itemId = ITEM_ID;
    std::shared_ptr<components::ItemCell> _itemCell;
    std::shared_ptr<engine::display::Image> _countIcon;
    std::shared_ptr<engine::text::TextField> _countField;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _descTxt;
    bool _released = false;
};

} // namespace qz::ui::displays::pk
