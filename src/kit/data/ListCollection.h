#pragma once
// The observable list behind every list control. It wraps a sequence without copying it (an
// array Value, a NumberVector, IntVector, UintVector or ObjectVector, or an XMLList; the caller's
// sequence is the list) and reaches it only through a data descriptor chosen from its kind.
//
// Every change is reported after the data has changed: "change" and then the collection event of
// the operation ("addItem", "removeItem", "replaceItem", with the index as data), or "reset" and
// "change" when the data or the descriptor is replaced. updateItemAt reports "updateItem" alone.
// Nothing bubbles.
//
// Indexes run from 0 to length - 1, and to length for insertion. An index outside is refused
// with RangeError before anything changes or is reported.
//
// Ownership: holds the data (shared with whoever else holds it) and the descriptor.
#include "base/Value.h"
#include "engine/events/EventDispatcher.h"

#include <cstdint>
#include <memory>

namespace kit::data {

class IListCollectionDataDescriptor;

class ListCollection : public engine::events::EventDispatcher {
public:
    // Wraps the data; null (or any other value that tests false) gives a new empty array.
    explicit ListCollection(base::Value data = nullptr);
    ~ListCollection() override;

    const base::Value& data() const { return _data; }
    // Nothing happens for the data already held. Otherwise the descriptor follows the data's
    // kind (data of another kind keeps the current one) and "reset" and "change" are reported.
    void setData(base::Value value);
    const std::shared_ptr<IListCollectionDataDescriptor>& dataDescriptor() const { return _dataDescriptor; }
    // Nothing happens for the descriptor already held; otherwise "reset" and "change".
    void setDataDescriptor(std::shared_ptr<IListCollectionDataDescriptor> value);

    std::int32_t length() const;
    // Reports "updateItem" for an item changed in place; the data is untouched.
    void updateItemAt(std::int32_t index);
    // What the descriptor reads at the index (arrays and XML lists read undefined past the end).
    base::Value getItemAt(std::int32_t index) const;
    // The first matching item's index; -1 when none.
    std::int32_t getItemIndex(const base::Value& item) const;
    void addItemAt(const base::Value& item, std::int32_t index);
    base::Value removeItemAt(std::int32_t index);
    // Removes the first occurrence; nothing (and no event) when the item is absent.
    void removeItem(const base::Value& item);
    void setItemAt(const base::Value& item, std::int32_t index);
    void push(const base::Value& item);
    // Refused with RangeError on an empty collection, as is shift.
    base::Value pop();
    void unshift(const base::Value& item);
    base::Value shift();

private:
    const IListCollectionDataDescriptor& descriptor() const;
    // RangeError unless 0 <= index < length (<= length when inserting).
    void checkIndex(std::int32_t index, bool forInsertion) const;

    base::Value _data;
    std::shared_ptr<IListCollectionDataDescriptor> _dataDescriptor;
};

} // namespace kit::data
