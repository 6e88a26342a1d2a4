// libFuzzer target: the frame-description reader on arbitrary bytes, then every attribute value.
#include <cstdlib>
#include <cstring>

#include "engine/graphics/xml_doc.h"

namespace {
void Visit(const XmlDoc& doc, const XmlNode& node, int32_t& sum) {
    for (const XmlAttr& a : node.attrs) sum += doc.ValueInt(a) + doc.ByteAt(a.nameOffset);
    for (const XmlNode& child : node.children) Visit(doc, child, sum);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto* bytes = static_cast<uint8_t*>(std::malloc(size ? size : 1));
    if (size) std::memcpy(bytes, data, size);
    XmlDoc doc;
    doc.LoadFromMemory(bytes, static_cast<uint32_t>(size));
    int32_t sum = 0;
    // Deep documents are walked only a little: the reader itself is what is under test.
    if (size < 4096) Visit(doc, doc.Top(), sum);
    return sum == 0x7FFFFFFF;
}
