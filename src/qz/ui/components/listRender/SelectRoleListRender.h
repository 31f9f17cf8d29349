#pragma once
// The selectable hero row of the four hero pickers (line-up "0203", experience transfer
// "01010104", arena ring "0903", wish "0402"): the hero's head, name, quality badge, level, worth
// and state ("无法许愿", "已出战" or "守护", the first that holds), and a radio point. A tap on the
// head opens the hero's details; a tap elsewhere selects the row through its owner list (or clears
// the selection, -1). A record may ask for its row to start selected (`selected`, one frame later);
// a hero that cannot be wished for (`enableXuYuan` false) refuses selection with a notice.
//
// The pictures come from the record's `atlas` (the picker's), held from one record to the next.
// Every record refills the row, also the one it holds. The first row shows guide step 7
// (PickerRow). The pending initial selection, like the guide, is dropped when the row is disposed,
// moved or refilled.
#include "qz/ui/components/listRender/PickerRow.h"

#include "base/Value.h"

#include <cstdint>
#include <memory>

namespace engine::display {
class Image;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}

namespace kit::data {
class ListCollection;
}
namespace qz::net::data::player {
class RoleBagData;
}
namespace qz::ui::components {
class QZIconLabel;
class QzList;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class SelectRoleListRender : public PickerRow {
public:
    SelectRoleListRender();

    // What the member pickers share: their list (vertical, rows justified 10 apart, scrolling
    // vertically only; the page places and sizes it), the member bag as handed (the record, or its
    // plain object read as one; null otherwise), and `rows` shown in the list as these rows.
    static std::shared_ptr<QzList> makePickerList();
    static std::shared_ptr<net::data::player::RoleBagData> bagOf(const base::Value& data);
    static void showRows(QzList& list, const std::shared_ptr<kit::data::ListCollection>& rows);

    double width() const override;
    double height() const override;
    void dispose() override;
    void nextGuide() override;

    // Takes the record's `selected`, when it has one, also as its list's selection.
    void initSelected();
    // The fixed layout, once.
    void createUI();

    const std::shared_ptr<RoleHeadCell>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<QZIconLabel>& levelLabel() const { return _levelLabel; }
    const std::shared_ptr<engine::display::Image>& priceLabel() const { return _priceLabel; }
    const std::shared_ptr<QZIconLabel>& priceTxt() const { return _priceTxt; }
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _qualityIcon; }

protected:
    // A row of another picker on this one's layout: its own guide step (0: none).
    explicit SelectRoleListRender(std::int32_t guideStep);

    void initialize() override;
    void applyData() override;
    QZCell* icon() const override;
    void openDetails() override;
    void makeBackground() override;
    // A hero that cannot be wished for refuses, with a notice.
    bool takesSelection() override;

private:
    std::shared_ptr<RoleHeadCell> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::display::Image> _qualityLabel;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<QZIconLabel> _levelLabel;
    std::shared_ptr<engine::display::Image> _priceLabel;
    std::shared_ptr<QZIconLabel> _priceTxt;
    std::shared_ptr<engine::display::Image> _qualityIcon;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    bool uiCreated = false;
    std::uint32_t _fill = 0; // moves on with every record: a pending initSelected of an older one is stale
};

} // namespace qz::ui::components::listRender
