#pragma once
// The gem picker "选择宝石": every stack of the stored stone bag ("baoshiOpenRes", read once when
// built, in bag order, unfiltered) as GemstoneSelectRender rows; one row at most is selected, and
// tapping the selected row clears the choice. Confirm with a gem whose level needs a higher
// strengthen level ("Stone"/"level"; a level without entry needs none) shows
// "强化等级过低，不能镶嵌高级宝石" and keeps the picker open with the row selected; otherwise
// confirm sends the inlay (5/13 {stoneid, uid, pos}) and closes. Confirm without a choice and the
// close button only close.
//
// Made by name with [qianghuaLv, equipUid, pos]. Ownership: holds its list and buttons and a
// texture pool of its own, released when it closes.
#include "qz/ui/components/PickerPopupWindow.h"
#include "qz/ui/components/QzListRender.h"
#include "qz/ui/data/ScreenCalls.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::events {
class Event;
}
namespace engine::text {
class TextField;
}
namespace engine::textures {
class TextureAtlas;
}
namespace qz::ui::components {
class PointRadioBox;
class QZButton;
class QZIconLabel;
class QzList;
} // namespace qz::ui::components

namespace qz::ui::displays::baoshi {

class GemStoneCell;

class GemstoneSelectPopWindow : public components::PickerPopupWindow, public data::MadeWithArguments {
public:
    static constexpr const char* ATLAS = "ui2_baoshi_select_pop";

    GemstoneSelectPopWindow(std::int32_t qianghuaLv = 0, std::string equipUid = {}, std::int32_t pos = 0);
    ~GemstoneSelectPopWindow() override;

    void construct(const base::Value& args) override;
    // The handler of both bottom buttons.
    void onTrigger(engine::events::Event* event) override;

protected:
    void initialize() override;
    void configUI() override;

private:
    // Whether the confirmation may close the picker (false when the level check refused).
    bool confirm(const base::Value& row);

    std::int32_t _pos = 0;
    std::int32_t _qianghuaLv = 0;
    std::string _equipUid;
};

// A picker row: a stone-bag row {atlas, poolid, itemid, quantity, lv} as the plate "cell_bg", and,
// for a gem with a "Stone" record, its picture, name, level, attribute and "数量：" + quantity;
// the selection mark on the right follows the list's selection. A stack without record shows the
// plate alone, also on a row reused from another stack.
class GemstoneSelectRender : public components::QzListRender {
public:
    GemstoneSelectRender();

    using QzListRender::setData;
    void setData(const base::Value& value) override;

    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    double width() const override;
    double height() const override;
    void dispose() override;

    const std::shared_ptr<engine::text::TextField>& nameText() const { return _nameTxt; }
    const std::shared_ptr<engine::text::TextField>& countText() const { return _numTxt; }
    const std::shared_ptr<components::PointRadioBox>& check() const { return _check; }
    const std::shared_ptr<GemStoneCell>& gemCell() const { return _itemIcon; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    void initSelected();
    // Takes the picture, texts and mark off the plate.
    void dropGemParts();

    bool _isSelected = false;
    std::shared_ptr<engine::display::DisplayObject> _bg;
    std::shared_ptr<engine::text::TextField> _nameTxt;
    std::shared_ptr<engine::text::TextField> _numTxt;
    std::shared_ptr<components::PointRadioBox> _check;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
    std::shared_ptr<components::QZIconLabel> _levelIcon;
    std::shared_ptr<components::QZIconLabel> _attrIcon;
    std::shared_ptr<GemStoneCell> _itemIcon;
};

} // namespace qz::ui::displays::baoshi
