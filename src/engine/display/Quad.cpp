/*
 * Keeps the four vertices of a rectangle together with a flag that tells whether drawing them
 * needs colour or alpha multiplication. A colour or alpha write to a vertex changes the vertex
 * data, calls onVertexDataChanged so that a subclass can drop what it derived from it, and then
 * settles the flag. Drawing hands the quad itself to the render support, and batching reads the
 * vertices back through copyVertexDataTo.
 */
#include "engine/display/Quad.h"

#include "base/PropertyTable.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/DisplayObjectContainer.h"

namespace engine::display {

Quad::Quad(double width, double height, std::uint32_t color, bool premultipliedAlpha)
    : mVertexData(4, premultipliedAlpha), mTinted(color != 0xFFFFFF)
{
    mVertexData.setPosition(0, 0.0, 0.0);
    mVertexData.setPosition(1, width, 0.0);
    mVertexData.setPosition(2, 0.0, height);
    mVertexData.setPosition(3, width, height);
    mVertexData.setUniformColor(color);
    // During construction this reaches Quad's own empty version, not an override, so a subclass
    // has to start with its derived data marked as stale.
    onVertexDataChanged();
}

Quad::~Quad() = default;

void Quad::setVertexColor(std::int32_t vertexID, std::uint32_t color)
{
    mVertexData.setColor(vertexID, color);
    onVertexDataChanged();
    mTinted = color != 0xFFFFFF ? true : mVertexData.tinted();
}

void Quad::setVertexAlpha(std::int32_t vertexID, double alpha)
{
    mVertexData.setAlpha(vertexID, alpha);
    onVertexDataChanged();
    mTinted = alpha != 1.0 ? true : mVertexData.tinted();
}

void Quad::setColor(std::uint32_t value)
{
    for (std::int32_t i = 0; i < 4; ++i) setVertexColor(i, value);
    // setVertexColor looks at the vertices alone, so for a white quad at alpha 0.5 the loop could
    // clear the flag; here the quad's own alpha counts again.
    mTinted = value != 0xFFFFFF || alpha() != 1.0 ? true : mVertexData.tinted();
}

void Quad::setAlpha(double value)
{
    DisplayObject::setAlpha(value);
    mTinted = value < 1.0 ? true : mVertexData.tinted();
}

void Quad::copyVertexDataTo(utils::VertexData& targetData, std::int32_t targetVertexID) const
{
    mVertexData.copyTo(targetData, targetVertexID, 0, 4);
}

base::Rectangle Quad::getBounds(const DisplayObject* targetSpace) const
{
    const base::Point corner = mVertexData.getPosition(3);
    if (targetSpace == this) return {0.0, 0.0, corner.x, corner.y};
    if (targetSpace == parent() && rotation() == 0.0 && skewX() == 0.0 && skewY() == 0.0) {
        const double sx = scaleX(), sy = scaleY();
        base::Rectangle r(x() - pivotX() * sx, y() - pivotY() * sy, corner.x * sx, corner.y * sy);
        // A negative scale turns the rectangle over: width 10, scaleX -2, x 50 and pivot 0 give x
        // 50 and width -20, which become width 20 and x 30.
        if (sx < 0) {
            r.width = -r.width;
            r.x -= r.width;
        }
        if (sy < 0) {
            r.height = -r.height;
            r.y -= r.height;
        }
        return r;
    }
    const base::Matrix matrix = getTransformationMatrix(targetSpace);
    return mVertexData.getBounds(&matrix, 0, 4);
}

void Quad::render(core::RenderSupport& support, double parentAlpha)
{
    support.batchQuad(*this, parentAlpha);
}

const base::PropertyTable& Quad::properties()
{
    using P = base::PropertyTable;
    static const P table(&DisplayObject::properties(), {
        P::property<&Quad::color, &Quad::setColor>("color"),
    });
    return table;
}

} // namespace engine::display
