#pragma once
// A point or direction in 3D with a fourth component w.
namespace base {

struct Vector3D {
    double x = 0;
    double y = 0;
    double z = 0;
    double w = 0;

    constexpr Vector3D() = default;
    constexpr Vector3D(double x_, double y_, double z_, double w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}

    friend bool operator==(const Vector3D&, const Vector3D&) = default;
};

} // namespace base
