#pragma once
// One offer of the secret shop's list: the background "cell_bg", the item icon (a tap shows what
// it is), the name and count ("元宝 X5000", "银币 X…", else the item's name + " X" + num), the
// price ("需N元宝", "需N银币", "需要封印卷轴：N") and the exchange button, enabled only while the
// offer's `state` is 0.
//
// Names by kind: a soul its hero's name + "魂魄", an equipment fragment its equipment's + "碎片", a
// skill scroll fragment its skill's + "残卷", a rubbing its entry's name, a rubbing fragment its
// rubbing's + " 碎片", a gem its entry in "Stone"; skills and equipment their record's `name`,
// anything else its `info.name`. An item without a record is named "" (traced), never a crash.
//
// Exchange: the player's gold, silver or seal scrolls of the price; short, a notice ("元宝不足！",
// "银币不足！", "对不起，您的封印卷轴数量不足！") and nothing sent; else the confirmation "提示" /
// "您确定需要兑换吗？", whose OK sends 17/7 with the offer's id.
//
// Icon tap: currencies and gems nothing; a rubbing (or its fragment) its `desc` as a notice; a gift
// pack its contents in the contents window (a fixed pack its record's `spec.params`: items, then
// the silver of `money.point` when above 0, nothing without params; a random pack, prefix 2302 or
// 2303, the offer's `extra.items` entries {items, quantity} in order, none without them); anything
// else the item window "物品信息".
//
// Row object (the shop data manager's list rows): id, state, itemId, num, costId, costNum, extra,
// atlas (the page's), poolid (the page's texture pool). Each record rebuilds the row.
#include "qz/ui/components/listRender/RowParts.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class QZButton;
}

namespace qz::ui::displays::secretshop {

class DarTorqDaoRender : public components::listRender::RecordRow {
public:
    DarTorqDaoRender();
    ~DarTorqDaoRender() override;

    // The background's height; 153 units before it exists.
    double height() const override;
    // The name of the row's item as the row shows it before " X" + num.
    std::string itemName() const;
    // The contents a gift pack offer lists: {itemid, quantity} entries.
    base::Value packContents() const;

    // What the icon's tap shows (see above).
    void showItemDetails();
    // "triggered" of the exchange button.
    void onTrigger(engine::events::Event* event);
    void requestGainMystery();

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& nameText() const { return _nameTextField; }
    const std::shared_ptr<engine::text::TextField>& scoreText() const { return _scoreTextField; }
    const std::shared_ptr<engine::display::Sprite>& itemIcon() const { return _itemIcon; }
    const std::shared_ptr<components::QZButton>& btn() const { return _btn; }

    void dispose() override;

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void clearView();
    void drawView();
    void setItmeIcon();
    void setConsumptionItemCount();

    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::text::TextField> _nameTextField;
    std::shared_ptr<engine::text::TextField> _scoreTextField;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::Sprite> _itemIcon;
    std::shared_ptr<components::QZButton> _btn;
    static constexpr std::array<const char*, 2> _suiJiLibaoItemIdArr = {"2302", "2303"};
};

} // namespace qz::ui::displays::secretshop
