#pragma once
// One node of XML data: an element (with its attributes and children) or a text node. List data
// held in an XMLList is made of these; list renderers read their attributes by name.
//
// Parsing ignores comments, processing instructions and whitespace-only text, and trims the
// text of text nodes. Malformed markup is refused with TypeError.
#include "base/Object.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {
class Value;
}

namespace kit::data {

class XML : public base::Object {
public:
    enum class Kind { Element, Text };

    // The longest text parse accepts.
    static constexpr std::size_t kMaxTextBytes = std::size_t(64) << 20;

    // An empty text node.
    XML();
    ~XML() override;

    // One element (surrounding whitespace allowed), or plain text, which makes a text node.
    // TypeError #1088 for more than one element or an element beside text; #1090 for markup
    // that does not parse or text longer than kMaxTextBytes.
    static std::shared_ptr<XML> parse(std::string_view text);
    // A text node holding the text as it is.
    static std::shared_ptr<XML> textNode(std::string_view text);

    Kind nodeKind() const;
    // The element's name; "" for a text node.
    std::string localName() const;
    // The attribute's value; null when the element has none of that name (and for text).
    std::optional<std::string> attribute(std::string_view name) const;
    // A text node, or an element without child elements.
    bool hasSimpleContent() const;
    // The text of simple content; the markup otherwise.
    std::string toString() const;
    // The node as markup, without added whitespace.
    std::string toXMLString() const;
    // Same kind, name, attributes (in any order), text and children.
    bool equals(const XML& other) const;
    // The runtime's loose equality with a value: another node by content; a text, number or
    // boolean by the text of simple content; false for anything else.
    bool looselyEquals(const base::Value& value) const;
    // A deep copy.
    std::shared_ptr<XML> copy() const;

private:
    friend class XMLList;
    // Every top-level element and text of the text, each a node of its own.
    static std::vector<std::shared_ptr<XML>> parseNodes(std::string_view text);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace kit::data
