#pragma once
// An axis-aligned rectangle: its top-left corner (x, y) and its size. right = x + width,
// bottom = y + height; a rectangle whose width or height is not positive is empty.
#include "base/Point.h"

#include <algorithm>

namespace base {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rectangle() = default;
    constexpr Rectangle(double x_, double y_, double w, double h) : x(x_), y(y_), width(w), height(h) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point bottomRight() const { return {right(), bottom()}; }
    Point size() const { return {width, height}; }
    // Moving one edge keeps the opposite edge in place.
    void setLeft(double v)
    {
        width += x - v;
        x = v;
    }
    void setTop(double v)
    {
        height += y - v;
        y = v;
    }
    void setRight(double v) { width = v - x; }
    void setBottom(double v) { height = v - y; }

    bool isEmpty() const { return width <= 0 || height <= 0; }
    void setEmpty() { x = y = width = height = 0; }
    void setTo(double x_, double y_, double w, double h)
    {
        x = x_;
        y = y_;
        width = w;
        height = h;
    }
    void copyFrom(const Rectangle& r) { *this = r; }
    Rectangle clone() const { return *this; }
    bool equals(const Rectangle& r) const { return x == r.x && y == r.y && width == r.width && height == r.height; }

    // Half-open: the left and top edges are inside, the right and bottom edges are not.
    bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    bool containsPoint(const Point& p) const { return contains(p.x, p.y); }
    // Whether `r` lies wholly inside; an empty `r` is never contained.
    bool containsRect(const Rectangle& r) const
    {
        if (r.isEmpty()) return false;
        return r.x >= x && r.y >= y && r.right() <= right() && r.bottom() <= bottom();
    }

    // The overlap of the two; (0, 0, 0, 0) when either is empty or they do not overlap (merely
    // touching edges do not overlap).
    Rectangle intersection(const Rectangle& r) const
    {
        if (isEmpty() || r.isEmpty()) return {};
        const double l = std::max(x, r.x), t = std::max(y, r.y);
        const double rr = std::min(right(), r.right()), b = std::min(bottom(), r.bottom());
        if (rr <= l || b <= t) return {};
        return {l, t, rr - l, b - t};
    }
    bool intersects(const Rectangle& r) const { return !intersection(r).isEmpty(); }
    // The smallest rectangle holding both; an empty operand is ignored (the other is returned).
    Rectangle unionWith(const Rectangle& r) const
    {
        if (isEmpty()) return r;
        if (r.isEmpty()) return *this;
        const double l = std::min(x, r.x), t = std::min(y, r.y);
        return {l, t, std::max(right(), r.right()) - l, std::max(bottom(), r.bottom()) - t};
    }

    // Grows by dx on the left and on the right, and by dy at the top and at the bottom.
    void inflate(double dx, double dy)
    {
        x -= dx;
        width += 2 * dx;
        y -= dy;
        height += 2 * dy;
    }
    void inflatePoint(const Point& p) { inflate(p.x, p.y); }
    void offset(double dx, double dy)
    {
        x += dx;
        y += dy;
    }
    void offsetPoint(const Point& p) { offset(p.x, p.y); }

    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

} // namespace base
