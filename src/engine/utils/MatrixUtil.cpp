/*
 * Changes 2D matrices in place, writing out the products for each kind of transformation instead
 * of building a second matrix. The prepending forms mix the columns (a, b) and (c, d), while skew
 * mixes the rows and so moves the translation too.
 */
#include "engine/utils/MatrixUtil.h"

#include <cmath>

namespace engine::utils {

void MatrixUtil::skew(base::Matrix& m, double skewX, double skewY)
{
    // Equal angles make this a plain rotation by that angle.
    const double sx = std::sin(skewX), cx = std::cos(skewX);
    const double sy = std::sin(skewY), cy = std::cos(skewY);
    m.setTo(m.a * cy - m.b * sx, m.a * sy + m.b * cx, m.c * cy - m.d * sx, m.c * sy + m.d * cx,
            m.tx * cy - m.ty * sx, m.tx * sy + m.ty * cx);
}

void MatrixUtil::prependMatrix(base::Matrix& m, const base::Matrix& p)
{
    // The sums are complete before setTo runs, so a matrix may be prepended to itself.
    m.setTo(m.a * p.a + m.c * p.b, m.b * p.a + m.d * p.b, m.a * p.c + m.c * p.d, m.b * p.c + m.d * p.d,
            m.tx + m.a * p.tx + m.c * p.ty, m.ty + m.b * p.tx + m.d * p.ty);
}

void MatrixUtil::prependTranslation(base::Matrix& m, double dx, double dy)
{
    // The shift passes through the matrix's own scale: with a = 2 and c = 0, a dx of 3 adds 6 to
    // tx.
    m.tx = m.tx + m.a * dx + m.c * dy;
    m.ty = m.ty + m.b * dx + m.d * dy;
}

void MatrixUtil::prependScale(base::Matrix& m, double sx, double sy)
{
    m.setTo(m.a * sx, m.b * sx, m.c * sy, m.d * sy, m.tx, m.ty);
}

void MatrixUtil::prependRotation(base::Matrix& m, double angle)
{
    const double s = std::sin(angle), k = std::cos(angle);
    m.setTo(m.a * k + m.c * s, m.b * k + m.d * s, m.c * k - m.a * s, m.d * k - m.b * s, m.tx, m.ty);
}

void MatrixUtil::prependSkew(base::Matrix& m, double skewX, double skewY)
{
    const double sx = std::sin(skewX), cx = std::cos(skewX);
    const double sy = std::sin(skewY), cy = std::cos(skewY);
    m.setTo(m.a * cy + m.c * sy, m.b * cy + m.d * sy, m.c * cx - m.a * sx, m.d * cx - m.b * sx, m.tx, m.ty);
}

void MatrixUtil::convertTo3D(const base::Matrix& m, base::Matrix3D& result)
{
    // The values lie column by column, which puts the translation at 12 and 13.
    base::Matrix3D::RawData raw{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    raw[0] = m.a;
    raw[1] = m.b;
    raw[4] = m.c;
    raw[5] = m.d;
    raw[12] = m.tx;
    raw[13] = m.ty;
    result.setRawData(raw);
}

} // namespace engine::utils
