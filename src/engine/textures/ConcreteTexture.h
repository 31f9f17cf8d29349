#pragma once
// A texture that owns one GPU texture. Made by the factories of Texture.
//
// When the engine handles lost contexts, it keeps its source (a bitmap or a CTF header record,
// restoreOnLostContext) and, on every "context3DCreate" of the current render context, makes a new
// GPU texture from it. The GPU texture of the lost context is not released (it went with the
// context); without a source, the texture has no GPU texture afterwards and draws nothing.
#include "engine/textures/Texture.h"

#include <string>

namespace engine::textures {

class CtfData;

class ConcreteTexture : public Texture {
public:
    // A scale of 0 or less is stored as 1.
    ConcreteTexture(std::shared_ptr<platform::Texture3D> base, std::string_view format, std::int32_t width,
                    std::int32_t height, bool mipMapping, bool premultipliedAlpha,
                    bool optimizedForRenderTexture = false, double scale = 1);
    ~ConcreteTexture() override;

    // Keeps the source for rebuilding after a lost context; null stops restoring.
    void restoreOnLostContext(std::shared_ptr<platform::BitmapData> data);
    void restoreOnLostContext(std::shared_ptr<CtfData> data);
    void restoreOnLostContext(std::nullptr_t);
    bool optimizedForRenderTexture() const { return mOptimizedForRenderTexture; }

    // Releases the GPU texture (the field keeps it, disposed), stops restoring, then the base step.
    void dispose() override;

    double width() const override { return mWidth / mScale; }
    double height() const override { return mHeight / mScale; }
    double nativeWidth() const override { return mWidth; }
    double nativeHeight() const override { return mHeight; }
    double scale() const override { return mScale; }
    const std::shared_ptr<platform::Texture3D>& base() const override { return mBase; }
    ConcreteTexture* root() const override { return const_cast<ConcreteTexture*>(this); }
    std::string_view format() const override { return mFormat; }
    bool mipMapping() const override { return mMipMapping; }
    bool premultipliedAlpha() const override { return mPremultipliedAlpha; }

private:
    void setRestoreSource(std::shared_ptr<platform::BitmapData> bitmap, std::shared_ptr<CtfData> ctf);
    void onContextCreated();

    std::shared_ptr<platform::Texture3D> mBase;
    std::string mFormat;
    std::int32_t mWidth;
    std::int32_t mHeight;
    bool mMipMapping;
    bool mPremultipliedAlpha;
    bool mOptimizedForRenderTexture;
    // The source kept for restoring: at most one of the two.
    std::shared_ptr<platform::BitmapData> mDataBitmap;
    std::shared_ptr<CtfData> mDataCtf;
    double mScale;
};

} // namespace engine::textures
