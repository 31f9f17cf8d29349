/*
 * Holds the entries, the selection, the tabs and the title for the bars built on it. Initialising
 * requests the atlas; entries and an index given earlier are only stored, and createBtns uses them
 * at the build. Taps and setSelectIndex meet in the virtual switchTab, which both call only with
 * the index of a built tab. The page is told through a queued call, so it reads the selection
 * after the switch has finished.
 */
#include "qz/ui/components/QZTitlePanelBase.h"

#include "base/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/events/Event.h"
#include "kit/data/ListCollection.h"
#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/common/QZUtil.h"
#include "qz/ui/components/QZButton.h"

#include <cmath>
#include <string>
#include <utility>

namespace qz::ui::components {

using qz::common::Constants;

QZTitlePanelBase::QZTitlePanelBase(std::string titleName) : _titleName(std::move(titleName)) {}

void QZTitlePanelBase::initialize()
{
    QZKitControl::initialize();
    addAtlas(ATLAS);
    loadAtlas();
}

void QZTitlePanelBase::swapPageComplete(bool) {}

void QZTitlePanelBase::setOnChangeFun(Callater value)
{
    if (!_changeFun) _changeFun = std::move(value);
}

void QZTitlePanelBase::setDataProvider(std::shared_ptr<kit::data::ListCollection> value)
{
    _dataProvider = std::move(value);
    // Before the atlas is in, the entries just wait for initUI, which builds from them.
    if (atlasLoadComplete() && inStage()) {
        createBtns();
        flattenBar();
    }
}

void QZTitlePanelBase::setSelectIndex(std::int32_t value)
{
    if (value == _selectIndex) return;
    // Without tabs there is no range to check against, so the index is stored as it comes.
    if (_btns.empty()) {
        _selectIndex = value;
        return;
    }
    if (value < 0 || std::size_t(value) >= _btns.size()) {
        qz::common::Debug::qzTrace(className() + ": selectIndex " + std::to_string(value) + " names none of its " +
                                   std::to_string(_btns.size()) + " tabs; ignored");
        return;
    }
    switchTab(value);
}

void QZTitlePanelBase::flattenBar()
{
    flatten();
}

QZTitlePanelBase::DisplayObjectPtr QZTitlePanelBase::tabImage(const std::string& name) const
{
    return qz::common::QZUtil::getImage(name, getAtlas(ATLAS));
}

void QZTitlePanelBase::skinTab(QZButton& btn, bool selected) const
{
    btn.setDefaultSkin(tabImage(selected ? selectedSkin() : otherSkin()));
    if (!sizesTabs()) return;
    btn.setY(tabY());
    btn.validateSize();
}

void QZTitlePanelBase::createBtns()
{
    for (const auto& btn : _btns) btn->removeFromParent(true);
    _btns.clear();
    const std::int32_t count = _dataProvider ? _dataProvider->length() : 0;
    for (std::int32_t i = 0; i < count; ++i) {
        auto btn = base::make<QZButton>();
        // Comes before the x, because tabX spaces the tabs by the button's width, which the
        // variants settle here through validateSize.
        skinTab(*btn, i == _selectIndex);
        btn->setIcon(tabImage(_dataProvider->getItemAt(i).get("icon_name").toString()));
        btn->setX(tabX(i, btn->width()));
        btn->setY(tabY());
        btn->addEventListener(engine::events::Event::TRIGGERED, Listener(this, &QZTitlePanelBase::onTrigger));
        _btns.push_back(btn);
        addChild(btn);
    }
    // Reached with no entries too, so the page also hears of an emptied bar.
    onTabChaneEventHandle();
}

void QZTitlePanelBase::onTrigger(engine::events::Event* event)
{
    if (!event || _btns.empty()) return;
    for (std::size_t i = 0; i < _btns.size(); ++i) {
        // The selected tab is passed over, so tapping it again does not notify the page.
        if (std::int32_t(i) != _selectIndex && event->currentTarget() == _btns[i].get()) {
            switchTab(std::int32_t(i));
            return;
        }
    }
}

void QZTitlePanelBase::onTabChaneEventHandle()
{
    flatten();
    if (_changeFun) callater(_changeFun, CallaterArgs{base::Value(nullptr)});
}

// The new index is used unchecked and must name a built tab; the old one may name none and is then
// skipped.
void QZTitlePanelBase::setSelectedBtn(std::int32_t index)
{
    if (std::size_t(_selectIndex) < _btns.size()) skinTab(*_btns[std::size_t(_selectIndex)], false);
    _selectIndex = index;
    skinTab(*_btns[std::size_t(index)], true);
    onTabChaneEventHandle();
    flattenBar();
}

void QZTitlePanelBase::addSkinTitle(const char* skin, double top)
{
    _title = tabImage(_titleName);
    _titleBg = tabImage(skin);
    // Both pictures or neither: one alone is dropped, so title() and titleBg() are null together.
    if (!_title || !_titleBg) {
        qz::common::Debug::qzTrace(className() + ": no title picture \"" + _titleName + "\" in " + ATLAS);
        _title.reset();
        _titleBg.reset();
        return;
    }
    const double s = Constants::uiScale();
    _title->setScale(s);
    _titleBg->setScale(s);
    _titleBg->setY(top - 57 * s);
    // Uses the scaled title. With scale 2 and a title 100 wide, the background is 160 wide at x 40
    // and the title starts at 60, which leaves 40 on its right.
    _titleBg->setWidth(_title->width() + 30 * s);
    _titleBg->setX(20 * s);
    _title->setX(_titleBg->x() + 10 * s);
    _title->setY(_titleBg->y() + (_titleBg->height() - _title->height()) * 0.5);
    addChild(_titleBg);
    addChild(_title);
}

double QZTitlePanelBase::targetWidth() const
{
    return base::isNaN(bgWidth) ? double(Constants::StageWidth) : bgWidth;
}

double QZTitlePanelBase::targetHeight(double top) const
{
    // Subtracting the bar's own y keeps the background's bottom at MainBoardHeight wherever the
    // bar stands, so a moved bar needs a new fit.
    return base::isNaN(bgHeight) ? Constants::MainBoardHeight - top - y() : bgHeight;
}

void QZTitlePanelBase::fitBackground(engine::display::DisplayObject& bg, double top) const
{
    // A background may be fitted again after a move; without this reset w0 and h0 would be the
    // sizes of the last fit and the ratios below would be wrong.
    bg.setScale(1);
    bg.setX(0);
    bg.setY(top);
    const double w0 = bg.width();
    const double h0 = bg.height();
    const double w = targetWidth();
    const double h = targetHeight(top);
    bg.setHeight(h);
    // A 600 x 800 picture for a 640 x 1200 target: 1.5 exceeds 1.07, so the width becomes 900 and
    // x is -260 >> 1 = -130, a whole pixel.
    if (h / h0 > w / w0) {
        bg.setScaleX(h / h0);
        bg.setX(double(std::int32_t(w - bg.width()) >> 1));
    } else {
        bg.setWidth(w);
    }
}

void QZTitlePanelBase::dispose()
{
    for (DisplayObjectPtr* part : {&_bg, &_titleBg, &_title}) {
        if (*part) (*part)->removeFromParent(true);
        part->reset();
    }
    for (const auto& btn : _btns) btn->removeFromParent(true);
    _btns.clear();
    _changeFun = Callater();
    _dataProvider.reset();
    QZKitControl::dispose();
}

double QZTitlePanelVariant::height() const
{
    return _bg ? _bg->height() : 0;
}

double QZTitlePanelVariant::tabX(std::int32_t index, double width) const
{
    const double s = Constants::uiScale();
    // The gap setting plays no part here: with scale 2 and tabs 100 wide, tab 2 lies at 60 + 106 ·
    // 2 = 272.
    return 30 * s + (width + 3 * s) * index;
}

double QZTitlePanelVariant::tabY() const
{
    const DisplayObjectPtr& base = tabBase();
    // A background top at 57s puts the tabs at y 0; a lower top moves them down by the same
    // amount.
    return (base ? base->y() : 0) - 57 * Constants::uiScale();
}

void QZTitlePanelVariant::flattenBar()
{
    flatten();
    // The second pass, a frame later, takes in what has changed on the children since the first.
    callater(Callater(this, [this] { flatten(); }));
}

void QZTitlePanelVariant::buildTabsOrTitle(const char* titleSkin)
{
    if (!_titleName.empty()) {
        const DisplayObjectPtr& base = tabBase();
        addSkinTitle(titleSkin, base ? base->y() : 0);
    } else if (_dataProvider) {
        createBtns();
    }
    flattenBar();
}

} // namespace qz::ui::components
