#pragma once
// What the three tab bars share (QZTitlePanel, QZTitlePanel1, QZTitlePanel2): a row of tab
// buttons from the atlas "ui_tab" over a content background, exactly one tab selected, or one
// title picture on a tab-shaped background instead. A page makes the bar, places it and gives it
// its entries before adding it:
//
//   auto tabs = base::make<QZTitlePanel>();           // a title name instead shows one title
//   tabs->setMy(120);
//   tabs->setOnChangeFun(Callater(this, [this] { showTab(tabs->selectIndex()); }));
//   tabs->setDataProvider(base::make<ListCollection>(base::Value::array({
//       base::Value::object({{"icon_name", "txt_getpartner"}}),
//       base::Value::object({{"icon_name", "txt_storeitem"}})})));
//   addChild(tabs);                                   // builds once "ui_tab" is in
//
// An entry's "icon_name" names the texture shown on its tab (none when "ui_tab" lacks it).
// Every build of the tabs, tap on another tab and change of selectIndex tells the page in the
// next frame (callater) with one null argument; the page reads selectIndex. Only the first change
// function is kept. The bar is flattened after every build and change, so it draws as one batch.
//
// Sizes are pixels; s is Constants::uiScale(). bgWidth and bgHeight (NaN: the stage width, and
// down to Constants::MainBoardHeight) size the content background; set them before the build.
//
// selectIndex on a built bar with an index that names no tab is ignored and traced.
//
// Ownership: the backgrounds, the title pictures and the tab buttons are children, disposed with
// the bar; the entries and the change function are forgotten on dispose.
#include "qz/ui/components/QZKitControl.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace engine::display {
class DisplayObject;
}
namespace kit::data {
class ListCollection;
}

namespace qz::ui::components {

class QZButton;

class QZTitlePanelBase : public QZKitControl {
public:
    using DisplayObjectPtr = std::shared_ptr<engine::display::DisplayObject>;
    static constexpr const char* ATLAS = "ui_tab";

    double bgWidth = std::numeric_limits<double>::quiet_NaN();
    double bgHeight = std::numeric_limits<double>::quiet_NaN();

    // Space before the first tab and between tabs, times s; taken at the next build of the tabs.
    void setGap(double value) { _gap = value; }
    // Kept only while no function is held.
    void setOnChangeFun(Callater value);
    // Keeps the entries; on a built bar on the stage, builds the tabs again.
    void setDataProvider(std::shared_ptr<kit::data::ListCollection> value);
    const std::shared_ptr<kit::data::ListCollection>& dataProvider() const { return _dataProvider; }

    std::int32_t selectIndex() const { return _selectIndex; }
    // The same index changes nothing; before the tabs exist it is kept for their build; on built
    // tabs it switches as a tap does.
    void setSelectIndex(std::int32_t value);

    const std::vector<std::shared_ptr<QZButton>>& btns() const { return _btns; }
    const DisplayObjectPtr& bg() const { return _bg; }
    const DisplayObjectPtr& titleBg() const { return _titleBg; }
    const DisplayObjectPtr& title() const { return _title; }

    // The bar is no page: nothing to report.
    void swapPageComplete(bool fromCache = false) override;
    void dispose() override;

protected:
    explicit QZTitlePanelBase(std::string titleName);

    void initialize() override;

    // The Part's table, per bar: the tab skins, where tab i of width w lies, whether a tab is sized
    // to its skin (validateSize) before it is added and after each skin change.
    virtual const char* selectedSkin() const = 0;
    virtual const char* otherSkin() const = 0;
    virtual double tabX(std::int32_t index, double width) const = 0;
    virtual double tabY() const = 0;
    virtual bool sizesTabs() const = 0;
    // Switches the selection to a built tab of another index.
    virtual void switchTab(std::int32_t index) = 0;
    // After a build, a change and new entries: flattens the bar (the variants again a frame later).
    virtual void flattenBar();

    // Disposes the tabs there are and makes one per entry, then tells the page.
    void createBtns();
    // "triggered" of a tab.
    void onTrigger(engine::events::Event* event);
    // Flattens the bar and queues the change function for the next frame with one null argument.
    void onTabChaneEventHandle();
    // The variants' switch: the old tab and the new one get their skins and the tab y, the page is
    // told, and the bar flattened.
    void setSelectedBtn(std::int32_t index);
    // The variants' title mode: the title and its background `skin`, both at scale s, the
    // background 57s above `top`, 30s wider than the title, at x 20s; the title 10s in, centred
    // vertically.
    void addSkinTitle(const char* skin, double top);

    // The background's target width and height: bgWidth, else the stage width; bgHeight, else from
    // the background's top (y `top` in the bar) down to MainBoardHeight.
    double targetWidth() const;
    double targetHeight(double top) const;
    // Gives a "pk_bg" background the target height at y `top`, and the target width, unless its
    // height's scale makes it wider: then it keeps its proportions and is centred.
    void fitBackground(engine::display::DisplayObject& bg, double top) const;
    // An untouchable image of the texture in "ui_tab", or null.
    DisplayObjectPtr tabImage(const std::string& name) const;

    DisplayObjectPtr _bg;
    DisplayObjectPtr _titleBg;
    DisplayObjectPtr _title;
    std::string _titleName;
    Callater _changeFun;
    std::shared_ptr<kit::data::ListCollection> _dataProvider;
    std::int32_t _selectIndex = 0;
    std::vector<std::shared_ptr<QZButton>> _btns;

    double gap() const { return _gap; }

private:
    double _gap = 10;

    // Gives a tab its skin (and, on the variants, the tab y and its size).
    void skinTab(QZButton& btn, bool selected) const;
};

// What QZTitlePanel1 and QZTitlePanel2 share: tab i of width w at x 30s + (w + 3s)·i and 57s
// above the content background's top, sized to its skin; no reordering; the tabs or the title
// built after the backgrounds; flattened again one frame after every build, change and new
// entries; height() is the background's height.
class QZTitlePanelVariant : public QZTitlePanelBase {
public:
    bool isSmallBtn = false;

    double height() const override;

    // Switches the selection to a built tab (see QZTitlePanelBase::setSelectIndex).
    using QZTitlePanelBase::setSelectedBtn;

protected:
    using QZTitlePanelBase::QZTitlePanelBase;

    double tabX(std::int32_t index, double width) const override;
    double tabY() const override;
    bool sizesTabs() const override { return true; }
    void switchTab(std::int32_t index) override { setSelectedBtn(index); }
    void flattenBar() override;
    // The content background whose top the tabs and the title stand on.
    virtual const DisplayObjectPtr& tabBase() const = 0;
    // After the backgrounds: the title with its background `skin` in title mode, else the tabs.
    void buildTabsOrTitle(const char* titleSkin);
};

} // namespace qz::ui::components
