#pragma once
// The member information pop-up ("队员信息"): the member's body view with its attributes, the
// hero's description, its skill (a tap opens SkillInfoPanel over this pop-up), its worth (when
// `shenjia` > 0) and its bonds of table "Combine", all in a scrolling area.
//
// Type 0, a member of the player's own: the left button replaces the member ("txt_changemember",
// the member picker "0203") when it is in the line-up or among the substitutes, else it only closes
// ("txt_close"); the transfer button writes the member into RoleDataManger (`selectRole`,
// `roleTransFrom` null, `roleOperiateFromPage` "02") and opens the experience transfer page
// "01010103", unless the member's level is at least three times the player's (then it is drawn
// disabled and does nothing). Any other type: one centred close button.
//
//   QZPopUpManager::addPopUp(base::make<RoleInfoPanel>(role, nullptr, 0), true);
//   Screens::popUp("RoleInfoPanel", base::Value::array({role, nullptr, 1}));   // by name
//
// A member whose hero has no "Role" record still gets the body view, the buttons and the bonds;
// its description and skill are left out (traced). The pop-up holds a texture-pool entry from its
// construction to its dispose.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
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
class RoleData;
}
namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class SkillIcon;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class TeamRoleView;

class RoleInfoPanel : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    using RolePtr = std::shared_ptr<net::data::player::RoleData>;
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    explicit RoleInfoPanel(RolePtr role = nullptr, AtlasPtr atlas = nullptr, std::int32_t type = 0);

    // Made by name: [role (a RoleData or its fields as an object), atlas or null, type].
    void construct(const base::Value& args) override;

    const RolePtr& role() const { return _role; }
    std::int32_t type() const { return _type; }
    // The atlas given to the constructor (null when the pop-up loads "ui_team" itself).
    const AtlasPtr& givenAtlas() const { return givenAtlas_; }
    const std::shared_ptr<TeamRoleView>& roleImg() const { return _roleImg; }
    const std::shared_ptr<components::QZButton>& changeBtn() const { return _changeBtn; }
    const std::shared_ptr<components::QZButton>& transformBtn() const { return _transformBtn; }
    const std::shared_ptr<components::SkillIcon>& skillIconCell() const { return skillIcon; }
    const std::shared_ptr<kit::controls::ScrollContainer>& scroll() const { return _scroll; }
    const std::shared_ptr<engine::text::TextField>& descText() const { return descTxt_; }
    const std::shared_ptr<engine::text::TextField>& bondText() const { return bondTxt_; }
    const std::shared_ptr<components::QZIconLabel>& worthLabel() const { return worth_; }
    const std::shared_ptr<engine::display::Image>& priceCaption() const { return priceCaption_; }
    // Whether the transfer button answers taps.
    bool transferEnabled() const { return transferEnabled_; }

    // The bonds' text of a "Combine" record: per value NAME + "：" + DESC + the bonus + "\n".
    static std::string bondsText(const base::Value& combine);

    void touchEventHandle(engine::events::Event* event);
    void poolokHandler() {}
    // A new untouchable image of the texture in the scrolling area at (x, y) in pixels.
    std::shared_ptr<engine::display::Image> addStaticImageMXY(const AtlasPtr& atlas, std::string_view textureName,
                                                              double x = 0, double y = 0, double scaleX = 1,
                                                              double scaleY = 1);

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    bool memberInLineUp() const;
    void openSkill();
    void openTransfer();

    std::int32_t _poolid = 0;
    std::int32_t _type = 0;
    std::shared_ptr<TeamRoleView> _roleImg;
    std::shared_ptr<components::QZButton> _transformBtn;
    std::shared_ptr<components::QZButton> _changeBtn;
    std::shared_ptr<kit::controls::ScrollContainer> _scroll;
    AtlasPtr _atlasOut;
    RolePtr _role;
    std::shared_ptr<components::SkillIcon> skillIcon;
    std::shared_ptr<engine::display::Image> _cloud1, _cloud2;

    AtlasPtr givenAtlas_;
    base::Value hero_;
    bool transferEnabled_ = false;
    std::shared_ptr<engine::text::TextField> descTxt_;
    std::shared_ptr<engine::text::TextField> bondTxt_;
    std::shared_ptr<components::QZIconLabel> worth_;
    std::shared_ptr<engine::display::Image> priceCaption_;
};

} // namespace qz::ui::displays::team
