#pragma once
// Plain geometry values that the GPU and bitmap calls take: a rectangle, a point and a 2D affine
// matrix, with the field names of the runtime's geometry types so that callers convert field by field.

namespace platform {

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
};

struct Point {
    double x = 0, y = 0;
};

// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
};

} // namespace platform
