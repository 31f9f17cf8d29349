#pragma once
// The drawing leaf of the display tree: a rectangle of four vertices, each with its own colour and
// alpha, drawn by handing it to the render support's batching.
//
// Vertices in local coordinates: 0 top left (0, 0), 1 top right (width, 0), 2 bottom left
// (0, height), 3 bottom right (width, height). The quad's own alpha is not stored in its vertices;
// it is multiplied in when the quad is batched. `tinted` follows every change so that batching
// decides without scanning the vertices.
//
// Ownership: owns its vertex data.
#include "engine/display/DisplayObject.h"
#include "engine/utils/VertexData.h"

#include <cstdint>

namespace engine::display {

class Quad : public DisplayObject {
public:
    // Any size is accepted, 0 included. The colour is 0xRRGGBB with alpha 1.
    Quad(double width, double height, std::uint32_t color = 0xFFFFFF, bool premultipliedAlpha = true);
    ~Quad() override;

    std::uint32_t getVertexColor(std::int32_t vertexID) const { return mVertexData.getColor(vertexID); }
    void setVertexColor(std::int32_t vertexID, std::uint32_t color);
    double getVertexAlpha(std::int32_t vertexID) const { return mVertexData.getAlpha(vertexID); }
    void setVertexAlpha(std::int32_t vertexID, double alpha);
    // The colour of vertex 0; the write sets all four.
    std::uint32_t color() const { return mVertexData.getColor(0); }
    virtual void setColor(std::uint32_t value);
    // Copies the four vertices (as drawn) into the target from targetVertexID on.
    virtual void copyVertexDataTo(utils::VertexData& targetData, std::int32_t targetVertexID = 0) const;
    // Drawing needs colour or alpha multiplication.
    bool tinted() const { return mTinted; }

    void setAlpha(double value) override;
    base::Rectangle getBounds(const DisplayObject* targetSpace) const override;
    void render(core::RenderSupport& support, double parentAlpha) override;

    // The display object's properties and "color".
    static const base::PropertyTable& properties();
    const base::PropertyTable* propertyTable() const override { return &properties(); }

protected:
    // Called after every change of the vertex data.
    virtual void onVertexDataChanged() {}

    utils::VertexData mVertexData;
    bool mTinted;
};

} // namespace engine::display
