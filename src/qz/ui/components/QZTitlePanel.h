#pragma once
// The tab bar of about forty pages and windows (QZTitlePanelBase tells the use): tabs "tab_skin1"
// (selected) and "tab_skin2" at x gap·s + (w + gap·s)·i, y 0, over the content background "pk_bg"
// at y 57s; the selected tab lies above the background and the other tabs below it. In title
// mode the background "tab_skin" + k (k from the title's width: 1 up to 89 pixels, 3 up to 149,
// else 4) at design x 20 carries the centred title, and the content background lies below both.
//
// The background's height is the target height (down to MainBoardHeight unless bgHeight is set);
// its width the target width, unless that height's scale makes it wider: then it keeps its
// proportions and overhangs both sides equally. Moving a built bar (y, also through my) fits the
// background again, still 57s below the bar's top; the bar is flattened on every move.
//
// height() is the background's y plus its height, 0 before it exists.
#include "qz/ui/components/QZTitlePanelBase.h"

namespace qz::ui::components {

class QZTitlePanel : public QZTitlePanelBase {
public:
    explicit QZTitlePanel(std::string titleName = {}) : QZTitlePanelBase(std::move(titleName)) {}

    double height() const override;
    void setY(double value) override;

protected:
    void initUI() override;

    const char* selectedSkin() const override { return "tab_skin1"; }
    const char* otherSkin() const override { return "tab_skin2"; }
    double tabX(std::int32_t index, double width) const override;
    double tabY() const override { return 0; }
    bool sizesTabs() const override { return false; }
    void switchTab(std::int32_t index) override;
};

} // namespace qz::ui::components
