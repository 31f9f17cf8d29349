#pragma once
// The rows of the equipment bag page ("EquipPage"):
//
// - EquipListRender, one owned piece: icon, name, quality badge, strengthening level, attribute,
//   worth, refine badge, its wearer and the buttons of the page's action tab (`index` 0 strengthen
//   and inlay, 1 refine, 2 reforge). A button stores the record as the equipment manager's
//   selectEquip (with its `atlas` cleared), remembers "0102" as the page to come back to and
//   switches to the action's page; a tap on the icon opens the piece's details.
// - EquipFragmentListRender, one kind of equipment fragment: the fragment icon, name, count and
//   what is missing; with enough held, a synthesize button that sends the merge (module 5,
//   action 6). A tap on the icon opens the details of the piece the fragments make.
//
// Both read the page's atlas from ScreenAtlases ("EquipPage"); a texture it lacks leaves its part
// out. The fixed layout is built once; the icon and badges (and the synthesize button) are made
// anew for each record, disposing the ones they replace.
#include "qz/ui/components/listRender/RowParts.h"
#include "qz/ui/components/listRender/StackRow.h"

#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}

namespace qz::ui::components {
class EquipIcon;
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class EquipListRender : public RecordRow {
public:
    static constexpr std::int32_t LEVEL = 18;
    static constexpr std::int32_t PINJIE = 2;

    EquipListRender();

    double height() const override;
    // A button's "triggered"; null does what the strengthen button does and toggles the owner
    // list's selection of this row.
    void onTrigger(engine::events::Event* event);
    // Shows the refine button from grade PINJIE and player level LEVEL only.
    void showJingLianBtn();
    void dispose() override;

    const std::shared_ptr<EquipIcon>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<QZIconLabel>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<QZIconLabel>& priceTxt() const { return _priceTxt; }
    const std::shared_ptr<QZIconLabel>& attLabel() const { return _attLabel; }
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _qualityIcon; }
    const std::shared_ptr<engine::display::Image>& jinglianIcon() const { return _jinglianIcon; }
    const std::shared_ptr<QZButton>& strengthBtn() const { return _strengthBtn; }
    const std::shared_ptr<QZButton>& xiangQianBtn() const { return _xiangQianBtn; }
    const std::shared_ptr<QZButton>& jinglianBtn() const { return _jinglianBtn; }
    const std::shared_ptr<QZButton>& duanzaoBtn() const { return _duanzaoBtn; }

protected:
    void initialize() override;
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::shared_ptr<engine::display::DisplayObject> _bg;
    std::shared_ptr<EquipIcon> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<engine::display::Image> _qualityLabel;
    std::shared_ptr<QZIconLabel> _levelLabel;
    std::shared_ptr<engine::display::Image> _priceLabel;
    std::shared_ptr<QZIconLabel> _priceTxt;
    std::shared_ptr<QZButton> _strengthBtn;
    std::shared_ptr<engine::display::Image> _qualityIcon;
    std::shared_ptr<QZIconLabel> _attLabel;
    std::shared_ptr<QZButton> _jinglianBtn;
    std::shared_ptr<QZButton> _xiangQianBtn;
    std::shared_ptr<engine::display::Image> _jinglianIcon;
    std::shared_ptr<QZButton> _duanzaoBtn;
};

class EquipFragmentListRender : public StackRow {
public:
    EquipFragmentListRender();

    void dispose() override;

    const std::shared_ptr<EquipIcon>& cell() const { return _cell; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;
    PageAtlas stackAtlas() const override;
    void dropPieces() override;

private:
    std::shared_ptr<EquipIcon> _cell;
};

} // namespace qz::ui::components::listRender
