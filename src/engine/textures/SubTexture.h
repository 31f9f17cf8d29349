#pragma once
// A rectangular region of another texture (a concrete one or another sub-texture). It shares the
// GPU texture at the bottom of its parent chain and owns nothing of it, unless made to own its
// parent (the padded-bitmap textures), in which case disposing it disposes the parent.
#include "engine/textures/Texture.h"

namespace engine::textures {

class SubTexture : public Texture {
public:
    // `region` is in the parent's points; none means the whole parent.
    SubTexture(std::shared_ptr<Texture> parent, const std::optional<base::Rectangle>& region,
               bool ownsParent = false);
    ~SubTexture() override;

    const std::shared_ptr<Texture>& parent() const { return mParent; }
    bool ownsParent() const { return mOwnsParent; }
    // The region in the parent's normalised coordinates (0 to 1 on both axes).
    base::Rectangle clipping() const { return mClipping; }
    // The region in the root texture's normalised coordinates.
    const base::Rectangle& rootClipping() const { return mRootClipping; }

    void dispose() override;
    void adjustVertexData(utils::VertexData& vertexData, std::int32_t first, std::int32_t count) const override;

    double width() const override;
    double height() const override;
    double nativeWidth() const override;
    double nativeHeight() const override;
    double scale() const override;
    const std::shared_ptr<platform::Texture3D>& base() const override;
    ConcreteTexture* root() const override;
    std::string_view format() const override;
    bool mipMapping() const override;
    bool premultipliedAlpha() const override;

private:
    friend class Texture;

    void setClipping(const base::Rectangle& clipping);

    std::shared_ptr<Texture> mParent;
    base::Rectangle mClipping;
    base::Rectangle mRootClipping;
    bool mOwnsParent;
};

} // namespace engine::textures
