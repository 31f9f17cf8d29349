#pragma once
// The runtime's number rules: int conversion truncates toward zero, NaN and the infinities give 0,
// out-of-range values wrap modulo 2^32; rounding sends halves upward; max and min pass NaN on.
#include <cmath>
#include <cstdint>
#include <limits>

namespace base {

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double Infinity = std::numeric_limits<double>::infinity();

inline bool isNaN(double v) { return std::isnan(v); }

inline std::uint32_t toUint32(double v)
{
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    if (t >= 0.0 && t < 4294967296.0) return static_cast<std::uint32_t>(t);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

inline std::int32_t toInt32(double v)
{
    if (v >= -2147483648.0 && v < 2147483648.0) return static_cast<std::int32_t>(v); // truncates
    return static_cast<std::int32_t>(toUint32(v));
}

// Math.round: the nearest integer, halves toward +Infinity (round(-2.5) is -2); -0.5 gives -0.
inline double roundHalfUp(double v)
{
    if (!std::isfinite(v) || v == 0.0) return v;
    double f = std::floor(v);
    double r = (v - f >= 0.5) ? f + 1.0 : f;
    if (r == 0.0 && v < 0) return -0.0;
    return r;
}

// Math.max and Math.min: NaN if either operand is NaN; +0 is larger than -0.
inline double maxNum(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) return NaN;
    if (a == 0.0 && b == 0.0) return std::signbit(a) ? b : a;
    return a > b ? a : b;
}
inline double minNum(double a, double b)
{
    if (std::isnan(a) || std::isnan(b)) return NaN;
    if (a == 0.0 && b == 0.0) return std::signbit(a) ? a : b;
    return a < b ? a : b;
}

} // namespace base
