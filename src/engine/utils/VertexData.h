#pragma once
// The vertex store of quads, images and quad batches: one flat list of 64-bit floats, eight per
// vertex (x, y; red, green, blue, alpha; u, v), the form the GPU upload takes. Colour channels are
// 0 to 1 and, with premultiplied alpha, stored multiplied by the vertex's alpha.
//
// A vertex index outside the data raises RangeError before anything is written. Operations that
// take a count read a negative count, or one reaching past the end, as "to the last vertex".
// append and copyTo move raw values without converting between the alpha modes: callers keep the
// modes alike.
#include "base/Matrix.h"
#include "base/Point.h"
#include "base/Rectangle.h"

#include <cstdint>
#include <vector>

namespace engine::utils {

class VertexData {
public:
    static constexpr int ELEMENTS_PER_VERTEX = 8;
    static constexpr int POSITION_OFFSET = 0;
    static constexpr int COLOR_OFFSET = 2;
    static constexpr int TEXCOORD_OFFSET = 6;

    explicit VertexData(std::int32_t numVertices, bool premultipliedAlpha = false);

    // A new vertex is (0, 0; 0, 0, 0, 1; 0, 0): at the origin, black, opaque.
    std::int32_t numVertices() const { return mNumVertices; }
    void setNumVertices(std::int32_t value);

    // The list itself, for the GPU upload.
    const std::vector<double>& rawData() const { return mRawData; }

    bool premultipliedAlpha() const { return mPremultipliedAlpha; }
    void setPremultipliedAlpha(bool value, bool updateData = true);

    // True when any colour or alpha element of any vertex is not exactly 1.
    bool tinted() const;

    static constexpr std::int32_t getOffset(std::int32_t vertexID) { return vertexID * ELEMENTS_PER_VERTEX; }

    void setPosition(std::int32_t vertexID, double x, double y);
    base::Point getPosition(std::int32_t vertexID) const;
    void setTexCoords(std::int32_t vertexID, double u, double v);
    base::Point getTexCoords(std::int32_t vertexID) const;
    void translateVertex(std::int32_t vertexID, double deltaX, double deltaY);
    // Maps the positions of `numVertices` vertices from `vertexID` on through the matrix.
    void transformVertex(std::int32_t vertexID, const base::Matrix& matrix, std::int32_t numVertices = 1);

    void setColor(std::int32_t vertexID, std::uint32_t color);
    std::uint32_t getColor(std::int32_t vertexID) const;
    void setAlpha(std::int32_t vertexID, double alpha);
    double getAlpha(std::int32_t vertexID) const;
    void scaleAlpha(std::int32_t vertexID, double factor, std::int32_t numVertices = 1);
    void setUniformColor(std::uint32_t color);
    void setUniformAlpha(double alpha);

    // The axis-aligned bounds of the positions (mapped through the matrix when one is given). A
    // range without vertices gives (largest float, largest float, -Infinity, -Infinity).
    base::Rectangle getBounds(const base::Matrix* transformationMatrix = nullptr, std::int32_t vertexID = 0,
                              std::int32_t numVertices = -1) const;

    void append(const VertexData& data);
    // Copies raw values into `target` from `targetVertexID` on. The target must already hold the
    // vertices written; otherwise RangeError, and nothing is written.
    void copyTo(VertexData& target, std::int32_t targetVertexID = 0, std::int32_t vertexID = 0,
                std::int32_t numVertices = -1) const;
    VertexData clone(std::int32_t vertexID = 0, std::int32_t numVertices = -1) const;

private:
    // Refuses a vertex index outside the data.
    void check(std::int32_t vertexID) const;
    // The count that a negative or overlong count stands for.
    std::int32_t settleCount(std::int32_t vertexID, std::int32_t count) const;
    double* at(std::int32_t vertexID) { return mRawData.data() + std::size_t(getOffset(vertexID)); }
    const double* at(std::int32_t vertexID) const { return mRawData.data() + std::size_t(getOffset(vertexID)); }

    std::vector<double> mRawData;
    bool mPremultipliedAlpha;
    std::int32_t mNumVertices = 0;
};

} // namespace engine::utils
