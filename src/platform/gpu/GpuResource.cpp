/*
 * Ties a device resource to the lifetime of its owning object, with the id doubling as the
 * disposed flag.
 */
#include "platform/gpu/GpuResource.h"

#include "platform/gpu/Context3D.h"
#include "platform/gpu/GpuDevice.h"

#include <string>

namespace platform {

GpuResource::GpuResource(const std::shared_ptr<Context3D>& context, uint32_t id)
    : context_(context), owner_(context.get()), id_(id)
{
}

GpuResource::~GpuResource()
{
    dispose();
}

void GpuResource::dispose()
{
    if (id_ == 0) return;
    uint32_t id = id_;
    // Cleared first, so the object counts as disposed even when the context is gone.
    id_ = 0;
    if (auto ctx = context_.lock(); ctx && !ctx->disposed()) {
        if (ctx->logging()) ctx->log("dispose #" + std::to_string(id));
        ctx->device().destroy(id);
    }
}

} // namespace platform
