#pragma once
// One stake row of finger-guessing's page (atlas "ui_caiquan"): the background "item_bg" stretched
// to the screen, two item frames, the staked item (left) with the arrow to the prize (right), their
// corner badges, the throw button, and "vip4" on the third row. A row without a pair is an empty
// frame whose button does nothing.
//
// Captions: the item's name and the amount, bare for money ("元宝100"), after an "x" for anything
// else ("铁剑x3"). Item cells by kind: equipment EquipIcon, money a plain cell of "yinbi" or
// "yuanbao" on "head_bg"/"icon_item", a skill SkillIcon at level 1, an equipment fragment the
// piece's EquipIcon with the fragment mark, anything else ItemIcon.
//
// The throw button: a payable stake (CaiQuanDataManager::hasItemWithLevel1 and a piece found by
// getItemUid) sets the manager's `caiQuanItemIndex` to the row and opens CaiQuanPopWindow; any other
// opens CaiQuanFailedTipWindow ("yuanbao" for money, else "item"). Both modal.
//
// A touch that ends on an item cell shows its information (showItemInfoPanel): nothing for money;
// a skill SkillInfoPanel [SkillData {itemid, level 1}, 101, "忍术信息", null, true, true], equipment
// EquipInfoPanel [EquipData {itemid, quantity count, strength 1}, 3, "装备信息"], an auxiliary or
// special item ItemInfoWindow [{itemData: ItemData {itemid, quantity count}}, "物品信息", false], a
// fragment the notice "X的碎片，集齐N可合成"; any other kind nothing.
//
// Ownership: owns its widgets and item cells.
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::huodong {
class CaiQuanPairData;
}
namespace qz::ui::components {
class QZButton;
class QZCell;
} // namespace qz::ui::components

namespace qz::ui::displays::qiyu::caiquan {

class CaiQuanItem : public components::QZKitControl {
public:
    using Pair = std::shared_ptr<net::data::huodong::CaiQuanPairData>;

    CaiQuanItem(const std::shared_ptr<engine::textures::TextureAtlas>& atlas, std::int32_t poolId, bool isVip);
    ~CaiQuanItem() override;

    double width() const override;
    double height() const override { return height_; }
    void flatten();
    void dispose() override;

    void setData1(const Pair& data, std::int32_t index);
    void onAction();
    void onTouchIcon(engine::events::Event* event);

    static std::shared_ptr<components::QZCell> createOneItemIcon(std::int32_t itemId, std::int32_t poolId);
    static void showItemInfoPanel(std::int32_t itemId, std::int32_t count);
    // The caption of an amount of an item: its name, then the amount (after "x" unless money).
    static std::string itemLine(std::int32_t itemId, std::int32_t count);

    const Pair& data() const { return data_; }
    std::int32_t index() const { return index_; }
    const std::shared_ptr<components::QZButton>& button() const { return btn_; }
    const std::shared_ptr<components::QZCell>& icon1() const { return icon1_; }
    const std::shared_ptr<components::QZCell>& icon2() const { return icon2_; }
    const std::shared_ptr<engine::display::DisplayObject>& vipMark() const { return vipMark_; }

private:
    void onTriggered(engine::events::Event* event);

    double height_;
    std::vector<std::shared_ptr<engine::display::DisplayObject>> allWeidgets_;
    std::shared_ptr<components::QZButton> btn_;
    std::int32_t poolId_;
    std::shared_ptr<engine::display::Sprite> iconLayer_;
    std::int32_t index_ = 0;
    Pair data_;
    std::shared_ptr<components::QZCell> icon1_;
    std::shared_ptr<components::QZCell> icon2_;
    std::shared_ptr<engine::display::DisplayObject> vipMark_;
};

} // namespace qz::ui::displays::qiyu::caiquan
