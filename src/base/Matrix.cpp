/*
 * Updates a 2D affine matrix in place. The appending operations change the translation along with
 * the linear part. Where a formula needs entries already overwritten, the old ones are kept aside
 * first.
 */
#include "base/Matrix.h"

#include <cmath>

namespace base {

void Matrix::translate(double dx, double dy)
{
    tx += dx;
    ty += dy;
}

void Matrix::scale(double sx, double sy)
{
    a *= sx;
    c *= sx;
    tx *= sx;
    b *= sy;
    d *= sy;
    ty *= sy;
}

void Matrix::rotate(double angle)
{
    const double cs = std::cos(angle), sn = std::sin(angle);
    const auto turn = [&](double& u, double& v) {
        // The new u waits in nu because v still needs the old one; a quarter turn takes (1, 0) to
        // (0, 1).
        const double nu = u * cs - v * sn;
        v = u * sn + v * cs;
        u = nu;
    };
    turn(a, b);
    turn(c, d);
    turn(tx, ty);
}

void Matrix::concat(const Matrix& m)
{
    const Matrix o = *this;
    a = o.a * m.a + o.b * m.c;
    b = o.a * m.b + o.b * m.d;
    c = o.c * m.a + o.d * m.c;
    d = o.c * m.b + o.d * m.d;
    tx = o.tx * m.a + o.ty * m.c + m.tx;
    ty = o.tx * m.b + o.ty * m.d + m.ty;
}

void Matrix::invert()
{
    if (b == 0 && c == 0) {
        a = 1 / a;
        d = 1 / d;
        // Uses the a just inverted: a = 2 and tx = 6 give a = 0.5 and tx = -3.
        tx = -a * tx;
        ty = -d * ty;
        return;
    }
    const double det = a * d - b * c;
    if (det == 0) {
        identity();
        return;
    }
    const Matrix o = *this;
    a = o.d / det;
    b = -o.b / det;
    c = -o.c / det;
    d = o.a / det;
    // a to d already hold the inverse here, so this maps the old translation through it and
    // negates the result.
    tx = -(a * o.tx + c * o.ty);
    ty = -(b * o.tx + d * o.ty);
}

void Matrix::createBox(double scaleX, double scaleY, double rotation, double tx_, double ty_)
{
    if (rotation == 0) {
        a = scaleX;
        b = 0;
        c = 0;
        d = scaleY;
    } else {
        const double cs = std::cos(rotation), sn = std::sin(rotation);
        a = cs * scaleX;
        b = sn * scaleY;
        c = -sn * scaleX;
        d = cs * scaleY;
    }
    tx = tx_;
    ty = ty_;
}

} // namespace base
