/*
 * Ties a cell's countdown and texture pool to the life of its page. Both are made on demand
 * through protected accessors, so a cell that uses neither pays nothing. The overrides run the
 * base class's step and then stop or resume the countdown, except dispose, which ends both
 * resources before the base goes.
 */
#include "qz/ui/displays/qiyu/HubCell.h"

#include "qz/common/Constants.h"
#include "qz/common/image/ResTexturePool.h"
#include "qz/ui/data/QiYuDataManager.h"

#include <cmath>

#include <utility>

namespace qz::ui::displays::qiyu {

HubCell::HubCell(bool touchable) : QzLayerPageListRender(touchable) {}

HubCell::~HubCell() = default;

CellCountdown& HubCell::countdown(CellCountdown::Rule rule, CellCountdown::Step step)
{
    if (!countdown_) countdown_ = base::make<CellCountdown>(rule, std::move(step));
    return *countdown_;
}

std::int32_t HubCell::poolId(base::Callback<void()> loaded)
{
    // The disposed_ check keeps a late call from taking a pool that nothing would give back.
    // `loaded` is used only by the call that takes the pool.
    if (poolId_ < 0 && !disposed_)
        poolId_ = qz::common::image::ResTexturePool::getInstance().addOnePool(std::move(loaded));
    return poolId_;
}

void HubCell::frameWhenAlone(double heightUnits)
{
    if (owner()) return;
    _isCreate = true;
    setOwnerWidth(qz::common::Constants::StageWidth);
    // Design units become pixels here: 700 units at a scale of 1.5 give a height of 1050.
    setOwnerHeight(heightUnits * qz::common::Constants::uiScale());
}

double HubCell::hubPageHeight() const
{
    // A page height that is NaN or infinite counts as not set.
    const double page = data::QiYuDataManager::pageHeight;
    return std::isfinite(page) ? page : _ownerHeight;
}

void HubCell::removeDisExceptData()
{
    QzLayerPageListRender::removeDisExceptData();
    if (countdown_) countdown_->stop();
}

void HubCell::addToCache()
{
    QzLayerPageListRender::addToCache();
    if (countdown_) countdown_->stop();
}

void HubCell::resetCacheView()
{
    QzLayerPageListRender::resetCacheView();
    // A stripped cell has no display for the step to write to, so its countdown stays stopped.
    if (countdown_ && isCreate()) countdown_->resume();
}

void HubCell::dispose()
{
    if (countdown_) countdown_->stop();
    if (poolId_ >= 0) qz::common::image::ResTexturePool::getInstance().releaseOnePool(poolId_);
    // Back to -1, so that a second dispose releases nothing.
    poolId_ = -1;
    disposed_ = true;
    QzLayerPageListRender::dispose();
}

} // namespace qz::ui::displays::qiyu
