#pragma once
// Operations on 2D matrices beyond the runtime's own: the point transform, the skew, the
// prepending forms (the new transformation applies before the matrix's own) and the conversion
// to the 4 x 4 form that shader constants take. Holds only class-wide operations.
#include "base/Matrix.h"
#include "base/Matrix3D.h"
#include "base/Point.h"

namespace engine::utils {

class MatrixUtil {
public:
    MatrixUtil() = delete;

    // (a·x + c·y + tx, b·x + d·y + ty).
    static base::Point transformCoords(const base::Matrix& matrix, double x, double y)
    {
        return {matrix.a * x + matrix.c * y + matrix.tx, matrix.b * x + matrix.d * y + matrix.ty};
    }

    // The matrix, then a skew.
    static void skew(base::Matrix& matrix, double skewX, double skewY);

    // base = base · prepended: `prepended` applies first.
    static void prependMatrix(base::Matrix& base, const base::Matrix& prepended);
    static void prependTranslation(base::Matrix& matrix, double dx, double dy);
    static void prependScale(base::Matrix& matrix, double sx, double sy);
    static void prependRotation(base::Matrix& matrix, double angle);
    static void prependSkew(base::Matrix& matrix, double skewX, double skewY);

    // Rows (a, c, 0, tx), (b, d, 0, ty), (0, 0, 1, 0), (0, 0, 0, 1).
    static void convertTo3D(const base::Matrix& matrix, base::Matrix3D& result);
    static base::Matrix3D convertTo3D(const base::Matrix& matrix)
    {
        base::Matrix3D m;
        convertTo3D(matrix, m);
        return m;
    }
};

} // namespace engine::utils
