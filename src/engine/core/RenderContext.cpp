/*
 * Keeps a GPU context together with the shader programs uploaded to it by name, and a process-wide
 * slot for the instance that the static lookups read. A new context is stored and the registry
 * emptied before the event goes out, so a listener can already register its programs on the new
 * context. Dropping programs raises the generation number, which tells callers that a program they
 * cached may be stale.
 */
#include "engine/core/RenderContext.h"

#include "base/Error.h"
#include "engine/errors/MissingContextError.h"
#include "engine/events/Event.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Program3D.h"

namespace engine::core {
namespace {

// Built on first use, so it does not depend on the order of static initialisation across source
// files.
std::weak_ptr<RenderContext>& currentSlot()
{
    static std::weak_ptr<RenderContext> slot;
    return slot;
}

} // namespace

bool RenderContext::sHandleLostContext = false;

RenderContext::RenderContext() = default;

RenderContext::~RenderContext() = default;

std::shared_ptr<RenderContext> RenderContext::current()
{
    return currentSlot().lock();
}

void RenderContext::makeCurrent()
{
    auto self = sharedAs<RenderContext>();
    if (!self) throw base::IllegalOperationError("A render context must be held by a shared_ptr to become current");
    currentSlot() = self;
}

std::shared_ptr<platform::Context3D> RenderContext::currentContext()
{
    const auto rc = current();
    return rc ? rc->mContext : nullptr;
}

double RenderContext::currentContentScaleFactor()
{
    const auto rc = current();
    return rc ? rc->contentScaleFactor() : 1.0;
}

void RenderContext::setContext3D(std::shared_ptr<platform::Context3D> context)
{
    adoptContext3D(std::move(context));
    announceContext3D();
}

void RenderContext::adoptContext3D(std::shared_ptr<platform::Context3D> context)
{
    mContext = std::move(context);
    mPrograms.clear();
    ++mProgramGeneration;
}

void RenderContext::announceContext3D()
{
    dispatchEventWith(events::Event::CONTEXT3D_CREATE, false, base::Value(mContext));
}

bool RenderContext::contextValid() const
{
    return mContext && !mContext->disposed();
}

void RenderContext::registerProgram(std::string_view name, std::span<const std::uint8_t> vertexProgram,
                                    std::span<const std::uint8_t> fragmentProgram)
{
    // Both checks come before any GPU work and the name is stored last, so a throw leaves the
    // registry as it was.
    if (mPrograms.find(name) != mPrograms.end())
        throw base::Error("Another program with this name is already registered");
    if (!mContext) throw errors::MissingContextError();
    auto program = mContext->createProgram();
    program->upload(vertexProgram, fragmentProgram);
    mPrograms.emplace(std::string(name), std::move(program));
}

void RenderContext::deleteProgram(std::string_view name)
{
    const auto it = mPrograms.find(name);
    if (it == mPrograms.end()) return;
    it->second->dispose();
    mPrograms.erase(it);
    ++mProgramGeneration;
}

const std::shared_ptr<platform::Program3D>& RenderContext::getProgram(std::string_view name) const
{
    // The result is a reference, so the null needs a lifetime beyond the call. A found reference
    // points into the map and dies with its entry; copy the pointer to keep the program longer.
    static const std::shared_ptr<platform::Program3D> none;
    const auto it = mPrograms.find(name);
    return it == mPrograms.end() ? none : it->second;
}

bool RenderContext::hasProgram(std::string_view name) const
{
    return mPrograms.find(name) != mPrograms.end();
}

void RenderContext::dispose()
{
    for (auto& [name, program] : mPrograms) program->dispose();
    mPrograms.clear();
    ++mProgramGeneration;
    // If another instance has become current since, the slot stays with it.
    if (current().get() == this) currentSlot().reset();
}

} // namespace engine::core
