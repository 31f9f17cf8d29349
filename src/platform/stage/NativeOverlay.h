#pragma once
// Puts what the native stage's children show (text inputs, classic fields) over the GPU scene:
// at each present of the stage's context it draws every child with something to show into a
// bitmap, uploads it and draws it as one textured quad into the back buffer, in the children's
// order, after everything the engine drew. The engine sets all the state it draws with on every
// draw, so the overlay leaves the attributes and the sampler it used unbound and the scissor off.
//
// Owned by the native stage; it keeps one bitmap and one GPU texture per child while the child's
// size stays, and remakes its program and buffers on a new context.
#include "base/Rectangle.h"

#include <memory>
#include <vector>

namespace platform {

class BitmapData;
class Context3D;
class IndexBuffer3D;
class NativeChild;
class Program3D;
class Texture3D;
class VertexBuffer3D;

class NativeOverlay {
public:
    NativeOverlay();
    ~NativeOverlay();
    NativeOverlay(const NativeOverlay&) = delete;
    NativeOverlay& operator=(const NativeOverlay&) = delete;

    // Draws the children (bottom first) into the context's back buffer.
    void draw(Context3D& context, const std::vector<std::shared_ptr<NativeChild>>& children);

private:
    struct Layer {
        const NativeChild* child = nullptr;
        std::shared_ptr<BitmapData> bitmap; // the child's size
        std::shared_ptr<Texture3D> texture;
        std::shared_ptr<BitmapData> padded; // the texture's size
        int textureWidth = 0;
        int textureHeight = 0;
    };

    void prepare(Context3D& context);
    Layer& layerFor(Context3D& context, const NativeChild* child, int width, int height);

    const Context3D* context_ = nullptr;
    std::shared_ptr<Program3D> program_;
    std::shared_ptr<VertexBuffer3D> vertices_;
    std::shared_ptr<IndexBuffer3D> indices_;
    std::vector<Layer> layers_;
};

} // namespace platform
