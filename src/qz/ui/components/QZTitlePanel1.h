#pragma once
// The skill page's tab bar (QZTitlePanelBase tells the use, QZTitlePanelVariant the layout): over
// the fitted "pk_bg" of QZTitlePanel lies an inner content background, a second "pk_bg" of the
// same place and size, which the page can replace (updateContentBg). Tabs "tab_skin1" / "tab_skin2";
// title mode: the title on "tab_skin1".
#include "qz/ui/components/QZTitlePanelBase.h"

namespace qz::ui::components {

class QZTitlePanel1 : public QZTitlePanelVariant {
public:
    explicit QZTitlePanel1(std::string titleName = {}) : QZTitlePanelVariant(std::move(titleName)) {}

    // The inner background's width, or the stage width less 60s before it exists.
    double contentBgWidth() const;
    // The inner background's height, or MainBoardHeight less the bar's y and 100s before it exists.
    double contentBgHeight() const;
    // Replaces the inner background (the old one is disposed): at design y 70, 10s in from the
    // background's sides, reaching 10s above its height less its own y; untouchable, directly
    // above the background; the bar flattened next frame. Built tabs keep their y.
    void updateContentBg(DisplayObjectPtr value);
    const DisplayObjectPtr& contentBg() const { return _contentBg; }

    void dispose() override;

protected:
    void initUI() override;

    const char* selectedSkin() const override { return "tab_skin1"; }
    const char* otherSkin() const override { return "tab_skin2"; }
    const DisplayObjectPtr& tabBase() const override { return _contentBg; }

    DisplayObjectPtr _contentBg;
};

} // namespace qz::ui::components
