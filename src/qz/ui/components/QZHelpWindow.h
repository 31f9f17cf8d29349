#pragma once
// The window that explains a feature: the standard pop-up frame with the title and, on a content
// panel of the atlas "ui_popupwindow2", one block of left-aligned text. The text keeps its line
// breaks and is cut at the bottom of its area (the window does not scroll).
//
//   QZPopUpManager::addPopUp(base::make<QZHelpWindow>(
//       QZHelpWindow::Data{"规则说明", "1.每天可挑战5次。\n\n2.挑战失败不消耗次数。"}, true, UIWindow::SPECIAL));
//
// Layout, with s the screen scale, built in configUI against the decoration's place at that moment
// (before the frame centres it a frame later): the panel lies 20s right of and 90s below the
// decoration's corner, 40s narrower and 120s lower than the window; the text starts 20s and 10s
// inside the panel, 40s narrower than the panel and 40s lower than the decoration.
//
// Ownership: the panel and the text are children; a second configUI replaces the text field.
#include "qz/ui/components/QZPopupWindow.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine::display {
class Image;
}

namespace qz::ui::components {

class QZHelpWindow : public QZPopupWindow {
public:
    static constexpr const char* CONTENT_ATLAS = "ui_popupwindow2";

    // The title and the text shown.
    struct Data {
        std::string title;
        std::string text;
    };

    explicit QZHelpWindow(Data data, bool showCloseBtn = false, std::int32_t type = NORMAL);

    const std::shared_ptr<engine::text::TextField>& desc() const { return _desc; }
    const std::shared_ptr<engine::display::Image>& contentPanel() const { return _content; }
    // The title and text it was made with.
    const Data& helpData() const { return _data; }

    void dispose() override;

protected:
    void initialize() override;
    void configUI() override;

    std::shared_ptr<engine::text::TextField> _desc;
    std::shared_ptr<engine::display::Image> _content;
    Data _data;

private:
    void dropDesc();
};

} // namespace qz::ui::components
