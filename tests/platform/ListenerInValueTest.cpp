// A listener kept in a dynamic value (as property bags and argument lists keep them) must still be
// the same listener when read back.
#include "base/Value.h"
#include "platform/Event.h"
#include "platform/EventDispatcher.h"

#include <gtest/gtest.h>

namespace {

class Counter : public base::Object {
public:
    void onEvent(platform::Event&) { ++calls; }
    int calls = 0;
};

} // namespace

TEST(ListenerInValue, ReadBackCallbackRemovesItsListener)
{
    auto dispatcher = base::make<platform::EventDispatcher>();
    auto counter = base::make<Counter>();
    platform::EventDispatcher::Listener listener(counter, &Counter::onEvent);
    dispatcher->addEventListener("change", listener);

    base::Value stored = base::Value::object({{"handler", base::Value(listener)}});
    base::Value copy = stored; // shares the object
    auto readBack = copy["handler"].asCallback<void(platform::Event&)>();
    ASSERT_TRUE(readBack);
    EXPECT_EQ(readBack.paramCount(), 1);

    dispatcher->removeEventListener("change", readBack);
    EXPECT_FALSE(dispatcher->hasEventListener("change"));
    platform::Event e("change");
    dispatcher->dispatchEvent(e);
    EXPECT_EQ(counter->calls, 0);
}
