#include "qz/common/Services.h"

#include "base/Error.h"
#include "base/Object.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using qz::common::Services;

namespace {

std::vector<std::string> events;

// A singleton as the game layer writes one: made by its getter, refusing any other construction.
class Counter : public base::Object {
public:
    static Counter& getInstance() { return Services::get<Counter>(); }
    Counter()
    {
        Services::admit<Counter>("please use Counter.getInstance() instead!");
        events.push_back("made Counter");
    }
    ~Counter() override { events.push_back("gone Counter"); }
    int count = 0;
};

// A plain state struct, and one whose destructor reaches the counter (made again if gone).
struct State {
    ~State() { events.push_back("gone State"); }
    int value = 7;
};
struct Reacher {
    ~Reacher()
    {
        events.push_back("gone Reacher");
        Counter::getInstance().count++;
    }
};

// A link: an interface with a default stand-in, replaced by what a higher package installs.
class Link {
public:
    virtual ~Link() = default;
    virtual std::string who() const = 0;
    static Link& current();
};
class StandIn final : public Link {
public:
    std::string who() const override { return "stand-in"; }
};
class Installed final : public Link {
public:
    ~Installed() override { events.push_back("gone Installed"); }
    std::string who() const override { return "installed"; }
};
Link& Link::current()
{
    return Services::get<Link>([] { return std::make_shared<StandIn>(); });
}

// Refuses to be made while `failing` holds.
struct Fragile {
    static inline bool failing = true;
    Fragile()
    {
        if (failing) throw base::Error("not now");
    }
};

// Reaches itself while being made.
struct Selfish {
    Selfish() { Services::get<Selfish>(); }
};

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Services::reset();
        events.clear();
    }
    void TearDown() override { Services::reset(); }
};

} // namespace

TEST_F(ServicesTest, MadeOnFirstUseKeptAndDestroyedLastFirst)
{
    EXPECT_EQ(Services::find<Counter>(), nullptr);
    Counter& counter = Counter::getInstance();
    EXPECT_EQ(&Counter::getInstance(), &counter);
    EXPECT_EQ(Services::find<Counter>().get(), &counter);
    Services::get<State>().value = 9;
    EXPECT_EQ(Services::get<State>().value, 9);
    EXPECT_EQ(Services::count(), 2u);

    Services::reset();
    EXPECT_EQ(events, (std::vector<std::string>{"made Counter", "gone State", "gone Counter"}));
    EXPECT_EQ(Services::count(), 0u);
    EXPECT_EQ(Services::get<State>().value, 7) << "made again with its first values";
}

TEST_F(ServicesTest, EveryConstructionOutsideTheGetterIsRefusedTheFirstIncluded)
{
    try {
        Counter direct;
        FAIL() << "made outside its getter";
    } catch (const base::Error& e) {
        EXPECT_EQ(e.message(), "please use Counter.getInstance() instead!");
    }
    Counter::getInstance();
    EXPECT_THROW(Counter second, base::Error);
    EXPECT_FALSE(Services::making<Counter>());
}

TEST_F(ServicesTest, AFailedConstructionKeepsNothingAndTheNextCallTriesAgain)
{
    Fragile::failing = true;
    EXPECT_THROW(Services::get<Fragile>(), base::Error);
    EXPECT_EQ(Services::count(), 0u);
    EXPECT_FALSE(Services::making<Fragile>());
    Fragile::failing = false;
    EXPECT_NO_THROW(Services::get<Fragile>());
    EXPECT_EQ(Services::count(), 1u);
}

TEST_F(ServicesTest, AServiceReachingItselfWhileBeingMadeIsAnError)
{
    EXPECT_THROW(Services::get<Selfish>(), base::Error);
    EXPECT_EQ(Services::count(), 0u);
}

TEST_F(ServicesTest, InstallReplacesAndNullPutsBackTheDefault)
{
    EXPECT_EQ(Link::current().who(), "stand-in");
    Services::install<Link>(std::make_shared<Installed>());
    EXPECT_EQ(Link::current().who(), "installed");
    Services::install<Link>(std::make_shared<Installed>());
    EXPECT_EQ(events, std::vector<std::string>{"gone Installed"}) << "the replaced one is destroyed";
    Services::install<Link>(nullptr);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Link::current().who(), "stand-in");

    std::weak_ptr<Link> installed;
    {
        auto link = std::make_shared<Installed>();
        installed = link;
        Services::install<Link>(link);
    }
    EXPECT_FALSE(installed.expired()) << "the registry holds what is installed";
    Services::reset();
    EXPECT_TRUE(installed.expired());
}

TEST_F(ServicesTest, RemoveDestroysOneServiceOnly)
{
    Counter::getInstance();
    Services::get<State>();
    Services::remove<Counter>();
    Services::remove<Counter>(); // nothing left to remove
    EXPECT_EQ(events, (std::vector<std::string>{"made Counter", "gone Counter"}));
    EXPECT_NE(Services::find<State>(), nullptr);
}

TEST_F(ServicesTest, WhatADestructorMakesDuringTheResetGoesToo)
{
    Counter::getInstance();
    Services::get<Reacher>();
    Services::reset();
    // The reacher goes first and still finds the counter, which goes after it.
    EXPECT_EQ(events, (std::vector<std::string>{"made Counter", "gone Reacher", "gone Counter"}));

    events.clear();
    Services::get<Reacher>();
    Counter::getInstance(); // made after the reacher: destroyed before it, then made again by it
    Services::reset();
    EXPECT_EQ(events, (std::vector<std::string>{"made Counter", "gone Counter", "gone Reacher", "made Counter",
                                                "gone Counter"}));
    EXPECT_EQ(Services::count(), 0u);
}

namespace {

// A static made after the registry: exit() destroys it first.
std::vector<int>& madeLater()
{
    static std::vector<int> later{1, 2, 3};
    return later;
}

struct ReachesALaterStatic {
    ~ReachesALaterStatic() { madeLater().front() = 0; }
};

} // namespace

// exit() from outside the program's own end (the display's library when the display goes away)
// destroys the statics made after the registry first: the services left then are kept, not
// destroyed into what is gone, and the process ends with the status it was given.
TEST(ServicesDeathTest, AnExitFromOutsideTheOrderlyEndDestroysNoServiceIntoGoneStatics)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Services::reset();
            Services::get<ReachesALaterStatic>();
            madeLater();
            std::exit(3);
        },
        testing::ExitedWithCode(3), "");
}
