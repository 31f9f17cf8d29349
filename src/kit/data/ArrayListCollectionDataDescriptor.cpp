/*
 * Gives indexed access to an array held in a base::Value, which is passed to each call; the class
 * code here keeps no state of its own. Each access first checks the type, then deals with a
 * negative index before the conversion to an unsigned position.
 */
#include "kit/data/ArrayListCollectionDataDescriptor.h"

#include "kit/data/DescriptorSupport.h"

namespace kit::data {

using namespace descriptor_support;

void ArrayListCollectionDataDescriptor::checkForCorrectDataType(const base::Value& data) const
{
    if (!data.isArray()) throwWrongType("Array", data);
}

std::int32_t ArrayListCollectionDataDescriptor::getLength(const base::Value& data) const
{
    checkForCorrectDataType(data);
    return std::int32_t(data.length());
}

base::Value ArrayListCollectionDataDescriptor::getItemAt(const base::Value& data, std::int32_t index) const
{
    checkForCorrectDataType(data);
    // Converted to std::size_t, -1 would wrap to the largest position. An index past the end is
    // left to at().
    return index < 0 ? base::Value() : data.at(std::size_t(index));
}

void ArrayListCollectionDataDescriptor::setItemAt(const base::Value& data, const base::Value& item,
                                                  std::int32_t index) const
{
    checkForCorrectDataType(data);
    // Only negative indexes are refused here; the upper end is left to set(). The const on data
    // does not stop the write, which goes through the value to its array.
    if (index < 0) throwIndexOutOfRange(index, data.length());
    data.set(std::size_t(index), item);
}

void ArrayListCollectionDataDescriptor::addItemAt(const base::Value& data, const base::Value& item,
                                                  std::int32_t index) const
{
    checkForCorrectDataType(data);
    if (index < 0) throwIndexOutOfRange(index, data.length());
    data.insert(std::size_t(index), item);
}

base::Value ArrayListCollectionDataDescriptor::removeItemAt(const base::Value& data, std::int32_t index) const
{
    checkForCorrectDataType(data);
    // A negative index removes nothing and gives an empty value, where the writing methods throw.
    return index < 0 ? base::Value() : data.removeAt(std::size_t(index));
}

std::int32_t ArrayListCollectionDataDescriptor::getItemIndex(const base::Value& data, const base::Value& item) const
{
    checkForCorrectDataType(data);
    // The first match wins: in [a, b, b], looking for b gives 1.
    for (std::size_t i = 0, n = data.length(); i < n; ++i) {
        if (data.at(i) == item) return std::int32_t(i);
    }
    return -1;
}

} // namespace kit::data
