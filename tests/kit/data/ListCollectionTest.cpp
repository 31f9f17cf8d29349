// List collections over arrays, vectors and XML lists, and what they report.
#include "kit/data/ListCollection.h"

#include "base/Error.h"
#include "base/Value.h"
#include "engine/events/Event.h"
#include "kit/data/ArrayListCollectionDataDescriptor.h"
#include "kit/data/Vector.h"
#include "kit/data/VectorDataDescriptor.h"
#include "kit/data/XML.h"
#include "kit/data/XMLList.h"
#include "kit/events/CollectionEventType.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using base::Value;
using engine::events::Event;
using kit::data::IntVector;
using kit::data::ListCollection;
using kit::data::NumberVector;
using kit::data::ObjectVector;
using kit::data::UintVector;
using kit::data::XML;
using kit::data::XMLList;
using Events = std::vector<std::string>;

namespace {

// Records every event of a collection as "type" or "type index".
struct Recorder {
    Events events;
    void listen(ListCollection& c)
    {
        namespace T = kit::events;
        for (const char* type : {Event::CHANGE, T::CollectionEventType::RESET, T::CollectionEventType::ADD_ITEM,
                                 T::CollectionEventType::REMOVE_ITEM, T::CollectionEventType::REPLACE_ITEM,
                                 T::CollectionEventType::UPDATE_ITEM}) {
            c.addEventListener(type, [this](Event* e, const Value& data) {
                events.push_back(data.isUndefined() || data.isNull() ? e->type() : e->type() + " " + data.toString());
            });
        }
    }
};

std::string text(const ListCollection& c)
{
    std::string s;
    for (std::int32_t i = 0; i < c.length(); ++i) s += (i ? "," : "") + c.getItemAt(i).toString();
    return s;
}

} // namespace

TEST(ListCollection, ANewCollectionWrapsAnEmptyArrayAndPushReportsChangeThenAdd)
{
    for (const Value& nothing : {Value(nullptr), Value(), Value(false), Value(0), Value("")}) {
        auto c = base::make<ListCollection>(nothing);
        EXPECT_TRUE(c->data().isArray());
        EXPECT_EQ(c->length(), 0);
    }
    auto c = base::make<ListCollection>();
    Recorder r;
    r.listen(*c);
    c->push("a");
    EXPECT_EQ(r.events, (Events{"change", "addItem 0"}));
}

TEST(ListCollection, EveryOperationReportsItsEventsAfterTheDataChanged)
{
    const struct {
        const char* what;
        std::function<void(ListCollection&)> op;
        const char* after;
        Events events;
    } cases[] = {
        {"addItemAt", [](ListCollection& c) { c.addItemAt("x", 1); }, "a,x,b,c", {"change", "addItem 1"}},
        {"push", [](ListCollection& c) { c.push("x"); }, "a,b,c,x", {"change", "addItem 3"}},
        {"unshift", [](ListCollection& c) { c.unshift("x"); }, "x,a,b,c", {"change", "addItem 0"}},
        {"removeItemAt",
         [](ListCollection& c) { EXPECT_EQ(c.removeItemAt(1), "b"); },
         "a,c",
         {"change", "removeItem 1"}},
        {"pop", [](ListCollection& c) { EXPECT_EQ(c.pop(), "c"); }, "a,b", {"change", "removeItem 2"}},
        {"shift", [](ListCollection& c) { EXPECT_EQ(c.shift(), "a"); }, "b,c", {"change", "removeItem 0"}},
        {"removeItem", [](ListCollection& c) { c.removeItem("c"); }, "a,b", {"change", "removeItem 2"}},
        {"removeItem absent", [](ListCollection& c) { c.removeItem("zz"); }, "a,b,c", {}},
        {"setItemAt", [](ListCollection& c) { c.setItemAt("x", 2); }, "a,b,x", {"change", "replaceItem 2"}},
        {"updateItemAt", [](ListCollection& c) { c.updateItemAt(1); }, "a,b,c", {"updateItem 1"}},
        {"data", [](ListCollection& c) { c.setData(Value::array({"z"})); }, "z", {"reset", "change"}},
        {"same data", [](ListCollection& c) { c.setData(c.data()); }, "a,b,c", {}},
        {"data of another kind",
         [](ListCollection& c) {
             c.setData(Value(base::make<IntVector>(IntVector{1, 2})));
         },
         "1,2",
         {"reset", "change", "reset", "change"}},
        {"descriptor",
         [](ListCollection& c) {
             c.setDataDescriptor(std::make_shared<kit::data::ArrayListCollectionDataDescriptor>());
         },
         "a,b,c",
         {"reset", "change"}},
        {"same descriptor", [](ListCollection& c) { c.setDataDescriptor(c.dataDescriptor()); }, "a,b,c", {}},
    };
    for (const auto& c : cases) {
        const Value array = Value::array({"a", "b", "c"});
        auto collection = base::make<ListCollection>(array);
        Recorder r;
        // Each listener sees the data already changed.
        ListCollection* const seen = collection.get(); // not captured strongly: the collection holds its listeners
        collection->addEventListener(Event::CHANGE, [&r, seen] { r.events.push_back("(" + text(*seen) + ")"); });
        r.listen(*collection);
        c.op(*collection);
        EXPECT_EQ(text(*collection), c.after) << c.what;
        Events expected;
        for (const auto& e : c.events) {
            if (e == "change") expected.push_back(std::string("(") + c.after + ")");
            expected.push_back(e);
        }
        EXPECT_EQ(r.events, expected) << c.what;
    }
}

TEST(ListCollection, TheCallersArrayIsTheList)
{
    const Value array = Value::array({1});
    ListCollection c(array);
    c.push(2);
    c.unshift(0);
    EXPECT_EQ(array.toString(), "0,1,2");
    array.push(3); // and the other way round
    EXPECT_EQ(c.length(), 4);
}

TEST(ListCollection, ItemsAreFoundByIdentityNotByContent)
{
    const Value record = Value::object({{"id", 1}});
    const Value twin = Value::object({{"id", 1}});
    ListCollection inArray(Value::array({record, "7", 7}));
    EXPECT_EQ(inArray.getItemIndex(record), 0);
    EXPECT_EQ(inArray.getItemIndex(twin), -1);
    EXPECT_EQ(inArray.getItemIndex(7), 2); // strict: "7" is not 7
    EXPECT_EQ(inArray.getItemIndex("7"), 1);

    ListCollection inVector(Value(base::make<ObjectVector>(ObjectVector{record, record})));
    EXPECT_EQ(inVector.getItemIndex(twin), -1);
    inVector.removeItem(record); // the first occurrence only
    EXPECT_EQ(inVector.length(), 1);
    EXPECT_EQ(inVector.getItemIndex(record), 0);
}

TEST(ListCollection, OutOfRangeIndexesAreRefusedWithoutEventsOrChanges)
{
    const struct {
        const char* what;
        std::function<void(ListCollection&)> op;
    } cases[] = {
        {"addItemAt past the end", [](ListCollection& c) { c.addItemAt("x", 4); }},
        {"addItemAt negative", [](ListCollection& c) { c.addItemAt("x", -1); }},
        {"removeItemAt at the end", [](ListCollection& c) { c.removeItemAt(3); }},
        {"removeItemAt negative", [](ListCollection& c) { c.removeItemAt(-1); }},
        {"setItemAt at the end", [](ListCollection& c) { c.setItemAt("x", 3); }},
        {"setItemAt far away", [](ListCollection& c) { c.setItemAt("x", 1 << 30); }},
        {"updateItemAt at the end", [](ListCollection& c) { c.updateItemAt(3); }},
    };
    for (const Value& data :
         {Value::array({"a", "b", "c"}), Value(base::make<ObjectVector>(ObjectVector{"a", "b", "c"})),
          Value(XMLList::parse("a<b/>c"))}) {
        for (const auto& c : cases) {
            auto collection = base::make<ListCollection>(data);
            const std::string before = text(*collection);
            Recorder r;
            r.listen(*collection);
            EXPECT_THROW(c.op(*collection), base::RangeError) << c.what;
            EXPECT_TRUE(r.events.empty()) << c.what;
            EXPECT_EQ(text(*collection), before) << c.what;
        }
    }
    ListCollection empty;
    Recorder r;
    r.listen(empty);
    EXPECT_THROW(empty.pop(), base::RangeError);
    EXPECT_THROW(empty.shift(), base::RangeError);
    EXPECT_TRUE(r.events.empty());
    try {
        empty.removeItemAt(0);
    } catch (const base::RangeError& e) {
        EXPECT_EQ(e.message(), "Index 0 is out of range 0 for ListCollection.");
    }
}

TEST(ListCollection, ADescriptorRefusesDataOfAnotherKindAndNothingChanges)
{
    const auto vector = base::make<IntVector>(IntVector{1, 2});
    ListCollection c{Value(vector)};
    c.setDataDescriptor(std::make_shared<kit::data::ArrayListCollectionDataDescriptor>());
    Recorder r;
    r.listen(c);
    try {
        c.push(3);
        ADD_FAILURE() << "accepted";
    } catch (const base::IllegalOperationError& e) {
        EXPECT_EQ(e.message(), "Expected Array. Received Vector.<int> instead.");
    }
    EXPECT_TRUE(r.events.empty());
    EXPECT_EQ(vector->length(), 2);

    const struct {
        std::shared_ptr<kit::data::IListCollectionDataDescriptor> descriptor;
        const char* message;
    } messages[] = {
        {std::make_shared<kit::data::VectorIntListCollectionDataDescriptor>(),
         "Expected Vector.<int>. Received Array instead."},
    };
    for (const auto& m : messages) {
        try {
            m.descriptor->getLength(Value::array());
        } catch (const base::IllegalOperationError& e) {
            EXPECT_EQ(e.message(), m.message);
        }
    }
}

TEST(ListCollection, DataOfAnUnknownKindKeepsTheDescriptorAndASubclassDescriptorStays)
{
    class OwnArrays : public kit::data::ArrayListCollectionDataDescriptor {};
    ListCollection c;
    auto own = std::make_shared<OwnArrays>();
    c.setDataDescriptor(own);
    c.setData(Value::array({1}));
    EXPECT_EQ(c.dataDescriptor(), own); // an array descriptor already
    c.setData(Value::object({{"a", 1}}));
    EXPECT_EQ(c.dataDescriptor(), own);
    EXPECT_THROW(c.length(), base::IllegalOperationError);
}

TEST(ListCollection, NumberVectorsTakeNumbersAndCountOtherItemsAsZero)
{
    const auto numbers = base::make<NumberVector>(NumberVector{1.5, 2.5});
    ListCollection c{Value(numbers)};
    c.push("7"); // not a number
    c.setItemAt(9.25, 0);
    EXPECT_EQ(numbers->items(), (std::vector<double>{9.25, 2.5, 0}));
    EXPECT_EQ(c.getItemIndex(2.5), 1);
    EXPECT_EQ(c.getItemIndex(Value::object()), 2); // counts as 0

    const auto ints = base::make<IntVector>();
    ListCollection i{Value(ints)};
    i.push(-7.9);
    i.push(4294967297.0); // wraps to 1
    EXPECT_EQ(ints->items(), (std::vector<std::int32_t>{-7, 1}));

    const auto uints = base::make<UintVector>();
    ListCollection u{Value(uints)};
    u.push(-1);
    EXPECT_EQ(uints->items(), (std::vector<std::uint32_t>{4294967295u}));
    EXPECT_EQ(u.getItemAt(0), 4294967295.0);
}

TEST(ListCollection, XmlListsMatchNodesByContent)
{
    const auto list = XMLList::parse(R"(<item id="1" name="sword"/><item id="2"/>)");
    ListCollection c{Value(list)};
    EXPECT_EQ(c.length(), 2);
    const auto first = c.getItemAt(0).asObject<XML>();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->attribute("name"), "sword");
    EXPECT_EQ(c.getItemIndex(Value(XML::parse(R"(<item name="sword" id="1"/>)"))), 0); // attributes in any order
    EXPECT_EQ(c.getItemIndex(Value(XML::parse(R"(<item id="3"/>)"))), -1);

    c.addItemAt(R"(<item id="9"/>)", 1); // text becomes a node
    EXPECT_EQ(c.getItemAt(1).asObject<XML>()->attribute("id"), "9");
    c.push("plain");
    EXPECT_EQ(c.getItemIndex("plain"), 3);
    EXPECT_EQ(c.removeItemAt(0).asObject<XML>(), first);
    EXPECT_EQ(list->length(), 3);
    EXPECT_TRUE(c.getItemAt(10).isUndefined());

    Recorder r;
    r.listen(c);
    EXPECT_THROW(c.push("<broken"), base::TypeError);
    EXPECT_TRUE(r.events.empty());
    EXPECT_EQ(list->length(), 3);
}
