/*
 * Exercises Callback's two promises: when two callbacks count as the same one, and what a call
 * does once the object behind it is gone. Listener records what reaches it, so the tests call
 * through a callback and then read its counters and ids. Equality rests on object plus member for
 * methods, on the function for free functions, and on the individual wrapping for lambdas. A
 * callback does not keep its object alive by itself, so tests that call it hold the object in a
 * local shared pointer.
 */
#include "base/Callback.h"

#include <gtest/gtest.h>

#include <vector>

using base::Callback;

namespace {

struct Event {
    int id = 0;
};

class Listener : public base::Object {
public:
    // Binds from a raw this while the object is still under construction. The result must equal a
    // callback made later from the shared pointer, and must be callable once construction ends.
    Listener() { fromConstructor = Callback<void(Event*)>(this, &Listener::onEvent); }
    virtual ~Listener() = default;
    // A null event is recorded as -1, so a call with null still leaves a trace.
    void onEvent(Event* e) { seen.push_back(e ? e->id : -1); }
    void onNothing() { ++nothing; }
    virtual void onVirtual(Event*) { ++virtuals; }
    int answer(int x) const { return x * 2; }

    std::vector<int> seen;
    int nothing = 0;
    int virtuals = 0;
    Callback<void(Event*)> fromConstructor;
};

class DerivedListener : public Listener {
public:
    // Adds 10 where the base adds 1, so the total shows which body ran.
    void onVirtual(Event*) override { virtuals += 10; }
};

// Drops the last reference to itself from inside its own handler.
class SelfDropper : public base::Object {
public:
    // Points at the shared pointer outside the object that owns it, so the handler can release its
    // own owner.
    std::shared_ptr<SelfDropper>* holder = nullptr;
    int after = 0;
    void onEvent(Event*)
    {
        holder->reset();
        after = 42; // still alive: the call holds it
        lastAfter = after;
    }
    // Static because the instance is already destroyed when the test reads the result.
    static inline int lastAfter = 0;
};

} // namespace

TEST(Callback, SameObjectAndMemberCompareEqual)
{
    auto a = base::make<Listener>();
    auto b = base::make<Listener>();
    Callback<void(Event*)> c1(a, &Listener::onEvent);
    // A shared pointer and a raw pointer to one object must give one identity, since handlers may
    // be added with one form and looked up with the other.
    Callback<void(Event*)> c2(a.get(), &Listener::onEvent);
    Callback<void(Event*)> other(b, &Listener::onEvent);
    Callback<void(Event*)> otherMember(a, &Listener::onNothing);
    EXPECT_EQ(c1, c2);
    EXPECT_EQ(c1, a->fromConstructor);
    EXPECT_NE(c1, other);
    EXPECT_NE(c1, otherMember);
    // Equal callbacks must hash alike, or lookups in hashed containers would miss.
    EXPECT_EQ(std::hash<Callback<void(Event*)>>{}(c1), std::hash<Callback<void(Event*)>>{}(c2));
}

TEST(Callback, IdentityThroughBaseClassPointer)
{
    auto d = base::make<DerivedListener>();
    Listener* asBase = d.get();
    Callback<void(Event*)> viaDerived(d.get(), &Listener::onVirtual);
    Callback<void(Event*)> viaBase(asBase, &Listener::onVirtual);
    EXPECT_EQ(viaDerived, viaBase);
    Event e;
    viaBase(&e);
    EXPECT_EQ(d->virtuals, 10); // virtual dispatch still applies
}

TEST(Callback, LambdasEqualOnlyTheirCopies)
{
    auto owner = base::make<Listener>();
    auto f = [] {};
    Callback<void(Event*)> l1(f);
    Callback<void(Event*)> l2(f);
    Callback<void(Event*)> copy = l1;
    EXPECT_EQ(l1, copy);
    // Each wrapping of a lambda is a new identity, even from the same closure object. To find a
    // lambda callback again, keep the callback or a copy of it.
    EXPECT_NE(l1, l2);
    Callback<void(Event*)> o1(owner.get(), [] {});
    // Sharing an owner does not make two lambdas equal.
    EXPECT_NE(o1, Callback<void(Event*)>(owner.get(), [] {}));
}

TEST(Callback, FreeFunctionsCompareByFunction)
{
    struct F {
        static int twice(int x) { return 2 * x; }
        static int thrice(int x) { return 3 * x; }
    };
    Callback<int(int)> a(&F::twice), b(&F::twice), c(&F::thrice);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_EQ(a(4), 8);
}

TEST(Callback, ParameterCountAndDroppedArguments)
{
    auto l = base::make<Listener>();
    Callback<void(Event*, int)> one(l, &Listener::onEvent);
    Callback<void(Event*, int)> none(l, &Listener::onNothing);
    Callback<void(Event*, int)> two([](Event*, int) {});
    // paramCount reports what the handler takes, not what the signature passes: one, none and two
    // of the two arguments here. Surplus arguments are dropped from the end, so onEvent gets the
    // event and the 3 is lost.
    EXPECT_EQ(one.paramCount(), 1);
    EXPECT_EQ(none.paramCount(), 0);
    EXPECT_EQ(two.paramCount(), 2);
    Event e{7};
    one(&e, 3);
    none(&e, 3);
    EXPECT_EQ(l->seen, std::vector<int>{7});
    EXPECT_EQ(l->nothing, 1);
    Callback<int(int)> ret(l, &Listener::answer);
    EXPECT_EQ(ret(21), 42);
}

TEST(Callback, MadeInConstructorWorks)
{
    auto l = base::make<Listener>();
    Event e{3};
    l->fromConstructor(&e);
    EXPECT_EQ(l->seen, std::vector<int>{3});
}

TEST(Callback, DeadObjectDoesNothingAndIsNotConfusedWithANewOne)
{
    Callback<int(int)> c;
    Callback<void(Event*)> ownerLambda;
    bool ran = false;
    {
        auto l = base::make<Listener>();
        c = Callback<int(int)>(l, &Listener::answer);
        // The lambda never touches the listener; passing it as owner only ties the lambda's life
        // to it. Once l leaves the scope, the call skips the lambda and ran stays false.
        ownerLambda = Callback<void(Event*)>(l.get(), [&ran] { ran = true; });
        EXPECT_TRUE(c.alive());
    }
    EXPECT_FALSE(c.alive());
    EXPECT_EQ(c(5), 0); // default value
    ownerLambda(nullptr);
    EXPECT_FALSE(ran);
    // A new object, possibly at the same address, has its own identity.
    auto fresh = base::make<Listener>();
    EXPECT_NE(c, Callback<int(int)>(fresh, &Listener::answer));
}

TEST(Callback, HandlerDroppingLastReferenceFinishesSafely)
{
    auto holder = base::make<SelfDropper>();
    // Makes the local holder the only owner, and lets the handler reach it.
    holder->holder = &holder;
    Callback<void(Event*)> c(holder, &SelfDropper::onEvent);
    c(nullptr);
    EXPECT_EQ(holder, nullptr);
    EXPECT_EQ(SelfDropper::lastAfter, 42);
    EXPECT_FALSE(c.alive());
}

TEST(Callback, ReadBackFromTargetKeepsIdentity)
{
    auto l = base::make<Listener>();
    Callback<void(Event*)> c(l, &Listener::onEvent);
    // The erased target still knows its signature, so it converts back only to the matching
    // Callback type.
    auto erased = c.target();
    EXPECT_EQ(Callback<void(Event*)>::fromTarget(erased), Callback<void(Event*)>(l, &Listener::onEvent));
    EXPECT_FALSE(Callback<int(int)>::fromTarget(erased)); // wrong signature reads as empty
}
