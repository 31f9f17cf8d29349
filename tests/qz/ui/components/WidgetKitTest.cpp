// The small widgets: the icon label and the attribute label list (changes shown beside the
// figures), the progress bar and the two selection marks, from the content build's "ui_icon" and
// "ui_selectlist".
#include "qz/ui/components/AttrIconLabelList.h"
#include "qz/ui/components/LeafCheckBox.h"
#include "qz/ui/components/QZIconLabel.h"
#include "qz/ui/components/QZProgressBar.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "engine/textures/Texture.h"
#include "qz/common/Constants.h"
#include "qz/common/GameUIAtlases.h"
#include "qz/common/QZUtil.h"
#include "qz/net/data/player/PlayerRecords.h"
#include "qz/ui/ContentAtlases.h"
#include "qz/ui/UiFixture.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using qz::common::Constants;
using qz::common::QZUtil;
using qz::net::data::player::RoleAttr;
using namespace qz::ui::components;

class WidgetKitTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        measure(750, 1334); // a scale that is not whole
        putContentAtlas(tmp / "storage", "ui_icon");
        putContentAtlas(tmp / "storage", "ui_selectlist");
        holder = onStage("atlases", {"ui_icon", "ui_selectlist"});
        settle();
        qz::common::GameUIAtlases::inst().atlas_icon = holder->getAtlas("ui_icon");
        boxes = holder->getAtlas("ui_selectlist");
        ASSERT_TRUE(boxes);
    }

    static std::shared_ptr<RoleAttr> change(std::int32_t atk, std::int32_t def = 0, std::int32_t hp = 0)
    {
        auto attr = base::make<RoleAttr>();
        attr->atk = atk;
        attr->def = def;
        attr->hp = hp;
        return attr;
    }

    std::shared_ptr<Probe> holder;
    std::shared_ptr<engine::textures::TextureAtlas> boxes;
};

TEST_F(WidgetKitTest, IconLabelPlacesItsTextBesideTheIcon)
{
    const double u = Constants::uiScale();
    auto bare = base::make<QZIconLabel>(150);
    EXPECT_EQ(bare->width(), 100 * u);
    EXPECT_EQ(bare->height(), 20);
    bare->setText("9");
    EXPECT_EQ(bare->textField()->x(), 0);
    // The width is the caller's, in pixels, scaled no further; the height is 40 units.
    EXPECT_EQ(bare->textField()->width(), 150);
    EXPECT_EQ(bare->textField()->height(), std::int32_t(40 * u));

    // Text first, icon later: the icon's arrival moves the text beside it, 3 units away.
    auto label = base::make<QZIconLabel>(150);
    label->setText("12");
    label->setIcon("attack");
    ASSERT_TRUE(label->icon());
    EXPECT_DOUBLE_EQ(label->textField()->x(), label->icon()->width() + 3 * u);
    EXPECT_EQ(label->height(), 20);

    // A padding moves the icon and leaves the text.
    const double textX = label->textField()->x();
    label->setIconPaddingX(4);
    EXPECT_EQ(label->icon()->x(), 4);
    EXPECT_EQ(label->textField()->x(), textX);

    // A new icon disposes the one it replaces; a missing texture leaves none.
    auto old = label->icon();
    label->setIcon("define");
    EXPECT_FALSE(old->parent());
    label->setIcon("no_such_icon");
    EXPECT_FALSE(label->icon());
    EXPECT_EQ(label->numChildren(), 1);
}

TEST_F(WidgetKitTest, AttributeChangesShowBesideTheFigures)
{
    auto list =
        base::make<AttrIconLabelList>(base::Value::object({{"hp", 900}, {"atk", 100}, {"def", 50}, {"mp", 30}}));
    stage->addChild(list);
    EXPECT_EQ(list->attackLabel()->text(), "100");
    EXPECT_EQ(list->hpLabel()->text(), "900");
    EXPECT_EQ(list->hpLabel()->textField()->width(), std::int32_t(150 * Constants::uiScale())) << "scaled once";

    const struct {
        std::int32_t change;
        const char* label;
        const char* text;
        std::uint32_t color;
    } cases[] = {{12, "112", "+12", 0x00FF00}, {-5, "95", "-5", 0xFF0000}, {3, "103", "+3", 0x00FF00}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        list->setData(change(c.change));
        EXPECT_EQ(list->attackLabel()->text(), c.label);
        ASSERT_TRUE(list->atkAdd());
        EXPECT_EQ(list->atkAdd()->text(), c.text);
        EXPECT_EQ(list->atkAdd()->color(), c.color);
    }
    EXPECT_FALSE(list->defAdd()); // no change of defence made no change text
    // The change text stands 100 units in, 5 units below its label's top, 100 units wide.
    const double u = Constants::uiScale();
    EXPECT_DOUBLE_EQ(list->atkAdd()->x(), 100 * u);
    EXPECT_DOUBLE_EQ(list->atkAdd()->y(), list->attackLabel()->y() + 5 * u);
    EXPECT_EQ(list->atkAdd()->width(), std::int32_t(100 * u));

    list->setData(change(12));
    list->setData(change(0, 7));
    EXPECT_EQ(list->atkAdd()->text(), ""); // a change of 0 empties it
    EXPECT_EQ(list->attackLabel()->text(), "112");
    EXPECT_EQ(list->defAdd()->text(), "+7");

    list->setData(change(12));
    list->refreshBasData(base::Value::object({{"hp", 1000}, {"atk", 200}, {"def", 60}, {"mp", 40}}));
    EXPECT_EQ(list->attackLabel()->text(), "200");
    EXPECT_EQ(list->atkAdd()->text(), "+12");

    list->refreshBasData(nullptr); // ignored
    list->setData(nullptr);
    EXPECT_EQ(list->attackLabel()->text(), "200");
    list->setData(change(1));
    EXPECT_EQ(list->attackLabel()->text(), "201");
}

TEST_F(WidgetKitTest, ProgressBarFillsItsFractionOfTheTexture)
{
    const double u = Constants::uiScale();
    auto bar = base::make<QZProgressBar>(3);
    bar->setText("early"); // before the background: waits unshown
    EXPECT_FALSE(bar->textField()->parent());
    bar->setBgSkin(QZUtil::getImage("select", boxes));
    bar->setFillSkin(QZUtil::getImage("radio_0", boxes));
    bar->setPreviewSkin(QZUtil::getImage("radio_1", boxes));
    bar->setFillSkin(nullptr); // ignored
    EXPECT_EQ(bar->textField()->parent(), bar.get());
    EXPECT_EQ(bar->textField()->width(), std::int32_t(48 * u));
    stage->addChild(bar);

    const double fillTexture = bar->fillSkin()->texture()->width();
    const struct {
        double value;
        double preValue;
        double fill;
    } cases[] = {{0.5, 0.8, 0.5}, {1.5, 0.8, 1}, {0, 2, 0}, {0.25, 0.1, 0.25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        bar->setValue(c.value);
        bar->setPreValue(c.preValue);
        frame();
        EXPECT_NEAR(bar->fillSkin()->width(), fillTexture * u * c.fill, 1e-9);
        EXPECT_LE(bar->preValue(), 1);
    }
    bar->setValue(0.25); // the same value does not invalidate
    EXPECT_FALSE(bar->isInvalid(QZProgressBar::QZ_PROGRESS_BAR_LAYOUT));

    bar->setPaddingTop(6);
    bar->setTxtValign("top");
    frame();
    EXPECT_EQ(bar->textField()->y(), 6);
    EXPECT_EQ(bar->type(), 3);
}

TEST_F(WidgetKitTest, CheckBoxStates)
{
    const double u = Constants::uiScale();
    putAtlas("ui_plainbox", {{"select", 48}, {"selected", 40}});
    auto plain = onStage("plain", {"ui_plainbox"});
    settle();

    // The height before the box exists, and the states in a table of steps.
    auto box = base::make<LeafCheckBox>(plain->getAtlas("ui_plainbox"));
    EXPECT_EQ(box->height(), 80 * u);
    box->setSelected(true); // before the stage: the tick shows at the first draw
    stage->addChild(box);
    frame();
    EXPECT_EQ(box->height(), 48 * u);

    const auto shows = [&](const std::shared_ptr<engine::display::Image>& image) {
        return image->parent() == box.get();
    };
    EXPECT_TRUE(shows(box->tick()));
    EXPECT_EQ(box->tick()->x(), std::int32_t(48 * u - 40 * u) >> 1);

    box->setDisabeld(true); // no "disabled" texture: nothing but the label
    EXPECT_FALSE(box->disabledLook());
    EXPECT_EQ(box->numChildren(), 1); // the static-image sprite only
    box->setSelected(false);          // toggled while disabled: only the flag
    box->setSelected(true);
    box->setSelected(false);
    frame();
    EXPECT_FALSE(box->selected());
    box->setDisabeld(false);
    frame();
    EXPECT_TRUE(shows(box->box()));
    EXPECT_FALSE(shows(box->tick()));
    box->setSelected(true);
    frame();
    EXPECT_TRUE(shows(box->tick()));
    EXPECT_LT(box->getChildIndex(box->box().get()), box->getChildIndex(box->tick().get()));
    box->setDisabeld(false); // enabled again while ticked: the box stays under the tick
    frame();
    EXPECT_TRUE(shows(box->tick()));
    EXPECT_LT(box->getChildIndex(box->box().get()), box->getChildIndex(box->tick().get()));

    // With a "disabled" image it replaces box and tick; a replaced label is disposed.
    auto full = base::make<LeafCheckBox>(boxes);
    full->setLabel(QZUtil::getImage("radio_1", boxes));
    stage->addChild(full);
    frame();
    EXPECT_EQ(full->label()->x(), full->box()->width() + 10 * u);
    full->setDisabeld(true);
    EXPECT_EQ(full->disabledLook()->parent(), full.get());
    EXPECT_FALSE(full->box()->parent());
    auto oldLabel = full->label();
    full->setLabel(QZUtil::getImage("radio_0", boxes));
    EXPECT_FALSE(oldLabel->parent());
    EXPECT_EQ(full->label()->parent(), full.get());

    // A null atlas makes no images.
    auto none = base::make<LeafCheckBox>(nullptr);
    stage->addChild(none);
    frame();
    EXPECT_FALSE(none->box());
}

TEST_F(WidgetKitTest, RadioPointCoversItsEmptyPointWhileSelected)
{
    auto radio = base::make<PointRadioBox>(boxes);
    EXPECT_EQ(radio->height(), 0);
    radio->setSelected(true);
    radio->setLabel(QZUtil::getImage("selected", boxes));
    stage->addChild(radio);
    frame();
    EXPECT_EQ(radio->filled()->parent(), radio.get());
    EXPECT_EQ(radio->height(), radio->point()->height());
    EXPECT_DOUBLE_EQ(radio->label()->y(),
                     radio->point()->height() - radio->label()->height() - 10 * Constants::uiScale());
    radio->setSelected(false);
    EXPECT_FALSE(radio->filled()->parent());
    radio->setSelected(true);
    EXPECT_EQ(radio->getChildIndex(radio->filled().get()), radio->numChildren() - 1);
}

} // namespace
} // namespace ui_test
