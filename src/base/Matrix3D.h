#pragma once
// A 4 × 4 transformation for points written as columns (x, y, z, 1). Its raw data are 16 values
// stored column by column: element 4·column + row. "Append" applies a transformation after this
// one's, "prepend" before it. Rotation angles are degrees, as the runtime's 3D matrix takes them.
#include "base/Vector3D.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace base {

class Matrix3D {
public:
    using RawData = std::array<double, 16>;

    Matrix3D() { identity(); }
    explicit Matrix3D(const RawData& raw) : raw_(raw) {}

    const RawData& rawData() const { return raw_; }
    void setRawData(const RawData& raw) { raw_ = raw; }
    double& at(int column, int row) { return raw_[std::size_t(column * 4 + row)]; }
    double at(int column, int row) const { return raw_[std::size_t(column * 4 + row)]; }

    void identity();
    void copyFrom(const Matrix3D& m) { raw_ = m.raw_; }
    Matrix3D clone() const { return *this; }

    // This, then `m`.
    void append(const Matrix3D& m);
    // `m`, then this.
    void prepend(const Matrix3D& m);
    void appendTranslation(double x, double y, double z);
    void appendScale(double x, double y, double z);
    // A rotation by `degrees` about `axis` (normalised here) through `pivot`.
    void appendRotation(double degrees, const Vector3D& axis, const Vector3D& pivot = {});
    void prependTranslation(double x, double y, double z);
    void prependScale(double x, double y, double z);
    void prependRotation(double degrees, const Vector3D& axis, const Vector3D& pivot = {});

    // The matrix applied to (v.x, v.y, v.z, 1); the result's w is the fourth row's result.
    Vector3D transformVector(const Vector3D& v) const;
    // As transformVector, without the translation (w is 0).
    Vector3D deltaTransformVector(const Vector3D& v) const;

    // The 16 values from `src[index]` on; `transpose` reads them row by row instead. A list too
    // short for 16 values is refused with RangeError and leaves the matrix unchanged.
    void copyRawDataFrom(const std::vector<double>& src, std::size_t index = 0, bool transpose = false);
    // Writes the 16 values into `dest` from `index` on (growing it when needed); `transpose`
    // writes them row by row.
    void copyRawDataTo(std::vector<double>& dest, std::size_t index = 0, bool transpose = false) const;
    // The 16 values as 32-bit floats, the form the GPU takes for constant registers; with
    // `transpose`, row by row (one register per row).
    void copyRawDataTo(float* dest16, bool transpose) const;

    friend bool operator==(const Matrix3D&, const Matrix3D&) = default;

private:
    static Matrix3D rotation(double degrees, const Vector3D& axis, const Vector3D& pivot);
    // a·b in column-vector terms: b applies first.
    static RawData multiply(const RawData& a, const RawData& b);

    RawData raw_{};
};

} // namespace base
