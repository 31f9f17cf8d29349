/*
 * Holds a GPU texture and, while a restore source is set, rebuilds it each time a context is
 * created. The restoreOnLostContext overloads all go through setRestoreSource, which ties the
 * event listener to having a source; onContextCreated then uploads from that source into a new
 * texture. dispose() ends both the GPU texture and the restoring.
 */
#include "engine/textures/ConcreteTexture.h"

#include "engine/core/RenderContext.h"
#include "engine/events/Event.h"
#include "engine/textures/CtfData.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Texture3D.h"

namespace engine::textures {

ConcreteTexture::ConcreteTexture(std::shared_ptr<platform::Texture3D> base, std::string_view format,
                                 std::int32_t width, std::int32_t height, bool mipMapping, bool premultipliedAlpha,
                                 bool optimizedForRenderTexture, double scale)
    : mBase(std::move(base)), mFormat(format), mWidth(width), mHeight(height), mMipMapping(mipMapping),
      mPremultipliedAlpha(premultipliedAlpha), mOptimizedForRenderTexture(optimizedForRenderTexture),
      mScale(scale <= 0 ? 1.0 : scale)
{
}

ConcreteTexture::~ConcreteTexture() = default;

void ConcreteTexture::restoreOnLostContext(std::shared_ptr<platform::BitmapData> data)
{
    setRestoreSource(std::move(data), nullptr);
}

void ConcreteTexture::restoreOnLostContext(std::shared_ptr<CtfData> data)
{
    setRestoreSource(nullptr, std::move(data));
}

void ConcreteTexture::restoreOnLostContext(std::nullptr_t)
{
    setRestoreSource(nullptr, nullptr);
}

// The listener is added only when going from no source to one, so replacing a source does not
// register it again. Callers pass at most one non-null argument; two nulls remove the listener.
void ConcreteTexture::setRestoreSource(std::shared_ptr<platform::BitmapData> bitmap, std::shared_ptr<CtfData> ctf)
{
    const bool had = mDataBitmap || mDataCtf;
    const bool has = bitmap || ctf;
    const events::EventDispatcher::Listener listener(this, &ConcreteTexture::onContextCreated);
    if (!had && has) {
        if (auto rc = core::RenderContext::current()) rc->addEventListener(events::Event::CONTEXT3D_CREATE, listener);
    } else if (!has) {
        if (auto rc = core::RenderContext::current())
            rc->removeEventListener(events::Event::CONTEXT3D_CREATE, listener);
    }
    mDataBitmap = std::move(bitmap);
    mDataCtf = std::move(ctf);
}

void ConcreteTexture::onContextCreated()
{
    // The old GPU texture went with the lost context; it is not released here.
    const auto context = core::RenderContext::currentContext();
    std::shared_ptr<platform::Texture3D> made;
    if (context && mDataBitmap) {
        made = context->createTexture(mWidth, mHeight, "bgra", mOptimizedForRenderTexture, 0);
        uploadBitmapData(*made, *mDataBitmap, mMipMapping);
    } else if (context && mDataCtf) {
        made = context->createTexture(mDataCtf->width(), mDataCtf->height(), mDataCtf->format(),
                                      mOptimizedForRenderTexture, 0);
        uploadCtfData(made.get(), mDataCtf->data(), 0, false);
    }
    // Null when there is no context or no source. The source itself is kept, so the next lost
    // context can be restored from it as well.
    mBase = std::move(made);
}

void ConcreteTexture::dispose()
{
    if (mBase) {
        mBase->setTextureReadyListener(nullptr); // a pending load callback holds this texture
        mBase->dispose();
    }
    // Without its source and listener, a disposed texture is not made again by a later context
    // event. The nullptr_t overload keeps this call from being ambiguous between the two
    // shared_ptr ones.
    restoreOnLostContext(nullptr);
    Texture::dispose();
}

} // namespace engine::textures
