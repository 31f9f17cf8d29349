/*
 * Tests Class as a runtime value standing for a page type: it can be named, compared, hashed,
 * asked for a new instance and asked whether an object belongs to it. A class obtained by type is
 * the same one each time, whereas one built with its own factory gets an identity of its own. The
 * placeholder helper shows why that matters, with many distinct classes sharing one C++ type.
 */
#include "base/Class.h"

#include "base/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace {

namespace screens {
class Page : public base::Object {};
class MailPage : public Page {};
class ArenaPage : public Page {};
// What a screen not built yet is made as: one class, registered under many names.
class Placeholder : public Page {
public:
    explicit Placeholder(std::string standsFor) : standsFor_(std::move(standsFor)) {}
    const std::string& standsFor() const { return standsFor_; }

private:
    std::string standsFor_;
};
} // namespace screens

using PageClass = base::Class<screens::Page>;

// Builds a class from a name, a factory and an instance test. Both lambdas capture the name by
// copy, so they stay valid after the argument is gone, and the objects the factory makes carry the
// name that the test looks for.
PageClass placeholderOf(const std::string& name)
{
    return PageClass(
        name, [name] { return std::make_shared<screens::Placeholder>(name); },
        [name](const screens::Page& page) {
            // The cast gives null for a page that is not a Placeholder, so such a page is refused
            // before its name is looked at.
            const auto* p = dynamic_cast<const screens::Placeholder*>(&page);
            return p && p->standsFor() == name;
        });
}

} // namespace

TEST(Class, TheClassOfATypeIsOneClassWithItsNameFactoryAndInstanceTest)
{
    const PageClass mail = PageClass::of<screens::MailPage>();
    EXPECT_TRUE(mail);
    EXPECT_EQ(mail, PageClass::of<screens::MailPage>());
    EXPECT_EQ(mail.hash(), PageClass::of<screens::MailPage>().hash());
    EXPECT_NE(mail, PageClass::of<screens::ArenaPage>());
    EXPECT_NE(mail, PageClass::of<screens::Page>());
    EXPECT_EQ(mail.name(), "MailPage");

    const auto one = mail.newInstance();
    const auto two = mail.newInstance();
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_TRUE(mail.isInstance(*one));
    // Both types derive from Page, so the test must look at the dynamic type and not at the static
    // one.
    EXPECT_FALSE(mail.isInstance(*PageClass::of<screens::ArenaPage>().newInstance()));
    EXPECT_TRUE(PageClass::of<screens::Page>().isInstance(*one)) << "a subclass's instance is an instance";
    EXPECT_FALSE(mail.isInstance(nullptr));
}

TEST(Class, NoClassMakesNothingAndRecognisesNothing)
{
    const PageClass none;
    EXPECT_FALSE(none);
    // A null pointer converts to the same empty class as default construction.
    EXPECT_EQ(none, PageClass(nullptr));
    EXPECT_EQ(none.name(), "");
    EXPECT_EQ(none.newInstance(), nullptr);
    EXPECT_FALSE(none.isInstance(*PageClass::of<screens::MailPage>().newInstance()));
}

TEST(Class, AClassWithItsOwnFactoryHasItsOwnIdentity)
{
    const PageClass mail = placeholderOf("MailPage");
    const PageClass copy = mail;
    EXPECT_EQ(copy, mail);
    // Identity comes from the construction, not from the name. Code that wants to find such a
    // class again must keep it or a copy.
    EXPECT_NE(placeholderOf("MailPage"), mail) << "made again, another class";
    EXPECT_NE(mail, PageClass::of<screens::MailPage>());
    EXPECT_EQ(mail.name(), "MailPage");

    const auto page = mail.newInstance();
    EXPECT_TRUE(mail.isInstance(*page));
    // Both classes make Placeholder objects, so only the stored name tells them apart.
    EXPECT_FALSE(placeholderOf("ArenaPage").isInstance(*page)) << "one placeholder class per screen";

    // madeBy takes a custom name and factory but tests instances by type, so it accepts a page
    // that another class made, while still not being equal to that class.
    const auto made = PageClass::madeBy<screens::ArenaPage>("Arena", [] { return base::make<screens::ArenaPage>(); });
    EXPECT_TRUE(made.isInstance(*PageClass::of<screens::ArenaPage>().newInstance()));
    EXPECT_NE(made, PageClass::of<screens::ArenaPage>());
}

TEST(Class, ClassesKeyTablesFindingByClass)
{
    std::unordered_map<PageClass, int> cache;
    const PageClass arena = placeholderOf("ArenaPage");
    cache[PageClass::of<screens::MailPage>()] = 1;
    cache[arena] = 2;
    EXPECT_EQ(cache.at(PageClass::of<screens::MailPage>()), 1);
    EXPECT_EQ(cache.at(arena), 2);
    // Uses count because operator[] would insert the missing key. The fresh class has the same
    // name as the stored one but is a different key.
    EXPECT_EQ(cache.count(placeholderOf("ArenaPage")), 0u);
}
