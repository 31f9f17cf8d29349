#pragma once
// The ascension pop-up of a member: its own background ("bg" of "ui3_fly") in place of the frame's,
// the member now on the left and, on the right, the same member with the ascension bonus (the body
// view's attribute preview: HP, attack and defence 1000 more), the player's stock of the ascension
// item 24000092 against the 100 needed (red up to 99, near-white at 100, green above), and two
// buttons: close, and ascend, which sends the request (module 8, action 21, {role_id, item_id})
// whatever the stock and closes. The server decides; no reply is awaited.
//
//   QZPopUpManager::addPopUp(base::make<FlyInfoPanel>(role, nullptr, 0), true);
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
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
namespace engine::textures {
class TextureAtlas;
}
namespace qz::net::data::player {
class RoleData;
}

namespace qz::ui::displays::team {

class TeamRoleView;

class FlyInfoPanel : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    using RolePtr = std::shared_ptr<net::data::player::RoleData>;
    using AtlasPtr = std::shared_ptr<engine::textures::TextureAtlas>;

    static constexpr std::int32_t ITEM_ID = 24000092;
    static constexpr std::int32_t NEEDED = 100;

    explicit FlyInfoPanel(RolePtr role = nullptr, AtlasPtr atlas = nullptr, std::int32_t type = 0);

    // Made by name: [role (a RoleData or its fields as an object), atlas or null, type].
    void construct(const base::Value& args) override;

    // The item count's colour for a stock of n.
    static std::uint32_t countColor(std::int32_t n);

    const RolePtr& role() const { return _role; }
    std::int32_t type() const { return _type; }
    const AtlasPtr& givenAtlas() const { return givenAtlas_; }
    const std::shared_ptr<TeamRoleView>& roleImg() const { return _roleImg; }
    const std::shared_ptr<TeamRoleView>& roleImg2() const { return _roleImg2; }
    const std::shared_ptr<components::QZButton>& flyBtn() const { return _flyBtn; }
    const std::shared_ptr<components::QZButton>& exitBtn() const { return _exitBtn; }
    const std::shared_ptr<engine::text::TextField>& itemText() const { return _itemTxt; }

    void touchEventHandle(engine::events::Event* event);
    void poolokHandler() {}

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

private:
    std::int32_t _poolid = 0;
    std::int32_t _type = 0;
    std::shared_ptr<engine::display::Image> _roleBg;
    std::shared_ptr<TeamRoleView> _roleImg;
    std::shared_ptr<engine::display::Image> _roleBg2;
    std::shared_ptr<TeamRoleView> _roleImg2;
    std::shared_ptr<components::QZButton> _flyBtn;
    std::shared_ptr<components::QZButton> _exitBtn;
    AtlasPtr _atlasOut;
    RolePtr _role;
    RolePtr _role2;
    std::shared_ptr<engine::text::TextField> _itemTxt;
    AtlasPtr givenAtlas_;
};

} // namespace qz::ui::displays::team
