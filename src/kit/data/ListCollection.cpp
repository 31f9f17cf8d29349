/*
 * Puts an event-reporting list in front of a shared sequence. Edits pass through checkIndex, then
 * the current descriptor, then two events; push, pop, shift, unshift and removeItem are built on
 * addItemAt and removeItemAt and so inherit that order. Replacing the data can also replace the
 * descriptor, since the two must agree on the kind of sequence. Listeners run synchronously within
 * these calls and may change the collection again, so edits work on a held copy of the data
 * handle.
 */
#include "kit/data/ListCollection.h"

#include "base/Error.h"
#include "engine/events/Event.h"
#include "kit/data/ArrayListCollectionDataDescriptor.h"
#include "kit/data/Vector.h"
#include "kit/data/VectorDataDescriptor.h"
#include "kit/data/XMLList.h"
#include "kit/data/XMLListListCollectionDataDescriptor.h"
#include "kit/events/CollectionEventType.h"

#include <string>

namespace kit::data {

namespace {

using engine::events::Event;
using kit::events::CollectionEventType;

// Installs a new descriptor of class D unless the current one is a D already (or derives from
// it). True when the data is of D's kind.
template <class D>
bool choose(ListCollection& collection, bool matches)
{
    if (!matches) return false;
    // The cast also accepts a subclass of D, so a specialised descriptor installed by the caller
    // survives a change to other data of the same kind. A null descriptor fails the cast and is
    // replaced.
    if (!dynamic_cast<const D*>(collection.dataDescriptor().get())) collection.setDataDescriptor(std::make_shared<D>());
    return true;
}

} // namespace

ListCollection::ListCollection(base::Value data)
{
    // Substituting before setData guarantees a first descriptor: null matches none of the kinds
    // tested there and would leave the pointer empty.
    if (!data.toBool()) data = base::Value::array();
    setData(std::move(data));
}

ListCollection::~ListCollection() = default;

void ListCollection::setData(base::Value value)
{
    if (_data == value) return;
    // The data is stored before a descriptor is chosen, because choose may call setDataDescriptor,
    // whose listeners already read the list through the new pair.
    _data = std::move(value);
    const base::Value& d = _data;
    // Only the short-circuit matters; the final result is dropped. The first matching kind ends
    // the chain. When it installs a descriptor, setDataDescriptor reports its own "reset" and
    // "change" ahead of the pair below, so going from an array to an IntVector reports the pair
    // twice, and array to array once.
    choose<ArrayListCollectionDataDescriptor>(*this, d.isArray()) ||
        choose<VectorNumberListCollectionDataDescriptor>(*this, d.asObject<NumberVector>() != nullptr) ||
        choose<VectorIntListCollectionDataDescriptor>(*this, d.asObject<IntVector>() != nullptr) ||
        choose<VectorUintListCollectionDataDescriptor>(*this, d.asObject<UintVector>() != nullptr) ||
        choose<VectorListCollectionDataDescriptor>(*this, d.asObject<ObjectVector>() != nullptr) ||
        choose<XMLListListCollectionDataDescriptor>(*this, d.asObject<XMLList>() != nullptr);
    dispatchEventWith(CollectionEventType::RESET);
    dispatchEventWith(Event::CHANGE);
}

void ListCollection::setDataDescriptor(std::shared_ptr<IListCollectionDataDescriptor> value)
{
    if (_dataDescriptor == value) return;
    _dataDescriptor = std::move(value);
    dispatchEventWith(CollectionEventType::RESET);
    dispatchEventWith(Event::CHANGE);
}

const IListCollectionDataDescriptor& ListCollection::descriptor() const
{
    // The pointer is null if the collection was built around data of a kind setData does not list,
    // or after setDataDescriptor was given null.
    if (!_dataDescriptor) throw base::TypeError("Cannot access a property or method of a null object reference.", 1009);
    return *_dataDescriptor;
}

void ListCollection::checkIndex(std::int32_t index, bool forInsertion) const
{
    // The length is read through the descriptor, so data of the wrong kind is refused here, before
    // the range is judged. With three items, 0 to 2 pass, and 3 passes only for insertion.
    const std::int32_t n = length();
    if (index >= 0 && (index < n || (forInsertion && index == n))) return;
    throw base::RangeError("Index " + std::to_string(index) + " is out of range " + std::to_string(n) +
                           " for ListCollection.");
}

std::int32_t ListCollection::length() const
{
    return descriptor().getLength(_data);
}

void ListCollection::updateItemAt(std::int32_t index)
{
    checkIndex(index, false);
    dispatchEventWith(CollectionEventType::UPDATE_ITEM, false, index);
}

base::Value ListCollection::getItemAt(std::int32_t index) const
{
    return descriptor().getItemAt(_data, index);
}

std::int32_t ListCollection::getItemIndex(const base::Value& item) const
{
    return descriptor().getItemIndex(_data, item);
}

void ListCollection::addItemAt(const base::Value& item, std::int32_t index)
{
    checkIndex(index, true);
    const base::Value data = _data; // held: a listener may replace the data
    descriptor().addItemAt(data, item, index);
    // The index sent with "addItem" is the caller's, even if a "change" listener has since moved
    // items.
    dispatchEventWith(Event::CHANGE);
    dispatchEventWith(CollectionEventType::ADD_ITEM, false, index);
}

base::Value ListCollection::removeItemAt(std::int32_t index)
{
    checkIndex(index, false);
    const base::Value data = _data;
    // The item is kept in a local, so the caller receives what was removed whatever the listeners
    // do afterwards.
    base::Value item = descriptor().removeItemAt(data, index);
    dispatchEventWith(Event::CHANGE);
    dispatchEventWith(CollectionEventType::REMOVE_ITEM, false, index);
    return item;
}

void ListCollection::removeItem(const base::Value& item)
{
    const std::int32_t index = getItemIndex(item);
    if (index >= 0) removeItemAt(index);
}

void ListCollection::setItemAt(const base::Value& item, std::int32_t index)
{
    checkIndex(index, false);
    const base::Value data = _data;
    descriptor().setItemAt(data, item, index);
    dispatchEventWith(Event::CHANGE);
    dispatchEventWith(CollectionEventType::REPLACE_ITEM, false, index);
}

void ListCollection::push(const base::Value& item)
{
    // The index equals the length, which checkIndex accepts only because addItemAt asks for the
    // insertion range.
    addItemAt(item, length());
}

base::Value ListCollection::pop()
{
    // On an empty list this asks for index -1, which checkIndex refuses with "Index -1 is out of
    // range 0 for ListCollection."
    return removeItemAt(length() - 1);
}

void ListCollection::unshift(const base::Value& item)
{
    addItemAt(item, 0);
}

base::Value ListCollection::shift()
{
    return removeItemAt(0);
}

} // namespace kit::data
