#pragma once
// One cell of the campaign page's stage list ("03"): the chapter header, a stage, the chapter's
// noodle reward, or the story and go-on cells, chosen by the list entry's `state` (the campaign
// data manager's getMissionListData). An open or cleared stage expands in place when selected:
// the description, cost, attempts, advised level, rewards and drops of table "Drop", and for a
// cleared stage of a player at level 10 and VIP 3 the quick-battle controls with their cool-down
// clock.
//
//   auto cell = base::make<WarListCell>();
//   cell->setOwner(scroll);              // the page's scrolling container, which holds the cells
//   scroll->addChild(cell);
//   cell->setData(entry);                // the same entry again changes nothing
//   cell->setIsSelected(true);           // expands (a stage with star >= 0 only)
//
// Buttons: the fight button asks WarDataManager::requestFight after storing the stage, the claim
// button sends 4/5, the quick battle 4/10 and the cool-down removal 4/11 behind its confirmation;
// refusals the client can judge are system notices and send nothing.
//
// The clock is one TimerManager entry (10 ticks) of the cell, removed on collapse, at a cool-down
// of 0 and in dispose; so is the guide's touch listener on the interface root.
//
// Ownership: holds its pictures, texts, buttons and the expanded area (kept while collapsed, for
// the next expansion of the same entry) and disposes them with itself; the owner is not held.
#include "base/Value.h"
#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::display {
class DisplayObject;
class Image;
} // namespace engine::display
namespace engine::events {
class Event;
class TouchEvent;
} // namespace engine::events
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

namespace qz::ui::displays::war {

class WarListCell : public engine::display::Sprite {
public:
    WarListCell();
    ~WarListCell() override;

    void dispose() override;
    // The expanded area's bottom while it exists, else the background's height.
    double height() const override;

    // Flattens the icon and each drop icon, once their pictures have loaded.
    void flattenIcon();
    // The scrolling container that holds the cell, while it lives.
    std::shared_ptr<kit::controls::ScrollContainer> owner() const { return _owner.lock(); }
    void setOwner(const std::shared_ptr<kit::controls::ScrollContainer>& value) { _owner = value; }
    bool isSelected() const { return _isSelected; }
    // Expands or collapses a stage of star >= 0, moves the cell within its owner so that it is laid
    // out again, and for a cleared stage scrolls it into view.
    void setIsSelected(bool value);
    void removeAllDropCell();
    // Builds the quick-battle controls in the expanded area (level >= 10, star > 0, VIP >= 3).
    void showSuZhanBtn();
    // One clock tick: the whole seconds since the last one come off the cell's and the manager's
    // cool-down; "MM:SS"; at 0 the quick-battle button again.
    void updateLeftTime();
    // The quick-battle state for a cool-down of `cd` seconds: below 1 the button and "速战N次",
    // else the cool-down button and the clock. A non-empty `usedText` rewrites the attempts.
    void updateSuZhan(std::int32_t cd, const std::string& usedText);
    // Quick battles one request may run: the attempts left, at most 10, at most the stamina.
    std::int32_t getSuZhanCount() const;
    std::int32_t star() const;
    const base::Value& data() const { return _data; }
    // Builds the cell for the entry (see the header comment); the entry it holds, or one of state 0,
    // changes nothing.
    void setData(const base::Value& value);
    std::int32_t index() const { return _index; }
    void setIndex(std::int32_t value) { _index = value; }
    // The guide pointer on the fight button (steps 1, 10, 19 and 23), now or once the button exists.
    void showGuideView();
    void drawGuideView();
    void onTouchGuideHandler(engine::events::Event* event);
    void onTouchGuideHandler2(engine::events::Event* event);
    void onFinishGuide();
    void setBtnEnabled(bool enabled);
    // The day's attempts were reset: 0 used, no gold icon.
    void refreshQuestTime();
    void touchEventHandle(engine::events::Event* event);

    // The parts, for the page and for tests.
    const std::shared_ptr<engine::display::Image>& background() const { return _bg; }
    const std::shared_ptr<components::QZButton>& button() const { return _btn; }
    const std::shared_ptr<engine::display::Image>& starImage() const { return _star; }
    const std::shared_ptr<engine::display::DisplayObject>& icon() const { return _icon; }
    const std::shared_ptr<engine::text::TextField>& titleField() const { return _title; }
    const std::shared_ptr<engine::display::Image>& titleImage() const { return _titleImg; }
    const std::shared_ptr<engine::display::Image>& extendBackground() const { return _extendBg; }
    const std::shared_ptr<components::QZKitControl>& contentView() const { return _contentView; }
    const std::shared_ptr<engine::text::TextField>& countText() const { return _countTxt; }
    const std::shared_ptr<components::QZButton>& suzhanButton() const { return _suzhanBtn; }
    const std::shared_ptr<components::QZButton>& killCdButton() const { return _killCdBtn; }
    const std::shared_ptr<engine::text::TextField>& suzhanText() const { return _suzhanTxt; }
    const std::optional<std::vector<std::shared_ptr<engine::display::DisplayObject>>>& dropCells() const
    {
        return _dropCells;
    }
    double totalTime() const { return _totalTime; }

private:
    // An image of the entry's atlas (the page's when the entry names none).
    std::shared_ptr<engine::display::Image> picture(std::string_view name, bool touchable = false) const;
    void clearParts();
    void buildStage();
    void buildContentView();
    void placeParts();
    void remeasure();
    void scrollIntoView(kit::controls::ScrollContainer& owner, std::int32_t position);
    void stopTheClock();
    void removeGuideListeners();
    void onButton();
    void onSuzhanButton();
    void onKillCdButton();

    bool _isSelected = false;
    std::int32_t _index = 0;
    bool _showGuide = false;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::display::DisplayObject> _icon;
    std::shared_ptr<engine::text::TextField> _title;
    std::shared_ptr<engine::display::Image> _extendBg;
    std::shared_ptr<components::QZButton> _btn;
    std::shared_ptr<engine::display::Image> _star;
    // Not held: the container holds its cells, and a cell holding it back would keep both alive when
    // the page goes without being disposed (the page cache lets go of its pages so when it ends).
    std::weak_ptr<kit::controls::ScrollContainer> _owner;
    base::Value _data;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<engine::display::Image> _titleImg;
    std::shared_ptr<components::QZKitControl> _contentView;
    std::shared_ptr<engine::text::TextField> _countTxt;
    std::optional<std::vector<std::shared_ptr<engine::display::DisplayObject>>> _dropCells;
    std::shared_ptr<components::QZButton> _suzhanBtn;
    std::shared_ptr<components::QZButton> _killCdBtn;
    std::shared_ptr<engine::text::TextField> _suzhanTxt;
    double _bgScale = 1;
    double _totalTime = 0;
    double _startTime = 0;
    // Which guide handler listens on the interface root: 0 none, 1 step 19, 2 step 23.
    std::int32_t _guideListening = 0;
};

} // namespace qz::ui::displays::war
