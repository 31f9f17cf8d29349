// What the dead-tap check takes the stage to show: the same texts in the same rows show nothing
// new, a list's rows put in another order (a sort) do, as do texts that change; texts outside a
// list count by what they say; a choice moving between equal controls shows.
#include "Crawler.h"

#include "base/Object.h"
#include "base/Rectangle.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchEvent.h"
#include "engine/text/TextField.h"
#include "engine/textures/SubTexture.h"
#include "engine/textures/Texture.h"
#include "qz/ui/components/QzListRender.h"
#include "support/RenderFixtures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::text::TextField;

class CrawlSight : public ::testing::Test {
protected:
    // Two rows, one above the other, each with a name and a level; and a caption over them.
    void SetUp() override
    {
        caption = base::make<TextField>(200, 40, "申请队伍");
        stage->addChild(caption);
        for (int i = 0; i < 2; ++i) {
            auto row = base::make<qz::ui::components::QzListRender>(false);
            row->setY(100 + 110 * i);
            for (int column = 0; column < 2; ++column) {
                auto field = base::make<TextField>(200, 45, "");
                field->setX(220 * column);
                row->addChild(field);
                fields[i][column] = field;
            }
            stage->addChild(row);
        }
        show({"雏田", "28"}, {"天天", "33"});
    }
    void show(const std::vector<std::string>& first, const std::vector<std::string>& second)
    {
        for (int column = 0; column < 2; ++column) {
            fields[0][column]->setText(first[column]);
            fields[1][column]->setText(second[column]);
        }
    }

    void TearDown() override { stage->removeAllChildren(true); }

    std::shared_ptr<engine::display::Stage> stage = base::make<engine::display::Stage>(640, 960);
    std::shared_ptr<TextField> caption;
    std::shared_ptr<TextField> fields[2][2];
};

TEST_F(CrawlSight, ARowsTextsCountWhereTheRowLies)
{
    const std::vector<std::string> before = crawl::sightOf(*stage);
    show({"雏田", "28"}, {"天天", "33"});
    EXPECT_EQ(crawl::sightOf(*stage), before) << "the same rows";

    show({"天天", "33"}, {"雏田", "28"});
    EXPECT_NE(crawl::sightOf(*stage), before) << "the rows sorted the other way";

    show({"雏田", "33"}, {"天天", "28"});
    EXPECT_NE(crawl::sightOf(*stage), before) << "the levels swapped";

    show({"雏田", "28"}, {"天天", "33"});
    caption->setX(300);
    EXPECT_EQ(crawl::sightOf(*stage), before) << "a text outside a list counts by what it says";
    caption->setText("等级");
    EXPECT_NE(crawl::sightOf(*stage), before);
}

// A row of equal controls, each showing one skin, the first lit (a tab bar, a group of radios):
// choosing another trades the two skins' places and nothing else.
TEST_F(CrawlSight, AChoiceMovingBetweenEqualControlsShows)
{
    using engine::textures::SubTexture;
    const auto gpu = testing_render::GpuSession::recording();
    const auto atlas = engine::textures::Texture::fromColor(64, 32, 0xFFFFFFFF, false, 1);
    const auto lit = base::make<SubTexture>(atlas, base::Rectangle{0, 0, 32, 32});
    const auto unlit = base::make<SubTexture>(atlas, base::Rectangle{32, 0, 32, 32});
    std::vector<std::shared_ptr<engine::display::Image>> skins;
    for (int i = 0; i < 3; ++i) {
        auto control = base::make<engine::display::Sprite>();
        control->addEventListener(engine::events::TouchEvent::TOUCH,
                                  engine::events::EventDispatcher::Listener([](engine::events::Event*) {}));
        control->setX(100 * i);
        control->setY(500);
        skins.push_back(base::make<engine::display::Image>(i == 0 ? lit : unlit));
        control->addChild(skins.back());
        stage->addChild(control);
    }
    const auto first = crawl::sightOf(*stage);

    skins[0]->setTexture(unlit);
    skins[2]->setTexture(lit);
    EXPECT_NE(crawl::sightOf(*stage), first) << "the third lit in place of the first";

    skins[2]->setTexture(unlit);
    skins[0]->setTexture(lit);
    EXPECT_EQ(crawl::sightOf(*stage), first) << "the first lit again shows as it did";
}

// A list following a touch under way listens on the stage until the touch ends: the stage is no
// control a tap is for, whatever lies under the touch.
TEST_F(CrawlSight, TheStageIsNoControlATapIsFor)
{
    const engine::events::EventDispatcher::Listener nothing([](engine::events::Event*) {});
    stage->addEventListener(engine::events::TouchEvent::TOUCH, nothing);
    const auto control = base::make<engine::display::Sprite>();
    control->addEventListener(engine::events::TouchEvent::TOUCH, nothing);
    const auto part = base::make<engine::display::Sprite>();
    control->addChild(part);
    stage->addChild(control);

    EXPECT_EQ(crawl::listenerOf(*caption), nullptr) << "a caption nothing listens to";
    EXPECT_EQ(crawl::listenerOf(*stage), nullptr);
    EXPECT_EQ(crawl::listenerOf(*part), control.get()) << "a part's tap is its control's";
}

} // namespace
