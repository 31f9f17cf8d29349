#pragma once
// One element of clip data: its name, attributes in document order, its own text (the text
// directly inside it) and its child elements in order. Clip data is read from text into a tree of
// these, and the frame exporter builds one to write.
//
// Parsing refuses, with ArgumentError: text that is not well-formed XML, text longer than
// kMaxTextBytes, and elements nested deeper than kMaxDepth. Comments, processing instructions and
// the declaration are dropped.
//
// Ownership: an element holds its children; a child's parent link is a plain pointer that the
// parent sets and clears.
#include "base/Object.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvix {

class XmlElement : public base::Object {
public:
    static constexpr std::size_t kMaxTextBytes = std::size_t(32) << 20;
    static constexpr std::int32_t kMaxDepth = 64;

    explicit XmlElement(std::string name);
    ~XmlElement() override;

    // The root element of the document in `text`.
    static std::shared_ptr<XmlElement> parse(std::string_view text);

    const std::string& name() const { return mName; }
    // The attribute's text, or none when the element has no attribute of that name.
    std::optional<std::string> attribute(std::string_view name) const;
    // Replaces the value of an existing attribute, or appends a new one.
    void setAttribute(std::string_view name, std::string_view value);
    const std::vector<std::pair<std::string, std::string>>& attributes() const { return mAttributes; }
    const std::string& text() const { return mText; }
    void setText(std::string_view value) { mText.assign(value); }

    const std::vector<std::shared_ptr<XmlElement>>& children() const { return mChildren; }
    // The first child element of that name, or null.
    std::shared_ptr<XmlElement> firstChild(std::string_view name) const;
    // The child elements of that name, in order.
    std::vector<std::shared_ptr<XmlElement>> childrenNamed(std::string_view name) const;
    // Appends a child; one that belongs to another element leaves it first. An element cannot be
    // appended to itself or to one of its descendants (ArgumentError).
    void appendChild(std::shared_ptr<XmlElement> child);
    XmlElement* parent() const { return mParent; }
    // The position among the parent's child elements, or -1 without a parent.
    std::int32_t childIndex() const;

    // The element as markup, without added whitespace.
    std::string toXmlString() const;

private:
    void detach();

    std::string mName;
    std::vector<std::pair<std::string, std::string>> mAttributes;
    std::string mText;
    std::vector<std::shared_ptr<XmlElement>> mChildren;
    XmlElement* mParent = nullptr;
};

} // namespace tarvix
