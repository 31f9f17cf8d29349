/*
 * Shows a list of items as rows under a headline chosen by the window type. configUI() has the
 * base build the parts, then drawList() makes one LiBaoItemRanderer per entry with the window's
 * pool. OK runs the opener's function and then closes, while closing in another way discards it.
 */
#include "qz/ui/displays/bag/LiBaoInfoWindow.h"

#include "qz/common/Constants.h"
#include "qz/common/Debug.h"
#include "qz/ui/common/layerScrollController/LayerScrollContainer.h"
#include "qz/ui/displays/bag/LiBaoItemRanderer.h"

#include <utility>

namespace qz::ui::displays::bag {

using qz::common::Constants;

LiBaoInfoWindow::LiBaoInfoWindow(const base::Value& items, std::string winType)
    : _data(items), _winType(std::move(winType))
{
}

LiBaoInfoWindow::~LiBaoInfoWindow() = default;

// Must come before configUI(), which reads the items and the type once.
void LiBaoInfoWindow::construct(const base::Value& args)
{
    _data = args.at(0);
    _winType = args.at(1).isNullish() ? std::string() : args.at(1).toString();
}

// Tests only "bag", while headlineOf() tests only "libao", so a new type has to be checked against
// both.
std::string LiBaoInfoWindow::titleOf(const std::string& winType)
{
    return winType == "bag" ? "获得物品" : "预览物品";
}

std::string LiBaoInfoWindow::headlineOf(const std::string& winType)
{
    return winType == "libao" ? "礼包包含以下物品：" : "恭喜您获得";
}

void LiBaoInfoWindow::configUI()
{
    ItemListWindow::configUI();
    setTitle(titleOf(_winType));
    buildParts(headlineOf(_winType), 50, 55, 20);
    drawList();
}

// Adds to what the list already holds and takes a pixel off its height on each call, so configUI()
// calls it once, after buildParts().
void LiBaoInfoWindow::drawList()
{
    if (!_content) return; // closed before
    const double s = Constants::uiScale();
    if (!_data.isNullish() && !_data.isArray()) {
        qz::common::Debug::qzTrace("LiBaoInfoWindow: the items are no list; none is shown");
    }
    const std::size_t n = _data.isArray() ? _data.length() : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const auto row = LiBaoItemRanderer::create(_data.at(i), _poolId);
        row->setY(double(i) * (row->renderHeight() + 15 * s));
        _content->addElement(row);
    }
    _content->setHeight(_content->height() - 1);
}

void LiBaoInfoWindow::onTouchOkHandler(engine::events::Event* event)
{
    const auto self = sharedAs<LiBaoInfoWindow>(); // the function may close it too
    // The function is moved out before it runs, so a nested OK cannot run it again, and
    // closeWindow() clearing sureFun does not destroy the one being executed.
    if (const SureFun sure = std::exchange(sureFun, SureFun())) sure();
    if (!disposed()) ItemListWindow::onTouchOkHandler(event);
}

// Dropping the function here also frees whatever it captured.
void LiBaoInfoWindow::closeWindow()
{
    sureFun = SureFun();
    ItemListWindow::closeWindow();
}

void LiBaoInfoWindow::dispose()
{
    sureFun = SureFun();
    ItemListWindow::dispose();
}

} // namespace qz::ui::displays::bag
