/*
 * Checks the 2D matrix helpers and the rectangle helpers against results worked out by hand or by
 * a second route. The prepend cases compare each helper with the plain matrix operations that
 * should give the same result. The other tests use small tables or literal values, compared
 * exactly unless trigonometry brings in rounding.
 */
#include "engine/utils/MatrixUtil.h"
#include "engine/utils/RectangleUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>

using engine::utils::MatrixUtil;
using engine::utils::RectangleUtil;

namespace {

void expectNear(const base::Matrix& m, const base::Matrix& e)
{
    // The tolerance absorbs rounding from sines, cosines and a different order of multiplication.
    EXPECT_NEAR(m.a, e.a, 1e-12);
    EXPECT_NEAR(m.b, e.b, 1e-12);
    EXPECT_NEAR(m.c, e.c, 1e-12);
    EXPECT_NEAR(m.d, e.d, 1e-12);
    EXPECT_NEAR(m.tx, e.tx, 1e-12);
    EXPECT_NEAR(m.ty, e.ty, 1e-12);
}

} // namespace

// Each prepend applies its transformation before the matrix's own: the same as making the
// transformation alone and appending the matrix to it.
TEST(MatrixUtil, PrependsApplyBeforeTheMatrix)
{
    // No element is zero or one, so a prepend that acted on the wrong side would give a different
    // matrix.
    const base::Matrix m(1.5, 0.2, -0.3, 0.8, 7, -4);
    const struct {
        const char* what;
        std::function<void(base::Matrix&)> prepend;
        std::function<void(base::Matrix&)> alone;
    } cases[] = {
        {"translation", [](base::Matrix& x) { MatrixUtil::prependTranslation(x, 3, -2); },
         [](base::Matrix& x) { x.translate(3, -2); }},
        {"scale", [](base::Matrix& x) { MatrixUtil::prependScale(x, 2, 0.5); }, [](base::Matrix& x) { x.scale(2, 0.5); }},
        {"rotation", [](base::Matrix& x) { MatrixUtil::prependRotation(x, 0.7); }, [](base::Matrix& x) { x.rotate(0.7); }},
        {"skew", [](base::Matrix& x) { MatrixUtil::prependSkew(x, 0.3, -0.2); },
         [](base::Matrix& x) { MatrixUtil::skew(x, 0.3, -0.2); }},
        {"matrix", [](base::Matrix& x) { MatrixUtil::prependMatrix(x, base::Matrix(2, 1, 0, 3, 4, 5)); },
         [](base::Matrix& x) { x = base::Matrix(2, 1, 0, 3, 4, 5); }},
    };
    for (const auto& c : cases) {
        base::Matrix prepended = m;
        c.prepend(prepended);
        // A default matrix is the identity, so after the next call it holds the transformation
        // alone.
        base::Matrix expected;
        c.alone(expected);
        // The order matters: for the translation by (3, -2), tx becomes 1.5 * 3 + -0.3 * -2 + 7 =
        // 12.1, whereas appending it to m would give 7 + 3 = 10.
        expected.concat(m);
        expectNear(prepended, expected);
    }
}

TEST(MatrixUtil, SkewAndCoordinates)
{
    base::Matrix m;
    MatrixUtil::skew(m, std::numbers::pi / 2, 0);
    // A skew of a quarter turn on x lays the y axis onto -x.
    const base::Point p = MatrixUtil::transformCoords(m, 0, 1);
    EXPECT_NEAR(p.x, -1, 1e-12);
    EXPECT_NEAR(p.y, 0, 1e-12);
    EXPECT_EQ(MatrixUtil::transformCoords(base::Matrix(2, 0, 0, 3, 10, 20), 1, 1), base::Point(12, 23));
}

TEST(MatrixUtil, ConvertTo3D)
{
    const base::Matrix3D m = MatrixUtil::convertTo3D(base::Matrix(2, 0, 0, 3, 10, 20));
    EXPECT_EQ(m.rawData(), (base::Matrix3D::RawData{2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 10, 20, 0, 1}));
    // Six distinct values show where each element lands: a, b and c, d open the first two groups
    // of four, and tx, ty open the last.
    const base::Matrix3D n = MatrixUtil::convertTo3D(base::Matrix(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(n.rawData(), (base::Matrix3D::RawData{1, 2, 0, 0, 3, 4, 0, 0, 0, 0, 1, 0, 5, 6, 0, 1}));
}

TEST(RectangleUtil, IntersectAndFit)
{
    const struct {
        base::Rectangle a, b, expected;
    } intersections[] = {
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {10, 0, 0, 5}},   // touching: zero width, not emptied
        {{0, 0, 10, 10}, {20, 20, 5, 5}, {0, 0, 0, 0}},   // apart: emptied
        {{0, 0, 10, 10}, {2, 3, 4, 20}, {2, 3, 4, 7}},
    };
    for (const auto& c : intersections) EXPECT_EQ(RectangleUtil::intersect(c.a, c.b), c.expected);

    // The first case scales by min(100 / 200, 100 / 100) = 0.5 to 100 x 50 and centres it at y =
    // (100 - 50) / 2 = 25. Without scaling the size stays, so x = (100 - 200) / 2 = -50.
    const struct {
        base::Rectangle r, into;
        bool scale;
        base::Rectangle expected;
    } fits[] = {
        {{0, 0, 200, 100}, {0, 0, 100, 100}, true, {0, 25, 100, 50}},
        {{0, 0, 50, 100}, {10, 10, 100, 100}, true, {35, 10, 50, 100}},
        {{0, 0, 200, 100}, {0, 0, 100, 100}, false, {-50, 0, 200, 100}},
    };
    for (const auto& c : fits) EXPECT_EQ(RectangleUtil::fit(c.r, c.into, c.scale), c.expected);
}
