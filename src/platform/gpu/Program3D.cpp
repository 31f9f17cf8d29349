/*
 * Translates shader byte code, has the device build a program from it and swaps that in for the
 * previous one. The disposed flag is separate from the id because an id of 0 also describes a
 * program that was never uploaded.
 */
#include "platform/gpu/Program3D.h"

#include "base/ByteArray.h"
#include "base/Error.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/GpuDevice.h"

namespace platform {

Program3D::Program3D(const std::shared_ptr<Context3D>& context) : context_(context), owner_(context.get()) {}

Program3D::~Program3D()
{
    dispose();
}

void Program3D::upload(const base::ByteArray& vertexProgram, const base::ByteArray& fragmentProgram)
{
    upload(std::span<const uint8_t>(vertexProgram.data(), vertexProgram.size()),
           std::span<const uint8_t>(fragmentProgram.data(), fragmentProgram.size()));
}

void Program3D::upload(std::span<const uint8_t> vertexProgram, std::span<const uint8_t> fragmentProgram)
{
    if (disposed_)
        throw base::ArgumentError("Program3D.upload: the program is disposed");
    auto ctx = context_.lock();
    if (!ctx)
        throw base::Error("Context3D is disposed");
    GpuDevice& dev = ctx->device();
    // Translation and creation come before the old program is destroyed: if either throws, id_ and
    // translated_ still describe the previous program.
    TranslatedProgram translated = ShaderTranslator::translate(vertexProgram, fragmentProgram);
    uint32_t id = dev.createProgram(translated);
    if (id_ != 0)
        dev.destroy(id_);
    id_ = id;
    translated_ = std::move(translated);
    if (ctx->logging())
        ctx->log("uploadProgram #" + std::to_string(id_));
}

void Program3D::dispose()
{
    if (disposed_)
        return;
    disposed_ = true;
    uint32_t id = id_;
    // From here uploaded() is false, but translated() still returns the last translation.
    id_ = 0;
    if (id == 0)
        return;
    if (auto ctx = context_.lock(); ctx && !ctx->disposed()) {
        if (ctx->logging())
            ctx->log("dispose #" + std::to_string(id));
        ctx->device().destroy(id);
    }
}

} // namespace platform
