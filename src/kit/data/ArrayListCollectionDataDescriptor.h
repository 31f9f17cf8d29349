#pragma once
// Reads and edits an untyped array for a list collection. Items are found by strict equality
// (objects by identity, texts and numbers by value); reading past the end gives undefined.
#include "kit/data/IListCollectionDataDescriptor.h"

namespace kit::data {

class ArrayListCollectionDataDescriptor : public IListCollectionDataDescriptor {
public:
    std::int32_t getLength(const base::Value& data) const override;
    base::Value getItemAt(const base::Value& data, std::int32_t index) const override;
    void setItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const override;
    void addItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const override;
    base::Value removeItemAt(const base::Value& data, std::int32_t index) const override;
    std::int32_t getItemIndex(const base::Value& data, const base::Value& item) const override;

    // IllegalOperationError "Expected Array. Received ... instead." for anything else.
    void checkForCorrectDataType(const base::Value& data) const;
};

} // namespace kit::data
