/*
 * Reads XML text into a tree of elements and writes such a tree back as markup, with pugixml doing
 * the parsing and printing. Parsing copies everything out of the pugixml document, so the finished
 * tree does not depend on it. Both directions walk the tree with an explicit stack. Parent links
 * change together with the child lists, in the append, detach and destructor code, and the cycle
 * check and index lookup rely on that.
 */
#include "tarvix/XmlElement.h"

#include "base/Error.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace tarvix {

namespace {

// Copies one parsed element and its subtree, refusing nesting deeper than the limit. The walk
// keeps its own stack, so deep documents cannot exhaust the call stack.
std::shared_ptr<XmlElement> convert(const pugi::xml_node& top)
{
    struct Pending {
        pugi::xml_node node;
        std::shared_ptr<XmlElement> parent;
        std::int32_t depth;
    };
    // An element joins its parent when it is popped, not when it is pushed, so the order of
    // popping decides the order of the children. The root has depth 1: a chain of 64 nested
    // elements passes and the 65th is refused.
    std::shared_ptr<XmlElement> root;
    std::vector<Pending> stack{{top, nullptr, 1}};
    while (!stack.empty()) {
        Pending p = std::move(stack.back());
        stack.pop_back();
        if (p.depth > XmlElement::kMaxDepth)
            throw base::ArgumentError("Clip data nests elements deeper than " + std::to_string(XmlElement::kMaxDepth));
        auto element = base::make<XmlElement>(p.node.name());
        // Going through setAttribute means that a name given twice keeps its first place and takes
        // the last value.
        for (const pugi::xml_attribute& a : p.node.attributes()) element->setAttribute(a.name(), a.value());
        std::string text;
        std::vector<pugi::xml_node> elements;
        for (const pugi::xml_node& c : p.node.children()) {
            if (c.type() == pugi::node_element) {
                elements.push_back(c);
            } else if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) {
                // Pieces of text around child elements are joined: for a<b/>c the element's text
                // is "ac", and where the child stood between them is not kept.
                text += c.value();
            }
        }
        element->setText(text);
        if (p.parent) {
            p.parent->appendChild(element);
        } else {
            root = element;
        }
        // Pushed last to first, so children are appended in document order.
        for (auto it = elements.rbegin(); it != elements.rend(); ++it) stack.push_back({*it, element, p.depth + 1});
    }
    return root;
}

// Each child node is appended to its parent before it is pushed, so the output keeps document
// order although the stack visits the last child first. Text is written ahead of the child
// elements.
void copyInto(const XmlElement& from, pugi::xml_node to)
{
    struct Pending {
        const XmlElement* element;
        pugi::xml_node node;
    };
    std::vector<Pending> stack{{&from, to}};
    while (!stack.empty()) {
        Pending p = stack.back();
        stack.pop_back();
        for (const auto& [name, value] : p.element->attributes()) p.node.append_attribute(name.c_str()) = value.c_str();
        if (!p.element->text().empty()) p.node.append_child(pugi::node_pcdata).set_value(p.element->text().c_str());
        for (const auto& c : p.element->children()) {
            pugi::xml_node n = p.node.append_child(c->name().c_str());
            stack.push_back({c.get(), n});
        }
    }
}

} // namespace

XmlElement::XmlElement(std::string name) : mName(std::move(name)) {}

XmlElement::~XmlElement()
{
    // A child can outlive its parent when someone else holds it, and its plain parent pointer
    // would then dangle.
    for (const auto& c : mChildren) c->mParent = nullptr;
}

std::shared_ptr<XmlElement> XmlElement::parse(std::string_view text)
{
    // The length is checked before pugixml copies and parses the text; exactly 33554432 bytes
    // still pass.
    if (text.size() > kMaxTextBytes)
        throw base::ArgumentError("Clip data is longer than " + std::to_string(kMaxTextBytes) + " bytes");
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        throw base::ArgumentError(std::string("Invalid clip data XML: ") + parsed.description() + " at offset " +
                                  std::to_string(parsed.offset));
    const pugi::xml_node root = doc.document_element();
    if (!root) throw base::ArgumentError("Invalid clip data XML: no root element");
    return convert(root);
}

std::optional<std::string> XmlElement::attribute(std::string_view name) const
{
    for (const auto& [n, v] : mAttributes)
        if (n == name) return v;
    return std::nullopt;
}

void XmlElement::setAttribute(std::string_view name, std::string_view value)
{
    for (auto& [n, v] : mAttributes) {
        if (n == name) {
            v.assign(value);
            return;
        }
    }
    mAttributes.emplace_back(std::string(name), std::string(value));
}

std::shared_ptr<XmlElement> XmlElement::firstChild(std::string_view name) const
{
    for (const auto& c : mChildren)
        if (c->mName == name) return c;
    return nullptr;
}

std::vector<std::shared_ptr<XmlElement>> XmlElement::childrenNamed(std::string_view name) const
{
    std::vector<std::shared_ptr<XmlElement>> result;
    for (const auto& c : mChildren)
        if (c->mName == name) result.push_back(c);
    return result;
}

void XmlElement::appendChild(std::shared_ptr<XmlElement> child)
{
    if (!child) throw base::ArgumentError("Parameter child must be non-null.");
    // Walks from this element up to the root. Meeting the child on the way means it is this
    // element or one of its ancestors, and adding it would close a loop of owning pointers.
    for (const XmlElement* a = this; a; a = a->mParent)
        if (a == child.get()) throw base::ArgumentError("An element cannot contain itself");
    // Detaching first keeps an element in one list at most. Appending A again to a parent holding
    // A, B, C gives B, C, A. The by-value pointer keeps the child alive while its old parent lets
    // go of it.
    child->detach();
    child->mParent = this;
    mChildren.push_back(std::move(child));
}

void XmlElement::detach()
{
    if (!mParent) return;
    auto& list = mParent->mChildren;
    // The search must succeed, because a parent link is set only where the element is also added
    // to that parent's list. The caller has to hold its own reference: the erase may drop the
    // list's last one, and mParent is still written afterwards.
    list.erase(std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; }));
    mParent = nullptr;
}

std::int32_t XmlElement::childIndex() const
{
    if (!mParent) return -1;
    const auto& list = mParent->mChildren;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return std::int32_t(i);
    return -1;
}

std::string XmlElement::toXmlString() const
{
    pugi::xml_document doc;
    copyInto(*this, doc.append_child(mName.c_str()));
    std::ostringstream out;
    doc.document_element().print(out, "", pugi::format_raw);
    return out.str();
}

} // namespace tarvix
