// The render context: the current instance, the program registry and the new-context notice.
#include "engine/core/RenderContext.h"

#include "base/Error.h"
#include "engine/errors/MissingContextError.h"
#include "engine/events/Event.h"
#include "engine/shader/ShaderAssembler.h"
#include "platform/gpu/Program3D.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

using engine::core::RenderContext;

namespace {

// The assembled bytes of a small matching shader pair: the vertex part writes v0 and the fragment
// part reads it. It is assembled once per test and registered under several names.
struct Code {
    std::vector<std::uint8_t> vertex, fragment;
    Code()
    {
        engine::shader::ShaderAssembler a;
        vertex = a.assemble("vertex", "m44 op, va0, vc1 \nmul v0, va1, vc0 \n");
        fragment = a.assemble("fragment", "mov oc, v0 \n");
    }
};

} // namespace

TEST(RenderContext, CurrentFallsBackWhenNone)
{
    EXPECT_EQ(RenderContext::current(), nullptr);
    EXPECT_EQ(RenderContext::currentContext(), nullptr);
    EXPECT_EQ(RenderContext::currentContentScaleFactor(), 1.0);
    {
        // The inner scope holds the sole strong reference. Leaving it destroys the context, so the
        // later lookup must find none.
        auto rc = base::make<RenderContext>();
        rc->makeCurrent();
        rc->setContentScaleFactor(2);
        EXPECT_EQ(RenderContext::current(), rc);
        EXPECT_EQ(RenderContext::currentContentScaleFactor(), 2.0);
    }
    EXPECT_EQ(RenderContext::current(), nullptr); // a checked weak reference
    // This one lives on the stack and no shared pointer owns it, so no weak reference to it can be
    // taken and making it current is refused.
    RenderContext unshared;
    EXPECT_THROW(unshared.makeCurrent(), base::IllegalOperationError);
}

TEST(RenderContext, ProgramRegistry)
{
    auto gpu = testing_render::GpuSession::recording();
    auto& rc = *gpu->renderContext;
    const Code code;
    EXPECT_FALSE(rc.hasProgram("p"));
    EXPECT_EQ(rc.getProgram("p"), nullptr);
    rc.registerProgram("p", code.vertex, code.fragment);
    ASSERT_TRUE(rc.getProgram("p"));
    EXPECT_TRUE(rc.getProgram("p")->uploaded());
    // Written as a try block because the message is checked too. The failure line is reached only
    // when the second registration does not throw.
    try {
        rc.registerProgram("p", code.vertex, code.fragment);
        ADD_FAILURE() << "registered twice";
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "Another program with this name is already registered");
    }
    // A reference of the test's own keeps the program readable after the registry has deleted it.
    // Deleting disposes the program, whereas a context change only forgets it.
    const auto program = rc.getProgram("p");
    rc.deleteProgram("p");
    rc.deleteProgram("p"); // not registered: nothing
    EXPECT_TRUE(program->disposed());
    EXPECT_FALSE(rc.hasProgram("p"));

    // A new context empties the registry (dropped, not disposed) and is announced.
    rc.registerProgram("q", code.vertex, code.fragment);
    const auto q = rc.getProgram("q");
    int heard = 0;
    // Added after the session's first context was set up, so just the replacement is counted.
    rc.addEventListener(engine::events::Event::CONTEXT3D_CREATE,
                        engine::events::EventDispatcher::Listener([&] { ++heard; }));
    gpu->loseContext();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(rc.hasProgram("q"));
    EXPECT_FALSE(q->disposed());
    rc.registerProgram("q", code.vertex, code.fragment); // registering works again
    EXPECT_TRUE(rc.contextValid());

    // This context was never given a device, so registering has nothing to upload to and fails
    // with its own error type.
    auto bare = base::make<RenderContext>();
    EXPECT_THROW(bare->registerProgram("x", code.vertex, code.fragment), engine::errors::MissingContextError);
}
