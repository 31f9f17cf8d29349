#include "kit/data/XML.h"

#include "base/Error.h"
#include "base/Value.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace kit::data {

struct XML::Impl {
    pugi::xml_document doc; // holds exactly one node: the element or the text
    pugi::xml_node node() const { return doc.first_child(); }
};

namespace {

// Comments, processing instructions and declarations are skipped; several top-level nodes are
// allowed (the caller decides what it accepts). Text is trimmed afterwards (trimText).
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_fragment;

bool isText(const pugi::xml_node& n)
{
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

[[noreturn]] void parseFailure(const std::string& why)
{
    throw base::TypeError("XML parser failure: " + why + ".", 1090);
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Trims the whitespace around every text (after character references are decoded, so that the
// printed form reads back the same) and drops text left empty. Walks without recursion.
void trimText(pugi::xml_document& doc)
{
    std::vector<pugi::xml_node> empty;
    pugi::xml_node n = doc.first_child();
    while (n) {
        if (n.type() == pugi::node_pcdata) {
            std::string_view v = n.value();
            while (!v.empty() && isXmlSpace(v.front())) v.remove_prefix(1);
            while (!v.empty() && isXmlSpace(v.back())) v.remove_suffix(1);
            if (v.empty()) {
                empty.push_back(n);
            } else if (v.size() != std::strlen(n.value())) {
                n.set_value(std::string(v).c_str());
            }
        }
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && !n.next_sibling()) {
            n = n.parent();
            if (n == doc) n = pugi::xml_node();
        }
        if (n) n = n.next_sibling();
    }
    for (pugi::xml_node& e : empty) e.parent().remove_child(e);
}

// Parses into `doc`; refuses what does not parse.
void load(pugi::xml_document& doc, std::string_view text)
{
    if (text.size() > XML::kMaxTextBytes) parseFailure("the text is too long");
    const pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) parseFailure(std::string(result.description()) + " at byte " + std::to_string(result.offset));
    trimText(doc);
}

struct StringWriter final : pugi::xml_writer {
    std::string out;
    void write(const void* data, std::size_t size) override { out.append(static_cast<const char*>(data), size); }
};

std::vector<std::pair<std::string_view, std::string_view>> sortedAttributes(const pugi::xml_node& n)
{
    std::vector<std::pair<std::string_view, std::string_view>> list;
    for (const pugi::xml_attribute& a : n.attributes()) list.emplace_back(a.name(), a.value());
    std::sort(list.begin(), list.end());
    return list;
}

// One item of an element's content: a child element, or a run of adjacent text (text split by
// a skipped comment is one run, as it prints).
struct ContentItem {
    pugi::xml_node element; // null for a text run
    std::string text;
};

// The item starting at `n`, and the node after it.
pugi::xml_node nextItem(pugi::xml_node n, ContentItem& item)
{
    item.text.clear();
    item.element = pugi::xml_node();
    if (!isText(n)) {
        item.element = n;
        return n.next_sibling();
    }
    for (; n && isText(n); n = n.next_sibling()) item.text += n.value();
    return n;
}

// Compares two trees without recursion, so that deep data cannot exhaust the stack.
bool sameTree(const pugi::xml_node& a, const pugi::xml_node& b)
{
    if (isText(a) || isText(b)) return isText(a) && isText(b) && std::strcmp(a.value(), b.value()) == 0;
    std::vector<std::pair<pugi::xml_node, pugi::xml_node>> stack{{a, b}};
    ContentItem ix, iy;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        if (x.type() != y.type() || std::strcmp(x.name(), y.name()) != 0) return false;
        if (sortedAttributes(x) != sortedAttributes(y)) return false;
        pugi::xml_node cx = x.first_child(), cy = y.first_child();
        while (cx && cy) {
            cx = nextItem(cx, ix);
            cy = nextItem(cy, iy);
            if (bool(ix.element) != bool(iy.element)) return false;
            if (ix.element) {
                stack.emplace_back(ix.element, iy.element);
            } else if (ix.text != iy.text) {
                return false;
            }
        }
        if (cx || cy) return false;
    }
    return true;
}

} // namespace

XML::XML() : impl_(std::make_unique<Impl>())
{
    impl_->doc.append_child(pugi::node_pcdata);
}

XML::~XML() = default;

std::shared_ptr<XML> XML::parse(std::string_view text)
{
    auto xml = base::make<XML>();
    pugi::xml_document& doc = xml->impl_->doc;
    load(doc, text);
    std::size_t elements = 0, texts = 0;
    for (const pugi::xml_node& n : doc.children()) {
        if (n.type() == pugi::node_element) ++elements;
        if (isText(n)) ++texts;
    }
    if (elements > 1 || (elements == 1 && texts > 0)) {
        throw base::TypeError("The markup in the document following the root element must be well-formed.", 1088);
    }
    // Left over: one element, one text, or nothing (an empty text node).
    for (pugi::xml_node n = doc.first_child(); n;) {
        const pugi::xml_node next = n.next_sibling();
        if (n.type() != pugi::node_element && !isText(n)) doc.remove_child(n);
        n = next;
    }
    if (!doc.first_child()) doc.append_child(pugi::node_pcdata);
    return xml;
}

std::shared_ptr<XML> XML::textNode(std::string_view text)
{
    auto xml = base::make<XML>();
    xml->impl_->node().set_value(std::string(text).c_str());
    return xml;
}

XML::Kind XML::nodeKind() const
{
    return impl_->node().type() == pugi::node_element ? Kind::Element : Kind::Text;
}

std::string XML::localName() const
{
    const pugi::xml_node n = impl_->node();
    return n.type() == pugi::node_element ? n.name() : "";
}

std::optional<std::string> XML::attribute(std::string_view name) const
{
    const pugi::xml_node n = impl_->node();
    if (n.type() != pugi::node_element) return std::nullopt;
    for (const pugi::xml_attribute& a : n.attributes()) {
        if (name == a.name()) return std::string(a.value());
    }
    return std::nullopt;
}

bool XML::hasSimpleContent() const
{
    const pugi::xml_node n = impl_->node();
    if (n.type() != pugi::node_element) return true;
    for (const pugi::xml_node& c : n.children()) {
        if (c.type() == pugi::node_element) return false;
    }
    return true;
}

std::string XML::toString() const
{
    if (!hasSimpleContent()) return toXMLString();
    const pugi::xml_node n = impl_->node();
    if (isText(n)) return n.value();
    std::string text;
    for (const pugi::xml_node& c : n.children()) {
        if (isText(c)) text += c.value();
    }
    return text;
}

std::string XML::toXMLString() const
{
    StringWriter writer;
    impl_->node().print(writer, "", pugi::format_raw, pugi::encoding_utf8);
    // A parser reads a carriage return in text as a line feed; written as a reference, it reads
    // back as itself. (Attribute values have their control characters written as references
    // already, and no other raw carriage return can be printed.)
    std::string& out = writer.out;
    if (out.find('\r') == std::string::npos) return std::move(out);
    std::string escaped;
    escaped.reserve(out.size() + 16);
    for (const char c : out) {
        if (c == '\r') {
            escaped += "&#13;";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

bool XML::equals(const XML& other) const
{
    return sameTree(impl_->node(), other.impl_->node());
}

bool XML::looselyEquals(const base::Value& value) const
{
    if (const auto other = value.asObject<XML>()) return equals(*other);
    if (value.isString() || value.isNumber() || value.isBool()) return hasSimpleContent() && toString() == value.toString();
    return false;
}

std::shared_ptr<XML> XML::copy() const
{
    auto xml = base::make<XML>();
    pugi::xml_document& doc = xml->impl_->doc;
    doc.remove_child(doc.first_child());
    doc.append_copy(impl_->node());
    return xml;
}

std::vector<std::shared_ptr<XML>> XML::parseNodes(std::string_view text)
{
    pugi::xml_document doc;
    load(doc, text);
    std::vector<std::shared_ptr<XML>> nodes;
    for (const pugi::xml_node& n : doc.children()) {
        if (n.type() != pugi::node_element && !isText(n)) continue;
        auto xml = base::make<XML>();
        pugi::xml_document& own = xml->impl_->doc;
        own.remove_child(own.first_child());
        own.append_copy(n);
        nodes.push_back(std::move(xml));
    }
    return nodes;
}

} // namespace kit::data
