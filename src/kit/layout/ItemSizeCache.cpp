/*
 * Grows the size list on demand and marks places without a size by NaN.
 */
#include "kit/layout/ItemSizeCache.h"

#include "base/Numbers.h"

namespace kit::layout {

void ItemSizeCache::set(std::int32_t index, double size)
{
    if (index < 0) return;
    const auto i = static_cast<std::size_t>(index);
    // Storing index 4 in an empty cache leaves 0 to 3 NaN.
    if (i >= mSizes.size()) mSizes.resize(i + 1, base::NaN);
    mSizes[i] = size;
}

void ItemSizeCache::erase(std::int32_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= mSizes.size()) return;
    mSizes[static_cast<std::size_t>(index)] = base::NaN;
}

} // namespace kit::layout
