/*
 * Checks the 2D and 4 × 4 matrices, points and rectangles against results worked out by hand.
 * Where rounding enters, as with rotations, values are compared through the expectNear overloads;
 * where the arithmetic is exact, with ==. Much of it settles order: whether an append, prepend or
 * concat acts on a point before or after the steps already there.
 */
#include "base/Error.h"
#include "base/Matrix.h"
#include "base/Matrix3D.h"
#include "base/Point.h"
#include "base/Rectangle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using base::Matrix;
using base::Matrix3D;
using base::Point;
using base::Rectangle;
using base::Vector3D;

namespace {

// The 2D matrices and points take angles in radians; the rotations of Matrix3D further down take
// degrees.
constexpr double kPi = std::numbers::pi;

// The cosine of kPi / 2 comes out near 6e-17 instead of 0, so exact equality would fail after a
// quarter turn.
void expectNear(const Point& got, const Point& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-12);
    EXPECT_NEAR(got.y, want.y, 1e-12);
}

void expectNear(const Matrix& got, const Matrix& want)
{
    EXPECT_NEAR(got.a, want.a, 1e-12);
    EXPECT_NEAR(got.b, want.b, 1e-12);
    EXPECT_NEAR(got.c, want.c, 1e-12);
    EXPECT_NEAR(got.d, want.d, 1e-12);
    EXPECT_NEAR(got.tx, want.tx, 1e-12);
    EXPECT_NEAR(got.ty, want.ty, 1e-12);
}

void expectNear(const Vector3D& got, const Vector3D& want)
{
    EXPECT_NEAR(got.x, want.x, 1e-12);
    EXPECT_NEAR(got.y, want.y, 1e-12);
    EXPECT_NEAR(got.z, want.z, 1e-12);
    EXPECT_NEAR(got.w, want.w, 1e-12);
}

} // namespace

TEST(Matrix, MapsPointsAndAppendsInOrder)
{
    // The arguments are a, b, c, d, tx, ty: x' = a*x + c*y + tx and y' = b*x + d*y + ty, so (1, 2)
    // goes to (10, 26.5). The delta form leaves out tx and ty.
    Matrix m(2, 0.5, -1, 3, 10, 20);
    expectNear(m.transformPoint({1, 2}), {2 * 1 - 1 * 2 + 10, 0.5 * 1 + 3 * 2 + 20});
    expectNear(m.deltaTransformPoint({1, 2}), {0, 6.5});

    // y grows downward: a quarter turn takes the x axis to the y axis (clockwise on screen).
    Matrix r;
    r.rotate(kPi / 2);
    expectNear(r.transformPoint({1, 0}), {0, 1});

    // Each append applies after what is there: translate, then scale, then rotate.
    Matrix seq;
    seq.translate(10, 0);
    seq.scale(2, 3);
    seq.rotate(kPi / 2);
    expectNear(seq.transformPoint({1, 1}), {-3, 22}); // (11, 1) -> (22, 3) -> (-3, 22)

    // concat(n): this, then n.
    Matrix t;
    t.translate(10, 0);
    Matrix s;
    s.scale(2, 2);
    // concat changes its own matrix, so each order starts from a copy. (1, 1) moved then doubled
    // is (22, 2); doubled then moved it is (12, 2).
    Matrix ts = t;
    ts.concat(s);
    expectNear(ts.transformPoint({1, 1}), {22, 2});
    Matrix st = s;
    st.concat(t);
    expectNear(st.transformPoint({1, 1}), {12, 2});
    // concat agrees with mapping through both, for a general pair.
    Matrix n(0.5, -1, 2, 1.5, -4, 7);
    Matrix mn = m;
    mn.concat(n);
    // m takes (3, -5) to (21, 6.5), and n takes that to (19.5, -4.25).
    expectNear(mn.transformPoint({3, -5}), n.transformPoint(m.transformPoint({3, -5})));
}

TEST(Matrix, CreateBoxIsRotateThenScaleThenTranslate)
{
    // The unequal scales make the order of rotation and scaling show, though only at the angles
    // other than 0.
    for (double angle : {0.0, 0.3, -2.0}) {
        Matrix box;
        box.createBox(2, 3, angle, 5, 6);
        Matrix seq;
        seq.rotate(angle);
        seq.scale(2, 3);
        seq.translate(5, 6);
        expectNear(box, seq);
    }
}

TEST(Matrix, InvertTable)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        Matrix m;
        Matrix want;
    };
    // In the scale and move row the translation is scaled back too: -10 / 2 and -20 / 4 both give
    // -5. The singular row has determinant 1*4 - 2*2 = 0 and loses its translation as well. In the
    // zero scale row a is 1 / 0, and tx is -3 times that.
    const std::vector<Case> cases = {
        {"identity", {}, {}},
        {"scale and move", {2, 0, 0, 4, 10, 20}, {0.5, 0, 0, 0.25, -5, -5}},
        {"rotation", {0, 1, -1, 0, 3, 4}, {0, -1, 1, 0, -4, 3}},
        // Singular with b or c set: the identity.
        {"singular", {1, 2, 2, 4, 5, 6}, {}},
        // Diagonal with a 0 is inverted element by element, as the runtime does.
        {"zero scale", {0, 0, 0, 2, 3, 4}, {inf, 0, 0, 0.5, -inf, -2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix m = c.m;
        m.invert();
        EXPECT_EQ(m, c.want);
    }
    // A general matrix times its inverse maps points back.
    Matrix g(1.5, -0.5, 0.25, 2, -7, 3);
    Matrix inv = g;
    inv.invert();
    expectNear(inv.transformPoint(g.transformPoint({4, -9})), {4, -9});
}

TEST(Point, Operations)
{
    Point p(3, 4);
    EXPECT_EQ(p.length(), 5);
    p.normalize(10);
    expectNear(p, {6, 8});
    Point zero;
    zero.normalize(1); // stays at the origin, no NaN
    EXPECT_EQ(zero, Point(0, 0));
    EXPECT_EQ(Point::distance({1, 1}, {4, 5}), 5);
    // The last argument is the weight of the first point: 0.25 gives 0.25 * (10, 0) + 0.75 * (0,
    // 10) = (2.5, 7.5).
    expectNear(Point::interpolate({10, 0}, {0, 10}, 1), {10, 0});
    expectNear(Point::interpolate({10, 0}, {0, 10}, 0), {0, 10});
    expectNear(Point::interpolate({10, 0}, {0, 10}, 0.25), {2.5, 7.5});
    expectNear(Point::polar(2, kPi / 2), {0, 2});
    EXPECT_TRUE(Point(1, 2).add({3, 4}).equals({4, 6}));
    EXPECT_TRUE(Point(1, 2).subtract({3, 4}).equals({-2, -2}));
}

TEST(Rectangle, UnionAndIntersectionTable)
{
    // Rectangles are x, y, width, height. A negative width counts as empty just like 0, and an
    // intersection that comes out empty is the all-zero rectangle, not a thin one on the shared
    // edge.
    struct Case {
        Rectangle a, b, unionAB, intersection;
        bool intersects;
    };
    const std::vector<Case> cases = {
        {{0, 0, 10, 10}, {5, 5, 10, 10}, {0, 0, 15, 15}, {5, 5, 5, 5}, true},
        {{0, 0, 10, 10}, {2, 3, 1, 1}, {0, 0, 10, 10}, {2, 3, 1, 1}, true},
        // Touching edges do not overlap.
        {{0, 0, 10, 10}, {10, 0, 5, 5}, {0, 0, 15, 10}, {}, false},
        {{0, 0, 10, 10}, {20, 20, 5, 5}, {0, 0, 25, 25}, {}, false},
        // An empty operand is ignored by union and empties the intersection, wherever it lies.
        {{0, 0, 10, 10}, {50, 50, 0, 0}, {0, 0, 10, 10}, {}, false},
        {{50, 50, 0, 5}, {1, 2, 3, 4}, {1, 2, 3, 4}, {}, false},
        {{0, 0, 10, 10}, {2, 2, -3, 4}, {0, 0, 10, 10}, {}, false},
        {{}, {}, {}, {}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& c = cases[i];
        EXPECT_EQ(c.a.unionWith(c.b), c.unionAB);
        EXPECT_EQ(c.b.unionWith(c.a), c.unionAB);
        EXPECT_EQ(c.a.intersection(c.b), c.intersection);
        EXPECT_EQ(c.b.intersection(c.a), c.intersection);
        EXPECT_EQ(c.a.intersects(c.b), c.intersects);
    }
}

TEST(Rectangle, EdgesContainmentAndResizing)
{
    Rectangle r(10, 20, 30, 40);
    EXPECT_EQ(r.right(), 40);
    EXPECT_EQ(r.bottom(), 60);
    EXPECT_TRUE(r.containsPoint({10, 20}));
    EXPECT_FALSE(r.containsPoint({40, 30})); // right edge is outside
    EXPECT_FALSE(r.containsPoint({20, 60})); // bottom edge is outside
    EXPECT_TRUE(r.contains(39.999, 59.999));
    // A rectangle contains itself, although its right and bottom edges are outside for points.
    EXPECT_TRUE(r.containsRect({10, 20, 30, 40}));
    EXPECT_FALSE(r.containsRect({10, 20, 31, 40}));

    Rectangle e = r;
    e.setLeft(0); // keeps the right edge
    EXPECT_EQ(e, Rectangle(0, 20, 40, 40));
    e.setBottom(100);
    EXPECT_EQ(e, Rectangle(0, 20, 40, 80));

    Rectangle g = r;
    // Each amount is applied on both sides: x goes down by 5 and the width up by 10, y goes up by
    // 10 and the height down by 20.
    g.inflate(5, -10);
    EXPECT_EQ(g, Rectangle(5, 30, 40, 20));

    EXPECT_FALSE(r.isEmpty());
    r.setEmpty();
    EXPECT_TRUE(r.isEmpty());
    EXPECT_EQ(r, Rectangle());
    r.setTo(1, 2, 3, 4);
    Rectangle copy;
    copy.copyFrom(r);
    EXPECT_TRUE(copy.equals(r));
}

TEST(Matrix3D, RawDataIsColumnMajorAndMatchesThe2DMapping)
{
    // The 2D matrix (2, 0, 0, 3, 10, 20) in 4 × 4 form.
    const Matrix3D m(Matrix3D::RawData{2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 1, 0, 10, 20, 0, 1});
    const Matrix m2(2, 0, 0, 3, 10, 20);
    const Point p = m2.transformPoint({4, 5});
    expectNear(m.transformVector({4, 5, 0}), {p.x, p.y, 0, 1});
    expectNear(m.deltaTransformVector({4, 5, 7}), {8, 15, 7, 0});

    std::vector<double> rows;
    // Sixteen numbers are written by rows from index 2, so the empty vector grows to 18. The size
    // is asserted because the iterators below would otherwise run past the end.
    m.copyRawDataTo(rows, 2, true);
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(std::vector<double>(rows.begin() + 2, rows.begin() + 6), (std::vector<double>{2, 0, 0, 10}));
    float f[16];
    m.copyRawDataTo(f, true);
    EXPECT_EQ(f[3], 10.0f);
    EXPECT_EQ(f[7], 20.0f);

    Matrix3D back;
    back.copyRawDataFrom(rows, 2, true);
    EXPECT_EQ(back, m);
    // Sixteen numbers from index 3 would need 19, and rows has 18. The refusal has to leave the
    // matrix as it was.
    EXPECT_THROW(back.copyRawDataFrom(rows, 3), base::RangeError);
    EXPECT_EQ(back, m);
}

TEST(Matrix3D, AppendAndPrependOrder)
{
    Matrix3D m;
    m.appendScale(2, 2, 2);
    m.appendTranslation(10, 0, 0);
    expectNear(m.transformVector({1, 1, 1}), {12, 2, 2, 1}); // scale first

    Matrix3D p;
    p.appendScale(2, 2, 2);
    p.prependTranslation(10, 0, 0);
    expectNear(p.transformVector({1, 1, 1}), {22, 2, 2, 1}); // translation first

    Matrix3D rot;
    rot.appendRotation(90, {0, 0, 1});
    expectNear(rot.transformVector({1, 0, 0}), {0, 1, 0, 1});
    Matrix3D pivoted;
    // Seen from the pivot (1, 1, 0), the point (2, 1, 0) lies at (1, 0, 0). The half turn takes it
    // to (-1, 0, 0), which is (0, 1, 0) seen from the origin.
    pivoted.appendRotation(180, {0, 0, 5}, {1, 1, 0}); // axis length does not matter
    expectNear(pivoted.transformVector({2, 1, 0}), {0, 1, 0, 1});

    // appendTranslation agrees with appending a translation matrix, also for a projective one.
    Matrix3D proj(Matrix3D::RawData{1, 2, 3, 0.5, 4, 5, 6, 0.25, 7, 8, 9, 2, 1, 1, 1, 1});
    // The fourth row of proj is 0.5, 0.25, 2, 1, so the translation has to be added in proportion
    // to it: the first element becomes 1 + 3 * 0.5 = 2.5. Adding to the last column alone would
    // give another matrix.
    Matrix3D viaAppend = proj, t;
    t.appendTranslation(3, -4, 5);
    viaAppend.append(t);
    proj.appendTranslation(3, -4, 5);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(proj.rawData()[i], viaAppend.rawData()[i], 1e-12);

    Matrix3D a, b;
    a.appendRotation(30, {1, 0, 0});
    b.appendTranslation(1, 2, 3);
    Matrix3D ab = a;
    ab.append(b);
    Matrix3D ba = b;
    ba.prepend(a);
    // Both mean a first, then b: one appends the later step, the other prepends the earlier one.
    EXPECT_EQ(ab, ba);
    ab.identity();
    EXPECT_EQ(ab, Matrix3D());
}
