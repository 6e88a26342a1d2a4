#include "engine/graphics/xml_doc.h"

#include <utility>

#include "engine/files/disk_files.h"
#include "engine/files/pack_archive.h"
#include "engine/graphics/file_image.h"

namespace {

bool IsTokenEnd(uint8_t c) {
    return c == '\t' || c == '\n' || c == '\r' || c == ' ' || c == '"' || c == '/' || c == '=' || c == '>';
}
bool IsOuterBlank(uint8_t c) { return c == ' ' || c == '"' || c == '\t' || c == '\r' || c == '\n'; }
bool IsInnerBlank(uint8_t c) { return c == ' ' || c == '"' || c == '\t'; }

}  // namespace

XmlDoc::~XmlDoc() { Clear(); }

void XmlDoc::Clear() {
    memFree(bytes_);
    bytes_ = nullptr;
    size_ = 0;
    // The tree is taken apart one level at a time: letting each node free its own children
    // would recurse as deep as the nesting and could exhaust the stack.
    std::vector<XmlNode> pending;
    pending.swap(top_.children);
    while (!pending.empty()) {
        XmlNode node = std::move(pending.back());
        pending.pop_back();
        for (XmlNode& child : node.children) pending.push_back(std::move(child));
    }
    top_ = XmlNode{};
}

uint32_t XmlDoc::Load(const char* fileName) {
    Clear();
    if (!fileName || !*fileName) return 0;
    uint8_t* bytes = nullptr;
    const int32_t size = fileReadAll(fileName, &bytes);
    if (size <= 0) return 0;
    return LoadFromMemory(bytes, static_cast<uint32_t>(size));
}

uint32_t XmlDoc::LoadFromMemory(uint8_t* bytes, uint32_t size) {
    Clear();
    bytes_ = bytes;
    size_ = bytes ? size : 0;
    if (size_ == 0) return 0;
    uint32_t offset = 0;
    while (offset < size_ &&
           (bytes_[offset] == ' ' || bytes_[offset] == '\t' || bytes_[offset] == '\r' || bytes_[offset] == '\n'))
        ++offset;
    // The first character is taken to be "<".
    return ParseNode(top_, offset + 1);
}

uint32_t XmlDoc::SkipToken(uint32_t offset) const {
    while (offset < size_ && !IsTokenEnd(bytes_[offset])) ++offset;
    return offset;
}

// Nested elements are followed with a stack of open nodes rather than by recursion, so deep
// input cannot exhaust the call stack. A parent's child list only grows while the parent is the
// innermost open node, so the node pointers on the stack stay valid.
uint32_t XmlDoc::ParseNode(XmlNode& node, uint32_t offset) {
    std::vector<XmlNode*> open{&node};
    while (!open.empty()) {
        XmlNode& current = *open.back();
        while (offset < size_ && IsOuterBlank(bytes_[offset])) ++offset;
        if (offset >= size_) return offset;
        if (bytes_[offset] == '<' && offset + 1 < size_ && bytes_[offset + 1] == '/') {
            // An end tag closes whatever is open; the rest of its line is not read.
            while (offset < size_ && bytes_[offset] != '\r' && bytes_[offset] != '\n') ++offset;
            open.pop_back();
            continue;
        }
        if (bytes_[offset] == '<') {
            current.children.emplace_back();
            open.push_back(&current.children.back());
            ++offset;
            continue;
        }
        // Attributes; this is also where a new element's tag name is read.
        bool closed = false;
        while (offset < size_) {
            while (offset < size_ && IsInnerBlank(bytes_[offset])) ++offset;
            if (offset >= size_) break;
            if (bytes_[offset] == '>') {
                ++offset;
                break;
            }
            if (bytes_[offset] == '/' && offset + 1 < size_ && bytes_[offset + 1] == '>') {
                offset += 2;
                closed = true;
                break;
            }
            const uint32_t name = offset;
            offset = SkipToken(offset);
            const bool hasValue = offset < size_ && bytes_[offset] == '=';
            if (offset == name && !hasValue) {
                // A line break or a lone '/' inside a tag: stepped over, so the reader always
                // moves on.
                ++offset;
                continue;
            }
            XmlAttr attr{name, 0};
            if (hasValue) {
                ++offset;
                while (offset < size_ && IsInnerBlank(bytes_[offset])) ++offset;
                attr.valueOffset = offset;
                offset = SkipToken(offset);
            }
            current.attrs.push_back(attr);
        }
        if (closed)
            open.pop_back();
        else if (offset >= size_)
            return offset;
    }
    return offset;
}

int32_t XmlDoc::ValueInt(const XmlAttr& attr) const {
    uint32_t o = attr.valueOffset;
    if (o == 0) return 0;
    while (o < size_ && (bytes_[o] == ' ' || bytes_[o] == '\t')) ++o;
    bool negative = false;
    if (o < size_ && (bytes_[o] == '-' || bytes_[o] == '+')) negative = bytes_[o++] == '-';
    int64_t v = 0;
    while (o < size_ && bytes_[o] >= '0' && bytes_[o] <= '9') {
        v = v * 10 + (bytes_[o++] - '0');
        if (v > 0x7FFFFFFF) v = 0x7FFFFFFF;
    }
    return static_cast<int32_t>(negative ? -v : v);
}

int32_t XmlDoc::AttrInt(const XmlNode& node, int32_t position) const {
    if (position < 1 || position >= static_cast<int32_t>(node.attrs.size())) return 0;
    return ValueInt(node.attrs[static_cast<size_t>(position)]);
}
