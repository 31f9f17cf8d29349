#pragma once
// The hero rows of the member-development lists (DiscipleListRender, RealmListRender): the
// screen's background from the record's `atlas` (held from one record to the next), the hero's
// head, name, quality badge, level and line-up state ("已出战"), the captions of quality, level and
// the row's own third line, the row's value on that line and its two buttons at the right.
//
// The fixed layout is built once; the texts, head and badge follow each record (the head and badge
// replaced are disposed). A head tap opens the hero's details; a button tap first stores the
// record, without its `atlas`, as the hero data manager's selectRole, then goes to the row.
#include "qz/ui/components/listRender/RowParts.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine::display {
class Image;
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
namespace qz::ui::data {
class RoleDataManger;
}

namespace qz::ui::components {
class QZButton;
class RoleHeadCell;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class HeroRow : public RecordRow {
public:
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
    const std::shared_ptr<engine::display::Image>& qualityIcon() const { return _qualityIcon; }

protected:
    // `thirdCaption`: the caption of the row's own line ("label_price", "label_realm").
    explicit HeroRow(std::string thirdCaption);

    void initialize() override;
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

    // The row's own parts of the fixed layout, after the level: its third line and its buttons.
    virtual void createOwnUI() = 0;
    // The row's own parts for the record `r`, before the row is flattened.
    virtual void showOwn(const base::Value& r) = 0;
    // A tap on anything but the head, after selectRole was stored.
    virtual void onButton(const engine::events::EventDispatcher* target) = 0;

    // A button with the skins of the row's atlas (a skin the atlas lacks is left out).
    std::shared_ptr<QZButton> button(std::string_view up, std::string_view down, std::string_view disabled = {});
    // Places the two buttons at the right of the background, `left` 10 u before `right`, both centred
    // on the row's height; wires their taps and adds them.
    void placeButtons(const std::shared_ptr<QZButton>& left, const std::shared_ptr<QZButton>& right);
    // Opens a pop-up of the hero's details modally, the owner list stopped before and after.
    void showDetails(const std::shared_ptr<engine::display::DisplayObject>& popUp);
    // The record's hero (its `content`), null when it holds none.
    std::shared_ptr<net::data::player::RoleData> role() const;

    std::shared_ptr<engine::display::DisplayObject> _bg;
    std::shared_ptr<RoleHeadCell> _cell;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _stateTxt;
    std::shared_ptr<engine::text::TextField> _levelTxt;
    std::shared_ptr<engine::display::Image> _qualityIcon;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;

private:
    std::string thirdCaption_;
    bool _uiCreated = false;
};

} // namespace qz::ui::components::listRender
