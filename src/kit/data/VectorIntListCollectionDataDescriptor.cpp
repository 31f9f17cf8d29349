/*
 * Serves a list of signed 32-bit integers by handing each operation to a shared vector helper,
 * fixing the element type and the class name for errors. The methods use nothing but their
 * arguments, so one descriptor can serve several vectors.
 */
#include "kit/data/VectorIntListCollectionDataDescriptor.h"

#include "kit/data/DescriptorSupport.h"

namespace kit::data {

namespace {

using namespace descriptor_support;
using Element = std::int32_t;
// Same spelling as IntVector::className().
constexpr const char* kExpected = "Vector.<int>";

} // namespace

void VectorIntListCollectionDataDescriptor::checkForCorrectDataType(const base::Value& data) const
{
    // The helper's result is dropped; the call matters for its refusal of other data.
    vectorOf<Element>(data, kExpected);
}

std::int32_t VectorIntListCollectionDataDescriptor::getLength(const base::Value& data) const
{
    return vectorLength<Element>(data, kExpected);
}

base::Value VectorIntListCollectionDataDescriptor::getItemAt(const base::Value& data, std::int32_t index) const
{
    return vectorGet<Element>(data, index, kExpected);
}

void VectorIntListCollectionDataDescriptor::setItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const
{
    vectorSet<Element>(data, item, index, kExpected);
}

void VectorIntListCollectionDataDescriptor::addItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const
{
    // ListCollection::push passes an index equal to the length, so that position has to count as
    // valid for insertion.
    vectorInsert<Element>(data, item, index, kExpected);
}

base::Value VectorIntListCollectionDataDescriptor::removeItemAt(const base::Value& data, std::int32_t index) const
{
    return vectorRemove<Element>(data, index, kExpected);
}

std::int32_t VectorIntListCollectionDataDescriptor::getItemIndex(const base::Value& data, const base::Value& item) const
{
    return vectorIndexOf<Element>(data, item, kExpected);
}

} // namespace kit::data
