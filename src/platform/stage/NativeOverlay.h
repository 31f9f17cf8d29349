#pragma once
// Puts what the native stage's children show (text inputs, classic fields) over the GPU scene:
// at each present of the stage's context it draws every child with something to show into a
// bitmap, uploads it and draws it as one textured quad into the back buffer, in the children's
// order, after everything the engine drew. The engine sets all the state it draws with on every
// draw, so the overlay leaves the attributes and the sampler it used unbound and the scissor off.
// Where the stage has no live context (none could be made, or it was lost), `paint` puts the same
// pictures of the children over a picture of the stage on the CPU instead.
//
// Owned by the native stage; it keeps one bitmap and one GPU texture per child while the child's
// size stays, and remakes its program and buffers on a new context.
#include "base/Point.h"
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

    // Draws the children (bottom first) into the context's back buffer, which shows at `origin`
    // on the stage (the GPU surface's position); children are placed in stage pixels.
    void draw(Context3D& context, const std::vector<std::shared_ptr<NativeChild>>& children,
              const base::Point& origin = {});
    // Paints the children (bottom first) over `picture`, a picture of the whole stage.
    static void paint(BitmapData& picture, const std::vector<std::shared_ptr<NativeChild>>& children);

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
