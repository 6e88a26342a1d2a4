#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct csv_parser;

// The sink of a csv file's data cells: every cell with the header text of its column.
class cCSVBuilder {
public:
    virtual ~cCSVBuilder() = default;
    virtual void EndRow() = 0;
    virtual void Cell(const char* column, const char* text) = 0;
};

// Reads a comma-separated file with a header row through libcsv (default options) and hands every
// data cell to the sink. As the lists have always been read, a last line without a line break
// delivers the cells before its last comma but neither its last cell nor its row end (a log line
// says so). Header and cell texts are kept whole; a cell beyond the header's columns gets the
// empty column name and a log line.
class cCSVReader {
public:
    cCSVReader();
    ~cCSVReader();
    cCSVReader(const cCSVReader&) = delete;
    cCSVReader& operator=(const cCSVReader&) = delete;

    // Reads the disk file (never the pack archive); nothing happens when it cannot be opened.
    cCSVReader* ReadFile(const char* path, cCSVBuilder* sink);
    // The same over bytes in memory; `what` names them in log lines.
    cCSVReader* ReadBuffer(const void* bytes, size_t length, cCSVBuilder* sink, const char* what);
    void Free();

    const std::vector<std::string>& ColumnNames() const { return columns_; }

private:
    static void OnCell(void* text, size_t length, void* self);
    static void OnRow(int terminator, void* self);

    std::vector<std::string> columns_;
    bool header_ = true;
    int32_t column_ = 0;
    csv_parser* parser_ = nullptr;
    cCSVBuilder* sink_ = nullptr;
    std::string what_;
    bool extraLogged_ = false;
};
