#pragma once
// The sizes that a variable-size virtual layout has learnt, by item index. An index holds a size
// when one was stored there and it is not NaN; storing NaN leaves the index without one.
//
// Indices are those of the owner's data, so the cache grows to the highest index stored; negative
// indices are never stored.
#include <cstdint>
#include <vector>

namespace kit::layout {

class ItemSizeCache {
public:
    // True when the index holds a size, written to `size`.
    bool get(std::int32_t index, double& size) const
    {
        if (index < 0 || static_cast<std::size_t>(index) >= mSizes.size()) return false;
        const double v = mSizes[static_cast<std::size_t>(index)];
        if (v != v) return false;
        size = v;
        return true;
    }
    bool has(std::int32_t index) const
    {
        double ignored;
        return get(index, ignored);
    }
    // The size of the index, or `fallback` when it holds none.
    double getOr(std::int32_t index, double fallback) const
    {
        double v;
        return get(index, v) ? v : fallback;
    }
    void set(std::int32_t index, double size);
    void erase(std::int32_t index);
    void clear() { mSizes.clear(); }
    // The number of index places kept (the highest index stored, plus one).
    std::size_t length() const { return mSizes.size(); }

private:
    std::vector<double> mSizes; // NaN where nothing is stored
};

} // namespace kit::layout
