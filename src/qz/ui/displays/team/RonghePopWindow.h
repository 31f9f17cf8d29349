#pragma once
// The last step of a fusion ("选择被进阶的队员"): the recipe's member materials as heads, three to a
// row, one of which the player marks as the member to be advanced; advance asks to confirm a
// notice naming everything consumed and the confirmation sends the fusion (3/18). The member
// manager closes the window when the reply comes.
//
// - A tap on a head marks it, on another moves the mark, on the marked one clears it.
// - Advance without a mark: "没有选择进阶队员~" only. With one: "您确定消耗" then "{level}级的{name}"
//   for each member, skill and equipment piece, each followed by "," but the last piece by "?"
//   (no pieces: the text ends with ","). One confirmation at a time: a tap while it is open opens
//   nothing.
// - The confirmation closes itself; the window holds it weakly and only forgets it when confirmed.
//   Confirming hands the materials to RoleDataManger (rongheRoles, rongheEquips, rongheSkills) and
//   sends {targetId, chuanchengId (the marked head), consumedSkills, consumedEquips (their uids in
//   order)}, with "consumedTuoBens": [] while openSkillXL is on.
//
// Made by name with [popData] (RongHeCellRender); popData as RoleDataManger::getRongHeLayerData
// makes it, with targetId.
//
// Ownership: holds its buttons and heads and a texture pool for the heads, given back at dispose.
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include "base/Value.h"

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
namespace qz::ui::components {
class QZButton;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class RonghePopWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui2_ronghe_pop";
    static constexpr const char* HEADING = "选择被进阶的队员";
    static constexpr const char* NONE_PICKED = "没有选择进阶队员~";

    explicit RonghePopWindow(base::Value data = nullptr);
    ~RonghePopWindow() override;

    // Made by name: [popData].
    void construct(const base::Value& args) override;

    // The confirmation's text for the recipe's materials.
    std::string confirmText() const;

    void touchEventHandle(engine::events::Event* event);
    void clickBtnHandler(engine::events::Event* event);
    void imgLoadOkHandler();
    void dispose() override;

    const std::vector<std::shared_ptr<engine::display::Sprite>>& items() const { return items_; }
    const std::vector<std::shared_ptr<components::QZButton>>& marks() const { return marks_; }
    const std::shared_ptr<components::QZButton>& selection() const { return _oldBtn; }
    const std::shared_ptr<components::QZButton>& cancelBtn() const { return _cancelBtn; }
    const std::shared_ptr<components::QZButton>& rongHeBtn() const { return _rongHeBtn; }
    std::shared_ptr<engine::display::DisplayObject> warningPop() const { return _warningPop.lock(); }

protected:
    void initialize() override;
    void initUI() override;

private:
    std::shared_ptr<engine::display::Sprite> createItem(std::int32_t roleId,
                                                        const std::shared_ptr<engine::textures::TextureAtlas>& atlas);
    bool warningOpen() const;
    void confirm();

    std::int32_t _poolId = -1;
    base::Value _data;
    std::shared_ptr<components::QZButton> _cancelBtn;
    std::shared_ptr<components::QZButton> _rongHeBtn;
    std::weak_ptr<engine::display::DisplayObject> _warningPop;
    std::shared_ptr<components::QZButton> _oldBtn;
    std::vector<std::shared_ptr<components::RoleHeadCell>> _headCells;
    std::vector<std::shared_ptr<engine::display::Sprite>> items_;
    std::vector<std::shared_ptr<components::QZButton>> marks_;
};

} // namespace qz::ui::displays::team
