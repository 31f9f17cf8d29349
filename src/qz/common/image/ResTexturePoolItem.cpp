/*
 * Queues the files wanted in one pool and loads them one at a time, oldest first. addNeed starts a
 * load when none is running; the end of a load, good or bad, comes back through
 * handlerOneNeedLoadOk, and startNext picks the next need still in STATE_ZERO. Finished needs stay
 * in the list, so later pictures find their atlas or their failure there.
 */
#include "qz/common/image/ResTexturePoolItem.h"

#include "qz/common/Debug.h"
#include "qz/common/image/ResTextureImageBase.h"
#include "qz/common/image/ResTexturePoolNeed.h"

#include <algorithm>

namespace qz::common::image {

ResTexturePoolItem::ResTexturePoolItem(std::int32_t index) : index_(index) {}

ResTexturePoolItem::~ResTexturePoolItem() = default;

std::shared_ptr<ResTexturePoolNeed> ResTexturePoolItem::getNeed(std::string_view path) const
{
    for (auto it = needs_.rbegin(); it != needs_.rend(); ++it) {
        if ((*it)->textureStr() == path) return *it;
    }
    return nullptr;
}

std::shared_ptr<ResTexturePoolNeed> ResTexturePoolItem::addNeed(const std::string& path,
                                                                const std::shared_ptr<ResTextureImageBase>& image)
{
    if (auto need = getNeed(path)) {
        need->addNeed(image);
        return need;
    }
    auto need = base::make<ResTexturePoolNeed>(path);
    need->addNeed(image);
    needs_.push_back(need);
    if (!loading_ && !released_) {
        Debug::qzTrace("/////////Pool开始加载" + path + "and poolid = " + std::to_string(index_));
        // Set before the load and after the need is in the list: a load that fails at once finds
        // its need by path and clears this mark through handlerOneNeedLoadOk. Set afterwards, the
        // mark would stay and block later files.
        loading_ = true;
        need->loadImageNow();
    }
    return need;
}

void ResTexturePoolItem::handlerOneNeedLoadOk()
{
    if (released_) return;
    loading_ = false;
    Debug::qzTrace("/////////加完了一个////poolid=" + std::to_string(index_));
    startNext();
}

void ResTexturePoolItem::startNext()
{
    // Held for the walk: a synchronous failure inside loadImageNow comes back here.
    const auto self = sharedAs<ResTexturePoolItem>();
    for (std::size_t i = 0; i < needs_.size();) {
        const auto need = needs_[i];
        if (need->state() != ResTexturePoolNeed::STATE_ZERO) {
            ++i;
            continue;
        }
        if (need->waitingCount() == 0) {
            // Every image that wanted it is gone: nobody would run or see its load.
            needs_.erase(needs_.begin() + std::ptrdiff_t(i));
            continue;
        }
        Debug::qzTrace("/////////，Pool开始加载" + need->textureStr() + " and poolid=" + std::to_string(index_));
        loading_ = true;
        need->loadImageNow();
        return;
    }
    // Runs each time the queue runs dry, so it can come more than once, and also when files have
    // failed.
    if (okFunc_) okFunc_();
}

void ResTexturePoolItem::loadingImageGone(const std::shared_ptr<ResTexturePoolNeed>& need)
{
    if (released_ || !need || need->state() != ResTexturePoolNeed::STATE_ZERO) return;
    if (need->waitingCount() > 0) {
        // The next waiting picture reads both files again from the start; loading_ stays set
        // meanwhile.
        need->loadImageNow();
        return;
    }
    std::erase(needs_, need);
    loading_ = false;
    startNext();
}

void ResTexturePoolItem::releaseFromPool()
{
    released_ = true;
    loading_ = false;
    // The list is emptied first, so lookups made while the needs are being released find nothing.
    const auto needs = std::move(needs_);
    needs_.clear();
    for (auto it = needs.rbegin(); it != needs.rend(); ++it) (*it)->release();
    okFunc_ = nullptr;
}

} // namespace qz::common::image
