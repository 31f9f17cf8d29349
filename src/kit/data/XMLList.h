#pragma once
// An ordered list of XML nodes, as list data: a list collection wraps one without copying.
// Held in a Value as a native handle; its nodes are held as shared XML objects.
#include "base/Object.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace kit::data {

class XML;

class XMLList : public base::Object {
public:
    XMLList();
    explicit XMLList(std::vector<std::shared_ptr<XML>> nodes);
    ~XMLList() override;

    // Every top-level node of the text, in order: elements and non-blank text. TypeError #1090
    // for markup that does not parse or text longer than XML::kMaxTextBytes.
    static std::shared_ptr<XMLList> parse(std::string_view text);

    std::int32_t length() const { return std::int32_t(nodes_.size()); }
    std::vector<std::shared_ptr<XML>>& nodes() { return nodes_; }
    const std::vector<std::shared_ptr<XML>>& nodes() const { return nodes_; }

private:
    std::vector<std::shared_ptr<XML>> nodes_;
};

} // namespace kit::data
