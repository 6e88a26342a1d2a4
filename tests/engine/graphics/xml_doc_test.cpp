/*
 * Parses short texts with XmlDoc and checks the resulting node tree. The parser keeps offsets into
 * the loaded text rather than strings, so Attrs turns them back into readable tokens by walking
 * the document's bytes. Doc loads a text in its constructor and keeps the end position that the
 * load returned. A node's own name is its attribute 0, so the values after it count from 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/xml_doc.h"
#include "tests/engine/graphics/picture_fixtures.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// The attributes of a node as "name" or "name=value" tokens.
std::vector<std::string> Attrs(const XmlDoc& doc, const XmlNode& node) {
    auto token = [&](uint32_t o) {
        std::string t;
        // The cut also stops at a space, so a quoted value that begins with one, such as " 40",
        // would come out empty. The declaration test reads that value with AttrInt instead.
        for (; o < doc.Size(); ++o) {
            const char c = static_cast<char>(doc.ByteAt(o));
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '"' || c == '/' || c == '=' || c == '>') break;
            t += c;
        }
        return t;
    };
    std::vector<std::string> out;
    // A valueOffset of 0 can stand for "no value", because a value comes after at least a "<" and
    // a name.
    for (const XmlAttr& a : node.attrs)
        out.push_back(token(a.nameOffset) + (a.valueOffset ? "=" + token(a.valueOffset) : ""));
    return out;
}

struct Doc {
    XmlDoc doc;
    uint32_t end;
    explicit Doc(const std::string& text) {
        const auto b = Bytes(text);
        // The vector dies with this constructor while the offsets are read later, so the document
        // is given a heap copy of its own.
        end = doc.LoadFromMemory(fixtures::HeapCopy(b), static_cast<uint32_t>(b.size()));
    }
};

using Tokens = std::vector<std::string>;

TEST(XmlDoc, ValuesAreFoundByPosition) {
    Doc d("<a><b 10 20 w=\"5\"/></a>");
    const XmlNode& top = d.doc.Top();
    EXPECT_EQ(Attrs(d.doc, top), (Tokens{"a"}));
    ASSERT_EQ(top.children.size(), 1u);
    EXPECT_EQ(Attrs(d.doc, top.children[0]), (Tokens{"b", "10", "20", "w=5"}));
    EXPECT_EQ(d.doc.AttrInt(top.children[0], 3), 5);
    EXPECT_EQ(d.doc.AttrInt(top.children[0], 1), 0);  // a word without value counts 0
    EXPECT_EQ(d.doc.AttrInt(top.children[0], 9), 0);  // missing
}

TEST(XmlDoc, QuotedValueStartsAtItsFirstCharacter) {
    Doc d("<x a=\"7\"/>");
    ASSERT_EQ(d.doc.Top().attrs.size(), 2u);
    const XmlAttr& a = d.doc.Top().attrs[1];
    // Offsets count from the start of the text: "<" is 0, x is 1, a is 3, the quote is 5 and the 7
    // is 6.
    EXPECT_EQ(a.valueOffset, 6u);
    EXPECT_EQ(d.doc.ByteAt(a.valueOffset), '7');
}

TEST(XmlDoc, DeclarationIsTheTopNodeAndHoldsEveryLaterElement) {
    Doc d(
        "  \r\n<?xml version=\"1.0\"?>\r\n"
        "<anim name=\"fire\" x=\"-3\" ms=\" 40\">\r\n"
        "  <frame>\r\n"
        "    <piece a=\"1\" b=\"2\"/>\r\n"
        "  </frame> trailing words ignored\r\n"
        "  <frame>\r\n"
        "  </frame>\r\n"
        "</anim>\r\n");
    const XmlNode& top = d.doc.Top();
    // The question mark that closes the declaration becomes an attribute of its own, without a
    // value.
    EXPECT_EQ(Attrs(d.doc, top), (Tokens{"?xml", "version=1.0", "?"}));
    ASSERT_EQ(top.children.size(), 1u);
    const XmlNode& anim = top.children[0];
    EXPECT_EQ(d.doc.AttrInt(anim, 2), -3);
    EXPECT_EQ(d.doc.AttrInt(anim, 3), 40);
    ASSERT_EQ(anim.children.size(), 2u);
    ASSERT_EQ(anim.children[0].children.size(), 1u);
    EXPECT_EQ(Attrs(d.doc, anim.children[0].children[0]), (Tokens{"piece", "a=1", "b=2"}));
    EXPECT_TRUE(anim.children[1].children.empty());
}

TEST(XmlDoc, MalformedInputEndsWithoutFailing) {
    const char* inputs[] = {
        "",          "<",          "<<<<<<",        "<a",          "<a b=", "<a b=\"",     "<a/", "</", "<a\r\nb c/>",
        "<a / / />", "<a>text <b", "<a x=1 =2 ==>", "</a></b><c>", ">>>>",  "<a b=\"\"/>",
    };
    for (const char* in : inputs) {
        Doc d(in);
        // The end may lie one past the text's length, so an empty input may report 0 or 1.
        EXPECT_LE(d.end, std::string(in).size() + 1) << in;
    }
    Doc lines("<a\r\nb c/>");
    EXPECT_EQ(Attrs(lines.doc, lines.doc.Top()), (Tokens{"a", "b", "c"}));
    // Deep nesting is followed, and freed, without recursion: a few megabytes of "<" would
    // otherwise exhaust the stack.
    {
        Doc deep(std::string(2000000, '<'));
        const XmlNode* n = &deep.doc.Top();
        int depth = 0;
        while (!n->children.empty()) {
            n = &n->children[0];
            ++depth;
        }
        // The first "<" is the top node and each further one is a child of the one before, giving
        // 2000000 nodes and 1999999 steps down.
        EXPECT_EQ(depth, 1999999);
    }
}

TEST(XmlDoc, MissingFilesGiveAnEmptyDocument) {
    XmlDoc doc;
    EXPECT_EQ(doc.Load(nullptr), 0u);
    EXPECT_EQ(doc.Load(""), 0u);
    EXPECT_EQ(doc.Load("no/such/description.xml"), 0u);
    EXPECT_TRUE(doc.Top().children.empty());
    EXPECT_TRUE(doc.Top().attrs.empty());
}

}  // namespace
