#pragma once
// The rows of the enchantment pages:
//
// - FumoListRender, one piece of the enchantment bag ("FumoPage"): icon, name, level, its wearer,
//   the attribute at its level (`base` + (level - 1) × `add` of its "Fumo" record) and the effect
//   gain (`rate` + (level - 1) × `rate_add`, "%"), and the button of the page's tab (`index` 0
//   strengthen, 1 forge). Either button remembers "0111" as the page to come back to; strengthen
//   also stores the record (its `atlas` cleared) as the manager's selectFumo and opens the
//   strengthening window ("02011101"). A tap on the icon opens the piece's details.
// - FumoSelectListRender, one candidate of the enchantment picker ("FumoSelectPage"): icon, name,
//   level, its wearer in red, the attribute (whole) and the effect gain as the record gives them,
//   and a radio point: a picker row (PickerRow) without a guide step.
//
// The fixed parts are built once; the icon is made anew for each record, disposing the last. A
// texture the page's atlas lacks leaves its part out.
#include "qz/ui/components/listRender/PickerRow.h"
#include "qz/ui/components/listRender/RowParts.h"

#include <cstdint>
#include <memory>

namespace engine::text {
class TextField;
}
namespace qz::ui::components {
class FumoIcon;
class PointRadioBox;
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class FumoListRender : public RecordRow {
public:
    static constexpr std::int32_t LEVEL = 18;
    static constexpr std::int32_t PINJIE = 2;

    FumoListRender();

    double height() const override;
    // A button's "triggered"; null does what the strengthen button does and toggles the owner
    // list's selection of this row.
    void onTrigger(engine::events::Event* event);
    void dispose() override;

    const std::shared_ptr<FumoIcon>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<engine::text::TextField>& attTxt() const { return _attTxt; }
    const std::shared_ptr<QZIconLabel>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<QZIconLabel>& attLabel() const { return _attLabel; }
    const std::shared_ptr<QZButton>& strengthBtn() const { return _strengthBtn; }
    const std::shared_ptr<QZButton>& duanzaoBtn() const { return _duanzaoBtn; }

protected:
    void initialize() override;
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::shared_ptr<engine::display::DisplayObject> _bg;
    std::shared_ptr<FumoIcon> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<engine::text::TextField> _attTxt;
    std::shared_ptr<QZIconLabel> _levelLabel;
    std::shared_ptr<QZButton> _strengthBtn;
    std::shared_ptr<QZIconLabel> _attLabel;
    std::shared_ptr<QZButton> _duanzaoBtn;
    base::Value _datObj = nullptr;
};

class FumoSelectListRender : public PickerRow {
public:
    // The enchantment picker has no guide step.
    static constexpr std::int32_t kNoGuide = -1;

    FumoSelectListRender();

    double width() const override;
    double height() const override;
    void nextGuide() override {}
    void dispose() override;

    const std::shared_ptr<FumoIcon>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<engine::text::TextField>& attTxt() const { return _attTxt; }
    const std::shared_ptr<QZIconLabel>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<QZIconLabel>& attLabel() const { return _attLabel; }

protected:
    void initialize() override;
    void applyData() override;
    QZCell* icon() const override;
    void openDetails() override;
    void makeBackground() override;

private:
    std::shared_ptr<FumoIcon> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<engine::text::TextField> _attTxt;
    std::shared_ptr<QZIconLabel> _levelLabel;
    std::shared_ptr<QZIconLabel> _attLabel;
};

} // namespace qz::ui::components::listRender
