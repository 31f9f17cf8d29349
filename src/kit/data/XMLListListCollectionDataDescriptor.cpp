/*
 * Serves a list collection by working directly on the node vector inside an XMLList. Calls unwrap
 * the data value through listOf first, so a value of another type is refused before an index is
 * looked at. Edits are made in place and show to whoever else holds the same list. Reads and
 * removals answer a bad index with undefined, while writes throw.
 */
#include "kit/data/XMLListListCollectionDataDescriptor.h"

#include "kit/data/DescriptorSupport.h"
#include "kit/data/XML.h"
#include "kit/data/XMLList.h"

namespace kit::data {

namespace {

using namespace descriptor_support;

XMLList& listOf(const base::Value& data)
{
    const auto list = data.asObject<XMLList>();
    if (!list) throwWrongType("XMLList", data);
    return *list; // owned by `data`, which the caller holds
}

// A node is stored itself, not copied, so one node can sit in several lists.
std::shared_ptr<XML> toNode(const base::Value& item)
{
    if (auto node = item.asObject<XML>()) return node;
    return XML::parse(item.toString());
}

} // namespace

void XMLListListCollectionDataDescriptor::checkForCorrectDataType(const base::Value& data) const
{
    listOf(data);
}

std::int32_t XMLListListCollectionDataDescriptor::getLength(const base::Value& data) const
{
    return listOf(data).length();
}

base::Value XMLListListCollectionDataDescriptor::getItemAt(const base::Value& data, std::int32_t index) const
{
    const auto& nodes = listOf(data).nodes();
    if (index < 0 || std::size_t(index) >= nodes.size()) return base::Value();
    return base::Value(nodes[std::size_t(index)]);
}

void XMLListListCollectionDataDescriptor::setItemAt(const base::Value& data, const base::Value& item,
                                                    std::int32_t index) const
{
    auto& nodes = listOf(data).nodes();
    if (index < 0 || std::size_t(index) >= nodes.size()) throwIndexOutOfRange(index, nodes.size());
    // A refused item throws before the assignment, so the old node stays.
    nodes[std::size_t(index)] = toNode(item);
}

void XMLListListCollectionDataDescriptor::addItemAt(const base::Value& data, const base::Value& item,
                                                    std::int32_t index) const
{
    auto& nodes = listOf(data).nodes();
    // An index equal to the size appends: with three nodes, 3 is accepted and 4 throws.
    if (index < 0 || std::size_t(index) > nodes.size()) throwIndexOutOfRange(index, nodes.size());
    auto node = toNode(item); // parsed before the list changes: a refused item changes nothing
    nodes.insert(nodes.begin() + index, std::move(node));
}

base::Value XMLListListCollectionDataDescriptor::removeItemAt(const base::Value& data, std::int32_t index) const
{
    auto& nodes = listOf(data).nodes();
    if (index < 0 || std::size_t(index) >= nodes.size()) return base::Value();
    // Taken out first, because the erase destroys the slot and shifts later nodes down by one.
    base::Value removed(std::move(nodes[std::size_t(index)]));
    nodes.erase(nodes.begin() + index);
    return removed;
}

std::int32_t XMLListListCollectionDataDescriptor::getItemIndex(const base::Value& data, const base::Value& item) const
{
    const auto& nodes = listOf(data).nodes();
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // The first match wins: if nodes 0 and 2 have equal content, looking up node 2 gives 0.
        if (nodes[i]->looselyEquals(item)) return std::int32_t(i);
    }
    return -1;
}

} // namespace kit::data
