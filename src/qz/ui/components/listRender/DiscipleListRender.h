#pragma once
// The member rows:
//
// - DiscipleListRender, one hero of the member page's list ("0101"): head, name, quality badge,
//   level, worth, "已出战" when in the line-up, and the experience-transfer and training buttons,
//   which store the record (without its `atlas`) as the hero data manager's selectRole and switch
//   to "01010103" or "01010101". The head opens the hero's details. The transfer button is enabled
//   only below three times the player's level. Pictures come from the record's `atlas`, held from
//   one record to the next.
// - HeadListRender, one entry of a line-up head strip: a hero head, or the picture of an open slot,
//   the title entry, the substitute entry or the locked slot. A tap selects the line-up page's
//   page for the entry (switching to "02" first when needed) and dispatches "change" with the
//   index; a locked slot tells the player the level that opens it.
#include "qz/ui/components/listRender/RowParts.h"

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

namespace qz::ui::components {
class QZButton;
class QZIconLabel;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class DiscipleListRender : public RecordRow {
public:
    DiscipleListRender();

    double height() const override;
    // The fixed layout, once.
    void createUI();
    // The buttons' "triggered": nothing (taps come through the row's tap rule).
    void onTrigger(engine::events::Event*) {}
    void dispose() override;

    const std::shared_ptr<RoleHeadCell>& cell() const { return _cell; }
    const std::shared_ptr<engine::text::TextField>& nameTxt() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& stateTxt() const { return _stateTxt; }
    const std::shared_ptr<engine::text::TextField>& levelTxt() const { return _levelTxt; }
    const std::shared_ptr<QZIconLabel>& priceTxt() const { return _priceTxt; }
    const std::shared_ptr<QZButton>& transformBtn() const { return _transformBtn; }
    const std::shared_ptr<QZButton>& fosterBtn() const { return _fosterBtn; }
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _qualityIcon; }

protected:
    void initialize() override;
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::shared_ptr<engine::display::DisplayObject> _bg;
    std::shared_ptr<RoleHeadCell> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<engine::text::TextField> _levelTxt;
    std::shared_ptr<QZIconLabel> _priceTxt;
    std::shared_ptr<QZButton> _transformBtn;
    std::shared_ptr<QZButton> _fosterBtn;
    std::shared_ptr<engine::display::Image> _qualityIcon;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    bool _uiCreated = false;
};

class HeadListRender : public QzListRender {
public:
    HeadListRender();

    double width() const override;
    void setIsSelected(bool value) override { QzListRender::setIsSelected(value); }
    void setData(const base::Value& value) override;
    using QzListRender::setData;
    void dispose() override;

    // Flattens the head cell (the row itself is not flattened).
    void flattenHead();
    const std::shared_ptr<engine::display::DisplayObject>& dis() const { return _dis; }
    std::int32_t tmpIndex = 0;

protected:
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::shared_ptr<engine::display::DisplayObject> _dis;
};

} // namespace qz::ui::components::listRender
