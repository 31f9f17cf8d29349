/*
 * Makes lists from given or parsed nodes; the vector is moved in, while the nodes themselves may
 * be shared elsewhere.
 */
#include "kit/data/XMLList.h"

#include "kit/data/XML.h"

#include <utility>

namespace kit::data {

XMLList::XMLList() = default;

XMLList::XMLList(std::vector<std::shared_ptr<XML>> nodes) : nodes_(std::move(nodes)) {}

XMLList::~XMLList() = default;

std::shared_ptr<XMLList> XMLList::parse(std::string_view text)
{
    return base::make<XMLList>(XML::parseNodes(text));
}

} // namespace kit::data
