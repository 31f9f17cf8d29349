// The game button: the click sound, skins scaled to the screen, the size taken from the skins, the
// selected look, the icon's place, the text and disposal.
#include "qz/ui/components/QZButton.h"

#include "base/Error.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "qz/common/Services.h"
#include "qz/common/sound/SoundPlayer.h"
#include "qz/ui/UiFixture.h"
#include "qz/ui/components/QZCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui_test {
namespace {

using engine::display::Quad;
using qz::ui::components::QZButton;
using qz::ui::components::QZCell;

// The effects player, counting what it is asked to play.
class CountingSounds : public qz::common::sound::SoundPlayer {
public:
    // Nothing sounds; the name goes to the end of played, so a test can compare count, order and
    // name at once.
    void play(const std::string& name) override { played.push_back(name); }
    std::vector<std::string> played;
};

// A skin that counts its disposals.
class Skin : public Quad {
public:
    Skin(double w, double h) : Quad(w, h, 0x808080) {}
    void dispose() override
    {
        // Counted before the base call and without a guard, so a second disposal of the same skin
        // would show as 2.
        ++disposals;
        Quad::dispose();
    }
    int disposals = 0;
};

// Buttons are built at 640 x 960, where a skin keeps its own size; a test that measures another
// screen affects the skins it sets afterwards.
class QZButtonTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        measure(640, 960);
        // The service locator gets a factory for the counting player. Casting to a reference
        // throws if another kind of player is already registered, so a test can't go on with a
        // null or wrong counter.
        sounds = &dynamic_cast<CountingSounds&>(
            qz::common::Services::get<qz::common::sound::SoundPlayer>([] { return base::make<CountingSounds>(); }));
    }

    // Builds a button on the stage. Each call with skins overwrites up and down, so these point at
    // the skins of the latest such button. The skins differ in height (32 and 40) to show which
    // one a size came from.
    std::shared_ptr<QZButton> button(bool skins = true)
    {
        auto b = base::make<QZButton>();
        if (skins) {
            b->setDefaultSkin(up = base::make<Skin>(80, 32));
            b->setDownSkin(down = base::make<Skin>(80, 40));
        }
        stage->addChild(b);
        return b;
    }

    // Not owned: it points into the player that the service locator handed out.
    CountingSounds* sounds = nullptr;
    std::shared_ptr<Skin> up;
    std::shared_ptr<Skin> down;
};

TEST_F(QZButtonTest, EachEntryIntoDownClicksOnce)
{
    auto b = button();
    // "down" is set three times but entered twice: the repeat at the start is no change of state
    // and stays silent.
    for (const char* state : {"down", "down", "up", "hover", "down", "up"}) b->setCurrentState(state);
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"btnclick", "btnclick"}));

    // Muting stops the click only; the state still changes, and the count stays at 2.
    b->hasSound = false;
    b->setCurrentState("down");
    EXPECT_EQ(sounds->played.size(), 2u);
    EXPECT_EQ(b->currentState(), "down");
}

TEST_F(QZButtonTest, AnUnknownStateIsRefusedAndChangesNothing)
{
    auto b = button();
    // Caught by hand instead of with a throw macro because the message, which carries the refused
    // name, is checked too.
    try {
        b->setCurrentState("x");
        ADD_FAILURE() << "an unknown state must be refused";
    } catch (const base::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Invalid state: x.");
    }
    EXPECT_EQ(b->currentState(), "up");
    EXPECT_TRUE(sounds->played.empty());
}

TEST_F(QZButtonTest, TheSizeIsTheSkinsScaledToTheScreenAndTheButton)
{
    auto bare = button(false);
    EXPECT_DOUBLE_EQ(bare->width(), 0);
    EXPECT_DOUBLE_EQ(bare->height(), 0);
    bare->setText("确定");
    EXPECT_DOUBLE_EQ(bare->textField()->width(), 0) << "a text before the skins gets no room";

    // With no default skin the down skin alone gives the size.
    auto onlyDown = base::make<QZButton>();
    onlyDown->setDownSkin(base::make<Skin>(50, 20));
    EXPECT_DOUBLE_EQ(onlyDown->width(), 50);
    EXPECT_DOUBLE_EQ(onlyDown->height(), 20);

    // 80 x 32 doubled is 160 x 64. The height follows the default skin; the down skin would give
    // 80.
    auto b = button();
    b->setScale(2);
    EXPECT_DOUBLE_EQ(b->width(), 160);
    EXPECT_DOUBLE_EQ(b->height(), 64);

    measure(1280, 1920); // uiScale 2: skins given from now on are doubled
    auto big = button();
    EXPECT_DOUBLE_EQ(up->scale(), 2);
    EXPECT_DOUBLE_EQ(big->width(), 160);
    big->setScale(0.5);
    big->validateSize();
    big->validate();
    // The qualified call goes past the button's own width() to the base's, which is still 160
    // after the button was scaled to 0.5.
    EXPECT_DOUBLE_EQ(big->kit::core::KitControl::width(), 160) << "the skin's size made explicit";
    // The skin's 80 times 2 for the screen times 0.5 for the button gives 80 for the field.
    big->setText("确定");
    EXPECT_DOUBLE_EQ(big->textField()->width(), 80) << "the button's size in pixels, not scaled again";
    auto hover = base::make<Skin>(10, 10); // the base's other skin setters leave it alone
    big->setHoverSkin(hover);
    EXPECT_DOUBLE_EQ(hover->scale(), 1);
    measure(640, 960);
}

TEST_F(QZButtonTest, SelectingShowsTheDownSkinAndKeepsTheFirstDefault)
{
    auto b = button();
    // Several rounds, because a later selection that stored the down skin as the default to
    // restore would go unnoticed in the first.
    for (int i = 0; i < 3; ++i) {
        b->setIsSelected(true);
        EXPECT_EQ(b->defaultSkin(), down);
        b->setIsSelected(false);
        EXPECT_EQ(b->defaultSkin(), up);
    }
}

TEST_F(QZButtonTest, ACellIconEndsAtMinusTwoAndAPlainOneIsCentredWhenPadded)
{
    auto b = button();
    b->setIsIconPadding(false);
    auto cell = base::make<QZCell>();
    b->setIcon(cell);
    // Setting the icon places it at 5 straight away; the final -2 comes only with validate().
    EXPECT_DOUBLE_EQ(cell->x(), 5);
    b->validate();
    EXPECT_DOUBLE_EQ(cell->x(), -2);
    EXPECT_DOUBLE_EQ(cell->y(), -2);
    EXPECT_FALSE(cell->touchable());

    auto plain = base::make<Skin>(20, 10);
    b->setIcon(plain);
    EXPECT_EQ(cell->parent(), nullptr);
    plain->setX(7);
    b->validate();
    EXPECT_DOUBLE_EQ(plain->x(), 7) << "not padded: the owner's place stays";
    b->setIsIconPadding(true);
    // The icon is set again after the flag is turned on. Centring on the 80 x 32 button then gives
    // (80 - 20) / 2 = 30 and (32 - 10) / 2 = 11.
    b->setIcon(plain);
    b->validate();
    EXPECT_DOUBLE_EQ(plain->x(), 30);
    EXPECT_DOUBLE_EQ(plain->y(), 11);

    // Null takes the icon off the display but icon() still returns it, so a caller can't read
    // icon() as "shown". A later icon is attached as usual.
    b->setIcon(nullptr);
    EXPECT_EQ(plain->parent(), nullptr);
    EXPECT_EQ(b->icon(), plain) << "the reference stays";
    auto again = base::make<Skin>(20, 10);
    b->setIcon(again);
    EXPECT_EQ(again->parent(), b.get());
}

TEST_F(QZButtonTest, TheTextIsMadeOnceInTheButtonsSize)
{
    auto b = button();
    b->setText("确定");
    const auto field = b->textField();
    ASSERT_TRUE(field);
    EXPECT_DOUBLE_EQ(field->width(), 80);
    EXPECT_DOUBLE_EQ(field->height(), 32);
    EXPECT_TRUE(field->bold());
    EXPECT_EQ(field->color(), 0x5C442Au);
    // The field is sized when it is first made. A later resize and a new text reuse it at its old
    // 80 width.
    b->setSize(200, 100);
    b->setText("取消");
    EXPECT_EQ(b->textField(), field);
    EXPECT_EQ(field->text(), "取消");
    EXPECT_DOUBLE_EQ(field->width(), 80);
}

TEST_F(QZButtonTest, DisposedWhileSelectedEachSkinGoesOnce)
{
    auto b = button();
    auto icon = base::make<Skin>(10, 10);
    b->setIcon(icon);
    // While selected, the down skin is also the default skin, so one object is held in two roles,
    // and the first default is merely kept aside. Both must still be disposed exactly once.
    b->setIsSelected(true);
    b->validate();
    b->dispose();
    EXPECT_EQ(up->disposals, 1);
    EXPECT_EQ(down->disposals, 1);
    EXPECT_EQ(icon->disposals, 1);
    EXPECT_FALSE(b->defaultSkin());
    EXPECT_FALSE(b->downSkin());
}

} // namespace
} // namespace ui_test
