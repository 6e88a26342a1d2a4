#pragma once
#include <cstdint>
#include <vector>

// An attribute as offsets into the document's bytes; a value offset of 0 means no value. The
// tokens are not terminated in the buffer: one ends at a blank, tab, CR, LF, '"', '/', '=' or '>'.
struct XmlAttr {
    uint32_t nameOffset = 0;
    uint32_t valueOffset = 0;
};

// An element: its tag name is the first attribute, then its attributes and the words of the
// text inside it, in file order; its child elements in file order.
struct XmlNode {
    std::vector<XmlAttr> attrs;
    std::vector<XmlNode> children;
};

// A lenient reader for the frame descriptions next to pictures: elements, attributes read by
// position, empty-element tags and end tags. It knows no entities, comments or text nodes; the
// first element of the file is the top node and holds every later one.
class XmlDoc {
public:
    XmlDoc() = default;
    explicit XmlDoc(const char* fileName) { Load(fileName); }
    XmlDoc(const XmlDoc&) = delete;
    XmlDoc& operator=(const XmlDoc&) = delete;
    ~XmlDoc();

    // Reads the whole file and parses it; 0 when there is nothing to read, else the end offset.
    uint32_t Load(const char* fileName);
    // The same over bytes the document takes ownership of.
    uint32_t LoadFromMemory(uint8_t* bytes, uint32_t size);
    // Parses one element's content into the node from the offset; returns where it stopped.
    uint32_t ParseNode(XmlNode& node, uint32_t offset);

    const XmlNode& Top() const { return top_; }
    uint32_t Size() const { return size_; }
    uint8_t ByteAt(uint32_t offset) const { return offset < size_ ? bytes_[offset] : 0; }
    // A decimal value as the ini reader parses it (blanks, sign, digits); 0 when absent.
    int32_t ValueInt(const XmlAttr& attr) const;
    // The node's attribute at a position counted after the tag name (1 = first), 0 when missing.
    int32_t AttrInt(const XmlNode& node, int32_t position) const;

private:
    void Clear();
    uint32_t SkipToken(uint32_t offset) const;

    XmlNode top_;
    uint8_t* bytes_ = nullptr;
    uint32_t size_ = 0;
};
