#pragma once
// A point or vector in 2D, in the runtime's coordinates (y grows downward).
#include <cmath>

namespace base {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double x_, double y_) : x(x_), y(y_) {}

    double length() const { return std::sqrt(x * x + y * y); }

    Point add(const Point& v) const { return {x + v.x, y + v.y}; }
    Point subtract(const Point& v) const { return {x - v.x, y - v.y}; }
    void offset(double dx, double dy)
    {
        x += dx;
        y += dy;
    }
    // Scales the point to the length `thickness`; a point at the origin stays where it is.
    void normalize(double thickness)
    {
        const double len = length();
        if (len > 0) {
            const double f = thickness / len;
            x *= f;
            y *= f;
        }
    }
    bool equals(const Point& p) const { return x == p.x && y == p.y; }
    void setTo(double x_, double y_)
    {
        x = x_;
        y = y_;
    }
    void copyFrom(const Point& p) { *this = p; }
    Point clone() const { return *this; }

    static double distance(const Point& a, const Point& b) { return a.subtract(b).length(); }
    // The point at `f` of the way from `b` to `a`: f = 1 gives a, f = 0 gives b.
    static Point interpolate(const Point& a, const Point& b, double f)
    {
        return {b.x + f * (a.x - b.x), b.y + f * (a.y - b.y)};
    }
    // The point at `length` from the origin in the direction `angle` (radians).
    static Point polar(double length, double angle) { return {length * std::cos(angle), length * std::sin(angle)}; }

    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace base
