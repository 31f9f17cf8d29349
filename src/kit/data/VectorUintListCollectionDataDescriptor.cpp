/*
 * Serves a list of unsigned 32-bit integers by handing each operation to the shared vector
 * helpers. The element type and the error's class name are set once at the top and must change
 * together, since the methods pass both on every call.
 */
#include "kit/data/VectorUintListCollectionDataDescriptor.h"

#include "kit/data/DescriptorSupport.h"

namespace kit::data {

namespace {

using namespace descriptor_support;
using Element = std::uint32_t;
// Same spelling as UintVector::className().
constexpr const char* kExpected = "Vector.<uint>";

} // namespace

void VectorUintListCollectionDataDescriptor::checkForCorrectDataType(const base::Value& data) const
{
    // The result is discarded; only the refusal of other data counts.
    vectorOf<Element>(data, kExpected);
}

std::int32_t VectorUintListCollectionDataDescriptor::getLength(const base::Value& data) const
{
    return vectorLength<Element>(data, kExpected);
}

base::Value VectorUintListCollectionDataDescriptor::getItemAt(const base::Value& data, std::int32_t index) const
{
    return vectorGet<Element>(data, index, kExpected);
}

void VectorUintListCollectionDataDescriptor::setItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const
{
    // Replacing needs an existing item: ListCollection::setItemAt refuses an index equal to the
    // length, which addItemAt accepts.
    vectorSet<Element>(data, item, index, kExpected);
}

void VectorUintListCollectionDataDescriptor::addItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const
{
    vectorInsert<Element>(data, item, index, kExpected);
}

base::Value VectorUintListCollectionDataDescriptor::removeItemAt(const base::Value& data, std::int32_t index) const
{
    return vectorRemove<Element>(data, index, kExpected);
}

std::int32_t VectorUintListCollectionDataDescriptor::getItemIndex(const base::Value& data, const base::Value& item) const
{
    return vectorIndexOf<Element>(data, item, kExpected);
}

} // namespace kit::data
