// The shared pages of native texts: regions side by side in one texture, given back on dispose and
// taken again, large texts apart, and pages after a lost context.
#include "engine/text/TextPages.h"

#include "engine/core/RenderContext.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/Texture.h"
#include "platform/bitmap/BitmapData.h"
#include "platform/gpu/Texture3D.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::text::TextPages;
using engine::textures::SubTexture;
using engine::textures::Texture;
using testing_render::GpuSession;

namespace {

std::shared_ptr<platform::BitmapData> text(int width, int height)
{
    return std::make_shared<platform::BitmapData>(width, height, true, 0x80FF0000);
}

// The region's pixel area in its page.
base::Rectangle area(const std::shared_ptr<Texture>& texture)
{
    const auto sub = std::dynamic_pointer_cast<SubTexture>(texture);
    const base::Rectangle& c = sub->rootClipping();
    return {c.x * TextPages::PAGE_SIDE, c.y * TextPages::PAGE_SIDE, c.width * TextPages::PAGE_SIDE,
            c.height * TextPages::PAGE_SIDE};
}

} // namespace

TEST(TextPages, TextsShareAPageAndTheirRegionsAreTakenAgainOnceDisposed)
{
    auto gpu = GpuSession::recording();
    std::vector<std::shared_ptr<Texture>> texts;
    for (int i = 0; i < 40; ++i) texts.push_back(TextPages::place(text(300, 40), 1));
    texts.push_back(TextPages::place(text(120, 20), 1));
    EXPECT_EQ(TextPages::numPages(), 1);
    EXPECT_EQ(TextPages::numRegions(), 41);
    for (const auto& t : texts) {
        EXPECT_EQ(t->base(), texts[0]->base());
        EXPECT_EQ(t->width(), t == texts.back() ? 120 : 300);
    }
    // No two regions, with the pixel kept clear around each, overlap.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t k = i + 1; k < texts.size(); ++k) {
            base::Rectangle a = area(texts[i]), b = area(texts[k]);
            EXPECT_TRUE(a.x + a.width + 2 <= b.x || b.x + b.width + 2 <= a.x || a.y + a.height + 2 <= b.y ||
                        b.y + b.height + 2 <= a.y)
                << i << " and " << k;
        }
    }

    const base::Rectangle freed = area(texts[5]);
    texts[5]->dispose();
    texts[5]->dispose(); // twice changes nothing
    EXPECT_EQ(TextPages::numRegions(), 40);
    const auto again = TextPages::place(text(300, 40), 1);
    EXPECT_EQ(area(again).x, freed.x);
    EXPECT_EQ(area(again).y, freed.y);
    EXPECT_EQ(TextPages::numPages(), 1);

    // A text too large for a shelf has a texture of its own; a full page starts another.
    const auto large = TextPages::place(text(1100, 30), 1);
    EXPECT_NE(large->base(), texts[0]->base());
    for (int i = 0; i < 20; ++i) texts.push_back(TextPages::place(text(500, 60), 1));
    EXPECT_EQ(TextPages::numPages(), 2);
    const auto& regions = gpu->device()->resource(texts[0]->base()->id())->regionUploads;
    EXPECT_GE(regions, 42) << "each text uploads its region only";

    // The second page's texts go: so does its texture.
    const auto second = texts.back()->base();
    for (std::size_t i = 41; i < texts.size(); ++i) texts[i]->dispose();
    EXPECT_TRUE(second->disposed());
    EXPECT_EQ(TextPages::numPages(), 1);
}

TEST(TextPages, AfterALostContextPagesAreMadeAgainOrLeftWithTheirTexts)
{
    for (const bool handle : {true, false}) {
        SCOPED_TRACE(handle ? "handling lost contexts" : "not handling lost contexts");
        engine::core::RenderContext::setHandleLostContext(handle);
        auto gpu = GpuSession::recording();
        const auto before = TextPages::place(text(200, 30), 1);
        gpu->loseContext();
        const auto after = TextPages::place(text(200, 30), 1);
        EXPECT_TRUE(after->base()->belongsTo(*gpu->context));
        EXPECT_EQ(before->base() == after->base(), handle) << "the page is made again from its pixels";
        EXPECT_EQ(before->base() && before->base()->belongsTo(*gpu->context), handle);
        engine::core::RenderContext::setHandleLostContext(false);
    }
}
