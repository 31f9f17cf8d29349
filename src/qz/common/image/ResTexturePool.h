#pragma once
// The one stack of texture pools. Screens that show per-id pictures open a pool while they are
// built (addOnePool, keeping the index), create their pictures with that index, and release the
// pool when they are disposed (releaseOnePool), which disposes every atlas loaded for it.
//
// The pool with index 0 is made with the stack and never removed, so currentPool (the top of the
// stack) always exists; indexes given by addOnePool start at 1 and are never given twice in a run.
//
// A service (qz/common/Services.h): made by getInstance(); any other construction throws
// "please use ResTexturePool.getInstance() instead!".
#include "base/Callback.h"
#include "base/Object.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace qz::common::image {

class ResTexturePoolItem;

class ResTexturePool : public base::Object {
public:
    using OkFunc = base::Callback<void()>;

    static ResTexturePool& getInstance();

    ResTexturePool();
    ~ResTexturePool() override;

    std::int32_t getNextPoolIndex() const { return poolCreateNum_ + 1; }
    // Opens a pool on top of the stack with the completion function `okFunc`; returns its index.
    std::int32_t addOnePool(OkFunc okFunc = nullptr);
    // Releases and removes the pool of `index`, looked for from the top down to the second
    // position; pool 0 and unknown indexes are left alone.
    void releaseOnePool(std::int32_t index);
    const std::shared_ptr<ResTexturePoolItem>& currentPool() const { return pools_.back(); }
    // The pool of `index` on the stack, or null.
    std::shared_ptr<ResTexturePoolItem> getPoolByIndex(std::int32_t index) const;
    // Bottom first.
    const std::vector<std::shared_ptr<ResTexturePoolItem>>& pools() const { return pools_; }

private:
    std::int32_t poolCreateNum_ = 0;
    std::vector<std::shared_ptr<ResTexturePoolItem>> pools_;
};

} // namespace qz::common::image
