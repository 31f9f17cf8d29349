// The context's count of live textures: what the screen sweep compares before a screen opens and
// after it closes.
#include "platform/PostToLoop.h"
#include "platform/gpu/Context3D.h"
#include "platform/gpu/Stage3D.h"
#include "platform/gpu/Texture3D.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(LiveTextures, CountsTexturesNeitherDisposedNorDropped)
{
    platform::PostToLoop::setPoster(nullptr);
    const auto stage = platform::Stage3D::recording();
    stage->requestContext3D();
    platform::PostToLoop::runPending();
    const auto ctx = stage->context3D();
    ASSERT_TRUE(ctx);
    auto disposed = ctx->createTexture(8, 8, "bgra", false);
    auto kept = ctx->createTexture(8, 8, "bgra", false);
    auto dropped = ctx->createTexture(8, 8, "bgra", false);
    EXPECT_EQ(ctx->liveTextures(), 3);
    disposed->dispose();
    dropped.reset();
    EXPECT_EQ(ctx->liveTextures(), 1);

    // Many made and dropped: the list keeps only the live ones.
    std::vector<std::shared_ptr<platform::Texture3D>> held;
    for (int i = 0; i < 300; ++i) {
        auto texture = ctx->createTexture(4, 4, "bgra", false);
        if (i % 100 == 0) held.push_back(std::move(texture));
    }
    EXPECT_EQ(ctx->liveTextures(), 4);
}

} // namespace
