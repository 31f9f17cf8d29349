#pragma once
// Reads and edits a vector of numbers (a NumberVector) for a list collection. Items are written and searched as numbers; an item that is not a number counts as 0.
// An index the vector cannot reach raises RangeError #1125.
#include "kit/data/IListCollectionDataDescriptor.h"

namespace kit::data {

class VectorNumberListCollectionDataDescriptor : public IListCollectionDataDescriptor {
public:
    std::int32_t getLength(const base::Value& data) const override;
    base::Value getItemAt(const base::Value& data, std::int32_t index) const override;
    void setItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const override;
    void addItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const override;
    base::Value removeItemAt(const base::Value& data, std::int32_t index) const override;
    std::int32_t getItemIndex(const base::Value& data, const base::Value& item) const override;

    // IllegalOperationError "Expected Vector.<Number>. Received ... instead." for anything else.
    void checkForCorrectDataType(const base::Value& data) const;
};

} // namespace kit::data
