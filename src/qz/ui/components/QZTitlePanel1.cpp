/*
 * Stacks two backgrounds, the outer one fitted by the base class and the inner one given the same
 * place and size. The tabs or the title come next and take their y from the inner one.
 * updateContentBg swaps the inner one later, and dispose releases it before the base class clears
 * the rest.
 */
#include "qz/ui/components/QZTitlePanel1.h"

#include "engine/display/DisplayObject.h"
#include "qz/common/Constants.h"

namespace qz::ui::components {

using qz::common::Constants;

double QZTitlePanel1::contentBgWidth() const
{
    return _contentBg ? _contentBg->width() : Constants::StageWidth - 60 * Constants::uiScale();
}

double QZTitlePanel1::contentBgHeight() const
{
    return _contentBg ? _contentBg->height() : Constants::MainBoardHeight - y() - 100 * Constants::uiScale();
}

void QZTitlePanel1::initUI()
{
    const double top = 57 * Constants::uiScale();
    if (!_bg && (_bg = tabImage("pk_bg"))) {
        fitBackground(*_bg, top);
        addChild(_bg);
    }
    if (_bg && !_contentBg && (_contentBg = tabImage("pk_bg"))) {
        _contentBg->setX(_bg->x());
        _contentBg->setY(_bg->y());
        _contentBg->setWidth(_bg->width());
        _contentBg->setHeight(_bg->height());
        addChild(_contentBg);
    }
    // Comes after both backgrounds, because tabBase must already return the inner one.
    buildTabsOrTitle("tab_skin1");
}

void QZTitlePanel1::updateContentBg(DisplayObjectPtr value)
{
    if (_contentBg) _contentBg->removeFromParent(true);
    _contentBg = std::move(value);
    // Null just takes the inner background away; its width and height getters then fall back to
    // the stage sizes.
    if (!_contentBg) return;
    const double s = Constants::uiScale();
    const double bgX = _bg ? _bg->x() : 0;
    const double bgWidth = _bg ? _bg->width() : 0;
    const double bgHeight = _bg ? _bg->height() : 0;
    _contentBg->setMy(70);
    _contentBg->setX(bgX + 10 * s);
    // Needs the y set above: with scale 2, bgHeight 1000 and y 140 this gives 1000 - 140 - 20 =
    // 840.
    _contentBg->setHeight(bgHeight - _contentBg->y() - 10 * s);
    _contentBg->setTouchable(false);
    _contentBg->setWidth(bgWidth - 20 * s);
    addChildAt(_contentBg, _bg && _bg->parent() == this ? getChildIndex(_bg.get()) + 1 : numChildren());
    callater(Callater(this, [this] { flatten(); }));
}

void QZTitlePanel1::dispose()
{
    if (_contentBg) _contentBg->removeFromParent(true);
    _contentBg.reset();
    QZTitlePanelVariant::dispose();
}

} // namespace qz::ui::components
