// Property bags and name lists.
#include "kit/core/PropertyProxy.h"
#include "kit/core/TokenList.h"

#include "base/Error.h"
#include "base/Value.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using base::Value;
using kit::core::PropertyProxy;
using kit::core::TokenList;
using Names = std::vector<std::string>;

namespace {

// Records every change as "name" (the bag is checked to be the expected one).
struct Changes {
    // While this is null the sender is not checked, which suits tests that look at the names
    // alone.
    const PropertyProxy* expected = nullptr;
    Names names;
    PropertyProxy::ChangeCallback callback()
    {
        // Captures this, so the struct must stay in place for as long as the bag can still report
        // changes.
        return [this](PropertyProxy* bag, const std::string& name) {
            if (expected) {
                EXPECT_EQ(bag, expected);
            }
            names.push_back(name);
        };
    }
};

} // namespace

TEST(PropertyProxy, FromObjectWritesEachFieldThroughTheBag)
{
    Names heard;
    const PropertyProxy* heardFrom = nullptr;
    // The callback has to be attached before the fields are copied, or the initial writes would go
    // unheard.
    auto bag = PropertyProxy::fromObject(Value::object({{"gap", 4}, {"paddingTop", 2}, {"font", "hei"}}),
                                         [&](PropertyProxy* b, const std::string& name) {
                                             // The bag variable is still unassigned while
                                             // fromObject runs, so the sender is noted here and
                                             // compared afterwards.
                                             heardFrom = b;
                                             heard.push_back(name);
                                         });
    EXPECT_EQ(heard, (Names{"gap", "paddingTop", "font"}));
    EXPECT_EQ(heardFrom, bag.get());
    EXPECT_EQ(bag->names(), (Names{"gap", "paddingTop", "font"}));
    EXPECT_EQ(bag->get("font"), "hei");
    // Reading a missing name gives undefined and does not add it to the bag.
    EXPECT_TRUE(bag->get("missing").isUndefined());
    EXPECT_FALSE(bag->has("missing"));
}

TEST(PropertyProxy, EveryWriteAndRemovalIsReportedAndTheOrderFollowsFirstWrites)
{
    auto bag = base::make<PropertyProxy>();
    Changes changes;
    changes.expected = bag.get();
    bag->addOnChangeCallback(changes.callback());
    bag->set("a", 1);
    bag->set("b", 2);
    bag->set("a", 1); // the same value again: reported again, order kept
    EXPECT_EQ(bag->names(), (Names{"a", "b"}));
    EXPECT_TRUE(bag->remove("a"));
    bag->set("a", 3); // set again: moves to the end
    EXPECT_EQ(bag->names(), (Names{"b", "a"}));
    EXPECT_TRUE(bag->remove("never")); // never set: still reported, still true, names untouched
    EXPECT_EQ(bag->names(), (Names{"b", "a"}));
    // Six reports for six calls: three writes, the removal of "a", its new write, and the removal
    // of a name that was never there.
    EXPECT_EQ(changes.names, (Names{"a", "b", "a", "a", "a", "never"}));
}

TEST(PropertyProxy, ANestedBagReportsItsChangesUnderItsOwnName)
{
    auto bag = base::make<PropertyProxy>();
    Changes changes;
    bag->addOnChangeCallback(changes.callback());

    // Asking for a nested bag that does not exist creates it, and the creation is itself reported
    // as a write.
    auto icon = bag->nestedProxy("defaultIconProperties");
    ASSERT_TRUE(icon);
    EXPECT_EQ(changes.names, (Names{"defaultIconProperties"}));
    EXPECT_EQ(icon->subProxyName(), "defaultIconProperties");
    EXPECT_EQ(bag->nested("defaultIconProperties").asObject<PropertyProxy>(), icon); // not created twice

    icon->set("scaleX", 2);
    auto deeper = icon->nestedProxy("textFormat");
    // Two levels down. The change climbs through the icon bag and reaches the outer one, which
    // makes four reports with the two creations and the scaleX write.
    deeper->set("size", 24);
    // The outer bag hears the nested bag's name each time, whatever changed inside.
    EXPECT_EQ(changes.names, (Names{"defaultIconProperties", "defaultIconProperties", "defaultIconProperties",
                                    "defaultIconProperties"}));

    // A name that holds a plain value gives that value and creates nothing.
    bag->set("gap", 5);
    // The write of "gap" was reported too, so the list is emptied before checking that reading it
    // reports nothing.
    changes.names.clear();
    EXPECT_EQ(bag->nested("gap"), 5);
    EXPECT_EQ(bag->nestedProxy("gap"), nullptr);
    EXPECT_TRUE(changes.names.empty());
}

TEST(PropertyProxy, CallbacksRunInOrderFromTheListTheChangeStartedWith)
{
    auto bag = base::make<PropertyProxy>();
    Names log;
    PropertyProxy::ChangeCallback first = [&](PropertyProxy*, const std::string&) { log.push_back("first"); };
    PropertyProxy::ChangeCallback late = [&](PropertyProxy*, const std::string&) { log.push_back("late"); };
    // Declared before it is assigned because the lambda refers to itself in order to remove
    // itself.
    PropertyProxy::ChangeCallback second;
    second = [&](PropertyProxy* b, const std::string&) {
        log.push_back("second");
        // Takes out one registration only. The list goes from first, second, first to second,
        // first; then to first; and finally to first, late.
        b->removeOnChangeCallback(first);
        b->removeOnChangeCallback(second);
        b->addOnChangeCallback(late);
    };
    bag->addOnChangeCallback(first);
    bag->addOnChangeCallback(second);
    bag->addOnChangeCallback(first); // twice: called twice
    bag->set("x", 1);
    // The second "first" still runs and "late" does not, although the list was already altered
    // when they came up.
    EXPECT_EQ(log, (Names{"first", "second", "first"}));
    log.clear();
    bag->set("x", 2);
    EXPECT_EQ(log, (Names{"first", "late"})); // one "first" removed, "second" gone, "late" joined
    bag->removeOnChangeCallback([](PropertyProxy*, const std::string&) {}); // not registered: nothing
}

TEST(PropertyProxy, ACallbackMayReleaseTheBagItListensTo)
{
    auto bag = base::make<PropertyProxy>();
    int calls = 0;
    bag->addOnChangeCallback([&](PropertyProxy*, const std::string&) {
        ++calls;
        // Drops the reference the test holds while the change is still being reported.
        bag.reset();
    });
    // Runs after that release and still reads the bag, so the bag must stay alive until the last
    // callback returns: 1 + 10 gives 11.
    bag->addOnChangeCallback([&](PropertyProxy* b, const std::string&) { calls += b->has("x") ? 10 : 0; });
    bag->set("x", 1);
    EXPECT_EQ(calls, 11);
    EXPECT_EQ(bag, nullptr);
}

TEST(PropertyProxy, ANestedBagDoesNotKeepItsParentAlive)
{
    std::weak_ptr<PropertyProxy> parent;
    std::shared_ptr<PropertyProxy> child;
    {
        auto bag = base::make<PropertyProxy>();
        parent = bag;
        child = bag->nestedProxy("inner");
    }
    // The nested bag outlives the block, so a strong reference back to its parent would show here.
    EXPECT_TRUE(parent.expired());
    child->set("x", 1); // its listener's object is gone: nothing happens
}

TEST(TokenList, TextSplitsOnEverySingleSpace)
{
    const struct {
        const char* text;
        Names names;
    } cases[] = {
        {"a b", {"a", "b"}},
        {"a  b", {"a", "", "b"}},
        {"", {""}},
        {"a a", {"a", "a"}},
        {" lead", {"", "lead"}},
    };
    for (const auto& c : cases) {
        TokenList list;
        // Empty names and duplicates are kept, so joining the names with single spaces gives back
        // exactly the same text. That is why "a  b" has three names and the empty text has one.
        list.setValue(c.text);
        EXPECT_EQ(list.names(), c.names) << c.text;
        EXPECT_EQ(list.value(), c.text);
        EXPECT_EQ(list.length(), std::int32_t(c.names.size()));
    }
}

TEST(TokenList, SingleNameOperations)
{
    TokenList list;
    EXPECT_EQ(list.value(), "");
    list.setValue("first second");
    // Adding a name already present changes nothing, although setValue does accept duplicates.
    list.add("first");
    EXPECT_EQ(list.value(), "first second");
    list.toggle("first");
    EXPECT_EQ(list.value(), "second");
    // Toggling puts an absent name at the end, not back where it may once have stood.
    list.toggle("third");
    EXPECT_EQ(list.value(), "second third");
    EXPECT_TRUE(list.contains("third"));
    EXPECT_EQ(list.item(1), "third");
    // Positions past the end or below zero give no value instead of throwing.
    EXPECT_EQ(list.item(5), std::nullopt);
    EXPECT_EQ(list.item(-1), std::nullopt);
    list.setValue("a b a");
    list.remove("a"); // the first occurrence only
    EXPECT_EQ(list.value(), "b a");
    list.remove("zzz");
    EXPECT_EQ(list.value(), "b a");
}

TEST(TokenList, NullIsRefusedBeforeTheListChanges)
{
    TokenList list;
    list.setValue("keep these");
    // Caught by hand because the error's number is checked as well as its type.
    try {
        list.setValue(std::nullopt);
        ADD_FAILURE() << "null accepted";
    } catch (const base::TypeError& e) {
        EXPECT_EQ(e.errorID(), 1009);
    }
    // A null that was refused only after the list had been emptied would lose both names.
    EXPECT_EQ(list.value(), "keep these");
}
