#pragma once
// Reads and edits a typed vector (kit/data/Vector.h) for a list collection: one template, named
// for each kind of vector below.
//
// - VectorNumberListCollectionDataDescriptor, a NumberVector: items are written and searched as
//   numbers; an item that is not a number counts as 0.
// - VectorIntListCollectionDataDescriptor, an IntVector: as ints (numbers truncated and
//   wrapped); an item that is not a number counts as 0.
// - VectorUintListCollectionDataDescriptor, a UintVector: as uints (numbers wrapped); an item
//   that is not a number counts as 0.
// - VectorListCollectionDataDescriptor, an ObjectVector: items of any kind, stored as they are
//   and found by strict equality (objects by identity).
//
// An index the vector cannot reach raises RangeError #1125.
#include "kit/data/IListCollectionDataDescriptor.h"

#include <cstdint>

namespace kit::data {

template <class Element>
class VectorDataDescriptor : public IListCollectionDataDescriptor {
public:
    std::int32_t getLength(const base::Value& data) const override;
    base::Value getItemAt(const base::Value& data, std::int32_t index) const override;
    void setItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const override;
    void addItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const override;
    base::Value removeItemAt(const base::Value& data, std::int32_t index) const override;
    std::int32_t getItemIndex(const base::Value& data, const base::Value& item) const override;

    // IllegalOperationError "Expected Vector.<int>. Received ... instead." for anything else
    // ("Vector.<Number>", "Vector.<uint>", and "Vector" for the vector of any kind).
    void checkForCorrectDataType(const base::Value& data) const;
};

extern template class VectorDataDescriptor<double>;
extern template class VectorDataDescriptor<std::int32_t>;
extern template class VectorDataDescriptor<std::uint32_t>;
extern template class VectorDataDescriptor<base::Value>;

using VectorNumberListCollectionDataDescriptor = VectorDataDescriptor<double>;
using VectorIntListCollectionDataDescriptor = VectorDataDescriptor<std::int32_t>;
using VectorUintListCollectionDataDescriptor = VectorDataDescriptor<std::uint32_t>;
using VectorListCollectionDataDescriptor = VectorDataDescriptor<base::Value>;

} // namespace kit::data
