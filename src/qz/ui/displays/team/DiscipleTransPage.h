#pragma once
// The experience transfer page "01010103": the target (RoleDataManger::selectRole) and the donor
// (roleTransFrom), each an object of role_id, name, level, exp and quality, side by side.
//
// - Without a donor the two cells stand at my 350; the empty right cell opens the donor picker
//   "01010104"; transfer says "没有选择散功队员~".
// - With a donor the cells rise to my 220 and the preview shows the scroll
//   (BagDataManager::selectJuanZhou, "TeShu": info.name, spec.params.ratio), the experience the
//   donor gives (its hero multiplier × "Exp"/"Exp" exp_acc of level − 1, plus its exp; 80 % shown
//   for 25050001), the target's level now and after, and five return lines; building sends 8/9
//   {from_id, item}. The preview reply's counts (updateBallNum) are kept and shown at the next
//   writing of the lines, for 25050003 only; other scrolls show "0".
// - Transfer checks the scroll in the item bag (quantity ≥ 1) and sends 8/6 {from_id, to_id,
//   item} under the busy indicator; the manager's reply ends the road. Close returns to
//   roleOperiateFromPage.
//
// A donor or target without a hero record counts multiplier 0, a scroll without ratio 0 and
// without name "", each traced. Without a target (selectRole empty) the frame shows, traced, and
// nothing is sent. Dispose sets the scroll back to 25050002.
//
// Ownership: owns its controls; releases its texture pool on dispose.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine::display {
class DisplayObject;
class Image;
class Sprite;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class ItemIcon;
class QZButton;
class QZCell;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::displays::team {

class DiscipleTransPage : public UIWindow, public data::DiscipleTransPageCalls {
public:
    static constexpr const char* ATLAS = "ui_transform";
    static constexpr const char* NO_DONOR = "没有选择散功队员~";
    static constexpr const char* NO_SCROLL = "传承所使用的卷轴不足~";

    DiscipleTransPage();
    ~DiscipleTransPage() override;

    // DiscipleTransPageCalls.
    void updateBallNum(std::int32_t quantity, std::int32_t itemNum1, std::int32_t itemNum2, std::int32_t itemNum3,
                       std::int32_t itemNum4) override;
    void setSelectJuanZhou(std::int32_t itemId) override;

    std::shared_ptr<engine::display::Sprite> getRoleCell(const base::Value& role, std::int32_t side,
                                                         std::int32_t raised);
    void touchEventHandle(engine::events::Event* event);
    void imgFlatten();
    void dispose() override;

    std::int32_t maxExp() const { return _maxExp; }
    const std::shared_ptr<components::QZButton>& transBtn() const { return _transBtn; }
    const std::shared_ptr<components::QZButton>& closeBtn() const { return _closeBtn; }
    const std::shared_ptr<components::QZCell>& cellLeft() const { return _cellLeft; }
    const std::shared_ptr<components::QZCell>& cellRight() const { return _cellRight; }
    const std::shared_ptr<components::ItemIcon>& scrollIcon() const { return itemCell; }
    const std::shared_ptr<engine::display::Image>& previewBg() const { return preview_bg; }
    const std::shared_ptr<engine::text::TextField>& scrollName() const { return itemName; }
    const std::shared_ptr<components::QZIconLabel>& expGiven() const { return expLabel; }
    const std::shared_ptr<engine::text::TextField>& levelAfter() const { return levelTo; }
    // The five return lines.
    const std::shared_ptr<engine::text::TextField>& infoTxt(std::size_t i) const { return _infoTxts[i]; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void buildPreview(const base::Value& donor, const base::Value& target);
    void placeScrollIcon(std::int32_t itemId);
    // T' and L for the scroll's ratio; writes the lines, the experience and the level.
    void showScroll(std::int32_t itemId);
    void writeLines(std::int32_t itemId);
    void listen(engine::display::DisplayObject& target);

    std::int32_t _poolid = -1;
    std::int32_t _maxExp = 0;
    std::array<std::int32_t, 5> _recordNums{};
    std::shared_ptr<components::QZButton> _transBtn, _closeBtn;
    std::shared_ptr<components::QZCell> _cellLeft, _cellRight;
    std::shared_ptr<engine::display::Sprite> _leftCell, _rightCell;
    std::shared_ptr<engine::display::Image> _rightDesc, _point, _title, _newbg, preview_bg, point, _getImg;
    std::shared_ptr<components::ItemIcon> itemCell;
    std::shared_ptr<engine::text::TextField> itemName, fromRole, levelTo;
    std::shared_ptr<components::QZIconLabel> expLabel;
    std::array<std::shared_ptr<engine::text::TextField>, 5> _infoTxts;
};

} // namespace qz::ui::displays::team
