// The screen-class directory: the placeholders it starts with, who stands over whom under a name,
// the errors of start-up, and the seal that the handle's init sets.
#include "GameFixture.h"

#include "base/Error.h"
#include "qz/game/handlers/Placeholder.h"
#include "qz/game/handlers/ScreenDirectory.h"
#include "qz/game/handlers/ScreenPlaceholder.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

namespace game_test {

// Built screens, named as the classes they are (a class's name leaves out its namespaces).
class MailPage : public ProbeScreen<'M'> {};
namespace other {
class MailPage : public ProbeScreen<'N'> {};
} // namespace other

namespace {

using qz::game::handlers::Placeholder;
using qz::game::handlers::ScreenDirectory;
using qz::game::handlers::ScreenPlaceholder;
using Standing = ScreenDirectory::Standing;
using ScreenClass = ScreenDirectory::ScreenClass;

// A class of its own identity under `name`, as the interface's page placeholders are.
ScreenClass pagePlaceholder(const std::string& name)
{
    return ScreenClass(
        name, [] { return std::shared_ptr<engine::display::DisplayObject>(base::make<engine::display::Sprite>()); },
        [](const engine::display::DisplayObject&) { return false; });
}

class ScreenDirectoryTest : public GameTest {
protected:
    static ScreenDirectory& directory() { return ScreenDirectory::getInstance(); }
};

TEST_F(ScreenDirectoryTest, StartsWithAPlaceholderOfItsOwnForEachBoundClass)
{
    const std::vector<std::string> names = directory().names();
    ASSERT_EQ(names.size(), 64u);
    std::vector<std::shared_ptr<engine::display::DisplayObject>> made;
    for (const std::string& name : names) {
        const ScreenClass screenClass = directory().classOf(name);
        EXPECT_EQ(screenClass.name(), name);
        made.push_back(screenClass.newInstance());
        const auto placeholder = std::dynamic_pointer_cast<ScreenPlaceholder>(made.back());
        ASSERT_NE(placeholder, nullptr) << name;
        EXPECT_EQ(placeholder->screenName(), name);
    }
    // Each class recognises its own placeholders and no other's.
    for (std::size_t i = 0; i < names.size(); ++i) {
        for (std::size_t j = 0; j < names.size(); ++j)
            EXPECT_EQ(directory().classOf(names[i]).isInstance(*made[j]), i == j) << names[i] << " / " << names[j];
    }
    EXPECT_TRUE(directory().classOf("TitleInfoUI") == Placeholder<"TitleInfoUI">::screenClass());
    EXPECT_FALSE(directory().classOf("TitleInfoUI").isInstance(*base::make<Placeholder<"TitleInfoUI2">>()));
}

TEST_F(ScreenDirectoryTest, AHigherStandingTakesTheNameAndALowerOneLeavesIt)
{
    const ScreenClass mail = ScreenClass::of<MailPage>();
    const ScreenClass pageMail = pagePlaceholder("MailPage");

    directory().add(pageMail, Standing::PagePlaceholder); // over this package's placeholder
    EXPECT_TRUE(directory().classOf("MailPage") == pageMail);
    directory().addPlaceholder<"MailPage">(); // below: left
    EXPECT_TRUE(directory().classOf("MailPage") == pageMail);
    directory().addStandIn<other::MailPage>(); // a least form stands over the placeholders
    EXPECT_TRUE(directory().classOf("MailPage") == ScreenClass::of<other::MailPage>());
    EXPECT_EQ(directory().standingOf("MailPage"), Standing::StandIn);
    directory().addScreen<MailPage>(); // the screen stands over all of them
    EXPECT_TRUE(directory().classOf("MailPage") == mail);
    directory().add(pageMail, Standing::PagePlaceholder);
    directory().addPlaceholder<"MailPage">();
    directory().addStandIn<other::MailPage>(); // its table keeps its line: left
    directory().addScreen<MailPage>();         // the same again changes nothing
    EXPECT_TRUE(directory().classOf("MailPage") == mail);
    EXPECT_EQ(directory().standingOf("MailPage"), Standing::Screen);
    EXPECT_FALSE(directory().standingOf("NoSuchPage"));

    // A name no table had before is added, once.
    directory().addPlaceholder<"NewPage">();
    directory().addPlaceholder<"NewPage">();
    EXPECT_EQ(directory().size(), 65u);
    EXPECT_TRUE(directory().classOf("NewPage") == Placeholder<"NewPage">::screenClass());
}

TEST_F(ScreenDirectoryTest, StartUpErrors)
{
    directory().addScreen<MailPage>();
    try {
        directory().addScreen<other::MailPage>();
        FAIL() << "two screens under one name";
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "Two different screen classes are registered as \"MailPage\"");
    }
    EXPECT_TRUE(directory().classOf("MailPage") == ScreenClass::of<MailPage>());

    directory().add(pagePlaceholder("ChatPage"), Standing::PagePlaceholder);
    EXPECT_THROW(directory().add(pagePlaceholder("ChatPage"), Standing::PagePlaceholder), base::Error);
    EXPECT_THROW(directory().add(ScreenClass(), Standing::Screen), base::Error);

    EXPECT_FALSE(directory().find("NoSuchPage"));
    try {
        directory().classOf("NoSuchPage");
        FAIL() << "an unknown name gave a class";
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "No screen class is registered as \"NoSuchPage\"");
    }
}

TEST_F(ScreenDirectoryTest, InitSealsItAndLaterChangesAreRefusedWithATrace)
{
    directory().addScreen<MailPage>();
    EXPECT_FALSE(directory().sealed());
    initHandle();
    EXPECT_TRUE(directory().sealed());

    traces.clear();
    directory().addScreen<MailPage>(); // changes nothing: nothing to refuse
    directory().addPlaceholder<"ChatPage">();
    EXPECT_TRUE(traces.empty());

    directory().addScreen<other::MailPage>();
    directory().add(pagePlaceholder("ChatPage"), Standing::PagePlaceholder);
    directory().addPlaceholder<"NewPage">();
    EXPECT_TRUE(traced("the screen \"MailPage\" came after start-up and is refused"));
    EXPECT_TRUE(traced("the page placeholder \"ChatPage\" came after start-up and is refused"));
    EXPECT_TRUE(traced("the placeholder \"NewPage\" came after start-up and is refused"));
    EXPECT_TRUE(directory().classOf("MailPage") == ScreenClass::of<MailPage>());
    EXPECT_TRUE(directory().classOf("ChatPage") == Placeholder<"ChatPage">::screenClass());
    EXPECT_FALSE(directory().find("NewPage"));
}

} // namespace
} // namespace game_test
