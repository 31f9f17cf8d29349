/*
 * Opens a GPU session on a Stage3D, draws a display tree into its back buffer and hands the pixels
 * back as a bitmap. Both factories go through start, which runs the posted work by hand and gives
 * up with null when no context came. The session then shares one context between the stage, its
 * own field and the render context, so a context loss has to renew all of them before the next
 * draw.
 */
#include "support/RenderFixtures.h"

#include "engine/core/RenderSupport.h"
#include "engine/display/DisplayObject.h"
#include "platform/ErrorEvent.h"
#include "platform/PostToLoop.h"

namespace testing_render {

std::unique_ptr<GpuSession> GpuSession::start(std::shared_ptr<platform::Stage3D> stage, int width, int height,
                                              std::string* why)
{
    platform::PostToLoop::setPoster(nullptr);
    std::string reason;
    const platform::EventDispatcher::Listener listener(
        [&reason](platform::Event& e) { reason = static_cast<platform::ErrorEvent&>(e).text(); });
    stage->addEventListener(platform::ErrorEvent::ERROR, listener);
    stage->requestContext3D();
    // The context is looked for only after the pending work has run, so that an answer posted by
    // the request, or its error, has arrived by then.
    platform::PostToLoop::runPending();
    // The listener writes into the local `reason` by reference, so it comes off the stage before
    // either return.
    stage->removeEventListener(platform::ErrorEvent::ERROR, listener);
    if (!stage->context3D()) {
        if (why) *why = reason;
        return nullptr;
    }
    auto session = std::unique_ptr<GpuSession>(new GpuSession());
    session->stage3D = stage;
    session->context = stage->context3D();
    session->context->setEnableErrorChecking(true);
    session->context->configureBackBuffer(width, height, 0, false);
    session->width = width;
    session->height = height;
    session->renderContext = base::make<engine::core::RenderContext>();
    session->renderContext->makeCurrent();
    session->renderContext->setContext3D(session->context);
    return session;
}

std::unique_ptr<GpuSession> GpuSession::recording(int width, int height)
{
    return start(platform::Stage3D::recording(), width, height, nullptr);
}

std::unique_ptr<GpuSession> GpuSession::headless(std::string& why, int width, int height)
{
    return start(platform::Stage3D::headless(), width, height, &why);
}

GpuSession::~GpuSession()
{
    // The members are released after this body, so the context is still held while the render
    // context is disposed and the last posted work runs.
    renderContext->dispose();
    platform::PostToLoop::runPending();
}

void GpuSession::loseContext()
{
    stage3D->simulateContextLoss();
    platform::PostToLoop::runPending();
    // The error checking and the buffer size were set on the context just lost, so they are set
    // again on the new one before the render context gets it.
    context = stage3D->context3D();
    context->setEnableErrorChecking(true);
    context->configureBackBuffer(width, height, 0, false);
    renderContext->setContext3D(context);
}

platform::BitmapData GpuSession::readBack() const
{
    platform::BitmapData shot(width, height, false, 0);
    context->drawToBitmapData(shot);
    return shot;
}

platform::BitmapData GpuSession::draw(engine::display::DisplayObject& scene, std::uint32_t ground, int* drawCount)
{
    engine::core::RenderSupport support;
    support.nextFrame();
    engine::core::RenderSupport::clearTarget(ground, 1.0);
    support.setOrthographicProjection(0, 0, width, height);
    scene.render(support, 1.0);
    // The batch is finished before the count is read and the buffer is read back, so that both
    // take in the scene's last quads.
    support.finishQuadBatch();
    if (drawCount) *drawCount = support.drawCount();
    support.dispose();
    return readBack();
}

} // namespace testing_render
