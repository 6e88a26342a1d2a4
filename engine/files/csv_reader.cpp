/*
 * Turns csv bytes into calls on a cCSVBuilder. ReadFile loads a disk file and passes it to
 * ReadBuffer, which resets the reader and runs libcsv over the whole block. During that one
 * csv_parse call libcsv calls back OnCell for each finished cell and OnRow for each finished row.
 * The first row fills columns_; later rows go to the sink, matched to those names by position
 * through column_.
 */
#include "engine/files/csv_reader.h"

#include <csv.h>
#include <vector>

#include "engine/files/disk_files.h"
#include "engine/files/file_log.h"

cCSVReader::cCSVReader() = default;

cCSVReader::~cCSVReader() { Free(); }

void cCSVReader::Free() {
    if (!parser_) return;
    // csv_free releases the buffer libcsv holds inside the parser; the structure itself came from
    // new and needs its own delete.
    csv_free(parser_);
    delete parser_;
    parser_ = nullptr;
}

cCSVReader* cCSVReader::ReadFile(const char* path, cCSVBuilder* sink) {
    std::FILE* f = fileOpen(path, 1);
    if (!f) {
        // A list read from the disk only, even beside a pack archive: without it whatever it
        // lists (the fonts, the masks) is missing, and nothing else would say why.
        filesLog("%s cannot be opened on the disk: its list stays empty", path ? path : "");
        header_ = true;
        column_ = 0;
        sink_ = sink;
        return this;
    }
    int32_t size = fileSize(f);
    // An empty file gives an empty vector and a read count of 0, and ReadBuffer then returns with
    // no columns and no cells.
    std::vector<uint8_t> bytes(static_cast<size_t>(size > 0 ? size : 0));
    int32_t got = fileRead(f, bytes.data(), size);
    fileClose(f);
    return ReadBuffer(bytes.data(), static_cast<size_t>(got), sink, path);
}

cCSVReader* cCSVReader::ReadBuffer(const void* bytes, size_t length, cCSVBuilder* sink, const char* what) {
    // All state of an earlier read is dropped here, so one reader can take several sources in
    // turn.
    Free();
    columns_.clear();
    header_ = true;
    column_ = 0;
    sink_ = sink;
    what_ = what ? what : "";
    extraLogged_ = false;
    if (length == 0 || !bytes) return this;
    parser_ = new csv_parser();
    if (csv_init(parser_, 0) != 0) {
        delete parser_;
        parser_ = nullptr;
        return this;
    }
    // csv_parse returns the number of bytes it processed, and fewer than length means it stopped
    // on an error. Cells and rows delivered before that point have already reached the sink.
    if (csv_parse(parser_, bytes, length, OnCell, OnRow, this) != length)
        filesLog("%s: %s", what_.c_str(), csv_strerror(csv_error(parser_)));
    // libcsv completes a cell only at a separator or line break. With "a,b" as header, a final
    // "1,2" without a break delivers 1 under a, but neither 2 nor EndRow.
    char last = static_cast<const char*>(bytes)[length - 1];
    if (last != '\n' && last != '\r')
        filesLog("%s: the last line has no line break; its last cell and row end are not read", what_.c_str());
    return this;
}

void cCSVReader::OnCell(void* text, size_t length, void* self) {
    auto* r = static_cast<cCSVReader*>(self);
    std::string cell(static_cast<const char*>(text), length);
    if (r->header_) {
        r->columns_.push_back(std::move(cell));
    } else {
        auto index = static_cast<size_t>(r->column_);
        // With two header columns, a third cell has index 2 and gets the empty name. extraLogged_
        // limits the log to one line per read, not one per cell.
        if (index >= r->columns_.size() && !r->extraLogged_) {
            filesLog("%s: a row has more cells than the header has columns", r->what_.c_str());
            r->extraLogged_ = true;
        }
        const char* column = index < r->columns_.size() ? r->columns_[index].c_str() : "";
        if (r->sink_) r->sink_->Cell(column, cell.c_str());
    }
    ++r->column_;
}

void cCSVReader::OnRow(int, void* self) {
    auto* r = static_cast<cCSVReader*>(self);
    if (r->header_) {
        r->header_ = false;
    } else if (r->sink_) {
        r->sink_->EndRow();
    }
    // Needed after the header row too: its cells also advanced column_, and the first data cell
    // must start at 0.
    r->column_ = 0;
}
