#pragma once
// The mind-art upgrade page "01010401" (with the top bar TitleInfoUI2): the mind art the list's
// row left in XinFaDataManager::selectXinFa (level, soul, soulMax, type, attr, value), raised by
// feeding it the members outside the battle team (left list) and the souls (right list) of the
// stored "RoleBagData" (XinFaHeadListRender rows, which report every item fed through
// XinFaUpWindowCalls::setCellSelected). Each item gives vigour by its grade (the manager's
// RoleToVigArr, SoulToVigArr); the page carries it over level by level with the "req_vig" of table
// "Jue" and previews level, bonus now and next, the bar and gathered/needed vigour. Nothing fed can
// be taken back.
//
// OK sends 14/2 {jue: attr, roles: {soul_id: count, role_id: 1}} (also an empty choice), after
// the warning "升级确认" when a grade A or B item was fed; cancel returns to "0104". The reply is
// the manager's (the list entry replaced, "0104", the bag asked again).
//
// Without a stored bag the busy indicator shows and the bag is asked (8/1); the reply fills the
// lists and hides it. The carry stops at the first level the table lacks: the preview stays there
// with a full bar. The warning holds the page weakly: once the page is gone its confirm sends
// nothing. Without a mind art (selectXinFa empty) the frame and the lists show, the page traces
// it, and OK sends nothing.
//
// The page sets ScreenAtlases' "XinFaUpWindow" to its "ui_xinfa", from which the rows draw (the
// breakthrough page sets the same), and forgets it on dispose while it is still its own.
//
// Ownership: owns its controls; releases its texture pool on dispose.
#include "qz/ui/data/ScreenCalls.h"
#include "qz/ui/displays/UIWindow.h"

#include "base/Value.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace kit::controls {
class ProgressBar;
}
namespace qz::ui::components {
class QZButton;
class QZCell;
class QZTitlePanel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::xinfa {

class XinFaUpWindow : public UIWindow, public data::XinFaUpWindowCalls {
public:
    static constexpr std::int32_t TYPE_HP = 0;
    static constexpr std::int32_t TYPE_MP = 1;
    static constexpr std::int32_t TYPE_ATK = 2;
    static constexpr std::int32_t TYPE_DEF = 3;
    static constexpr const char* ATLAS = "ui_xinfa";
    static constexpr const char* KEY = "RoleBagData";
    static constexpr const char* WARN_TITLE = "升级确认";
    static constexpr const char* WARN_TEXT = "您选择了消耗A级以上的队员或魂魄，确定么？";

    XinFaUpWindow();
    ~XinFaUpWindow() override;

    void imgFlatten();
    // XinFaUpWindowCalls: one item fed (a soul, or a member), with its row's record.
    void setCellSelected(bool isSoul, std::int32_t index, const base::Value& record) override;
    void sendUpdate();
    void touchEventHandle(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<components::QZButton>& btnOK() const { return _btnOK; }
    const std::shared_ptr<components::QZButton>& btnCancel() const { return _btnCancel; }
    const std::shared_ptr<engine::text::TextField>& tfLevel() const { return _tfLevel; }
    const std::shared_ptr<engine::text::TextField>& tfCurrent() const { return _tfCurrent; }
    const std::shared_ptr<engine::text::TextField>& tfNext() const { return _tfNext; }
    const std::shared_ptr<engine::text::TextField>& upText() const { return _upText; }
    const std::shared_ptr<engine::text::TextField>& downText() const { return _downText; }
    const std::shared_ptr<kit::controls::ProgressBar>& bar() const { return progressBar; }
    const std::shared_ptr<components::QzList>& left() const { return listLeft; }
    const std::shared_ptr<components::QzList>& right() const { return listRight; }
    const base::Value& used() const { return _usedRoleOrSouls; }
    bool hasSA() const { return _hasSA; }
    std::int32_t addLevel() const { return _addLevel; }

protected:
    void initialize() override;
    void initUI() override;

private:
    void onBag(const base::Value& data);
    // The mind art handed over; undefined without one.
    base::Value art() const;
    // Jue(level, field); null for a level the table lacks.
    base::Value jue(std::int64_t level, const std::string& field) const;

    std::shared_ptr<components::QZTitlePanel> _titlePanel;
    std::shared_ptr<components::QZCell> _qzTypeCell;
    std::shared_ptr<engine::text::TextField> _tfLevel, _tfCurrent, _tfNext, _upText, _downText;
    std::shared_ptr<components::QZButton> _btnCancel, _btnOK;
    std::shared_ptr<kit::controls::ProgressBar> progressBar;
    std::shared_ptr<engine::display::Image> listbgleft, listbgRight;
    std::shared_ptr<components::QzList> listLeft, listRight;
    base::Value _data;
    std::int32_t _poolid = -1;
    std::int64_t _vigerCount = 0;
    std::int64_t _vigerMax = 0;
    std::int32_t _addLevel = 0;
    base::Value _usedRoleOrSouls;
    base::Value xinFaDat;
    bool _hasSA = false;
};

} // namespace qz::ui::displays::xinfa
