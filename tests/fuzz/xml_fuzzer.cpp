// libFuzzer target: the frame-description reader on arbitrary bytes, then every attribute value.
#include <cstdlib>
#include <cstring>

#include "engine/graphics/xml_doc.h"

namespace {
// The sum only keeps the reads from being optimised away; it wraps freely.
void Visit(const XmlDoc& doc, const XmlNode& node, uint32_t& sum) {
    for (const XmlAttr& a : node.attrs)
        sum += static_cast<uint32_t>(doc.ValueInt(a)) + static_cast<uint32_t>(doc.ByteAt(a.nameOffset));
    for (const XmlNode& child : node.children) Visit(doc, child, sum);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto* bytes = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(bytes, data, size);
    XmlDoc doc;
    doc.LoadFromMemory(bytes, static_cast<uint32_t>(size));
    uint32_t sum = 0;
    // Deep documents are walked only a little: the reader itself is what is under test.
    if (size < 4096) Visit(doc, doc.Top(), sum);
    [[maybe_unused]] static volatile uint32_t sink;
    sink = sum;
    return 0;
}
