/*
 * Checks how nine-slice and three-slice sets cut a source texture into sub-textures, and which of
 * those pieces get a frame when the source was trimmed. The grid and slice sizes are given in the
 * untrimmed image's points, while the regions cut lie in the smaller trimmed texture, so most
 * expected numbers are a grid position less the trimmed pixels. Each test builds a SourceTexture
 * with a size and perhaps a frame, cuts it, and passes the pieces to expectPiece, which reads them
 * back through pieceOf. The disposal test relies on the source's own count of dispose calls.
 */
#include "kit/textures/Scale3Textures.h"
#include "kit/textures/Scale9Textures.h"

#include "engine/textures/SubTexture.h"
#include "engine/textures/Texture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using base::Rectangle;
using engine::textures::SubTexture;
using engine::textures::Texture;
using kit::textures::Scale3Textures;
using kit::textures::Scale9Textures;

namespace {

// A source texture of a given size and optional frame, with no GPU texture behind it; it counts
// its disposals.
class SourceTexture : public Texture {
public:
    // Width and height are those of the trimmed texture. The frame has the untrimmed size, and its
    // x and y are minus the pixels trimmed off the left and top; without a frame nothing was
    // trimmed.
    SourceTexture(double w, double h, std::optional<Rectangle> frame = std::nullopt) : w_(w), h_(h)
    {
        setFrame(frame);
    }
    double width() const override { return w_; }
    double height() const override { return h_; }
    void dispose() override
    {
        // Counts every call, also one on a texture already disposed. The disposal test depends on
        // this to tell one call from two.
        ++disposals;
        Texture::dispose();
    }
    int disposals = 0;

private:
    double w_;
    double h_;
};

struct Piece {
    Rectangle region;
    std::optional<Rectangle> frame;
};

// Where the piece lies in its source (in the source's points), and its frame.
Piece pieceOf(const std::shared_ptr<Texture>& texture, const Texture& source)
{
    const auto* sub = dynamic_cast<const SubTexture*>(texture.get());
    EXPECT_NE(sub, nullptr);
    EXPECT_EQ(sub->parent().get(), &source);
    // The clipping is held as fractions of the parent's size, so it is scaled back to points. A
    // piece 5 wide in a source 30 wide is stored as 5 / 30 and comes back as 5.
    const Rectangle c = sub->clipping();
    const double w = source.width(), h = source.height();
    Piece p{{c.x * w, c.y * h, c.width * w, c.height * h}, std::nullopt};
    if (texture->hasFrame()) p.frame = texture->frame();
    return p;
}

// Compares one piece with its expected region and frame. The region went through a division and a
// multiplication, so it is compared with the few units of rounding that EXPECT_DOUBLE_EQ allows.
void expectPiece(const std::shared_ptr<Texture>& texture, const Texture& source, const Rectangle& region,
                 const std::optional<Rectangle>& frame, const char* name)
{
    // Adds the piece's name to each failure below, since all pieces are checked by the same lines.
    SCOPED_TRACE(name);
    const Piece p = pieceOf(texture, source);
    EXPECT_DOUBLE_EQ(p.region.x, region.x);
    EXPECT_DOUBLE_EQ(p.region.y, region.y);
    EXPECT_DOUBLE_EQ(p.region.width, region.width);
    EXPECT_DOUBLE_EQ(p.region.height, region.height);
    // Leaves the helper when only one side has a frame, so the comparison below can dereference
    // both. The calling test carries on with its next piece.
    ASSERT_EQ(p.frame.has_value(), frame.has_value());
    if (frame) {
        EXPECT_TRUE(p.frame->equals(*frame))
            << p.frame->x << "," << p.frame->y << "," << p.frame->width << "," << p.frame->height;
    }
}

// Cuts columns 5 and 20 wide and rows 4 and 14 high, with the last column and row taking the rest.
// In a 30 x 24 image the last column is 30 - 25 = 5 wide and the last row 24 - 18 = 6 high.
const Rectangle kGrid(5, 4, 20, 14);

} // namespace

TEST(Scale9Textures, AnUntrimmedSourceIsCutAlongTheGridWithoutFrames)
{
    auto source = base::make<SourceTexture>(30, 24);
    auto set = base::make<Scale9Textures>(source, kGrid);
    EXPECT_TRUE(set->scale9Grid().equals(kGrid));
    EXPECT_EQ(set->texture(), source);
    EXPECT_TRUE(source->hasImage(*set)) << "the set registers as a user of its source";
    const std::nullopt_t none = std::nullopt;
    expectPiece(set->topLeft(), *source, {0, 0, 5, 4}, none, "topLeft");
    expectPiece(set->topCenter(), *source, {5, 0, 20, 4}, none, "topCenter");
    expectPiece(set->topRight(), *source, {25, 0, 5, 4}, none, "topRight");
    expectPiece(set->middleLeft(), *source, {0, 4, 5, 14}, none, "middleLeft");
    expectPiece(set->middleCenter(), *source, {5, 4, 20, 14}, none, "middleCenter");
    expectPiece(set->middleRight(), *source, {25, 4, 5, 14}, none, "middleRight");
    expectPiece(set->bottomLeft(), *source, {0, 18, 5, 6}, none, "bottomLeft");
    expectPiece(set->bottomCenter(), *source, {5, 18, 20, 6}, none, "bottomCenter");
    expectPiece(set->bottomRight(), *source, {25, 18, 5, 6}, none, "bottomRight");
}

TEST(Scale9Textures, PixelsTrimmedOffTheLeftComeBackAsFramesOnTheLeftColumn)
{
    // 3 pixels trimmed off the left: the texture is 27 wide inside a frame of 30.
    auto source = base::make<SourceTexture>(27, 24, Rectangle(-3, 0, 30, 24));
    // The left column should be 5 wide but 3 of that are gone, so 2 remain, under a frame 5 wide
    // at x = -3. The centre column starts at 5 - 3 = 2 and the right one at 2 + 20 = 22; both are
    // complete and need no frame.
    auto set = base::make<Scale9Textures>(source, kGrid);
    expectPiece(set->topLeft(), *source, {0, 0, 2, 4}, Rectangle(-3, 0, 5, 4), "topLeft");
    expectPiece(set->middleLeft(), *source, {0, 4, 2, 14}, Rectangle(-3, 0, 5, 14), "middleLeft");
    expectPiece(set->bottomLeft(), *source, {0, 18, 2, 6}, Rectangle(-3, 0, 5, 6), "bottomLeft");
    expectPiece(set->topCenter(), *source, {2, 0, 20, 4}, std::nullopt, "topCenter");
    expectPiece(set->middleRight(), *source, {22, 4, 5, 14}, std::nullopt, "middleRight");
    expectPiece(set->bottomRight(), *source, {22, 18, 5, 6}, std::nullopt, "bottomRight");
}

TEST(Scale9Textures, PixelsTrimmedOffTheTopAndRightGiveFramesToThoseEdges)
{
    // 2 off the top and 4 off the right: the texture is 26 x 22 inside a frame of 30 x 24.
    auto source = base::make<SourceTexture>(26, 22, Rectangle(0, -2, 30, 24));
    // The top row keeps 4 - 2 = 2 points, so the middle row starts at 2 and the bottom row at 16.
    // The right column keeps 26 - 25 = 1 of its 5 points. Pixels lost on the right show only in
    // the frame's greater width, with x staying 0; the top right piece lost pixels on both edges
    // and carries both corrections.
    auto set = base::make<Scale9Textures>(source, kGrid);
    expectPiece(set->topLeft(), *source, {0, 0, 5, 2}, Rectangle(0, -2, 5, 4), "topLeft");
    expectPiece(set->topCenter(), *source, {5, 0, 20, 2}, Rectangle(0, -2, 20, 4), "topCenter");
    expectPiece(set->topRight(), *source, {25, 0, 1, 2}, Rectangle(0, -2, 5, 4), "topRight");
    expectPiece(set->middleLeft(), *source, {0, 2, 5, 14}, std::nullopt, "middleLeft");
    expectPiece(set->middleCenter(), *source, {5, 2, 20, 14}, std::nullopt, "middleCenter");
    expectPiece(set->middleRight(), *source, {25, 2, 1, 14}, Rectangle(0, 0, 5, 14), "middleRight");
    expectPiece(set->bottomCenter(), *source, {5, 16, 20, 6}, std::nullopt, "bottomCenter");
    expectPiece(set->bottomRight(), *source, {25, 16, 1, 6}, Rectangle(0, 0, 5, 6), "bottomRight");
}

TEST(Scale9Textures, DisposeReleasesTheSourceAndPiecesOnce)
{
    auto source = base::make<SourceTexture>(30, 24);
    auto set = base::make<Scale9Textures>(source, kGrid);
    set->dispose();
    EXPECT_FALSE(source->hasImage(*set));
    // removeImage disposes the source as its last user left, then the set disposes it again.
    EXPECT_EQ(source->disposals, 2);
    // After disposal the source and piece accessors return null, while the grid can still be read.
    EXPECT_EQ(set->texture(), nullptr);
    EXPECT_EQ(set->topLeft(), nullptr);
    EXPECT_EQ(set->bottomRight(), nullptr);
    EXPECT_TRUE(set->scale9Grid().equals(kGrid)) << "the grid stays";
    // A second call must not reach the source again, so its count stays at 2.
    set->dispose();
    EXPECT_EQ(source->disposals, 2);

    auto shared = base::make<SourceTexture>(30, 24);
    shared->setKeepAlways(true);
    auto other = base::make<Scale9Textures>(shared, kGrid);
    other->dispose();
    EXPECT_EQ(shared->disposals, 1) << "kept by keepAlways from removeImage, disposed by the set itself";
}

TEST(Scale3Textures, CutsColumnsOrRows)
{
    auto source = base::make<SourceTexture>(40, 30);
    // The slice sizes are the first and second parts, measured from the top here: 8, then 10, and
    // the third row takes 30 - 18 = 12.
    Scale3Textures vertical(source, 8, 10, Scale3Textures::DIRECTION_VERTICAL);
    EXPECT_FALSE(source->hasImage(vertical)) << "a three-slice set does not register";
    expectPiece(vertical.first(), *source, {0, 0, 40, 8}, std::nullopt, "first");
    expectPiece(vertical.second(), *source, {0, 8, 40, 10}, std::nullopt, "second");
    expectPiece(vertical.third(), *source, {0, 18, 40, 12}, std::nullopt, "third");

    // Only the vertical direction cuts rows. Any other string tried here is kept unchanged by
    // direction() and cuts columns, the third being 40 - 18 = 22 wide.
    for (const char* direction : {"horizontal", "vertcal", ""}) {
        Scale3Textures horizontal(source, 8, 10, direction);
        EXPECT_EQ(horizontal.direction(), direction);
        expectPiece(horizontal.first(), *source, {0, 0, 8, 30}, std::nullopt, direction);
        expectPiece(horizontal.second(), *source, {8, 0, 10, 30}, std::nullopt, direction);
        expectPiece(horizontal.third(), *source, {18, 0, 22, 30}, std::nullopt, direction);
    }
}

TEST(Scale3Textures, TrimmedSourcesGetFrames)
{
    // Horizontal, 2 off the left and 3 off the top: 38 x 27 inside 40 x 30.
    auto source = base::make<SourceTexture>(38, 27, Rectangle(-2, -3, 40, 30));
    // No direction is passed, and the cut is into columns. The first keeps 8 - 2 = 6 points, so
    // the second starts at 6 and the third at 16. The 3 points lost at the top run through every
    // column, so all three get a frame 30 high at y = -3, and only the first also has x = -2.
    Scale3Textures h(source, 8, 10);
    expectPiece(h.first(), *source, {0, 0, 6, 27}, Rectangle(-2, -3, 8, 30), "first");
    expectPiece(h.second(), *source, {6, 0, 10, 27}, Rectangle(0, -3, 10, 30), "second");
    expectPiece(h.third(), *source, {16, 0, 22, 27}, Rectangle(0, -3, 22, 30), "third");

    // Vertical, 5 off the bottom only: 40 x 25 inside 40 x 30; the third row loses them.
    auto bottom = base::make<SourceTexture>(40, 25, Rectangle(0, 0, 40, 30));
    // The third row should be 30 - 18 = 12 high, but the texture ends at 25 and leaves 7. Its
    // frame stays at 0, 0 because the missing points lie below the piece.
    Scale3Textures v(bottom, 8, 10, "vertical");
    expectPiece(v.first(), *bottom, {0, 0, 40, 8}, std::nullopt, "first");
    expectPiece(v.second(), *bottom, {0, 8, 40, 10}, std::nullopt, "second");
    expectPiece(v.third(), *bottom, {0, 18, 40, 7}, Rectangle(0, 0, 40, 12), "third");
}
