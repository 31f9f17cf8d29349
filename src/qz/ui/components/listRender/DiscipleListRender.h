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
#include "qz/ui/components/listRender/HeadStripRow.h"
#include "qz/ui/components/listRender/HeroRow.h"

#include <cstdint>
#include <memory>

namespace qz::ui::components {
class QZButton;
class QZIconLabel;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class DiscipleListRender : public HeroRow {
public:
    DiscipleListRender();

    void dispose() override;

    const std::shared_ptr<QZIconLabel>& priceTxt() const { return _priceTxt; }
    const std::shared_ptr<QZButton>& transformBtn() const { return _transformBtn; }
    const std::shared_ptr<QZButton>& fosterBtn() const { return _fosterBtn; }

protected:
    void createOwnUI() override;
    void showOwn(const base::Value& r) override;
    void onButton(const engine::events::EventDispatcher* target) override;

private:
    std::shared_ptr<QZIconLabel> _priceTxt;
    std::shared_ptr<QZButton> _transformBtn;
    std::shared_ptr<QZButton> _fosterBtn;
};

class HeadListRender : public HeadStripRow {
public:
    std::int32_t tmpIndex = 0;

protected:
    std::shared_ptr<engine::display::DisplayObject> makeDis(const base::Value& r) override;
    void onTouch(engine::events::TouchEvent* event) override;
};

} // namespace qz::ui::components::listRender
