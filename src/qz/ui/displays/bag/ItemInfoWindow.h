#pragma once
// One item in detail, the pop-up the whole game reuses: the item's large picture and name picture
// on a card, its description on a text panel beside it, the close button and, unless `isShow`,
// an action button chosen by the item's kind and special type:
//
//   gift pack, chest, key                      "text_kaiqi"       use request 7/2 {itemid, data: null}; stays
//   inheritance scroll / training scroll       "text_chuancheng" / "text_xiulian"   page "0101"; closes
//   rename item                                "text_shiyong"     the team's naming window (rename); closes
//   refining material                          "text_shiyong"     page "0102"; closes
//   any other special item                     "text_shiyong"     use request 7/2; stays
//   auxiliary items, equipment, skills, ...    none: the close button alone, centred
//
// Made typed, `ItemInfoWindow(item, title, isShow)`, or by name with [item, title, isShow]; `item`
// is any object (or record) whose `itemData` holds the item's record, of which the window reads
// `itemid`. A null item, or one without `itemData`, shows the empty card with the close button
// (traced).
//
// The card, the text panel and the buttons lie in a vertically scrolling content area; the
// description wraps in its fixed box and is cut at its bottom. The per-id pictures load into the
// window's own texture pool, released once when the window is disposed.
#include "base/Value.h"
#include "qz/ui/components/QZPopupWindow.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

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
namespace kit::controls {
class ScrollContainer;
}

namespace qz::ui::displays::bag {

class ItemInfoWindow : public components::QZPopupWindow, public data::MadeWithArguments {
public:
    explicit ItemInfoWindow(const base::Value& item = base::Value(), std::string title = "", bool isShow = false);
    ~ItemInfoWindow() override;

    // Made by name: [item, title, isShow].
    void construct(const base::Value& args) override;

    void dispose() override;
    void updateDisplayList() override;

    const base::Value& item() const { return _data; }
    const std::string& title() const { return _titleStr; }
    bool isShow() const { return _isShow; }
    std::int32_t poolId() const { return _poolid; }
    // The item id shown (0 without one).
    std::int32_t itemId() const;

    // The parts, once built.
    const std::shared_ptr<components::QZButton>& leftButton() const { return _leftBtn; }
    const std::shared_ptr<components::QZButton>& rightButton() const { return _rightBtn; }
    // The action button's label picture ("" without one).
    const std::string& actionLabel() const { return actionLabel_; }
    const std::shared_ptr<kit::controls::ScrollContainer>& content() const { return _scroll; }
    const std::shared_ptr<engine::display::Image>& card() const { return itemBgSkin; }
    const std::shared_ptr<engine::display::Image>& textPanel() const { return textPanel_; }
    const std::shared_ptr<engine::text::TextField>& description() const { return description_; }

    // The action button's label picture for the item, as the window chooses it ("" for none).
    static std::string actionLabelOf(std::int32_t itemId);

    void onTouchRightBtnHandler(engine::events::Event* event);
    void onTouchLeftBtnHandler(engine::events::Event* event);

protected:
    void initialize() override;
    void configUI() override;

private:
    void releasePool();

    base::Value _data;
    std::int32_t _poolid = 0;
    bool poolReleased_ = false;
    std::shared_ptr<components::QZButton> _leftBtn;
    std::shared_ptr<components::QZButton> _rightBtn;
    std::string _titleStr;
    std::shared_ptr<kit::controls::ScrollContainer> _scroll;
    std::shared_ptr<engine::display::Image> itemBgSkin;
    std::shared_ptr<engine::display::Image> _cloud1;
    std::shared_ptr<engine::display::Image> _cloud2;
    std::shared_ptr<engine::display::Image> textPanel_;
    std::shared_ptr<engine::text::TextField> description_;
    std::string actionLabel_;
    bool _isShow = false;
};

} // namespace qz::ui::displays::bag
