#pragma once
// Reads and edits an XMLList for a list collection. Items written are converted to XML nodes
// (a node stays itself, anything else is parsed from its text); items are found by the runtime's
// loose equality, so two nodes of the same content match. Reading past the end gives undefined.
#include "kit/data/IListCollectionDataDescriptor.h"

namespace kit::data {

class XMLListListCollectionDataDescriptor : public IListCollectionDataDescriptor {
public:
    std::int32_t getLength(const base::Value& data) const override;
    base::Value getItemAt(const base::Value& data, std::int32_t index) const override;
    void setItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const override;
    void addItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const override;
    base::Value removeItemAt(const base::Value& data, std::int32_t index) const override;
    std::int32_t getItemIndex(const base::Value& data, const base::Value& item) const override;

    // IllegalOperationError "Expected XMLList. Received ... instead." for anything else.
    void checkForCorrectDataType(const base::Value& data) const;
};

} // namespace kit::data
