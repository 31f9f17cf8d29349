#pragma once
// A 2D affine transformation (a, b, c, d, tx, ty): it maps (x, y) to
// (a·x + c·y + tx, b·x + d·y + ty). y grows downward, so a positive rotation turns clockwise on
// screen; angles are radians. The operations that "append" (translate, scale, rotate, concat)
// apply the new transformation after this one's.
#include "base/Point.h"

namespace base {

struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    constexpr Matrix() = default;
    constexpr Matrix(double a_, double b_, double c_, double d_, double tx_, double ty_)
        : a(a_), b(b_), c(c_), d(d_), tx(tx_), ty(ty_)
    {
    }

    void identity() { *this = Matrix(); }
    void setTo(double a_, double b_, double c_, double d_, double tx_, double ty_)
    {
        *this = Matrix(a_, b_, c_, d_, tx_, ty_);
    }
    void copyFrom(const Matrix& m) { *this = m; }
    Matrix clone() const { return *this; }

    void translate(double dx, double dy);
    void scale(double sx, double sy);
    void rotate(double angle);
    // This, then `m`.
    void concat(const Matrix& m);
    // The inverse. A matrix that cannot be inverted (determinant 0, with b or c not 0) becomes the
    // identity; a diagonal one is inverted element by element even when a or d is 0.
    void invert();
    // Identity, then rotation, then scale, then translation.
    void createBox(double scaleX, double scaleY, double rotation = 0, double tx_ = 0, double ty_ = 0);

    Point transformPoint(const Point& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // As transformPoint, without the translation.
    Point deltaTransformPoint(const Point& p) const { return {a * p.x + c * p.y, b * p.x + d * p.y}; }

    friend bool operator==(const Matrix&, const Matrix&) = default;
};

} // namespace base
