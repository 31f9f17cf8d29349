/*
 * Fills a titled window with a vertical list of a quick battle's fights, drawn by
 * SuZhanListRender. The chapter in the title and the list's entries both come from the war data
 * manager; without it the window still opens, with an empty chapter and an empty list.
 */
#include "qz/ui/displays/suzhan/SuZhanPopWindow.h"

#include "kit/core/PropertyProxy.h"
#include "kit/data/ListCollection.h"
#include "kit/layout/VerticalLayout.h"
#include "qz/common/Constants.h"
#include "qz/common/Lang.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QzList.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/WarDataManager.h"
#include "qz/ui/displays/suzhan/SuZhanListRender.h"

namespace qz::ui::displays::suzhan {

using qz::common::Constants;

SuZhanPopWindow::SuZhanPopWindow() : QZPopupWindow(true, NORMAL) {}

SuZhanPopWindow::~SuZhanPopWindow() = default;

void SuZhanPopWindow::configUI()
{
    QZPopupWindow::configUI();
    const double s = Constants::uiScale();
    auto* war = data::manager<data::WarDataManager>();
    // The chapter's text replaces {0}: "12" gives "速战[12]".
    setTitle(qz::common::Lang::substitute("速战[{0}]", war ? war->getSuZhanChapter() : std::string()));
    setTitleColor(0xFFFFFE);

    _list = base::make<components::QzList>();
    _list->setWidth(Constants::StageWidth);
    _list->setY(80 * s);
    // With its top at 80 units the list ends 50 above the window's bottom.
    _list->setHeight(_height - 130 * s);
    _list->scrollerProperties()->set("horizontalScrollPolicy", "off");
    _list->scrollerProperties()->set("verticalScrollPolicy", "on");
    _list->setItemRendererType(components::QzList::RendererClass::of<SuZhanListRender>());
    _list->setDataProvider(war ? war->getSuZhanResultInfo() : base::make<kit::data::ListCollection>());
    auto layout = base::make<kit::layout::VerticalLayout>();
    layout->setHorizontalAlign(kit::layout::VerticalLayout::HORIZONTAL_ALIGN_CENTER);
    layout->setGap(qz::common::QZUtil::numberDPITransPC(2));
    _list->setLayout(layout);
    addChild(_list);
}

// The list is taken down before the base class closes the window, and its pointer is cleared, so a
// second call skips to the base class.
void SuZhanPopWindow::closeWindow()
{
    if (_list) {
        _list->removeFromParent(true);
        _list.reset();
    }
    QZPopupWindow::closeWindow();
}

} // namespace qz::ui::displays::suzhan
