/*
 * Serves a list of items of any kind by handing each operation to the shared vector helpers with
 * base::Value as the element type. Every call names its sequence in the data argument, and the
 * methods keep nothing from one call to the next.
 */
#include "kit/data/VectorListCollectionDataDescriptor.h"

#include "kit/data/DescriptorSupport.h"

namespace kit::data {

namespace {

using namespace descriptor_support;
using Element = base::Value;
// Carries no element type, unlike ObjectVector::className(), which gives "Vector.<*>".
constexpr const char* kExpected = "Vector";

} // namespace

void VectorListCollectionDataDescriptor::checkForCorrectDataType(const base::Value& data) const
{
    // Called for its refusal alone; the result is not used.
    vectorOf<Element>(data, kExpected);
}

std::int32_t VectorListCollectionDataDescriptor::getLength(const base::Value& data) const
{
    return vectorLength<Element>(data, kExpected);
}

base::Value VectorListCollectionDataDescriptor::getItemAt(const base::Value& data, std::int32_t index) const
{
    return vectorGet<Element>(data, index, kExpected);
}

void VectorListCollectionDataDescriptor::setItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const
{
    vectorSet<Element>(data, item, index, kExpected);
}

void VectorListCollectionDataDescriptor::addItemAt(const base::Value& data, const base::Value& item, std::int32_t index) const
{
    vectorInsert<Element>(data, item, index, kExpected);
}

base::Value VectorListCollectionDataDescriptor::removeItemAt(const base::Value& data, std::int32_t index) const
{
    return vectorRemove<Element>(data, index, kExpected);
}

std::int32_t VectorListCollectionDataDescriptor::getItemIndex(const base::Value& data, const base::Value& item) const
{
    // ListCollection::removeItem takes a negative result as "absent" and then neither edits nor
    // reports.
    return vectorIndexOf<Element>(data, item, kExpected);
}

} // namespace kit::data
