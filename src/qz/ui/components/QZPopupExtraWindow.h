#pragma once
// The extra pop-up frame: a nine-slice panel of the atlas "ui3_recruit_extra_window" sized like
// the standard frame, a left-aligned title 80 design units from the top, and an optional close
// button at the top right corner; no title strip and no decoration. Subclasses build their body in
// configUI and close with closeWindow; the window is shown through QZPopUpManager.
//
//   class RecruitRules : public QZPopupExtraWindow {
//   public:
//       RecruitRules() : QZPopupExtraWindow(true) {}
//   protected:
//       void configUI() override { setTitle("招募规则"); }
//   };
//
// Life: initialize declares "ui3_recruit_extra_window" and loads; initUI builds the frame, hides
// the busy indicator and runs configUI. There is no later layout step: configSize after the build
// resizes the panel and the title's width and moves nothing.
//
// Default size: that of QZPopupWindow (PopupFrame::defaultWidth, defaultHeight).
#include "qz/ui/components/PopupFrame.h"

#include <cstdint>

namespace qz::ui::components {

class QZPopupExtraWindow : public PopupFrame {
public:
    static constexpr const char* ATLAS = "ui3_recruit_extra_window";

    explicit QZPopupExtraWindow(bool showCloseBtn = false, std::int32_t type = NORMAL);

    double width() const override { return _width; }
    double height() const override { return _height; }

    // Stores the size; on a built window also sets the panel's size and the title's width.
    virtual void configSize(double width, double height);

protected:
    void initUI() override;
    void addCloseButton() override;

    double _width;
    double _height;
};

} // namespace qz::ui::components
