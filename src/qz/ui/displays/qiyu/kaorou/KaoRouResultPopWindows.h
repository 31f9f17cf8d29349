#pragma once
// The feast's two result pop-ups, titled "队长！有惊喜！":
// - KaoRouKaiChiResultPopWindow(roleId, addQianli): the member's head and the potential gained;
//   OK (an ended touch) or the close button closes it.
// - KaoRouDuiHuanResultPopWindow({prizeId, itemId, itemCount, totalQuan}): the scrolls received,
//   the item's name and description, the count owned; "continue" asks for the same exchange again
//   (33/4 {type}) and closes, or shows the notice and stays when too few coupons are left; the
//   member-list button switches to "0101" and closes. 700 units high.
// Both are made by name with their constructor's arguments as an array.
//
// Ownership: each holds a texture pool of its own, released once when it closes or is disposed.
#include "base/Value.h"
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
class ItemIcon;
class QZButton;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::kaorou {

class KaoRouKaiChiResultPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    KaoRouKaiChiResultPopWindow(std::int32_t roleId = 0, std::int32_t addQianli = 0);
    ~KaoRouKaiChiResultPopWindow() override;

    // Made by name: [roleId, addQianli].
    void construct(const base::Value& args) override;
    void closeWindow() override;
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& message() const { return _text; }
    const std::shared_ptr<engine::text::TextField>& gain() const { return _tf; }
    const std::shared_ptr<components::RoleHeadCell>& head() const { return _roleIcon; }
    const std::shared_ptr<components::QZButton>& okButton() const { return _btnOk; }
    std::int32_t heldPool() const { return _poolid; }

protected:
    void configUI() override;

private:
    void onTrigger(engine::events::Event* event);
    void onfun();
    void releasePool();

    std::int32_t _poolid = -1;
    std::int32_t _roleid = 0;
    std::int32_t _addQianli = 0;
    std::shared_ptr<engine::text::TextField> _text;
    std::shared_ptr<components::RoleHeadCell> _roleIcon;
    std::shared_ptr<engine::text::TextField> _tf;
    std::shared_ptr<components::QZButton> _btnOk;
};

class KaoRouDuiHuanResultPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    explicit KaoRouDuiHuanResultPopWindow(const base::Value& data = base::Value::object());
    ~KaoRouDuiHuanResultPopWindow() override;

    // Made by name: [data].
    void construct(const base::Value& args) override;
    void dispose() override;

    const std::shared_ptr<components::QZButton>& goonButton() const { return _goon; }
    const std::shared_ptr<components::QZButton>& fosterButton() const { return _foster; }
    const std::shared_ptr<engine::text::TextField>& titleText() const { return _titleDesc; }
    const std::shared_ptr<engine::text::TextField>& nameText() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& descText() const { return _itemDesc; }
    const std::shared_ptr<engine::text::TextField>& countText() const { return _itemCount; }

protected:
    void configUI() override;

private:
    void onTrigger(engine::events::Event* event);
    void imgFlatten();

    std::shared_ptr<components::QZButton> _goon;
    base::Value _data;
    std::shared_ptr<components::QZButton> _foster;
    std::shared_ptr<components::ItemIcon> _item;
    std::shared_ptr<engine::text::TextField> _titleDesc, _nameTxt, _itemDesc, _itemCount, _bottomDesc;
    std::int32_t _poolid = -1;
    const std::int32_t YOUHUIQUAN_NUM_5 = 5;
    const std::int32_t YOUHUIQUAN_NUM_50 = 50;
};

} // namespace qz::ui::displays::qiyu::kaorou
