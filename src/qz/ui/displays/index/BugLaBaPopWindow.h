#pragma once
// The loudspeaker offer: opened by the world chat when the player holds no loudspeaker, made by
// name with [the chat item record {itemid, quantity}] and shown modal. It explains the item and
// shows its cell, name, description and the quantity held, with a close button and a buy button.
// Buying hands over to the shared buy-item pop-up (BuyItemPop, made by name with
// [{itemData: the item's "daoju" entry of "CashItems" carrying its game-data record as `data`}, ""])
// and closes this one in the same step; without such an entry buying only closes, traced.
//
// Size: the frame's width, the stage's height less 400 design units.
//
// Ownership: owns its texts, cell and buttons; holds the texture pool it opened for the cell.
#include "qz/game/dataCenter/managers/ManagerRecords.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class ItemCell;
}

namespace qz::ui::displays::index {

class BugLaBaPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    using Item = game::dataCenter::managers::Rec<net::data::message::MessageChatItem>;

    BugLaBaPopWindow();
    explicit BugLaBaPopWindow(Item res);

    // Made by name: [res]; written in the ordered log as "BugLaBaPopWindow.new ARGS".
    void construct(const base::Value& args) override;

    // The item's game-data record (its table by the item id); null when there is none.
    static base::Value itemRecord(std::int32_t itemid);

    // The cell's pictures have loaded: the cell is flattened.
    void imgFlatten();

    const std::shared_ptr<engine::text::TextField>& titleDesc() const { return _titleDesc; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& itemDesc() const { return _itemDesc; }
    const std::shared_ptr<engine::text::TextField>& itemCount() const { return _itemCount; }
    const std::shared_ptr<components::QZButton>& leftBtn() const { return _leftBtn; }
    const std::shared_ptr<components::QZButton>& rightBtn() const { return _rightBtn; }
    const std::shared_ptr<components::ItemCell>& item() const { return _item; }

    void dispose() override;

protected:
    void configUI() override;

private:
    void onTrigger(engine::events::Event* event);
    void buy();
    // A text field in the pop-up's style: brown, bold, aligned to the top.
    std::shared_ptr<engine::text::TextField> text(const std::string& value, double width, double height,
                                                  double fontSize);

    Item _res;
    std::int32_t _poolid = 0;
    std::shared_ptr<components::ItemCell> _item;
    std::shared_ptr<engine::text::TextField> _titleDesc;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _itemDesc;
    std::shared_ptr<engine::text::TextField> _itemCount;
    std::shared_ptr<components::QZButton> _leftBtn;
    std::shared_ptr<components::QZButton> _rightBtn;
};

} // namespace qz::ui::displays::index
