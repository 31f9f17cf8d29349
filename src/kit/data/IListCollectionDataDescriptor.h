#pragma once
// How a list collection reads and edits the sequence it wraps. Every operation takes the
// sequence first and refuses one of the wrong kind with IllegalOperationError ("Expected Array.
// Received Object instead." and so on), changing nothing.
//
// Index ranges are the collection's to check; descriptors refuse, or read as undefined, what
// their sequence cannot hold.
#include "base/Value.h"

#include <cstdint>

namespace kit::data {

class IListCollectionDataDescriptor {
public:
    virtual ~IListCollectionDataDescriptor() = default;

    virtual std::int32_t getLength(const base::Value& data) const = 0;
    virtual base::Value getItemAt(const base::Value& data, std::int32_t index) const = 0;
    // The item replaces the one at the index.
    virtual void setItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const = 0;
    // The item is inserted at the index; later items move up by one.
    virtual void addItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const = 0;
    // Removes and returns the item at the index; later items move down by one.
    virtual base::Value removeItemAt(const base::Value& data, std::int32_t index) const = 0;
    // The index of the first matching item; -1 when none.
    virtual std::int32_t getItemIndex(const base::Value& data, const base::Value& item) const = 0;

protected:
    IListCollectionDataDescriptor() = default;
    IListCollectionDataDescriptor(const IListCollectionDataDescriptor&) = default;
    IListCollectionDataDescriptor& operator=(const IListCollectionDataDescriptor&) = default;
};

} // namespace kit::data
