/*
 * Stores and edits vertices in one flat list, keeping its length at eight elements for each
 * counted vertex. Single-vertex methods check the index and then work on the elements through a
 * raw pointer, while range methods settle or check their count first. Colour and alpha depend on
 * each other when alpha is premultiplied, so changes of alpha go through setAlpha, which reads the
 * colour back and stores it again.
 */
#include "engine/utils/VertexData.h"

#include "base/Error.h"
#include "base/Numbers.h"
#include "engine/utils/MatrixUtil.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace engine::utils {

namespace {
// Callers pass positions in elements, not vertices, so both numbers in the message are multiples
// of eight.
[[noreturn]] void outOfRange(std::int64_t index, std::int64_t length)
{
    throw base::RangeError("The index " + std::to_string(index) + " is out of range " + std::to_string(length) + ".",
                           1125);
}

// The largest number of vertices a list of 32-bit element indices can address.
constexpr std::int32_t kMaxVertices = std::numeric_limits<std::int32_t>::max() / VertexData::ELEMENTS_PER_VERTEX;
} // namespace

VertexData::VertexData(std::int32_t numVertices, bool premultipliedAlpha) : mPremultipliedAlpha(premultipliedAlpha)
{
    // The count starts at 0, so this fills in the default vertices and also refuses a bad count.
    setNumVertices(numVertices);
}

void VertexData::setNumVertices(std::int32_t value)
{
    // Tested before the list is touched, so a refused count leaves the data as it was. The upper
    // limit also keeps getOffset within 32 bits.
    if (value < 0 || value > kMaxVertices) {
        throw base::RangeError("Invalid vertex count " + std::to_string(value), 1005);
    }
    if (value > mNumVertices) {
        // Growing keeps the existing vertices and appends defaults whose sixth element, alpha, is
        // 1. Shrinking drops vertices from the end.
        mRawData.reserve(std::size_t(value) * ELEMENTS_PER_VERTEX);
        for (std::int32_t i = mNumVertices; i < value; ++i) {
            mRawData.insert(mRawData.end(), {0, 0, 0, 0, 0, 1, 0, 0});
        }
    } else {
        mRawData.resize(std::size_t(value) * ELEMENTS_PER_VERTEX);
    }
    mNumVertices = value;
}

void VertexData::check(std::int32_t vertexID) const
{
    // Asking for vertex 4 of 4 reports index 32 out of range 32.
    if (vertexID < 0 || vertexID >= mNumVertices) {
        outOfRange(std::int64_t(vertexID) * ELEMENTS_PER_VERTEX, std::int64_t(mRawData.size()));
    }
}

std::int32_t VertexData::settleCount(std::int32_t vertexID, std::int32_t count) const
{
    // With 4 vertices, a start of 1 and a count of -1 or 10 both give 3. A start past the end
    // gives a negative count, which callers treat as an empty range; a negative start has to be
    // refused by the caller.
    const std::int32_t rest = mNumVertices - vertexID;
    return (count < 0 || count > rest) ? rest : count;
}

void VertexData::setPremultipliedAlpha(bool value, bool updateData)
{
    if (value == mPremultipliedAlpha) return;
    if (updateData) {
        for (std::int32_t i = 0; i < mNumVertices; ++i) {
            double* v = at(i);
            const double alpha = v[5];
            // One of the two factors is 1, since the modes differ here. Turning premultiplication
            // on takes red 0.8 at alpha 0.5 to 0.4, and turning it off divides back to 0.8.
            const double divisor = mPremultipliedAlpha ? alpha : 1.0;
            const double multiplier = value ? alpha : 1.0;
            // An alpha of 0 cannot be divided out, so such a vertex keeps its stored colour.
            if (divisor != 0) {
                for (int k = 2; k < 5; ++k) v[k] = v[k] / divisor * multiplier;
            }
        }
    }
    mPremultipliedAlpha = value;
}

bool VertexData::tinted() const
{
    for (std::int32_t i = 0; i < mNumVertices; ++i) {
        const double* v = at(i);
        for (int k = COLOR_OFFSET; k < COLOR_OFFSET + 4; ++k) {
            // New vertices are black and therefore count as tinted until they are set to white.
            if (v[k] != 1.0) return true;
        }
    }
    return false;
}

void VertexData::setPosition(std::int32_t vertexID, double x, double y)
{
    check(vertexID);
    double* v = at(vertexID);
    v[0] = x;
    v[1] = y;
}

base::Point VertexData::getPosition(std::int32_t vertexID) const
{
    check(vertexID);
    const double* v = at(vertexID);
    return {v[0], v[1]};
}

void VertexData::setTexCoords(std::int32_t vertexID, double u, double v)
{
    check(vertexID);
    double* p = at(vertexID);
    p[6] = u;
    p[7] = v;
}

base::Point VertexData::getTexCoords(std::int32_t vertexID) const
{
    check(vertexID);
    const double* v = at(vertexID);
    return {v[6], v[7]};
}

void VertexData::translateVertex(std::int32_t vertexID, double deltaX, double deltaY)
{
    check(vertexID);
    double* v = at(vertexID);
    v[0] += deltaX;
    v[1] += deltaY;
}

void VertexData::transformVertex(std::int32_t vertexID, const base::Matrix& matrix, std::int32_t numVertices)
{
    // A count of 0 or less changes nothing, and returns before the vertex index is checked.
    if (numVertices <= 0) return;
    check(vertexID);
    // The whole range is tested before the loop, so a range that is too long moves no vertex.
    // Subtracting avoids the overflow that vertexID + numVertices could have.
    if (numVertices > mNumVertices - vertexID) outOfRange(std::int64_t(mNumVertices) * ELEMENTS_PER_VERTEX, std::int64_t(mRawData.size()));
    for (std::int32_t i = 0; i < numVertices; ++i) {
        double* v = at(vertexID + i);
        // Each new coordinate depends on both old ones, so the pair is computed before either is
        // stored.
        const base::Point p = MatrixUtil::transformCoords(matrix, v[0], v[1]);
        v[0] = p.x;
        v[1] = p.y;
    }
}

void VertexData::setColor(std::int32_t vertexID, std::uint32_t color)
{
    check(vertexID);
    double* v = at(vertexID);
    // Uses the alpha already stored, so with premultiplied alpha a direct write to that element
    // would leave the colour out of step.
    const double m = mPremultipliedAlpha ? v[5] : 1.0;
    v[2] = double((color >> 16) & 0xFF) / 255.0 * m;
    v[3] = double((color >> 8) & 0xFF) / 255.0 * m;
    v[4] = double(color & 0xFF) / 255.0 * m;
}

std::uint32_t VertexData::getColor(std::int32_t vertexID) const
{
    check(vertexID);
    const double* v = at(vertexID);
    const double divisor = mPremultipliedAlpha ? v[5] : 1.0;
    // With premultiplied alpha the colour of a fully transparent vertex cannot be worked out, and
    // black is returned.
    if (divisor == 0) return 0;
    const std::uint32_t red = base::toUint32(v[2] / divisor * 255.0);
    const std::uint32_t green = base::toUint32(v[3] / divisor * 255.0);
    const std::uint32_t blue = base::toUint32(v[4] / divisor * 255.0);
    return red << 16 | green << 8 | blue;
}

void VertexData::setAlpha(std::int32_t vertexID, double alpha)
{
    check(vertexID);
    if (mPremultipliedAlpha) {
        if (alpha < 0.001) alpha = 0.001; // keeps the colour recoverable
        // The colour must be read while the old alpha is still stored, since getColor divides by
        // it; setColor then multiplies by the new one. Red stored as 0.5 at alpha 0.5 becomes 0.25
        // at alpha 0.25.
        const std::uint32_t color = getColor(vertexID);
        at(vertexID)[5] = alpha;
        setColor(vertexID, color);
    } else {
        at(vertexID)[5] = alpha;
    }
}

double VertexData::getAlpha(std::int32_t vertexID) const
{
    check(vertexID);
    return at(vertexID)[5];
}

void VertexData::scaleAlpha(std::int32_t vertexID, double factor, std::int32_t numVertices)
{
    // A factor of 1 returns before the index is checked.
    if (factor == 1.0) return;
    check(vertexID);
    numVertices = settleCount(vertexID, numVertices);
    for (std::int32_t i = vertexID; i < vertexID + numVertices; ++i) {
        if (mPremultipliedAlpha) {
            // Going through setAlpha rescales the colour as well and applies its lower limit of
            // 0.001, so repeated fading does not lose the colour entirely.
            setAlpha(i, getAlpha(i) * factor);
        } else {
            at(i)[5] *= factor;
        }
    }
}

void VertexData::setUniformColor(std::uint32_t color)
{
    for (std::int32_t i = 0; i < mNumVertices; ++i) setColor(i, color);
}

void VertexData::setUniformAlpha(double alpha)
{
    // Each vertex goes through setAlpha, so premultiplied colours are rescaled along with it.
    for (std::int32_t i = 0; i < mNumVertices; ++i) setAlpha(i, alpha);
}

base::Rectangle VertexData::getBounds(const base::Matrix* matrix, std::int32_t vertexID, std::int32_t numVertices) const
{
    // Only a negative start is refused; a start at or past the end is an empty range.
    if (vertexID < 0) outOfRange(std::int64_t(vertexID) * ELEMENTS_PER_VERTEX, std::int64_t(mRawData.size()));
    numVertices = settleCount(vertexID, numVertices);
    const double big = std::numeric_limits<double>::max();
    // The limits start reversed, so the first ordinary position replaces all four.
    double minX = big, maxX = -big, minY = big, maxY = -big;
    for (std::int32_t i = vertexID; i < vertexID + numVertices; ++i) {
        const double* v = at(i);
        double x = v[0], y = v[1];
        if (matrix) {
            // Points are mapped one by one before comparing, so the bounds fit the transformed
            // shape and not the transformed box around it.
            const base::Point p = MatrixUtil::transformCoords(*matrix, x, y);
            x = p.x;
            y = p.y;
        }
        // Plain comparisons, as the runtime's min and max would pass NaN on; a NaN position
        // leaves the bounds as they were.
        if (minX > x) minX = x;
        if (maxX < x) maxX = x;
        if (minY > y) minY = y;
        if (maxY < y) maxY = y;
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void VertexData::append(const VertexData& data)
{
    // Written as a subtraction so that the test cannot overflow; the message adds in 64 bits for
    // the same reason.
    if (data.mNumVertices > kMaxVertices - mNumVertices) {
        throw base::RangeError("Invalid vertex count " + std::to_string(std::int64_t(mNumVertices) + data.mNumVertices),
                               1005);
    }
    mRawData.insert(mRawData.end(), data.mRawData.begin(), data.mRawData.end());
    mNumVertices += data.mNumVertices;
}

void VertexData::copyTo(VertexData& target, std::int32_t targetVertexID, std::int32_t vertexID,
                        std::int32_t numVertices) const
{
    if (vertexID < 0) outOfRange(std::int64_t(vertexID) * ELEMENTS_PER_VERTEX, std::int64_t(mRawData.size()));
    numVertices = settleCount(vertexID, numVertices);
    // An empty copy ends here, before the target index is looked at.
    if (numVertices <= 0) return;
    // The target's room is checked before anything is written.
    if (targetVertexID < 0) outOfRange(std::int64_t(targetVertexID) * ELEMENTS_PER_VERTEX, std::int64_t(target.mRawData.size()));
    if (numVertices > target.mNumVertices - targetVertexID) {
        outOfRange(std::int64_t(target.mNumVertices) * ELEMENTS_PER_VERTEX, std::int64_t(target.mRawData.size()));
    }
    // Overlapping ranges of one vertex data copy as if through a buffer.
    std::memmove(target.at(targetVertexID), at(vertexID), std::size_t(numVertices) * ELEMENTS_PER_VERTEX * sizeof(double));
}

VertexData VertexData::clone(std::int32_t vertexID, std::int32_t numVertices) const
{
    if (vertexID < 0) outOfRange(std::int64_t(vertexID) * ELEMENTS_PER_VERTEX, std::int64_t(mRawData.size()));
    numVertices = settleCount(vertexID, numVertices);
    // Starts empty and takes over the alpha mode, so the raw values keep their meaning without
    // conversion.
    VertexData copy(0, mPremultipliedAlpha);
    if (numVertices > 0) {
        copy.mRawData.assign(at(vertexID), at(vertexID) + std::size_t(numVertices) * ELEMENTS_PER_VERTEX);
        // The list was filled directly, so the count has to be brought in line by hand.
        copy.mNumVertices = numVertices;
    }
    return copy;
}

} // namespace engine::utils
