#pragma once
// The rows of two member screens' lists:
//
// - WarSelectRender, one tab of the campaign page's ("WarPage") chapter strip: the chapter's title
//   on a tab whose look follows its state (1 reached, 2 passed, 3 locked) and its selection. A tap
//   on a reachable tab clears the chosen missions, selects it and scrolls the strip so that the tab
//   before it is at the left edge. A locked tab ignores selection and taps. Each new record
//   rebuilds the tab. The tab images come from the record's `atlas` (a TextureAtlas), else the one
//   held, else the campaign page's atlas in ScreenAtlases.
// - XinFaListRender, one row of the mind-art window's ("XinFaWindow") list: the kind picture in a
//   cell, the name and kind images, the level, the soul against the soul needed and the current
//   value, and the level-up button, which stores the record as the mind-art manager's selectXinFa
//   (without its `atlas`) and opens page "01010401". A record of kind -1 changes nothing shown.
//   The cell's old layers and the replaced images are disposed for each record.
#include "qz/ui/components/listRender/RowParts.h"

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
class QZCell;
} // namespace qz::ui::components

namespace qz::ui::components::listRender {

class WarSelectRender : public RecordRow {
public:
    WarSelectRender();

    double width() const override;
    bool isSelected() const override { return _isSelected; }
    void setIsSelected(bool value) override;
    void dispose() override;

    const std::shared_ptr<engine::display::Image>& bg() const { return _bg; }
    const std::shared_ptr<engine::text::TextField>& txt() const { return _txt; }

protected:
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::int32_t state() const;
    // The tab image of a reachable chapter by the selection, at the bottom.
    void makeReachableTab();
    void colourTitle();

    bool _isSelected = false;
    std::shared_ptr<engine::display::Image> _bg;
    std::shared_ptr<engine::text::TextField> _txt;
    std::shared_ptr<engine::textures::TextureAtlas> _atlas;
};

class XinFaListRender : public RecordRow {
public:
    XinFaListRender();

    double height() const override;
    void dispose() override;

    const std::shared_ptr<QZCell>& cell() const { return _cell; }
    const std::shared_ptr<engine::display::Image>& nameIcon() const { return _nameIcon; }
    const std::shared_ptr<engine::display::Image>& typeIcon() const { return _typeIcon; }
    const std::shared_ptr<QZButton>& upgradeBtn() const { return _upgradeBtn; }
    const std::shared_ptr<engine::text::TextField>& levelTxt() const { return _levelTxt; }
    const std::shared_ptr<engine::text::TextField>& soulTxt() const { return _soulTxt; }
    const std::shared_ptr<engine::text::TextField>& nowTxt() const { return _nowTxt; }

protected:
    void initialize() override;
    void applyData() override;
    void onTouch(engine::events::TouchEvent* event) override;

private:
    std::shared_ptr<engine::display::DisplayObject> _bg;
    std::shared_ptr<QZCell> _cell;
    std::shared_ptr<engine::display::Image> _nameIcon;
    std::shared_ptr<engine::display::Image> _typeIcon;
    std::shared_ptr<QZButton> _upgradeBtn;
    std::shared_ptr<engine::text::TextField> _levelTxt;
    std::shared_ptr<engine::text::TextField> _soulTxt;
    std::shared_ptr<engine::text::TextField> _nowTxt;
};

} // namespace qz::ui::components::listRender
