#include "tests/engine/files/files_fixture.h"

#include "engine/files/csv_reader.h"

namespace {

using CsvReader = FilesTest;

// Records what the reader delivers: "column=text" per cell, "|" per row end.
class Recorder : public cCSVBuilder {
public:
    void EndRow() override { out += "|"; }
    void Cell(const char* column, const char* text) override {
        if (!out.empty() && out.back() != '|') out += ' ';
        out += std::string(column) + "=" + text;
    }
    std::string out;
};

std::string Deliver(const std::string& text) {
    Recorder r;
    cCSVReader reader;
    reader.ReadBuffer(text.data(), text.size(), &r, "test.csv");
    reader.Free();
    return r.out;
}

TEST_F(CsvReader, DeliversDataCellsWithTheirColumnNames) {
    const std::pair<std::string, std::string> cases[] = {
        {"name,file\r\na,b\r\nc,d\r\n", "name=a file=b|name=c file=d|"},
        {"name,file\n\"x, y\",\"say \"\"hi\"\"\"\n", "name=x, y file=say \"hi\"|"},
        {"name,file\n", ""},
        {"name,file", ""},
        {"name,file\n,\n", "name= file=|"},
        // Without the last line break the last cell and the row end are not delivered.
        {"name,file\na,b\nc,d", "name=a file=b|name=c"},
    };
    for (auto& [text, expected] : cases) EXPECT_EQ(Deliver(text), expected) << text;
    EXPECT_TRUE(Logged("no line break"));
}

TEST_F(CsvReader, CellsBeyondTheHeaderAndLongTextsAreKeptWhole) {
    EXPECT_EQ(Deliver("a\n1,2\n"), "a=1 =2|");
    EXPECT_TRUE(Logged("more cells than the header"));
    std::string header, row, expected;
    for (int i = 0; i < 130; ++i) {
        header += (i ? "," : "") + std::string("c") + std::to_string(i);
        row += (i ? "," : "") + std::to_string(i);
    }
    std::string got = Deliver(header + "\n" + row + "\n");
    EXPECT_NE(got.find("c129=129|"), std::string::npos);
    std::string longCell(400, 'L'), longName(150, 'N');
    EXPECT_EQ(Deliver(longName + "\n" + longCell + "\n"), longName + "=" + longCell + "|");
}

TEST_F(CsvReader, ReadsTheDiskFileOnly) {
    Write("data/List.csv", "name\nx\n");
    Recorder r;
    cCSVReader reader;
    reader.ReadFile("DATA\\list.csv", &r);
    EXPECT_EQ(r.out, "name=x|");
    Recorder none;
    reader.ReadFile("data/missing.csv", &none);
    EXPECT_EQ(none.out, "");
    // A missing list says so: the fonts or masks it would name are missing too.
    EXPECT_TRUE(Logged("data/missing.csv cannot be opened on the disk"));
}

// A long list (a modder's mask list of many pictures) is read to its last row.
TEST_F(CsvReader, AListLongerThanFiftyThousandBytesIsReadWhole) {
    std::string text = "file\n";
    for (int i = 0; text.size() < 60000; ++i) text += "data/build/picture_" + std::to_string(i) + ".raw\n";
    Write("data/long.csv", text);
    Recorder r;
    cCSVReader reader;
    reader.ReadFile("data/long.csv", &r);
    reader.Free();
    const std::string last = text.substr(text.rfind('\n', text.size() - 2) + 1);
    EXPECT_NE(r.out.find("file=" + last.substr(0, last.size() - 1) + "|"), std::string::npos);
    EXPECT_EQ(r.out.back(), '|');
}

}  // namespace
