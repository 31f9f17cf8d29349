#pragma once
// The card of a member just obtained by fusion, which the recruit effect shows: the member's body
// view on the card background (no attribute labels), the four attributes under it, the hero's name
// picture and either its bonds (two columns under the bond mark) or, when the member was owned
// already and turned into souls (`is_soul` not 0), the note "已拥有此队员，自动转为灵魂\n获得灵魂数量："
// and `item_count`. The body's soul mark needs `is_soul` exactly 1.
//
//   Screens::make("RoleCard", base::Value::array({recruitRes}));   // as the role manager makes it
//
// The member shown is a new record of the hero (`item_id`, skill level 1) with the reply's `role`
// values (attributes, level, breakthrough count, experience) when it carries one, else the hero
// record's attributes at level 0 (shown as 1). The card takes no touches. Its positions are plain
// pixels; the name picture is centred again when the card's texture-pool entry has loaded it.
#include "base/Value.h"
#include "qz/ui/components/QZKitControl.h"
#include "qz/ui/data/ScreenCalls.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
} // namespace engine::display
namespace engine::text {
class TextField;
}
namespace qz::net::data::cashshop {
class RecruitRes;
}
namespace qz::ui::components {
class QZIconLabel;
}

namespace qz::ui::displays::team {

class TeamRoleView;

class RoleCard : public components::QZKitControl, public data::MadeWithArguments {
public:
    using RecruitPtr = std::shared_ptr<net::data::cashshop::RecruitRes>;
    using ImagePtr = std::shared_ptr<engine::display::Image>;

    explicit RoleCard(RecruitPtr data = nullptr);

    // Made by name: [the recruit record (a RecruitRes or its fields as an object)].
    void construct(const base::Value& args) override;

    // The bonds' place in the bond area: row step 60 for up to two, else 81 / ceil(n / 2).
    static double bondX(std::size_t i);
    static double bondY(std::size_t i, std::size_t count);

    const RecruitPtr& data() const { return _data; }
    const std::shared_ptr<TeamRoleView>& body() const { return _body; }
    const std::shared_ptr<engine::display::Sprite>& bondArea() const { return _yuanSprite; }
    const std::shared_ptr<engine::text::TextField>& soulText() const { return _soulTxt; }
    const ImagePtr& bondMark() const { return yuan; }
    const ImagePtr& background() const { return _bgImage; }
    const std::shared_ptr<engine::display::DisplayObject>& namePicture() const { return _name; }
    // "hp", "attack", "define", "mp".
    std::array<std::shared_ptr<components::QZIconLabel>, 4> attributeLabels() const { return {hp, attack, define, mp}; }
    const std::vector<std::shared_ptr<components::QZIconLabel>>& bondLabels() const { return bonds_; }

    void drawUI();
    void imageLoaded();
    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    std::int32_t _poolid = 0;
    std::shared_ptr<engine::display::Sprite> _yuanSprite;
    ImagePtr _bgImage;
    std::shared_ptr<TeamRoleView> _body;
    ImagePtr attBg;
    ImagePtr yuan;
    std::shared_ptr<engine::text::TextField> _soulTxt;
    std::vector<ImagePtr> _cornerImgs;
    std::shared_ptr<components::QZIconLabel> hp, attack, define, mp;
    RecruitPtr _data;
    std::shared_ptr<engine::display::DisplayObject> _name;
    double uiScale = 1;

    std::vector<std::shared_ptr<components::QZIconLabel>> bonds_;
};

} // namespace qz::ui::displays::team
