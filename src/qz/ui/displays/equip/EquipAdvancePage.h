#pragma once
// The equipment advancing page "0208" (not cached): one piece, the one the opener left in
// EquipDataManager::selectEquip, now and after its next step (two EquipIcons), its name, the step
// preview ("阶段预览:" + numeral + "锻"), the attribute now → after the step, a bar of five
// segments for the steps done in the grade, and the advance stone the step takes ("owned/need",
// its name and cell; none at the top grade S). What it shows is EquipAdvanceStep's.
//
//   ScreenHandOvers::apply("selectEquip.advance", row);   // as the gem screens' panel opens it
//   root.swapPage("0208");
//
// Buttons: back to EquipDataManager::equipOperateFromPage; help opens EquipAdvanceHelpPopWindow
// "装备进阶说明" (modal, after the busy indicator); advance sends 5/17 {teamMember, memberPos, uid,
// type 0}, whatever the stones or the grade (the server decides).
//
// Answers ("equipAdvanceRes"): the page reads only the reply's `advanceLevel` and shows that level
// (preview, values, new icons in the old ones' places, segments, stones, a new stone cell in the
// old one's place). An answer that reaches the top grade disables the advance button for the
// visit, lights the fifth segment, shows the next icon as the current one and leaves the stones as
// they were. A null answer, or one whose advanceLevel is no number, changes nothing (traced).
//
// Drawing: 1000 ms after the build and after each answer the page flattens (the current icon
// first), so from then on what an answer changes shows at the next of those flattens. The waiting
// flattens are cancelled by dispose.
//
// A piece without advanceLevel counts as level 0 (and selectEquip gets 0). Without a piece the page
// shows its frame and buttons only and its advance button sends nothing (traced); a missing advance
// row leaves its value label empty (traced).
//
// Ownership: owns its parts; its pictures load in a texture pool of its own, released by dispose.
#include "qz/ui/displays/UIWindow.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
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
namespace qz::ui::components {
class EquipIcon;
class ItemCell;
class QZButton;
class QZIconLabel;
class QZTitlePanel;
} // namespace qz::ui::components

namespace qz::ui::displays::equip {

struct EquipAdvanceStep;

class EquipAdvancePage : public UIWindow {
public:
    static constexpr const char* ATLAS = "ui3_equip_advance";
    static constexpr const char* TIP = "投入进阶石，将装备进阶，最高可将装备进阶到S级";
    static constexpr const char* HELP_TITLE = "装备进阶说明";
    // How long after the build and after each answer the page flattens, in milliseconds.
    static constexpr double FLATTEN_DELAY = 1000;

    EquipAdvancePage();
    ~EquipAdvancePage() override;

    // "triggered" of the three buttons, told apart by the event's current target.
    void onclick(engine::events::Event* event);
    // The title bar's change: nothing on this page.
    void tabBar_changeHandler() {}
    // The current icon flattened, then the page.
    void flatten();

    std::int32_t needNum() const { return _needNum; }
    std::int32_t poolid() const { return _poolid; }
    const std::shared_ptr<components::QZTitlePanel>& titlePanel() const { return _title; }
    const std::shared_ptr<components::QZButton>& backBtn() const { return _backBtn; }
    const std::shared_ptr<components::QZButton>& helpBtn() const { return _helpBtn; }
    const std::shared_ptr<components::QZButton>& okBtn() const { return _okBtn; }
    const std::shared_ptr<components::EquipIcon>& curEquip() const { return _curEquip; }
    const std::shared_ptr<components::EquipIcon>& advanceEquip() const { return _advanceEquip; }
    const std::shared_ptr<components::ItemCell>& needItem() const { return _needItem; }
    const std::shared_ptr<engine::text::TextField>& tipTxt() const { return _tipTxt; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& previewTxt() const { return _previewTxt; }
    const std::shared_ptr<engine::text::TextField>& needTxt() const { return _needTxt; }
    const std::shared_ptr<engine::text::TextField>& itemTxt() const { return _itemTxt; }
    const std::shared_ptr<components::QZIconLabel>& addIcon() const { return _addIcon; }
    const std::shared_ptr<components::QZIconLabel>& addIcon2() const { return _addIcon2; }
    const std::shared_ptr<engine::display::Image>& point() const { return _point; }
    const std::shared_ptr<engine::display::Image>& expBarBg() const { return _expBarBg; }
    // Segment 1 to 5; null for another number.
    std::shared_ptr<engine::display::Image> expBar(std::size_t i) const;
    // How many flattens wait.
    std::size_t flattensWaiting() const { return flattenTimers_.size(); }

    void dispose() override;

protected:
    void initialize() override;
    void initUI() override;

private:
    void onAdvance(const base::Value& data);
    // The piece's step at `level` from selectEquip (a missing advanceLevel set to 0 there).
    EquipAdvanceStep stepAt(const base::Value& piece, std::int32_t level) const;
    void showValues(const EquipAdvanceStep& step);
    void showSegments(std::int64_t k);
    void showStones(const EquipAdvanceStep& step);
    // The current and the next icon at `level`, in place of the ones shown (disposed).
    void placeIcons(const base::Value& piece, std::int32_t level, bool nextGrade);
    void flattenLater();

    std::int32_t _needNum = 0;
    std::shared_ptr<components::QZTitlePanel> _title;
    std::shared_ptr<components::QZButton> _backBtn, _helpBtn, _okBtn;
    std::shared_ptr<components::EquipIcon> _curEquip, _advanceEquip;
    std::shared_ptr<components::ItemCell> _needItem;
    std::shared_ptr<engine::text::TextField> _tipTxt, _nameTxt, _previewTxt, _needTxt, _itemTxt;
    std::shared_ptr<engine::display::Image> _expBarBg;
    std::array<std::shared_ptr<engine::display::Image>, 5> _expBars;
    std::shared_ptr<components::QZIconLabel> _addIcon, _addIcon2;
    std::shared_ptr<engine::display::Image> _point;
    std::int32_t _poolid = 0;
    std::deque<std::uint32_t> flattenTimers_;
};

} // namespace qz::ui::displays::equip
