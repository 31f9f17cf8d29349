/*
 * Serves a list of doubles by handing each operation to the shared vector helpers, with the
 * element type and the expected class name fixed here. The class has no fields, so an instance can
 * be shared between collections.
 */
#include "kit/data/VectorNumberListCollectionDataDescriptor.h"

#include "kit/data/DescriptorSupport.h"

namespace kit::data {

namespace {

using namespace descriptor_support;
using Element = double;
// Same spelling as NumberVector::className(), so expected and received names can be compared
// directly in an error.
constexpr const char* kExpected = "Vector.<Number>";

} // namespace

void VectorNumberListCollectionDataDescriptor::checkForCorrectDataType(const base::Value& data) const
{
    // Nothing is returned to the caller: data of the right kind passes silently, other data raises
    // the error.
    vectorOf<Element>(data, kExpected);
}

std::int32_t VectorNumberListCollectionDataDescriptor::getLength(const base::Value& data) const
{
    return vectorLength<Element>(data, kExpected);
}

base::Value VectorNumberListCollectionDataDescriptor::getItemAt(const base::Value& data, std::int32_t index) const
{
    return vectorGet<Element>(data, index, kExpected);
}

void VectorNumberListCollectionDataDescriptor::setItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const
{
    vectorSet<Element>(data, item, index, kExpected);
}

void VectorNumberListCollectionDataDescriptor::addItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const
{
    vectorInsert<Element>(data, item, index, kExpected);
}

base::Value VectorNumberListCollectionDataDescriptor::removeItemAt(const base::Value& data, std::int32_t index) const
{
    // ListCollection reports a removal only after this returns, so listeners find the vector
    // already shortened.
    return vectorRemove<Element>(data, index, kExpected);
}

std::int32_t VectorNumberListCollectionDataDescriptor::getItemIndex(const base::Value& data, const base::Value& item) const
{
    return vectorIndexOf<Element>(data, item, kExpected);
}

} // namespace kit::data
