#pragma once
// The breakthrough page's tab bar (QZTitlePanelBase tells the use, QZTitlePanelVariant the
// layout): the content background "attr_bg" at y 57s stretched to the target width and height
// (_bgscaleY keeps the height's scale); tabs "tab_skin3" (selected) / "tab_skin5"; title mode: the
// title on "tab_skin3".
#include "qz/ui/components/QZTitlePanelBase.h"

namespace qz::ui::components {

class QZTitlePanel2 : public QZTitlePanelVariant {
public:
    explicit QZTitlePanel2(std::string titleName = {}) : QZTitlePanelVariant(std::move(titleName)) {}

    double bgscaleY() const { return _bgscaleY; }

protected:
    void initUI() override;

    const char* selectedSkin() const override { return "tab_skin3"; }
    const char* otherSkin() const override { return "tab_skin5"; }
    const DisplayObjectPtr& tabBase() const override { return _bg; }

    double _bgscaleY = std::numeric_limits<double>::quiet_NaN();
};

} // namespace qz::ui::components
