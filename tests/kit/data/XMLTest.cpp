// XML nodes of list data.
#include "kit/data/XML.h"
#include "kit/data/XMLList.h"

#include "base/Error.h"
#include "base/Value.h"

#include <gtest/gtest.h>

#include <string>

using kit::data::XML;
using kit::data::XMLList;

TEST(XML, ElementsAndTextNodes)
{
    // The input is not what prints back. The blanks around the root and around "Sword" are
    // dropped, while "&amp;" reads as "&" and is escaped again on printing. Having an element
    // child makes the content not simple, so toString() gives the markup instead of the bare text.
    const auto item = XML::parse("  <item id=\"3\" name=\"a &amp; b\"><label> Sword </label></item>\n");
    EXPECT_EQ(item->nodeKind(), XML::Kind::Element);
    EXPECT_EQ(item->localName(), "item");
    EXPECT_EQ(item->attribute("name"), "a & b");
    EXPECT_EQ(item->attribute("missing"), std::nullopt);
    EXPECT_FALSE(item->hasSimpleContent());
    EXPECT_EQ(item->toXMLString(), "<item id=\"3\" name=\"a &amp; b\"><label>Sword</label></item>");
    EXPECT_EQ(item->toString(), item->toXMLString());

    // A comment inside an element does not stop its content from being simple, and it adds nothing
    // to the text.
    const auto label = XML::parse("<label>Sword<!-- note --></label>");
    EXPECT_TRUE(label->hasSimpleContent());
    EXPECT_EQ(label->toString(), "Sword");

    const auto text = XML::parse("  just text ");
    EXPECT_EQ(text->nodeKind(), XML::Kind::Text);
    EXPECT_EQ(text->toString(), "just text");
    EXPECT_EQ(text->localName(), "");
    EXPECT_EQ(XML::parse("")->toString(), "");
    // textNode() takes its argument literally, so "<b>" stays three characters, and toString()
    // returns them unescaped.
    EXPECT_EQ(XML::textNode("<b>")->toString(), "<b>");
    // Whitespace written as character references is trimmed too, so the printed node reads back
    // the same.
    const auto referenced = XML::parse("<n>&#32;a&#9;</n>");
    EXPECT_EQ(referenced->toString(), "a");
    EXPECT_TRUE(referenced->equals(*XML::parse(referenced->toXMLString())));
}

TEST(XML, PrintingWritesWhatAParserWouldNormaliseAsReferences)
{
    // An XML parser turns a raw "\r\n" or "\r" into "\n", and raw tabs and line ends in attributes
    // into spaces. Printing must therefore write a carriage return as a reference everywhere, but
    // tab and line feed only in attributes.
    struct Case {
        const char* markup;
        const char* text;    // of the element, or its attribute "a"
        const char* printed;
    } cases[] = {
        {"<n>a&#13;b</n>", "a\rb", "<n>a&#13;b</n>"},
        {"<n>a&#13;&#10;b</n>", "a\r\nb", "<n>a&#13;\nb</n>"},
        {"<n>a\r\nb</n>", "a\nb", "<n>a\nb</n>"}, // a raw line end was normalised on reading
        {"<n a=\"x&#13;y\"/>", "x\ry", "<n a=\"x&#13;y\"/>"},
        {"<n a=\"x&#9;&#10;y\"/>", "x\t\ny", "<n a=\"x&#09;&#10;y\"/>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        const auto node = XML::parse(c.markup);
        // An empty element may count as simple content too, so the attribute is ruled out before
        // the element's text is used.
        EXPECT_EQ(node->hasSimpleContent() && !node->attribute("a") ? node->toString() : *node->attribute("a"), c.text);
        EXPECT_EQ(node->toXMLString(), c.printed);
        // The printed form may differ from the input, as "&#9;" comes back as "&#09;", but it must
        // read back as an equal node.
        EXPECT_TRUE(XML::parse(node->toXMLString())->equals(*node));
    }
    const auto text = XML::textNode("line\rend");
    EXPECT_EQ(text->toXMLString(), "line&#13;end");
    EXPECT_EQ(XML::parse(text->toXMLString())->toString(), "line\rend");
}

TEST(XML, MalformedOrSeveralRootsAreRefused)
{
    // Broken markup gives error 1090. Well-formed markup with something after the first root gives
    // 1088.
    const struct {
        const char* text;
        int id;
    } cases[] = {
        {"<a>", 1090},
        {"<a></b>", 1090},
        {"<a x=1/>", 1090},
        {"<a/><b/>", 1088},
        {"<a/>tail", 1088},
    };
    for (const auto& c : cases) {
        try {
            XML::parse(c.text);
            // Reached only when parse() returns normally. It records a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.text;
        } catch (const base::TypeError& e) {
            EXPECT_EQ(e.errorID(), c.id) << c.text;
        }
    }
    EXPECT_THROW(XMLList::parse("<a><b></a>"), base::TypeError);
}

TEST(XML, EqualityIsByContent)
{
    const auto a = XML::parse(R"(<a x="1" y="2"><b>t</b>u</a>)");
    EXPECT_TRUE(a->equals(*XML::parse(R"(<a y="2" x="1"><b>t</b>u</a>)")));
    EXPECT_TRUE(a->equals(*a->copy()));
    // Each unequal case changes one thing: an attribute value, a missing text child, an extra
    // attribute, then the node kind.
    EXPECT_FALSE(a->equals(*XML::parse(R"(<a x="1" y="3"><b>t</b>u</a>)")));
    EXPECT_FALSE(a->equals(*XML::parse(R"(<a x="1" y="2"><b>t</b></a>)")));
    EXPECT_FALSE(a->equals(*XML::parse(R"(<a x="1" y="2" z="0"><b>t</b>u</a>)")));
    EXPECT_FALSE(a->equals(*XML::parse("u")));
    // Text split by a comment is one run of text, as it prints.
    const auto split = XML::parse("<n>a <!-- c -->b</n>");
    EXPECT_TRUE(split->equals(*XML::parse(split->toXMLString())));
    EXPECT_TRUE(split->equals(*XML::parse("<n>ab</n>")));
    EXPECT_FALSE(split->equals(*XML::parse("<n>a<x/>b</n>")));

    EXPECT_TRUE(XML::parse("<n>5</n>")->looselyEquals(base::Value(5)));
    EXPECT_TRUE(XML::parse("<n>5</n>")->looselyEquals(base::Value("5")));
    // Loose equality with a string uses the text of simple content. This node has an element
    // child, so even its own markup does not match.
    EXPECT_FALSE(a->looselyEquals(base::Value(a->toXMLString())));
    EXPECT_FALSE(a->looselyEquals(base::Value::object()));
}

TEST(XML, DeepNestingIsComparedAndCopiedWithoutRecursion)
{
    std::string deep;
    // A walk that called itself for each level would need 200000 nested stack frames and could
    // exhaust the stack.
    const int depth = 200000;
    for (int i = 0; i < depth; ++i) deep += "<d>";
    for (int i = 0; i < depth; ++i) deep += "</d>";
    const auto a = XML::parse(deep);
    EXPECT_TRUE(a->equals(*XML::parse(deep)));
    EXPECT_TRUE(a->copy()->equals(*a));
}

TEST(XMLList, TopLevelNodesInOrder)
{
    // The comment is not counted, which leaves three nodes, and the text between the elements is
    // trimmed. Empty input gives an empty list here, whereas XML::parse("") gives a text node.
    const auto list = XMLList::parse("<a/> text <!-- c --><b k=\"v\"/>");
    ASSERT_EQ(list->length(), 3);
    EXPECT_EQ(list->nodes()[0]->localName(), "a");
    EXPECT_EQ(list->nodes()[1]->toString(), "text");
    EXPECT_EQ(list->nodes()[2]->attribute("k"), "v");
    EXPECT_EQ(XMLList::parse("")->length(), 0);
}
