#pragma once
// The skill detail pop-up ("ui_infopanel"): the skill's picture card and level in the left frame,
// its description and worth (when `shenjia` > 0) in the right one, one or two effect lines from the
// "Skill" table, for a member's own skill the seclusion line, the four seal slots of the skill
// (player level 20 and up) and one or two buttons, as the opening mode says:
//
//   mode        left button                 comprehend button   `isMe` false
//   0           "txt_close", mx 35          mirrored            both hidden
//   1-99        "txt_changeskill", mx 35    mirrored            both hidden
//   100         "text_accept", centred      none                shown
//   101         "txt_close", centred        none                shown
//   other       no label (mx 35 up to 99, else centred, the comprehend button up to 99)
//
// The comprehend button is disabled ("txt_think_disabled") from skill level 10 on. The left button
// of modes 1-99 puts the skill in SkillDataManager::selectSkill and opens the skill selection
// "0205"; the comprehend button hands the skill's row to the comprehension page "02010301" (from
// "02"); every button closes the panel.
//
// Seal slots (opening at player levels 20, 25, 30, 35): an open slot opens the seal picker
// TaBenSelectPopWindow, a locked one tells its level, a filled one asks to remove its seal (skill
// module action 16, with what the touch found). The first build takes slot touches only for the
// player's own skill in modes up to 99; updateTabenData, which the skill and team managers call on
// Constants::currentSkillInfoPanel, builds the slots again from the list given, every slot
// touchable, and flattens the panel.
//
//   Screens::popUp("SkillInfoPanel", base::Value::array({skill, 0, "忍术信息", nullptr, true, true}));
//
// Made by name with [skill (a SkillData or its fields), mode, title, seclusion information or null,
// isMe, showTaBen]; from then on it is the current panel (a panel made otherwise becomes it when
// first shown), until its own dispose. Without a stored "SkillBagData" it asks for the skill bag
// (module 6 action 1) once. A skill without a "Skill" record shows frame, card, level and buttons
// but no description or effect line (traced); a null skill shows the frame and close button only.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
class SkillData;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class SkillBodyCell;
} // namespace qz::ui::components

namespace qz::ui::displays::skill {

class SkillInfoPanel : public components::QZPopupWindow,
                       public data::MadeWithArguments,
                       public data::SkillInfoPanelCalls {
public:
    using SkillPtr = std::shared_ptr<net::data::player::SkillData>;
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;
    using ImagePtr = std::shared_ptr<engine::display::Image>;

    // A seal slot: its background (the touch target) and its state.
    enum SlotState : std::int32_t { Open = 0, Locked = 1, Filled = 2 };
    struct SealSlot {
        ImagePtr cell;
        std::int32_t state = Open;
    };
    // The pictures of a seal placed: grade, seal, kind.
    struct SealPictures {
        ImagePtr tabenIconBg, tabenIcon, typeIcon;
    };

    explicit SkillInfoPanel(SkillPtr skill = nullptr, std::int32_t index = 0, std::string title = {},
                            base::Value biguan = nullptr, bool isMe = true, bool showTaBen = true);

    // Made by name: [skill, index, title, biguan, isMe, showTaBen].
    void construct(const base::Value& args) override;
    // The rebuild of the seal slots from a list of skill records (the one with this skill's uid).
    void updateTabenData(const base::Value& skills) override;

    void touchEventHandle(engine::events::Event* event);
    void onCellTouched(engine::events::Event* event);
    // A new untouchable image of the texture in the scrolling area, at (mx, my) in design units.
    ImagePtr addStaticImageMXY(const AtlasPtr& atlas, std::string_view textureName, double mx = 0, double my = 0,
                               double scaleX = 1, double scaleY = 1);

    void dispose() override;

    // The seal slots' unlock levels, by slot.
    static constexpr std::int32_t kSlotLevels[4] = {20, 25, 30, 35};
    // The seclusion line's icon name of an attribute kind ("hp" for one outside the table).
    static std::string_view biguanIcon(std::string_view attrType);
    // The text of an effect value: its shortest decimal text.
    static std::string valueText(double value);

    const SkillPtr& skill() const { return _skill; }
    std::int32_t index() const { return _index; }
    // The title given (shown once built).
    const std::string& title() const { return _titleStr; }
    bool isMe() const { return _isMe; }
    bool showTaBen() const { return _showTaBen; }
    const base::Value& biguan() const { return _biguan; }
    const std::shared_ptr<components::QZButton>& changeBtn() const { return _changeBtn; }
    const std::shared_ptr<components::QZButton>& transformBtn() const { return _transformBtn; }
    const std::shared_ptr<kit::controls::ScrollContainer>& scroll() const { return _scroll; }
    const std::shared_ptr<components::SkillBodyCell>& skillImg() const { return _skillImg; }
    const ImagePtr& infoBg() const { return info_bg; }
    const ImagePtr& priceCaption() const { return priceCaption_; }
    const std::shared_ptr<engine::text::TextField>& descText() const { return txt_desc; }
    const std::shared_ptr<engine::text::TextField>& levelText() const { return level; }
    const std::shared_ptr<components::QZIconLabel>& priceLabel() const { return lb_price; }
    const std::shared_ptr<components::QZIconLabel>& attrLabel() const { return lb_attr; }
    const std::shared_ptr<components::QZIconLabel>& attrLabel2() const { return lb_attr2; }
    const std::shared_ptr<components::QZIconLabel>& biguanLabel() const { return biguan_attr; }
    const std::vector<SealSlot>& sealSlots() const { return _tabenCellContainers; }
    const std::vector<SealPictures>& sealPictures() const { return _tabenCells; }
    const std::vector<std::shared_ptr<engine::text::TextField>>& sealLines() const { return _tabenDescriptions; }
    const std::vector<ImagePtr>& sealLocks() const { return locks_; }
    // The icon names of the effect lines as set ("" when none).
    const std::string& attrIcon() const { return attrIcon_; }
    const std::string& attrIcon2() const { return attrIcon2_; }

protected:
    void initialize() override;
    void configUI() override;

    // The panel's atlas "ui_infopanel" (set by the build).
    AtlasPtr atlas;
    SkillPtr _skill;
    std::int32_t _index = -1;
    bool _isMe = true;
    bool _showTaBen = false;
    std::shared_ptr<components::QZButton> _transformBtn;
    std::shared_ptr<components::QZButton> _changeBtn;
    std::shared_ptr<kit::controls::ScrollContainer> _scroll;
    ImagePtr info_bg;

private:
    // Registers as the current panel and asks for the skill bag when none is stored.
    void made();
    void buildTexts(const base::Value& rec);
    void buildEffectLines(const base::Value& rec);
    void buildBiguanLine();
    void buildButtons();
    // The seal-slot build: the first (from configUI, labels with a colon) or a rebuild.
    void buildSeals(const base::Value& seals, bool rebuild);
    void clearSeals();
    // The comprehension selection of the skill (the skill rows' shape).
    base::Value thinkSelection() const;
    void openThink();

    std::shared_ptr<components::SkillBodyCell> _skillImg;
    ImagePtr txt_bg, blackPoint, _cloud1, _cloud2, priceCaption_, descCaption_;
    std::shared_ptr<engine::text::TextField> txt_desc, level;
    std::shared_ptr<components::QZIconLabel> lb_price, lb_attr, lb_attr2, biguan_attr;
    std::string _titleStr;
    base::Value _biguan;
    std::vector<SealSlot> _tabenCellContainers;
    std::vector<SealPictures> _tabenCells;
    std::vector<std::shared_ptr<engine::text::TextField>> _tabenDescriptions;
    std::vector<ImagePtr> locks_;
    std::string attrIcon_, attrIcon2_;
    bool made_ = false;
};

} // namespace qz::ui::displays::skill
