/*
 * Builds a row of cells from one record and turns taps on them into changes of the feed choice.
 * applyData replaces the old cells and gives each new one selectHandler as its touch listener. The
 * choice itself lives in two parallel arrays in the manager, so a rebuilt row recovers its marks
 * through isUse, and selectHandler edits both arrays before it tells the page.
 */
#include "qz/ui/displays/rendao/RenDaoShengJiListRender.h"

#include "engine/events/TouchEvent.h"
#include "qz/common/Constants.h"
#include "qz/common/RenDaoItem.h"
#include "qz/ui/data/Managers.h"
#include "qz/ui/data/RenDaoManager.h"
#include "qz/ui/data/Screens.h"
#include "qz/ui/displays/rendao/RenDaoCell.h"
#include "qz/ui/displays/rendao/RenDaoParts.h"
#include "qz/ui/displays/rendao/RenDaoShengJiPage.h"

#include <algorithm>
#include <cstdlib>

namespace qz::ui::displays::rendao {

using qz::common::Constants;

RenDaoShengJiListRender::RenDaoShengJiListRender() : RecordRow(false)
{
    setTouchable(true);
    // Every new record rebuilds the marks, the one shown included.
    refillsSameRecord_ = true;
}

double RenDaoShengJiListRender::width() const
{
    return 604 * Constants::uiScale();
}

double RenDaoShengJiListRender::height() const
{
    return 161 * Constants::uiScale();
}

std::int32_t RenDaoShengJiListRender::isUse(const std::string& uid)
{
    const auto* manager = data::manager<data::RenDaoManager>();
    if (!manager || !manager->shengji_item_arr) return -1;
    const auto& arr = *manager->shengji_item_arr;
    const auto at = std::find(arr.begin(), arr.end(), uid);
    return at == arr.end() ? -1 : std::int32_t(at - arr.begin());
}

void RenDaoShengJiListRender::applyData()
{
    removeCells();
    const double s = Constants::uiScale();
    std::size_t i = 0;
    _data.forEachElement([&](const base::Value& value) {
        const auto item = qz::common::RenDaoItem::of(value);
        // An entry that is not an item uses up no column, since i advances only once a cell is
        // added. The return leaves just the lambda, so entries after the fourth are passed over.
        if (!item || i == COLUMNS) return;
        auto cell = base::make<RenDaoCell>(item->itemid, item->poolid, true);
        cell->setData(item);
        cell->setFengYin(false);
        cell->setCount(item->level);
        cell->setShowName(true);
        cell->setTouchable(true);
        // Columns start at 13, 164, 315 and 466 units, all within the row's 604.
        cell->setX((151 * double(i) + 13) * s);
        cell->setY(20 * s);
        addChild(cell);
        if (isUse(item->uid) != -1 || item->selected) cell->setAlpha(0.5);
        cell->addEventListener(engine::events::TouchEvent::TOUCH,
                               Listener(this, &RenDaoShengJiListRender::selectHandler));
        _vecItem.push_back(std::move(cell));
        ++i;
    });
}

void RenDaoShengJiListRender::selectHandler(engine::events::Event* event)
{
    if (!sidewaysTap(event, *this, _touchPosId, _beginPoint)) return;
    auto* cell = dynamic_cast<RenDaoCell*>(event->currentTarget());
    if (!cell) return;
    const auto item = cell->data();
    auto* manager = data::manager<data::RenDaoManager>();
    // Null arrays: the page has gone, nothing can be chosen any more.
    if (!item || !manager || !manager->shengji_item_arr || !manager->shengji_apt_arr) return;
    // At the top preview level alpha decides: a marked cell, at 0.5, still gets through to be
    // dropped.
    if (manager->shengji_curLevelNum >= data::RenDaoManager::RENDAO_MAX_LEVEL && cell->alpha() >= 1) return;
    auto& uids = *manager->shengji_item_arr;
    auto& apts = *manager->shengji_apt_arr;
    const std::int32_t k = isUse(item->uid);
    if (k == -1) {
        uids.push_back(item->uid);
        apts.push_back(item->apt);
        cell->setAlpha(0.5);
        // abs undoes the negation of an earlier drop. With exp 30 and addExp 100, choosing adds
        // 130, dropping adds -130 and choosing again adds 130.
        item->exp = std::abs(item->exp);
        item->addExp = std::abs(item->addExp);
        item->selected = true;
    } else {
        uids.erase(uids.begin() + k);
        // Index k means the same item in both arrays, so both lose the same position.
        if (std::size_t(k) < apts.size()) apts.erase(apts.begin() + k);
        cell->setAlpha(1);
        item->exp = -item->exp;
        item->addExp = -item->addExp;
        item->selected = false;
    }
    // Sent last, because the page adds exp and addExp with the signs they carry now.
    if (const auto page = std::dynamic_pointer_cast<RenDaoShengJiPage>(data::Screens::onStage("RenDaoShengJiPage")))
        page->setData("levelUp", base::Value(item));
}

void RenDaoShengJiListRender::removeCells()
{
    for (auto& cell : _vecItem) cell->removeFromParent(true);
    _vecItem.clear();
}

void RenDaoShengJiListRender::dispose()
{
    removeCells();
    RecordRow::dispose();
}

} // namespace qz::ui::displays::rendao
