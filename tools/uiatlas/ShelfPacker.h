#pragma once
// The one packer of the content tools (atlas sheets and glyph sheets): items go onto shelves,
// left to right and top to bottom, in the order given, with `gap` empty pixels between them; a
// shelf is as high as its tallest item. Callers choose the order (atlases: tallest first, then by
// name), so a layout depends on the items alone.
#include <cstddef>
#include <optional>
#include <vector>

namespace uiatlas {

class ShelfPacker {
public:
    struct Item {
        int width = 0, height = 0;
    };
    struct Placement {
        int x = 0, y = 0;
    };
    struct Result {
        std::vector<Placement> placements; // one per item, in item order, when every item fits
        std::size_t misfit = 0;            // the first item that did not fit, when one did not
        bool fits = false;
    };
    struct Sheet {
        int width = 0, height = 0;
        std::vector<Placement> placements;
    };

    ShelfPacker() = delete;

    static Result pack(const std::vector<Item>& items, int sheetWidth, int sheetHeight, int gap);
    // The smallest sheet with power-of-two sides from `minSide` to `maxSide` that holds the items:
    // least area first, then the squarer, then the wider. None when even the largest does not.
    static std::optional<Sheet> fit(const std::vector<Item>& items, int gap, int minSide, int maxSide);
};

} // namespace uiatlas
