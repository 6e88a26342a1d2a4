// Feeds arbitrary bytes to the csv reader.
#include <cstdint>
#include <cstring>

#include "engine/files/csv_reader.h"
#include "engine/files/file_log.h"

namespace {
// Takes the length of both strings of each cell, so a column name or text without its terminator
// makes the sanitizers report a read past its end.
class Sink : public cCSVBuilder {
public:
    void EndRow() override { ++rows; }
    void Cell(const char* column, const char* text) override { bytes += std::strlen(column) + std::strlen(text); }
    size_t rows = 0, bytes = 0;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    filesSetLogSink([](const char*) {});
    Sink sink;
    cCSVReader reader;
    reader.ReadBuffer(data, size, &sink, "input");
    reader.Free();
    return 0;
}
