/*
 * Places rectangles on shelves in a sheet of given size, and finds a sheet size by trial. fit
 * lists the candidate sizes in order of preference and runs pack afresh on each, keeping the
 * placements of the first success. Nothing is kept between calls.
 */
#include "ShelfPacker.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace uiatlas {

ShelfPacker::Result ShelfPacker::pack(const std::vector<Item>& items, int sheetWidth, int sheetHeight, int gap)
{
    Result result;
    result.placements.reserve(items.size());
    int x = 0, y = 0, shelf = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        // x already counts the gap after the previous item, but none is needed at the sheet's
        // edge: at width 64 and gap 2, items 30 and 32 wide just fill a shelf (32 + 32 = 64).
        if (x > 0 && x + item.width > sheetWidth) {
            x = 0;
            y += shelf + gap;
            shelf = 0;
        }
        if (x + item.width > sheetWidth || y + item.height > sheetHeight) {
            result.misfit = i;
            result.placements.clear();
            return result;
        }
        result.placements.push_back({x, y});
        x += item.width + gap;
        shelf = std::max(shelf, item.height);
    }
    result.fits = true;
    return result;
}

std::optional<ShelfPacker::Sheet> ShelfPacker::fit(const std::vector<Item>& items, int gap, int minSide, int maxSide)
{
    std::vector<std::pair<int, int>> sizes;
    for (int w = minSide; w <= maxSide; w *= 2) {
        for (int h = minSide; h <= maxSide; h *= 2) sizes.emplace_back(w, h);
    }
    // Equal areas go by difference of sides, so 64x64 comes before 128x32; the negated width puts
    // 64x32 before 32x64.
    std::sort(sizes.begin(), sizes.end(), [](const auto& a, const auto& b) {
        const auto key = [](const std::pair<int, int>& s) {
            return std::make_tuple(long(s.first) * s.second, std::abs(s.first - s.second), -s.first);
        };
        return key(a) < key(b);
    });
    for (const auto& [w, h] : sizes) {
        Result r = pack(items, w, h, gap);
        if (r.fits) return Sheet{w, h, std::move(r.placements)};
    }
    return std::nullopt;
}

} // namespace uiatlas
