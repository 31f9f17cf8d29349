#pragma once
// One row of the dungeon chapter page "9902", drawn by its row object's `state` (the dungeon
// manager's getFBSubListData): 1 the banner with the dungeon's description, 2 a mission (the
// boss's head, the name, the stars won above the fight button), 4 the return row. The background
// is the row's `bg` of its atlas ("ui_war"), scaled by the screen ratios and centred on the stage.
//
//   auto cell = base::make<FBSubListCell>();
//   cell->setOwner(scroll);   // the page's scroller, which holds the rows
//   scroll->addChild(cell);
//   cell->setData(row);       // the same row object again draws nothing
//
// The fight button asks FBDataManager::requestFight behind the busy indicator while fights are
// left today; a won mission with none left answers with the notice to reset, one never won with
// nothing. A selected row shows a panel with the mission's description (`missionDesc`); mission
// rows of star 0 or more never expand.
//
// Ownership: holds its pictures, text, button and panel and disposes them with itself; the owner is
// not held.
#include "base/Value.h"
#include "engine/display/Sprite.h"

#include <memory>
#include <string_view>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace kit::controls {
class ScrollContainer;
}
namespace qz::ui::components {
class QZButton;
class QZKitControl;
} // namespace qz::ui::components

namespace qz::idea::fb {

class FBSubListCell : public engine::display::Sprite {
public:
    static constexpr std::string_view ATLAS = "ui_war";

    FBSubListCell();
    ~FBSubListCell() override;

    const base::Value& data() const { return _data; }
    // Draws the row; the row it holds, or one of state 0 (or no object), changes nothing.
    void setData(const base::Value& value);
    // The scroller that holds the row, while it lives.
    std::shared_ptr<kit::controls::ScrollContainer> owner() const { return _owner.lock(); }
    void setOwner(const std::shared_ptr<kit::controls::ScrollContainer>& value) { _owner = value; }
    bool isSelected() const { return _isSelected; }
    void setIsSelected(bool value);
    // With the panel its bottom; else the background's height, for a mission row at least 113 units.
    double height() const override;
    void setBtnEnabled(bool enabled);
    // The fight button's "triggered".
    void touchEventHandle(engine::events::Event* event);
    void clearQuestView();
    void clearExtendView();
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& background() const { return _bg; }
    const std::shared_ptr<engine::display::DisplayObject>& icon() const { return _icon; }
    const std::shared_ptr<engine::text::TextField>& titleField() const { return _title; }
    const std::shared_ptr<ui::components::QZButton>& button() const { return _btn; }
    const std::shared_ptr<engine::display::Image>& starImage() const { return _star; }
    const std::shared_ptr<engine::display::Image>& extendBackground() const { return _extendBg; }
    const std::shared_ptr<ui::components::QZKitControl>& contentView() const { return _contentView; }

private:
    std::shared_ptr<engine::display::Image> picture(std::string_view name, bool touchable = false) const;
    void drawView();
    void drawBackground();
    void drawDesc();
    void drawQuestInfo();
    void drawOtherView();

    bool _isSelected = false;
    base::Value _data;
    // Not held: the scroller holds its rows, and a row holding it back would keep both alive when the
    // page goes without being disposed (the page cache lets go of its pages so when it ends).
    std::weak_ptr<kit::controls::ScrollContainer> _owner;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::DisplayObject> _icon;
    std::shared_ptr<engine::text::TextField> _title;
    std::shared_ptr<ui::components::QZButton> _btn;
    std::shared_ptr<engine::display::Image> _star;
    std::shared_ptr<engine::display::Image> _extendBg;
    std::shared_ptr<ui::components::QZKitControl> _contentView;
};

} // namespace qz::idea::fb
