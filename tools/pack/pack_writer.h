#pragma once
#include <string>
#include <vector>

// Writes pack archives: a version byte, then per file (uint32 size, name with "\" separators and
// a zero byte, a pad byte to an even offset from version 2 on, the bytes).
namespace packer {

struct PackFile {
    std::string name;   // relative name, any separator
    std::string bytes;  // stored as they are
};

// The bytes of an archive holding the files in order.
std::string BuildArchive(const std::vector<PackFile>& files, int version = 2);
// The compressed form the game reads for a name ending in "z": 8 bytes of tag, the unpacked size
// as 8 ASCII digits, then the zlib stream.
std::string CompressedForm(const std::string& content);
// Every file below a folder, named by the path from the folder's parent (packing "run/data"
// gives "data\translation.ini", the name the game asks for), in name order. Files whose name ends in "z"
// must already be in the compressed form; *error says when one is not.
bool CollectFolder(const std::string& folder, std::vector<PackFile>* files, std::string* error);
// Collects a folder and writes its archive (temporary file, then rename).
bool PackFolder(const std::string& folder, const std::string& archive, int version, std::string* error);

}  // namespace packer
