/*
 * Builds, combines and applies 4 × 4 transformations held column by column. Most appending and
 * prepending calls build a small matrix and pass it to one shared product, where the order of the
 * operands decides which transformation applies first. Appending a translation updates the entries
 * directly instead. The raw copies can swap rows and columns on the way in or out.
 */
#include "base/Matrix3D.h"

#include "base/Error.h"

#include <cmath>
#include <numbers>

namespace base {

void Matrix3D::identity()
{
    raw_ = RawData{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

Matrix3D::RawData Matrix3D::multiply(const RawData& a, const RawData& b)
{
    // The product is gathered in a separate array, so either operand may be the matrix that
    // receives the result, as when a matrix is appended to itself.
    RawData r{};
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += a[std::size_t(k * 4 + row)] * b[std::size_t(col * 4 + k)];
            r[std::size_t(col * 4 + row)] = s;
        }
    }
    return r;
}

void Matrix3D::append(const Matrix3D& m) { raw_ = multiply(m.raw_, raw_); }
void Matrix3D::prepend(const Matrix3D& m) { raw_ = multiply(raw_, m.raw_); }

namespace {
Matrix3D translation(double x, double y, double z)
{
    Matrix3D m;
    m.at(3, 0) = x;
    m.at(3, 1) = y;
    m.at(3, 2) = z;
    return m;
}
Matrix3D scaling(double x, double y, double z)
{
    Matrix3D m;
    m.at(0, 0) = x;
    m.at(1, 1) = y;
    m.at(2, 2) = z;
    return m;
}
} // namespace

Matrix3D Matrix3D::rotation(double degrees, const Vector3D& axis, const Vector3D& pivot)
{
    const double len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    Matrix3D r;
    if (len == 0 || !std::isfinite(len)) return r; // no direction: no rotation
    const double x = axis.x / len, y = axis.y / len, z = axis.z / len;
    const double rad = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(rad), s = std::sin(rad), t = 1 - c;
    // Rotation about a unit axis (column-vector form, right-handed: x toward y for +z).
    r.at(0, 0) = t * x * x + c;
    r.at(0, 1) = t * x * y + s * z;
    r.at(0, 2) = t * x * z - s * y;
    r.at(1, 0) = t * x * y - s * z;
    r.at(1, 1) = t * y * y + c;
    r.at(1, 2) = t * y * z + s * x;
    r.at(2, 0) = t * x * z + s * y;
    r.at(2, 1) = t * y * z - s * x;
    r.at(2, 2) = t * z * z + c;
    // Moves the pivot to the origin, rotates, then moves it back, so the pivot itself stays fixed:
    // 180 degrees about +z through (1, 0, 0) takes the origin to (2, 0, 0).
    if (pivot.x != 0 || pivot.y != 0 || pivot.z != 0) {
        Matrix3D m = translation(-pivot.x, -pivot.y, -pivot.z);
        m.append(r);
        m.append(translation(pivot.x, pivot.y, pivot.z));
        return m;
    }
    return r;
}

void Matrix3D::appendTranslation(double x, double y, double z)
{
    // translation · this: each row r < 3 gains t[r] times the fourth row.
    for (int col = 0; col < 4; ++col) {
        // The fourth row is read but not changed, so these three lines may run in any order. With
        // a fourth row of 0, 0, 0, 1, just the translation column moves.
        at(col, 0) += x * at(col, 3);
        at(col, 1) += y * at(col, 3);
        at(col, 2) += z * at(col, 3);
    }
}

// Scaling afterwards multiplies whole rows, translation included; prependScale multiplies the
// first three columns and leaves the translation as it is.
void Matrix3D::appendScale(double x, double y, double z) { append(scaling(x, y, z)); }
void Matrix3D::appendRotation(double degrees, const Vector3D& axis, const Vector3D& pivot)
{
    append(rotation(degrees, axis, pivot));
}
void Matrix3D::prependTranslation(double x, double y, double z) { prepend(translation(x, y, z)); }
void Matrix3D::prependScale(double x, double y, double z) { prepend(scaling(x, y, z)); }
void Matrix3D::prependRotation(double degrees, const Vector3D& axis, const Vector3D& pivot)
{
    prepend(rotation(degrees, axis, pivot));
}

Vector3D Matrix3D::transformVector(const Vector3D& v) const
{
    // v.w is ignored and taken as 1, and the result is not divided by its w.
    const auto row = [&](int r) { return at(0, r) * v.x + at(1, r) * v.y + at(2, r) * v.z + at(3, r); };
    return {row(0), row(1), row(2), row(3)};
}

Vector3D Matrix3D::deltaTransformVector(const Vector3D& v) const
{
    const auto row = [&](int r) { return at(0, r) * v.x + at(1, r) * v.y + at(2, r) * v.z; };
    return {row(0), row(1), row(2), 0};
}

void Matrix3D::copyRawDataFrom(const std::vector<double>& src, std::size_t index, bool transpose)
{
    // The first test keeps the unsigned subtraction from wrapping. With 20 values, index 4 leaves
    // 16 and passes, while index 5 leaves 15 and throws.
    if (index > src.size() || src.size() - index < 16)
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    for (std::size_t i = 0; i < 16; ++i) {
        // Swaps column and row: i = 1 goes to element 4, and i = 4 to element 1.
        const std::size_t to = transpose ? (i % 4) * 4 + i / 4 : i;
        raw_[to] = src[index + i];
    }
}

void Matrix3D::copyRawDataTo(std::vector<double>& dest, std::size_t index, bool transpose) const
{
    // Grows but never shrinks; values outside the 16 written are kept, and new ones before index
    // are zero.
    if (dest.size() < index + 16) dest.resize(index + 16);
    for (std::size_t i = 0; i < 16; ++i) dest[index + i] = raw_[transpose ? (i % 4) * 4 + i / 4 : i];
}

void Matrix3D::copyRawDataTo(float* dest16, bool transpose) const
{
    // The caller must provide room for 16 floats; narrowing from double can lose precision.
    for (std::size_t i = 0; i < 16; ++i) dest16[i] = static_cast<float>(raw_[transpose ? (i % 4) * 4 + i / 4 : i]);
}

} // namespace base
