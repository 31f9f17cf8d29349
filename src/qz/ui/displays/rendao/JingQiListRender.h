#pragma once
// One exchangeable item of the essence panel (RenDaoManager::getRenDaoItemsByCanDuiHuan): on the
// row plate ("rendao_cell_bg" of the item's atlas, 192 u high) the item's cell, its name, "品质："
// with the grade icon, the essence price beside "icon_jingqi", its attributes (a one-attribute
// item its key and base; a two-attribute item its two keys, attack, defence, HP and chakra made
// white, with the two values of bases on two lines 40 u apart, or the entries it has when one is
// missing) and the exchange button "btn_duihuan_click".
//
// The button asks "是否确认兑换忍道[NAME]？" and, once confirmed, sends 32/4 {itemid} of the row's
// item; dismissing sends nothing, and the row checks no balance. A touch on the cell that ends with
// the id it began with, not moved more than 10 pixels sideways, opens the item's RenDaoInfoPopWindow
// in its "duihuan" mode with the row's atlas and price. The row takes no taps of its own.
//
// Each new item rebuilds the row; the item shown already, or a record that is no item, changes
// nothing.
#include "base/Point.h"
#include "qz/ui/components/listRender/RowParts.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::common {
class RenDaoItem;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::rendao {

class RenDaoCell;

class JingQiListRender : public components::listRender::RecordRow {
public:
    JingQiListRender();

    double width() const override;
    // The plate's, once built; 202 u before.
    double height() const override;

    void onTriggered(engine::events::Event* event);
    void onTouchHandler(engine::events::Event* event);
    void removeDis();
    void dispose() override;

    const std::shared_ptr<qz::common::RenDaoItem>& item() const { return _item; }
    const std::shared_ptr<RenDaoCell>& rendao() const { return _rendao; }
    const std::shared_ptr<engine::text::TextField>& nameTf() const { return _nameTf; }
    const std::shared_ptr<engine::text::TextField>& jingQiTf() const { return _jingQiTf; }
    const std::shared_ptr<components::QZIconLabel>& att() const { return _att; }
    const std::shared_ptr<components::QZIconLabel>& att2() const { return _att2; }
    const std::shared_ptr<components::QZButton>& duihuanBtn() const { return _duihuanBtn; }
    // The icon keys of the attributes shown, in order.
    const std::vector<std::string>& iconKeys() const { return _iconKeys; }
    // The confirmation last opened.
    const std::shared_ptr<engine::display::DisplayObject>& confirmation() const { return exitPopUpPnl_; }

protected:
    void applyData() override;

private:
    void onConfirm();

    std::int32_t _touchPosId = -1;
    std::shared_ptr<qz::common::RenDaoItem> _item;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<RenDaoCell> _rendao;
    std::shared_ptr<engine::text::TextField> _nameTf;
    std::shared_ptr<engine::text::TextField> _aptTf;
    std::shared_ptr<engine::display::Image> _aptIcon;
    std::shared_ptr<engine::display::Image> _jingQiIcon;
    std::shared_ptr<engine::text::TextField> _jingQiTf;
    std::shared_ptr<components::QZIconLabel> _att;
    std::shared_ptr<components::QZIconLabel> _att2;
    std::shared_ptr<components::QZButton> _duihuanBtn;
    std::vector<std::string> _iconKeys;
    std::optional<base::Point> _beginPoint;
    std::shared_ptr<engine::display::DisplayObject> exitPopUpPnl_;
};

} // namespace qz::ui::displays::rendao
