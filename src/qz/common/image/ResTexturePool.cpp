/*
 * Keeps the pools in a vector used as a stack: addOnePool pushes at the end, and lookups walk from
 * the end down. The constructor pushes pool 0 and releaseOnePool stops short of it, so currentPool
 * can read the end without an emptiness check.
 */
#include "qz/common/image/ResTexturePool.h"

#include "qz/common/Services.h"
#include "qz/common/image/ResTexturePoolItem.h"

namespace qz::common::image {

ResTexturePool& ResTexturePool::getInstance()
{
    return Services::get<ResTexturePool>();
}

ResTexturePool::ResTexturePool()
{
    Services::admit<ResTexturePool>("please use ResTexturePool.getInstance() instead!");
    pools_.push_back(base::make<ResTexturePoolItem>(0));
}

ResTexturePool::~ResTexturePool()
{
    // Every pool's atlases go with the stack, the top one first.
    for (auto it = pools_.rbegin(); it != pools_.rend(); ++it) (*it)->releaseFromPool();
}

std::int32_t ResTexturePool::addOnePool(OkFunc okFunc)
{
    auto pool = base::make<ResTexturePoolItem>(getNextPoolIndex());
    pool->setOkFunc(std::move(okFunc));
    ++poolCreateNum_;
    pools_.push_back(pool);
    return pool->index();
}

void ResTexturePool::releaseOnePool(std::int32_t index)
{
    // With three pools the body sees i as 2 and then 1, so position 0 is not reached.
    for (std::size_t i = pools_.size(); i-- > 1;) {
        if (pools_[i]->index() == index) {
            const auto pool = pools_[i];
            // Taken off the stack before its release, so lookups made meanwhile no longer find it.
            pools_.erase(pools_.begin() + std::ptrdiff_t(i));
            pool->releaseFromPool();
            return;
        }
    }
}

std::shared_ptr<ResTexturePoolItem> ResTexturePool::getPoolByIndex(std::int32_t index) const
{
    for (auto it = pools_.rbegin(); it != pools_.rend(); ++it) {
        if ((*it)->index() == index) return *it;
    }
    return nullptr;
}

} // namespace qz::common::image
