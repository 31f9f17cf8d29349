/*
 * Builds the bar and keeps its drawing order by moving children. The tabs are added first, the
 * background is added over them, and the selected tab is raised last; switchTab repeats those two
 * moves after it has changed the skins. Building, switching and moving the bar each end by
 * flattening it.
 */
#include "qz/ui/components/QZTitlePanel.h"

#include "engine/display/DisplayObject.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/ui/components/QZButton.h"

#include <cmath>

namespace qz::ui::components {

using qz::common::Constants;

double QZTitlePanel::height() const
{
    return _bg ? _bg->height() + _bg->y() : 0;
}

void QZTitlePanel::setY(double value)
{
    QZTitlePanelBase::setY(value);
    if (atlasLoadComplete() && _bg) fitBackground(*_bg, 57 * Constants::uiScale());
    flatten();
}

double QZTitlePanel::tabX(std::int32_t index, double width) const
{
    // With gap 10, scale 2 and tabs 100 wide, tab 2 lies at 20 + 120 · 2 = 260.
    const double space = gap() * Constants::uiScale();
    return space + (width + space) * index;
}

void QZTitlePanel::initUI()
{
    const double s = Constants::uiScale();
    if (_titleName.empty()) {
        if (_dataProvider) createBtns();
    } else if ((_title = tabImage(_titleName))) {
        // Measured before setScale, so the choice rests on the unscaled picture: a width of 95
        // gives 3 and "tab_skin3".
        const double n = std::floor(_title->width() / 30);
        _titleBg = tabImage(n <= 2 ? "tab_skin1" : n <= 4 ? "tab_skin3" : "tab_skin4");
        _title->setScale(s);
        if (_titleBg) {
            _titleBg->setScale(s);
            _titleBg->setMx(20);
            _titleBg->setY(0);
            _title->setX(_titleBg->x() + (_titleBg->width() - _title->width()) * 0.5);
            _title->setY(_titleBg->y() + (_titleBg->height() - _title->height()) * 0.5);
            addChild(_titleBg);
        }
        addChild(_title);
    } else {
        qz::common::Debug::qzTrace(className() + ": no title picture \"" + _titleName + "\" in " + ATLAS);
    }
    if (!_bg && (_bg = tabImage("pk_bg"))) {
        fitBackground(*_bg, 57 * s);
        addChild(_bg);
    }
    if (_titleName.empty()) {
        // The cast turns a negative index into a huge one, so this one comparison rejects both
        // ends.
        if (std::size_t(_selectIndex) < _btns.size())
            setChildIndex(_btns[std::size_t(_selectIndex)].get(), numChildren() - 1);
    } else if (_bg) {
        setChildIndex(_bg.get(), 0);
    }
    flattenBar();
}

void QZTitlePanel::switchTab(std::int32_t index)
{
    if (std::size_t(_selectIndex) < _btns.size())
        _btns[std::size_t(_selectIndex)]->setDefaultSkin(tabImage(otherSkin()));
    _selectIndex = index;
    const auto& selected = _btns[std::size_t(index)];
    selected->setDefaultSkin(tabImage(selectedSkin()));
    onTabChaneEventHandle();
    // Background first, then the tab: the other order would leave the selected tab covered.
    if (_bg) setChildIndex(_bg.get(), numChildren() - 1);
    setChildIndex(selected.get(), numChildren() - 1);
    flattenBar();
}

} // namespace qz::ui::components
