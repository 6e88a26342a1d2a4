// Developer tool for pack archives.
//   kh_pack <folder> <archive> [version]   packs every file below the folder, named from
//                                          the folder's own name on (version 2 by default)
//   kh_pack --compress <file> <out>         writes the compressed form of a file, for names ending in "z"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "tools/pack/pack_writer.h"

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--compress") == 0) {
        std::ifstream in(argv[2], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", argv[2]);
            return 1;
        }
        std::string content((std::istreambuf_iterator<char>(in)), {});
        std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
        out << packer::CompressedForm(content);
        return out.flush() ? 0 : 1;
    }
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s <folder> <archive> [version]\n       %s --compress <file> <out>\n", argv[0],
                     argv[0]);
        return 2;
    }
    int version = argc == 4 ? std::atoi(argv[3]) : 2;
    std::string error;
    if (!packer::PackFolder(argv[1], argv[2], version, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
