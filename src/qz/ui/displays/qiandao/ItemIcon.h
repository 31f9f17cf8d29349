#pragma once
// The prize icon: one prize of any kind by id, built once by the constructor, with an optional
// count badge at its top right corner and a caption under it. Shown by the sign-in rows, the
// recharge rebate rows and the prize screens of the events; a different prize needs a new icon.
// (Not components::ItemIcon, the bag's item icon.)
//
//   auto icon = base::make<qiandao::ItemIcon>(itemid, poolId);   // atlas, data and count unused
//   if (count > 0) icon->drawNumbg(count);
//
// What an id shows is one table over its kind (ItemType::getItemTypeByItemid, with the constants
// below standing for the currencies and a skill picture of the caller's atlas):
//
//   id or kind          what the icon shows
//   TYPE_YINBI  (-2)    a silver cell of QZCommonUI by `count`: up to 300,000 small, up to
//                       1,000,000 normal, above that big
//   TYPE_YUANBAO (-3)   a yuanbao cell by `count`: up to 100 little, 300 normal, 1,000 big, above large
//   TYPE_SKILL  (-4)    with an atlas: "head_5", "icon_item" at (3, 3) and the picture named by
//                       data["icon"] of the atlas centred on it, none taking touches
//   Skill               SkillIcon(itemid, poolid) alone
//   Soul                RoleHeadCell(itemid - 1,000,000, poolid, true) alone
//   ZhuangBei           "head_" + aptitude, "icon_item", the small item picture
//   ZhuangBeiSuiPian    of the equipment itemid + 9,000,000: "head_" + aptitude,
//                       "equip_" + aptitude + "_" + (id % 2 + 1), its small picture, "mask_suipian"
//   Stone               "head_5", "icon_item", the gem picture
//   Spirit              "head_5", "icon_item", the spirit picture centred at (59, 59); never
//                       flattened
//   any other kind      "head_5", "icon_item", the small item picture
//
// Any other id below 1, and TYPE_SKILL without an atlas, is an empty icon. An equipment or
// fragment whose "ZhuangBei" record is missing shows "head_5", "icon_item" and the equipment's
// small picture without overlay (traced). A currency without the interface root's icon atlas
// shows nothing (traced). Lengths are design units times Constants::uiScale(); the icon measures
// 105 units times its own scale whatever it holds. Per-id pictures load through the pool `poolid`.
//
// Ownership: owns every part it makes; dispose releases them.
#include "qz/ui/components/QZCell.h"

#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::textures {
class TextureAtlas;
}

namespace qz::ui::displays::qiandao {

class ItemIcon : public components::QZCell {
public:
    static constexpr std::int32_t TYPE_YINBI = -2;
    static constexpr std::int32_t TYPE_YUANBAO = -3;
    static constexpr std::int32_t TYPE_SKILL = -4;

    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    ItemIcon(std::int32_t itemid, std::int32_t poolid, AtlasPtr atlas = nullptr, base::Value data = nullptr,
             std::int32_t count = 0);

    std::int32_t itemid() const { return _itemid; }
    // The kind the table chose: an ItemType name, "YinBi" and "YuanBao" for the currencies,
    // "SkillPicture" for TYPE_SKILL; none for an empty icon.
    const std::optional<std::string>& kind() const { return kind_; }

    // The currency cell's picture names by count ("yinbi_s", "yinbi", "yinbi_b"; "yuanbao_l",
    // "yuanbao", "yuanbao_b", "yuanbao_la").
    static const char* yinBiPicture(std::int32_t count);
    static const char* yuanBaoPicture(std::int32_t count);

    // Draws the count badge, replacing an earlier one: n, or from 10,000 the ten-thousands followed
    // by "万", on "bg_point" 20 px + 15 units a digit (+ 20 units for "万") wide, at least 31 units,
    // 25 units high, its right edge at 105 units and its top at 5 units.
    void drawNumbg(std::int32_t n);
    // The caption under the picture (100 x 30 units, centred, at y 80 units).
    void setText(std::string_view value) override;
    // Moves the caption to y (pixels); nothing without a caption.
    void setTextPosY(double y);

    double width() const override;
    double height() const override;

    const DisplayObjectPtr& yinbiCell() const { return _yinbiCell; }
    const DisplayObjectPtr& yuanbaoCell() const { return _yuanbaoCell; }
    const ImagePtr& skillCell() const { return _skillCell; }
    const ImagePtr& mask() const { return _mask; }
    const DisplayObjectPtr& numBg() const { return _numBg; }
    const std::shared_ptr<engine::text::TextField>& numtf() const { return _numtf; }

    void dispose() override;

private:
    struct Rule;
    static const Rule* ruleFor(std::string_view kind);

    void build();
    void buildYinBi();
    void buildYuanBao();
    void buildSkillPicture();
    void buildSkill();
    void buildSoul();
    void buildEquip();
    void buildFragment();
    void buildStone();
    void buildSpirit();
    void buildItem();
    // Frame, plate and picture through the cell base.
    void showLayers(const std::string& frame, const ImagePtr& front, const DisplayObjectPtr& picture);
    void reflatten();

    std::int32_t _itemid;
    std::int32_t _count;
    std::int32_t _poolid;
    DisplayObjectPtr _yinbiCell;
    DisplayObjectPtr _yuanbaoCell;
    ImagePtr _skillCell;
    ImagePtr _mask;
    AtlasPtr _atlas;
    base::Value _objData;
    std::shared_ptr<engine::text::TextField> _numtf;
    std::optional<std::string> kind_;
};

} // namespace qz::ui::displays::qiandao
