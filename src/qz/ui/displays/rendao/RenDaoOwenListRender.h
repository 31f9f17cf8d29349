#pragma once
// One owned ninja-way item of the items tab's list (RenDaoManager::getOwenRenDaoItems): on the row
// plate ("rendao_cell_bg" of the item's atlas, 192 u high) the item's cell, its name, "品质：" with the
// grade icon, "级别：" + level, "装备于" + the wearer when worn, the attribute values ("+" + base +
// (level - 1) × gain; two on one line, the second 100 u further, for a two-attribute item) and the
// level-up button ("btn_shengji_click" of the item's atlas).
//
// The plain attack, defence, HP and chakra keys show their white icons: a one-attribute item's key
// is rewritten in the item itself ("attack" becomes "attack_white"), so that the information pop-up
// opened from the row shows it too; a two-attribute item is left as it is.
//
// A touch that began on the cell opens the item's RenDaoInfoPopWindow (type "") when it ends,
// wherever it ends. The button opens the level-up page "0504" for the item (enterType "0503", no
// feed chosen), or says "已达最高等级" from level 20 on. The row takes no taps of its own.
//
// A record that is no item, an item of uid "xiuxibtn", or the record shown already, change nothing.
#include "qz/ui/components/listRender/RowParts.h"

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
namespace qz::common {
class RenDaoItem;
}

namespace qz::ui::displays::rendao {

class RenDaoCell;

class RenDaoOwenListRender : public components::listRender::RecordRow {
public:
    RenDaoOwenListRender();

    double width() const override;
    // The plate's, once built; 202 u before.
    double height() const override;

    void removeDis();
    void showInfoHandler(engine::events::Event* event);
    void onTriggered(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<qz::common::RenDaoItem>& item() const { return _item; }
    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<RenDaoCell>& rendao() const { return _rendao; }
    const std::shared_ptr<engine::text::TextField>& nameTf() const { return _nameTf; }
    const std::shared_ptr<engine::text::TextField>& zhuangBeiZheTf() const { return _zhuangBeiZheTf; }
    const std::shared_ptr<engine::text::TextField>& levelTf() const { return _levelTf; }
    const std::shared_ptr<engine::text::TextField>& aptTf() const { return _aptTf; }
    const std::shared_ptr<engine::display::Image>& aptIcon() const { return _aptIcon; }
    const std::shared_ptr<components::QZIconLabel>& att() const { return _att; }
    const std::shared_ptr<components::QZIconLabel>& att2() const { return _att2; }
    const std::shared_ptr<components::QZButton>& duihuanBtn() const { return _duihuanBtn; }

protected:
    void applyData() override;

private:
    std::shared_ptr<qz::common::RenDaoItem> _item;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<RenDaoCell> _rendao;
    std::shared_ptr<engine::text::TextField> _nameTf;
    std::shared_ptr<engine::text::TextField> _zhuangBeiZheTf;
    std::shared_ptr<engine::text::TextField> _levelTf;
    std::shared_ptr<engine::text::TextField> _aptTf;
    std::shared_ptr<engine::display::Image> _aptIcon;
    std::shared_ptr<components::QZIconLabel> _att;
    std::shared_ptr<components::QZIconLabel> _att2;
    std::shared_ptr<components::QZButton> _duihuanBtn;
};

} // namespace qz::ui::displays::rendao
