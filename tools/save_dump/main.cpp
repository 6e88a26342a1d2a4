// Dumps a saved game as text, or compares two: kh_savedump [--quest-goods=3,7] <save> [<other save>]
// With one save, prints one line a field. With two, names the first field where the second
// parts from the first (the reference), counts the rest and exits with 1 when they differ.
// The file does not tell which quest states carry goods (caravan and ship goals): the reader
// guesses the choice that reads the file to its end, or --quest-goods lists their positions.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/save_dump/save_layout.h"

namespace {
bool ReadSaveDumpFile(const char* path, std::vector<uint8_t>* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

void ParseSaveDumpGoods(const std::string& list, savedump::SaveLayoutContext* context) {
    size_t from = 0;
    while (from < list.size()) {
        const size_t comma = list.find(',', from);
        const std::string item = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        if (!item.empty()) context->questsWithGoods.insert(std::atoi(item.c_str()));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
}

savedump::SaveReadResult ReadSaveDump(const char* path, const savedump::SaveLayoutContext& context, bool* ok) {
    std::vector<uint8_t> bytes;
    if (!ReadSaveDumpFile(path, &bytes)) {
        std::fprintf(stderr, "cannot read %s\n", path);
        *ok = false;
        return {};
    }
    savedump::SaveReadResult result = savedump::ReadSaveFields(bytes, context);
    if (!result.complete) std::fprintf(stderr, "%s: %s\n", path, result.error.c_str());
    return result;
}
}  // namespace

int main(int argc, char** argv) {
    savedump::SaveLayoutContext context;
    context.guessQuestGoods = true;
    std::vector<const char*> files;
    const std::string goodsOption = "--quest-goods=";
    for (int k = 1; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg.compare(0, goodsOption.size(), goodsOption) == 0) {
            ParseSaveDumpGoods(arg.substr(goodsOption.size()), &context);
            context.guessQuestGoods = false;
        } else {
            files.push_back(argv[k]);
        }
    }
    if (files.empty() || files.size() > 2) {
        std::fprintf(stderr, "usage: %s [--quest-goods=3,7] <save> [<other save>]\n", argv[0]);
        return 2;
    }
    bool ok = true;
    const savedump::SaveReadResult first = ReadSaveDump(files[0], context, &ok);
    if (!ok) return 2;
    if (files.size() == 1) {
        std::fputs(savedump::DumpSaveFields(first.fields).c_str(), stdout);
        return first.complete ? 0 : 1;
    }
    const savedump::SaveReadResult second = ReadSaveDump(files[1], context, &ok);
    if (!ok) return 2;
    const savedump::SaveDifference d = savedump::CompareSaveFields(first.fields, second.fields);
    if (d.count == 0) {
        std::printf("the saves hold the same fields\n");
        return 0;
    }
    std::printf("%s\n%d field(s) differ\n", d.first.c_str(), d.count);
    return 1;
}
