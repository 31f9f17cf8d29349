#pragma once
// The quick battle's results ("速战[STAGE]"): one SuZhanListRender row per fight of the campaign
// data manager's last sweep result, in a list below the title. The manager opens it, modal, when
// the sweep's reply arrives; its rows are made once, when it is built.
//
// Mended: closing does not dispose the frame's atlas. It is shared by every open pop-up frame and
// the atlas loader releases it with its last control; disposing it here blanked the frames of the
// other windows still open.
#include "qz/ui/components/QZPopupWindow.h"

#include <memory>

namespace qz::ui::components {
class QzList;
}

namespace qz::ui::displays::suzhan {

class SuZhanPopWindow : public components::QZPopupWindow {
public:
    SuZhanPopWindow();
    ~SuZhanPopWindow() override;

    const std::shared_ptr<components::QzList>& list() const { return _list; }

    void closeWindow() override;

protected:
    void configUI() override;

private:
    std::shared_ptr<components::QzList> _list;
};

} // namespace qz::ui::displays::suzhan
