#pragma once
// The full-body picture of one team member as the team screens show it: the hero's body card
// (RoleBodyCell: background, body, name picture, aptitude and soul marks) with the level badge, the
// breakthrough count ("+" and `cengci`, also "+0"), the experience bar and, when asked, the four
// attribute labels (HP, attack, defence, chakra) under the picture.
//
//   auto view = base::make<TeamRoleView>(role, teamAtlas);   // attributes shown, no soul mark
//   view->setScale(0.9);
//   addChild(view);
//
// The level shown is at least 1. The requirement is int(hero record "exp" × table "Exp", section
// "Exp", entry LEVEL, field "exp"); a level the table lacks gives 0: the bar reads EXP + "/0" and
// stays empty. With the attribute preview, HP, attack and defence read 1000 more (chakra as it is).
//
// A display only: no touches, no requests. What it shows is fixed when it is built; a caller that
// needs other values makes a new view; made by name, it takes the constructor's arguments as an
// array ([role, atlas, showAttr, soul, preview], the last three optional), before it is built.
// Without a member it shows an empty one (level 1, "0/0"). The atlas (the bar's "qz_ui_team_blackline" and
// "qz_ui_team_blackline1") belongs to the caller; without it the bar has no skins. A member whose
// hero has no record gets no card, only the badge, the bar and the labels.
#include "qz/ui/components/BodyCells.h"
#include "qz/ui/data/ScreenCalls.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::player {
class RoleData;
}
namespace qz::ui::components {
class QZIconLabel;
class QZProgressBar;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class TeamRoleView : public components::RoleBodyCell, public data::MadeWithArguments {
public:
    using RolePtr = std::shared_ptr<net::data::player::RoleData>;
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    explicit TeamRoleView(RolePtr role = nullptr, AtlasPtr atlas = nullptr, bool showAttr = true, bool soul = false,
                          bool showAttrPriview = false);

    // Made by name: [role (a RoleData or its fields as an object), atlas, showAttr, soul, preview].
    void construct(const base::Value& args) override;

    // The requirement of the level shown (int(hero "exp" × the level's "exp")); 0 when unknown.
    static std::int32_t requirement(const base::Value& heroRecord, std::int32_t level);

    const RolePtr& role() const { return _role; }
    const ImagePtr& blackpoint() const { return _blackpoint; }
    const std::shared_ptr<components::QZProgressBar>& expBar() const { return expBar_; }
    const std::shared_ptr<engine::text::TextField>& levelText() const { return levelTxt_; }
    const std::shared_ptr<engine::text::TextField>& cengciText() const { return cengciTxt_; }
    // "hp", "attack", "define", "mp"; all null without show attributes.
    const std::array<std::shared_ptr<components::QZIconLabel>, 4>& attrLabels() const { return attrLabels_; }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void buildOwn();

    bool _showAttr;
    bool _showAttrPriview;
    ImagePtr _blackpoint;
    RolePtr _role;
    AtlasPtr _atlas;
    bool built_ = false;
    std::shared_ptr<components::QZProgressBar> expBar_;
    std::shared_ptr<engine::text::TextField> levelTxt_;
    std::shared_ptr<engine::text::TextField> cengciTxt_;
    std::array<std::shared_ptr<components::QZIconLabel>, 4> attrLabels_;
};

} // namespace qz::ui::displays::team
