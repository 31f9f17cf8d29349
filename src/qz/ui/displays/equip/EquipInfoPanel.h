#pragma once
// The detail pop-up of one equipment piece, the one the whole game shows ("ui_infopanel" on the
// standard frame with its close button): the piece's big card (picture, name, grade mark) in the
// left frame with clouds at two corners, its strengthen level on the black dot and its attribute
// (the white mark of its kind) below the card, its refine badge beside the attribute, and in the
// right frame its description and, when it has a price, its worth. Its type chooses the buttons:
//
//   type   first button                      strengthen button ("02010201")
//   0      "txt_changeequip": opens "0207"   mirrored about the background
//   1      "txt_close"                       mirrored about the background
//   2      "text_accept", centred            none
//   3      "txt_close", centred              none
//   other  no caption                        mirrored about the background
//
// The strengthen button is shown disabled ("btn_disabled", "txt_strength_disabled") and does
// nothing while the strengthen level is three times the player's level or more (always without a
// player record). Every press hands the piece to the equipment pages (the equipment manager's
// selectEquip, see selection) and closes the panel; only the change button of type 0 and the
// strengthen button also switch pages. The frame's close button closes it and stores nothing.
//
// The new-player guide's step 12 rings the first button one frame after the build (the pop-up is
// centred by then); tapping the ring finishes the step, closes the panel and hands over to the
// bottom bar (GuideManager::handOver), whose showGuideView runs 200 ms later on the loop clock.
//
//   QZPopUpManager::addPopUp(base::make<EquipInfoPanel>(equip, 0, "装备信息"), true);
//   Screens::popUp("EquipInfoPanel", base::Value::array({equip, 2, "意外收获"}));
//
// Made typed, or by name with [equip (an EquipData or its fields), type, title]. A null piece, or
// one whose "ZhuangBei" record is missing, shows the frame, title and buttons only (no card and
// no figures; traced); its buttons close the panel, storing and switching nothing.
//
// Ownership: holds its parts inside its scrolling area; the card takes and releases its own
// texture pool.
#include "base/Value.h"
#include "engine/events/EventDispatcher.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
}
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

namespace qz::ui::displays::equip {

class EquipInfoPanel : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    using EquipPtr = std::shared_ptr<net::data::player::EquipData>;
    using ImagePtr = std::shared_ptr<engine::display::Image>;
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    static constexpr const char* CHANGE_PAGE = "0207";
    static constexpr const char* STRENGTH_PAGE = "02010201";
    static constexpr std::int32_t GUIDE_STEP = 12;

    // What a type gives: the first button's caption (of the pop-up atlas or of "ui_infopanel"; none
    // when empty), whether that button is centred, whether the strengthen button is there, and
    // whether the first button opens the equipment pick page.
    struct Mode {
        std::string_view caption;
        bool captionOfFrame;
        bool centred;
        bool strengthen;
        bool opensPick;
    };
    static const Mode& modeOf(std::int32_t type);

    // The buttons of a type as the detail panels lay them in their scrolling area at `y`: the first
    // ("btn_upSkin1" of the frame's atlas, its caption by modeOf, of the frame's or of the panel's
    // atlas) at mx 35 or centred on the stage, and, where the type has it, the strengthen button
    // mirrored about `panelWidth`: disabled ("btn_disabled", "txt_strength_disabled", no listener)
    // while `strength` is three times the player's level or more, else "btn_upSkin2" with
    // "txt_strengthen"; then an empty text 100 s high, 10 units below it, that lengthens the area.
    // The buttons' "triggered" goes to `onTrigger`.
    struct ModeButtons {
        std::shared_ptr<components::QZButton> change, transform;
        std::shared_ptr<engine::text::TextField> spacer;
        std::string changeCaption, transformCaption;
        bool strengthDisabled = false;
    };
    static ModeButtons addModeButtons(kit::controls::ScrollContainer& area, const AtlasPtr& frameAtlas,
                                      const AtlasPtr& panelAtlas, std::int32_t type, std::int32_t strength,
                                      double panelWidth, double y,
                                      const engine::events::EventDispatcher::Listener& onTrigger);

    explicit EquipInfoPanel(EquipPtr equip = nullptr, std::int32_t type = 0, std::string title = "装备信息");

    // Made by name: [equip, type, title].
    void construct(const base::Value& args) override;

    // The piece's attribute with its "ZhuangBei" record: base + (strength − 1) × add, and for a
    // refined piece (strength ÷ 10) × refine level × the refining add value of its kind and grade,
    // 0 for a grade that has none. Not truncated.
    static double attributeOf(const net::data::player::EquipData& equip, const base::Value& record);
    // The record every press leaves in the equipment manager's selectEquip, fields in this order:
    // name, level, price, apt, attr (attributeOf), jingLianLevel, attrType, uid, teamMember,
    // memberPos, teamMemberName, equip_id, advanceLevel.
    static base::Value selection(const net::data::player::EquipData& equip, const base::Value& record);

    const EquipPtr& equip() const { return _equip; }
    std::int32_t type() const { return _type; }
    // The title given (shown once built).
    const std::string& title() const { return _titleStr; }
    const std::shared_ptr<components::QZButton>& changeBtn() const { return _changeBtn; }
    const std::shared_ptr<components::QZButton>& transformBtn() const { return _transformBtn; }
    const std::shared_ptr<kit::controls::ScrollContainer>& scroll() const { return _scroll; }
    const std::shared_ptr<components::EquipBodyCell>& equipImg() const { return _equipImg; }
    const ImagePtr& infoBg() const { return info_bg; }
    const ImagePtr& txtBg() const { return txt_bg; }
    const ImagePtr& priceCaption() const { return priceCaption_; }
    const ImagePtr& blackPointImage() const { return blackPoint; }
    const ImagePtr& refineBadge() const { return _jinglianIcon; }
    const std::shared_ptr<engine::text::TextField>& descText() const { return txt_desc; }
    const std::shared_ptr<engine::text::TextField>& levelText() const { return level; }
    const std::shared_ptr<components::QZIconLabel>& priceLabel() const { return lb_price; }
    const std::shared_ptr<components::QZIconLabel>& attrLabel() const { return lb_attr; }
    // The caption names of the buttons as set ("" when none).
    const std::string& changeCaption() const { return changeCaption_; }
    const std::string& transformCaption() const { return transformCaption_; }
    // Whether the strengthen button is the disabled one.
    bool strengthDisabled() const { return strengthDisabled_; }

    // The "triggered" listener of both buttons.
    void onTrigger(engine::events::Event* event);
    // Guide step 12: rings the first button when the step is due.
    void showGuideView();
    void onFinishGuide();
    void nextGuide();

    // A new untouchable image of the texture in the scrolling area, at (mx, my) in design units.
    ImagePtr addStaticImageMXY(const AtlasPtr& atlas, std::string_view textureName, double mx, double my, double scaleX,
                               double scaleY);

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    void buildFigures(const base::Value& record);
    void buildButtons();

    EquipPtr _equip;
    std::int32_t _type = 0;
    std::string _titleStr;
    // The piece's record, read by the build; null when there is none.
    base::Value record_ = nullptr;
    AtlasPtr atlas;
    std::shared_ptr<components::EquipBodyCell> _equipImg;
    std::shared_ptr<components::QZButton> _transformBtn;
    std::shared_ptr<components::QZButton> _changeBtn;
    std::shared_ptr<kit::controls::ScrollContainer> _scroll;
    ImagePtr info_bg, txt_bg, descCaption_, priceCaption_, blackPoint, _jinglianIcon, _cloud1, _cloud2;
    std::shared_ptr<engine::text::TextField> txt_desc, level, spacer_;
    std::shared_ptr<components::QZIconLabel> lb_price, lb_attr;
    std::string changeCaption_, transformCaption_;
    bool strengthDisabled_ = false;
};

} // namespace qz::ui::displays::equip
