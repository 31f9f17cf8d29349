/*
 * Checks a vertex list stored as one flat array of doubles, eight per vertex, with the position in
 * elements 0 and 1 and red, green, blue and alpha in 2 to 5. The tests change vertices through the
 * setters and then read the raw elements, because the same colour is stored differently with and
 * without premultiplied alpha. Later tests cover bounds, copying between lists and range errors,
 * which must leave the data as it was.
 */
#include "engine/utils/VertexData.h"

#include "base/Error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

using engine::utils::VertexData;

namespace {

// Returns a copy of the eight elements, so a saved vertex keeps its old values when the data
// changes later. The index must be that of an existing vertex, since the iterators are not range
// checked.
std::vector<double> vertex(const VertexData& d, int i)
{
    const auto& raw = d.rawData();
    return {raw.begin() + i * 8, raw.begin() + i * 8 + 8};
}

// Places a unit square on four vertices that must already exist; only their positions change.
void square(VertexData& d, int first)
{
    d.setPosition(first + 0, 0, 0);
    d.setPosition(first + 1, 1, 0);
    d.setPosition(first + 2, 0, 1);
    d.setPosition(first + 3, 1, 1);
}

} // namespace

TEST(VertexData, NewVerticesAreBlackOpaqueAtTheOrigin)
{
    VertexData d(4);
    EXPECT_EQ(d.rawData().size(), 32u);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(vertex(d, i), (std::vector<double>{0, 0, 0, 0, 0, 1, 0, 0}));
    // Black counts as a tint: only white at full alpha on every vertex is untinted, so one alpha
    // of 0.5 is enough to bring it back.
    EXPECT_TRUE(d.tinted());
    d.setUniformColor(0xFFFFFF);
    EXPECT_FALSE(d.tinted());
    d.setAlpha(2, 0.5);
    EXPECT_TRUE(d.tinted());

    d.setNumVertices(2);
    EXPECT_EQ(d.rawData().size(), 16u);
    // Vertex 2 was white at alpha 0.5 before the list shrank. Growing again must give a fresh
    // black, opaque vertex, not the old contents.
    d.setNumVertices(3);
    EXPECT_EQ(vertex(d, 2), (std::vector<double>{0, 0, 0, 0, 0, 1, 0, 0}));
    EXPECT_THROW(d.setNumVertices(-1), base::RangeError);
    // The refused resize keeps the earlier count.
    EXPECT_EQ(d.numVertices(), 3);
}

// Colour and alpha in both modes. Each case starts from one vertex with the given mode.
TEST(VertexData, ColourAndAlphaInBothModes)
{
    struct Case {
        const char* what;
        bool premultiplied;
        std::function<void(VertexData&)> op;
        std::vector<double> rgba; // elements 2 to 5 afterwards
        std::uint32_t color;      // getColor afterwards
    };
    // In premultiplied mode the stored colour is multiplied by alpha and getColor divides it back.
    // Alpha 0 is stored there as 0.001, so red becomes 0.001 and 0.001 / 0.001 still gives 0xFF.
    const Case cases[] = {
        {"straight colour", false, [](VertexData& d) { d.setAlpha(0, 0.5); d.setColor(0, 0xFF8000); },
         {1, 128 / 255.0, 0, 0.5}, 0xFF8000},
        {"premultiplied colour under half alpha", true, [](VertexData& d) { d.setAlpha(0, 0.5); d.setColor(0, 0xFF0000); },
         {0.5, 0, 0, 0.5}, 0xFF0000},
        {"premultiplied alpha 0 keeps the colour recoverable", true,
         [](VertexData& d) { d.setColor(0, 0xFF0000); d.setAlpha(0, 0); }, {0.001, 0, 0, 0.001}, 0xFF0000},
        {"straight alpha 0 is stored as it is", false, [](VertexData& d) { d.setColor(0, 0xFF0000); d.setAlpha(0, 0); },
         {1, 0, 0, 0}, 0xFF0000},
        {"premultiplied with alpha element 0 reads black", true,
         [](VertexData& d) { d.setColor(0, 0xFFFFFF); d.setPremultipliedAlpha(false, false); d.setAlpha(0, 0);
                             // Alpha was set in straight mode, where a true 0 is stored instead of
                             // 0.001. Switching back without converting leaves white beside alpha
                             // 0, and getColor answers black because it has no divisor.
                             d.setPremultipliedAlpha(true, false); },
         {1, 1, 1, 0}, 0},
        {"scaleAlpha by 1 changes nothing", false, [](VertexData& d) { d.setColor(0, 0x808080); d.scaleAlpha(0, 1); },
         {128 / 255.0, 128 / 255.0, 128 / 255.0, 1}, 0x808080},
        {"straight scaleAlpha halves the alpha only", false,
         [](VertexData& d) { d.setColor(0, 0xFFFFFF); d.scaleAlpha(0, 0.5); }, {1, 1, 1, 0.5}, 0xFFFFFF},
        {"premultiplied scaleAlpha rescales the colour", true,
         [](VertexData& d) { d.setColor(0, 0xFFFFFF); d.scaleAlpha(0, 0.5); }, {0.5, 0.5, 0.5, 0.5}, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        VertexData d(1, c.premultiplied);
        c.op(d);
        const auto v = vertex(d, 0);
        // The index k covers colour and alpha, which start at element 2 of the vertex.
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[std::size_t(2 + k)], c.rgba[std::size_t(k)], 1e-12) << c.what << " element " << 2 + k;
        EXPECT_EQ(d.getColor(0), c.color) << c.what;
    }
}

TEST(VertexData, SwitchingAlphaModes)
{
    VertexData d(2);
    d.setColor(0, 0x808080);
    d.rawData(); // the list itself
    // Vertex 0: grey (0.5) at alpha 0.5; vertex 1: alpha 0, whose colour cannot be divided back.
    d.setAlpha(0, 0.5);
    d.setColor(1, 0xFFFFFF);
    d.setAlpha(1, 0);
    std::vector<double> grey = vertex(d, 0);
    // By default the switch also converts the elements: 128 / 255 at alpha 0.5 is stored as about
    // 0.251.
    d.setPremultipliedAlpha(true);
    EXPECT_NEAR(vertex(d, 0)[2], grey[2] * 0.5, 1e-15);
    EXPECT_EQ(vertex(d, 1)[2], 0); // multiplied by alpha 0
    d.setPremultipliedAlpha(false);
    EXPECT_NEAR(vertex(d, 0)[2], grey[2], 1e-15);
    EXPECT_EQ(vertex(d, 1)[2], 0); // divisor 0: kept as it was
    d.setPremultipliedAlpha(true, false); // only the mode
    EXPECT_NEAR(vertex(d, 0)[2], grey[2], 1e-15);
    EXPECT_TRUE(d.premultipliedAlpha());
}

TEST(VertexData, BoundsOfRanges)
{
    VertexData d(8);
    square(d, 0);
    square(d, 4);
    // Moves the second square to x 10 to 11 and y 20 to 21, so both together span 11 x 21.
    for (int i = 4; i < 8; ++i) d.translateVertex(i, 10, 20);

    base::Matrix quarter;
    // The quarter turn takes (1, 0) to (0, 1) and (0, 1) to (-1, 0), so the turned square spans x
    // from -1 to 0.
    quarter.rotate(std::numbers::pi / 2);
    const struct {
        const char* what;
        const base::Matrix* m;
        int from, count;
        base::Rectangle expected;
    } cases[] = {
        {"first square turned a quarter", &quarter, 0, 4, {-1, 0, 1, 1}},
        {"second square", nullptr, 4, 4, {10, 20, 1, 1}},
        {"count past the end means to the end", nullptr, 4, 99, {10, 20, 1, 1}},
        {"all", nullptr, 0, -1, {0, 0, 11, 21}},
    };
    for (const auto& c : cases) {
        const base::Rectangle r = d.getBounds(c.m, c.from, c.count);
        EXPECT_NEAR(r.x, c.expected.x, 1e-12) << c.what;
        EXPECT_NEAR(r.y, c.expected.y, 1e-12) << c.what;
        EXPECT_NEAR(r.width, c.expected.width, 1e-12) << c.what;
        EXPECT_NEAR(r.height, c.expected.height, 1e-12) << c.what;
    }
    // Starting at 8 covers no vertices. The result is not a 0 x 0 rectangle, so a caller must not
    // treat it as an ordinary empty one.
    const base::Rectangle none = d.getBounds(nullptr, 8);
    EXPECT_EQ(none.x, std::numeric_limits<double>::max());
    EXPECT_EQ(none.width, -std::numeric_limits<double>::infinity());
}

TEST(VertexData, CloneAppendAndCopy)
{
    VertexData d(8, true);
    for (int i = 0; i < 8; ++i) d.setPosition(i, i, -i);
    const VertexData second = d.clone(4, 4);
    EXPECT_EQ(second.numVertices(), 4);
    EXPECT_TRUE(second.premultipliedAlpha());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(vertex(second, i), vertex(d, 4 + i));

    VertexData joined(0);
    joined.append(second);
    joined.append(second);
    EXPECT_EQ(joined.numVertices(), 8);
    // Vertex 5 is vertex 1 of the second appended copy, which came from vertex 4 + 1 of the
    // source.
    EXPECT_EQ(vertex(joined, 5), vertex(d, 5));

    VertexData target(6);
    d.copyTo(target, 2, 6); // vertices 6 and 7 into 2 and 3
    EXPECT_EQ(vertex(target, 2), vertex(d, 6));
    EXPECT_EQ(vertex(target, 3), vertex(d, 7));

    // Overlapping copy within one vertex data.
    VertexData shift(4);
    for (int i = 0; i < 4; ++i) shift.setPosition(i, i, 0);
    // Vertices 0 to 2 move to 1 to 3. A plain front-to-back copy would overwrite vertex 1 before
    // reading it and spread x = 0 over the whole list; the right result is 0, 0, 1, 2.
    shift.copyTo(shift, 1, 0, 3);
    for (int i = 1; i < 4; ++i) EXPECT_EQ(shift.getPosition(i).x, i - 1);
}

// A refused copy writes nothing: the target is checked for room before the first element.
TEST(VertexData, ARefusedCopyLeavesTheTargetUntouched)
{
    VertexData source(4);
    // Positions from 100 up differ from the target's zeros, so even a partial write would show.
    for (int i = 0; i < 4; ++i) source.setPosition(i, 100 + i, 0);
    // The target holds three vertices. From vertex 1 there is room for two, but a count of -1 asks
    // for all four; from vertex 2, a count of 3 would end at 5.
    const struct {
        const char* what;
        int targetVertex, vertex, count;
    } cases[] = {
        {"not enough room", 1, 0, -1},
        {"negative target vertex", -1, 0, 2},
        {"count reaching past the target", 2, 0, 3},
    };
    for (const auto& c : cases) {
        VertexData target(3);
        // Plain auto makes a copy, which the comparison needs: a reference would compare the list
        // with itself.
        const auto before = target.rawData();
        EXPECT_THROW(source.copyTo(target, c.targetVertex, c.vertex, c.count), base::RangeError) << c.what;
        EXPECT_EQ(target.rawData(), before) << c.what;
    }
}

TEST(VertexData, OutOfRangeVertexIsRefusedBeforeWriting)
{
    VertexData d(2);
    const auto before = d.rawData();
    EXPECT_THROW(d.setPosition(2, 1, 1), base::RangeError);
    EXPECT_THROW(d.setColor(-1, 0xFF), base::RangeError);
    EXPECT_THROW(d.getAlpha(5), base::RangeError);
    // Vertex 1 exists, but a count of 2 reaches vertex 2, so the whole range is refused.
    EXPECT_THROW(d.transformVertex(1, base::Matrix(), 2), base::RangeError);
    EXPECT_EQ(d.rawData(), before);
}
