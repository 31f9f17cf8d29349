// The readability check (support/Readability.h) on small scenes drawn through the headless GL
// backend: a text a control above covers, one a control below or a faint one over it leaves
// readable, one half off the stage, one a clip of its parents cuts, one a list cuts at the edge it
// scrolls to, one another text lies over, and the clip's drawing itself: with the scissor not set
// (as when the kit's control draws without it) a text its clip should hide shows, and that is a
// fault of its own.
#include "support/Readability.h"

#include "base/Rectangle.h"
#include "engine/core/RenderSupport.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "kit/core/KitControl.h"
#include "support/RenderFixtures.h"
#include "support/ScreenFaults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::display::Quad;
using engine::text::TextField;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

constexpr int kWidth = 320, kHeight = 240;

class ReadabilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string why;
        gpu = testing_render::GpuSession::headless(why, kWidth, kHeight);
        if (!gpu) {
            if (testing_render::gpuRequired()) FAIL() << "No headless GPU context: " << why;
            GTEST_SKIP() << "Skipped: no headless GPU context (" << why << ")";
        }
        stage = base::make<engine::display::Stage>(kWidth, kHeight, 0x303030);
        root = base::make<engine::display::Sprite>();
        stage->addChild(root);
        scissors(true);
    }
    void TearDown() override { kit::core::KitControl::setScissorSetter(nullptr); }

    // Whether a clipped control draws through a scissor, as the client's drawing sets it.
    static void scissors(bool on)
    {
        if (!on) {
            kit::core::KitControl::setScissorSetter([](engine::core::RenderSupport&, const base::Rectangle*) {});
            return;
        }
        kit::core::KitControl::setScissorSetter([](engine::core::RenderSupport& support, const base::Rectangle* rect) {
            support.finishQuadBatch();
            support.setScissorRectangle(rect ? std::optional<base::Rectangle>(*rect) : std::nullopt);
        });
    }

    platform::BitmapData draw()
    {
        engine::core::RenderSupport support;
        support.configureBackBuffer(kWidth, kHeight, 0, false);
        support.nextFrame();
        engine::core::RenderSupport::clearTarget(0x303030, 1.0);
        support.setOrthographicProjection(0, 0, kWidth, kHeight);
        stage->render(support, 1.0);
        support.finishQuadBatch();
        support.dispose();
        return gpu->readBack();
    }

    // A white 24-pixel text at (x, y) in a box of the given size, added to `parent`.
    static std::shared_ptr<TextField> text(engine::display::DisplayObjectContainer& parent, const std::string& value,
                                           double x, double y, int width = 120, int height = 36)
    {
        auto field = base::make<TextField>(width, height, value, "Verdana", 24, 0xFFFFFF, true);
        field->setX(x);
        field->setY(y);
        parent.addChild(field);
        return field;
    }
    static std::shared_ptr<Quad> quad(engine::display::DisplayObjectContainer& parent, double x, double y, double w,
                                      double h, std::uint32_t colour = 0xC08040, double alpha = 1)
    {
        auto q = base::make<Quad>(w, h, colour);
        q->setX(x);
        q->setY(y);
        q->setAlpha(alpha);
        parent.addChild(q);
        return q;
    }

    std::vector<std::string> check()
    {
        const platform::BitmapData picture = draw();
        std::vector<std::string> found;
        for (const auto& h : readability::unreadableTexts(*stage, {root.get()}, picture, [&] { return draw(); }))
            found.push_back(std::string(h.kind) + ": " + h.text);
        return found;
    }

    std::unique_ptr<testing_render::GpuSession> gpu;
    std::shared_ptr<engine::display::Stage> stage;
    std::shared_ptr<engine::display::Sprite> root;
};

TEST_F(ReadabilityTest, ATextACoverDrawnAboveHidesIsUnreadableOneBelowOrFaintIsNot)
{
    quad(*root, 0, 0, 300, 80, 0x204060); // drawn before: a ground
    text(*root, "1234", 20, 20);
    text(*root, "5678", 20, 100);
    quad(*root, 0, 90, 60, 60, 0x4060A0, 0.3); // faint: the text shows through
    text(*root, "等级 12", 20, 170, 160);
    const auto cover = quad(*root, 108, 160, 80, 60);
    cover->setName("镶嵌");
    const auto found = check();
    ASSERT_THAT(found, SizeIs(1)) << ::testing::PrintToString(found);
    EXPECT_THAT(found[0], HasSubstr(std::string(screen_faults::kind::kUnreadable) + ": TextField \"等级 12\""));
    EXPECT_THAT(found[0], HasSubstr("\"12\" hidden, covered by 镶嵌 at (108, 160, 80 x 60)"));
}

TEST_F(ReadabilityTest, ATextHalfOffTheStageOrCutByAClipIsUnreadable)
{
    text(*root, "-1500", -40, 20);
    auto box = base::make<kit::core::KitControl>();
    box->setName("box");
    box->setX(20);
    box->setY(100);
    box->setClipRect(base::Rectangle(0, 0, 200, 20)); // the lower half of the text's line is cut
    root->addChild(box);
    text(*box, "先手", 0, 0);
    const auto found = check();
    ASSERT_THAT(found, SizeIs(2)) << ::testing::PrintToString(found);
    EXPECT_THAT(found[0], HasSubstr("TextField \"-1500\": \"-1\" hidden, off the stage"));
    EXPECT_THAT(found[1], HasSubstr("TextField \"先手\": \"先手\" hidden, cut by the clip of box"));
}

TEST_F(ReadabilityTest, TextsOverEachOtherTheLaterCoversTheEarlier)
{
    text(*root, "名字", 20, 20);
    text(*root, "云", 20, 20);
    const auto found = check();
    ASSERT_THAT(found, SizeIs(1)) << ::testing::PrintToString(found);
    EXPECT_THAT(found[0], HasSubstr("TextField \"名字\": \"名字\" hidden, covered by TextField \"云\""));
}

TEST_F(ReadabilityTest, WhatAClipShouldHideAndShowsIsAFaultOfItsOwn)
{
    auto box = base::make<kit::core::KitControl>();
    box->setName("list");
    box->setY(20);
    box->setClipRect(base::Rectangle(0, 0, 300, 60));
    root->addChild(box);
    text(*box, "在列表里", 10, 10, 160);
    text(*box, "滚出去了", 10, 150, 160); // a row scrolled out of the list's view
    EXPECT_THAT(check(), IsEmpty());

    scissors(false);
    const auto found = check();
    ASSERT_THAT(found, SizeIs(1)) << ::testing::PrintToString(found);
    EXPECT_THAT(found[0], HasSubstr(std::string(screen_faults::kind::kPastItsClip) +
                                    ": TextField \"滚出去了\": \"滚出去了\" shows outside the clip of list"));
    EXPECT_THAT(found[0], HasSubstr("which should hide it whole"));
}

TEST_F(ReadabilityTest, OnlyTheTextsUnderTheRootsAreJudged)
{
    auto other = base::make<engine::display::Sprite>();
    stage->addChild(other);
    text(*other, "别的", -90, 20); // off the stage: a fault if it were judged
    EXPECT_THAT(check(), IsEmpty());
}

} // namespace
