#pragma once
// The detail pop-up of one equipment piece while the gem feature is on ("装备信息", the standard
// frame with its close button, 820 s high): in a scrolling area, the piece's big card in the info
// frame with its clouds, the open reforge lines (slot picture, percentage, attribute), the
// strengthen level on the black dot and the main attribute below the card, the refine badge; the
// gem column on the right with one row per socket (the gem's frame, picture, level and attribute,
// "未解封" for a socket the strengthen level has not opened, "未镶嵌" for an open empty one) and the
// price; the description; the buttons of the mode; and, for an enchanted piece, the enchantment
// set's panel (see showInfo).
//
//   mode  opened by                      buttons under the description
//   0     -                              "txt_changeequip" (opens "0207"), strengthen mirrored
//   1     -                              "txt_close", strengthen mirrored
//   2     -                              "text_accept", centred
//   3     -                              "txt_close", centred
//   4     equipment bag and smelting rows  close, inlay, strengthen; advance, enchant
//   5     a team member's slot           change ("0207"), inlay, strengthen; advance, enchant
//
// Modes 0 to 3 lay their buttons as the equipment detail panel does (EquipInfoPanel::
// addModeButtons: the strengthen button disabled from three times the player's level); modes 4 and
// 5 replace them by the action grid of "ui2_xiangqian_pop", whose strengthen button always works.
// The advance button shows only with SwitchConfig::openEquipAdvance and a grade that can still
// advance (aptitude - floor(advanceLevel / 5) > 1), the enchant button only with
// SwitchConfig::openfumo. Another player's piece (isMe false) shows no button at all.
//
// Every press first leaves the piece in the equipment manager's selectEquip (see selection), then:
// change opens "0207" for the own piece in modes 0 and 5 and otherwise only closes; strengthen
// opens "02010201"; inlay prepares the gem record (getEquipXiangQianInfo) and opens "0517"; advance
// prepares the advancing record (getEquipAdvanceInfo) and opens "0208"; enchant opens "02011107";
// each then closes. The frame's close button closes and stores nothing.
//
// The new-player guide: one frame after the build (the pop-up is centred by then) step 12 rings the
// change button, and step 18 the strengthen button when the guide is not the twenty-step one.
// Finishing step 12 closes the pop-up and hands over to the bottom bar (200 ms later, on the loop
// clock, past the pop-up's life); finishing step 18 stores the selection, closes and opens
// "02010201".
//
// Made typed by the equipment rows and the member slots, or by name with [equip (an EquipData or
// its fields), type, isMe, title]:
//
//   QZPopUpManager::addPopUp(base::make<GemstoneItemInfoPopWindow>(equip, 4, true, "装备信息"), true);
//   Screens::popUp("GemstoneItemInfoPopWindow", base::Value::array({equip, 5, false, "装备信息"}));
//
// Without a stored equipment bag ("EquipBagData") it asks for one (5/1) when made. A null piece, or
// one without its "ZhuangBei" record, shows the frame, title and the mode's buttons only (traced),
// which close it, storing and switching nothing; a gem, enchantment or set without its table row
// leaves its part out (traced).
//
// Ownership: holds its parts inside its scrolling area; the card takes and releases its own texture
// pool.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/EquipRules.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::controls {
class ScrollContainer;
}
namespace qz::net::data::player {
class EquipData;
}
namespace qz::ui::components {
class EquipBodyCell;
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::baoshi {

class GemstoneItemInfoPopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    using EquipPtr = std::shared_ptr<net::data::player::EquipData>;
    using ImagePtr = std::shared_ptr<engine::display::Image>;
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;
    using ButtonPtr = std::shared_ptr<components::QZButton>;
    using TextPtr = std::shared_ptr<engine::text::TextField>;

    static constexpr const char* CHANGE_PAGE = "0207";
    static constexpr const char* STRENGTH_PAGE = "02010201";
    static constexpr const char* GEM_PAGE = "0517";
    static constexpr const char* ADVANCE_PAGE = "0208";
    static constexpr const char* FUMO_PAGE = "02011107";
    static constexpr std::int32_t CHANGE_STEP = 12;
    static constexpr std::int32_t STRENGTH_STEP = 18;
    // The set panel's colours: a line in force, one not in force.
    static constexpr std::uint32_t ACTIVE = 0x228B22;
    static constexpr std::uint32_t INACTIVE = 0x43281C;

    explicit GemstoneItemInfoPopWindow(EquipPtr equip = nullptr, std::int32_t type = 0, bool isMe = true,
                                       std::string title = "装备信息");

    // Made by name: [equip, type, isMe, title].
    void construct(const base::Value& args) override;

    // The one table of attribute keys (exact spelling: the gems and reforge lines write "UNTI_BSK",
    // the enchantments "ANTI_BSK"): the icon of a reforge line ("ICON" images), the colour of a gem's
    // frame and picture, the text of an enchantment bonus. A key of no row gives "", "hei", "hp".
    static std::string getAttrStr(std::string_view key);
    static std::string getAttrType(std::string_view key);
    static std::string getFumoTypeName(std::string_view key);

    // The main attribute with the piece's "ZhuangBei" record, unrounded: EquipRules::attribute (the
    // plain rule for aptitude 1 or below, else the "ZhuangBei_advance" rows of its advance level,
    // which are left in `used`), then for a refined piece strength / 10 x refine level x
    // EquipDataManager::getAddValue (nothing for a grade that refines nothing). An advance row
    // the table lacks (a high advance level) reads as no row: the plain rule applies, traced.
    static double attributeOf(const net::data::player::EquipData& equip, const base::Value& record,
                              data::EquipRules::AdvanceEntries* used = nullptr);
    // The figure shown for the piece's main attribute `attribute` (attributeOf): the integer part
    // of it plus every reforge line's addValue, open or not.
    static std::int32_t shownAttribute(const net::data::player::EquipData& equip, double attribute);
    // What every press leaves in selectEquip, keys in this order: name, level, price, apt,
    // advanceLevel, attr (attributeOf), jingLianLevel, attrType, uid, teamMember, memberPos,
    // teamMemberName, stones, equip_id.
    static base::Value selection(const net::data::player::EquipData& equip, const base::Value& record);

    // The strengthen level that opens gem socket `index` ("Stone"/"equip"); -1 without that row.
    static std::int32_t getEquipQhLevel(std::int32_t index);
    // The row of gem socket `index` holding `stone` (a gem's id from 101 on).
    std::shared_ptr<engine::display::Sprite> getBaoshiInfo(std::int32_t stone, std::int32_t index);
    // The enchantment set's panel over the panel background: "当前附魔套装效果", the set's name and
    // pieces (a piece whose openEffects entry is true in 0x228B22), the two- and three-piece lines
    // at the shown levels. `levels` (the piece's fmcombines) is read, never changed: none gives
    // levels 1 and 1, both lines not in force; one gives it and 1, the two-piece line in force;
    // two give both, both in force; more give the first two, both lines in black.
    void showInfo(std::int32_t fumoId, const base::Value& levels);

    // The "triggered" listener of every button; without an event it only stores the selection.
    void onTrigger(engine::events::Event* event);
    void showGuideView();
    void onFinishGuide();
    void onFinishFragmentGuide();
    void nextGuide();

    // A new untouchable image of the texture in the scrolling area, at (x, y) in pixels.
    ImagePtr addStaticImageMXY(const AtlasPtr& atlas, std::string_view textureName, double x, double y, double scaleX,
                               double scaleY);

    const EquipPtr& equip() const { return _equip; }
    std::int32_t type() const { return _type; }
    bool isMe() const { return _isMe; }
    const std::string& title() const { return _titleStr; }
    const ButtonPtr& changeBtn() const { return _changeBtn; }
    const ButtonPtr& transformBtn() const { return _transformBtn; }
    const ButtonPtr& xiangqianBtn() const { return _xiangqianBtn; }
    const ButtonPtr& advanceBtn() const { return _advanceBtn; }
    const ButtonPtr& fumoBtn() const { return _fumoBtn; }
    // The caption names of the first two buttons as set ("" when none).
    const std::string& changeCaption() const { return changeCaption_; }
    const std::string& transformCaption() const { return transformCaption_; }
    bool strengthDisabled() const { return strengthDisabled_; }
    const std::shared_ptr<kit::controls::ScrollContainer>& scroll() const { return _scroll; }
    const std::shared_ptr<components::EquipBodyCell>& equipImg() const { return _equipImg; }
    const ImagePtr& infoBg() const { return info_bg; }
    const ImagePtr& gemColumn() const { return txt_bg; }
    const ImagePtr& descBg() const { return txt_bg2; }
    const TextPtr& descText() const { return txt_desc; }
    const ImagePtr& priceCaption() const { return label_price; }
    const std::shared_ptr<components::QZIconLabel>& priceLabel() const { return lb_price; }
    const TextPtr& levelText() const { return level; }
    const std::shared_ptr<components::QZIconLabel>& attrLabel() const { return lb_attr; }
    const ImagePtr& refineBadge() const { return _jinglianIcon; }
    // The socket rows in socket order.
    const std::vector<std::shared_ptr<engine::display::Sprite>>& sockets() const { return sockets_; }
    // One per open reforge line: its slot picture, its percentage and, for a named attribute, its
    // label (null otherwise).
    struct RecastLine {
        ImagePtr slot;
        TextPtr percent;
        std::shared_ptr<components::QZIconLabel> attr;
    };
    const std::vector<RecastLine>& recastLines() const { return recastLines_; }
    const ImagePtr& fumoPanel() const { return _info_bg; }
    // The set panel's texts (setEffectTexts' order); none without the panel.
    const std::vector<TextPtr>& fumoTexts() const { return fumoTexts_; }
    // The advance rows the attribute was computed with (null when none).
    const base::Value& advanceDat() const { return _advanceDat; }
    const base::Value& advanceDat2() const { return _advanceDat2; }

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    void buildInfoBlock();
    void buildGemColumn();
    void buildButtons(double descBottom);
    void buildActionGrid(double descBottom);
    ButtonPtr gridButton(std::string_view skin, std::string_view downSkin, std::string_view text,
                         std::string_view downText);
    // The lowest bottom of the buttons shown; `otherwise` when none is.
    double buttonsBottom(double otherwise) const;

    EquipPtr _equip;
    std::int32_t _type = 0;
    bool _isMe = true;
    std::string _titleStr;
    // The piece's record, read by the build; null when there is none.
    base::Value record_ = nullptr;
    AtlasPtr infoAtlas_, gemAtlas_, fumoAtlas_;
    std::shared_ptr<components::EquipBodyCell> _equipImg;
    ButtonPtr _transformBtn, _changeBtn, _xiangqianBtn, _advanceBtn, _fumoBtn;
    std::shared_ptr<kit::controls::ScrollContainer> _scroll;
    ImagePtr info_bg, txt_bg, txt_bg2, label_price, blackPoint, _jinglianIcon, _cloud1, _cloud2, _info_bg;
    TextPtr txt_desc, level, spacer_;
    std::shared_ptr<components::QZIconLabel> lb_price, lb_attr;
    std::vector<std::shared_ptr<engine::display::Sprite>> sockets_;
    std::vector<RecastLine> recastLines_;
    std::vector<TextPtr> fumoTexts_;
    base::Value _advanceDat = nullptr;
    base::Value _advanceDat2 = nullptr;
    std::string changeCaption_, transformCaption_;
    bool strengthDisabled_ = false;
};

} // namespace qz::ui::displays::baoshi
