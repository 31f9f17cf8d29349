// Reads arbitrary bytes as XML list data, as a list collection receives it. Markup that reads must
// print, and what it prints must read back to nodes equal to the first.
#include "base/Error.h"
#include "base/Value.h"
#include "kit/data/ListCollection.h"
#include "kit/data/XML.h"
#include "kit/data/XMLList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::shared_ptr<kit::data::XMLList> list;
    try {
        list = kit::data::XMLList::parse(text);
    } catch (const base::TypeError&) {
        return 0;
    }
    for (const auto& node : list->nodes()) {
        const auto again = kit::data::XML::parse(node->toXMLString());
        if (!again->equals(*node) || !node->copy()->equals(*node)) std::abort();
        (void)node->toString();
        (void)node->attribute("id");
    }
    // Through a collection: every node finds itself (or an equal node before it).
    kit::data::ListCollection collection{base::Value(list)};
    for (std::int32_t i = 0; i < collection.length(); ++i) {
        const std::int32_t found = collection.getItemIndex(collection.getItemAt(i));
        if (found < 0 || found > i) std::abort();
    }
    // A single node parses as one XML value, or is refused.
    try {
        (void)kit::data::XML::parse(text);
    } catch (const base::TypeError&) {
    }
    return 0;
}
