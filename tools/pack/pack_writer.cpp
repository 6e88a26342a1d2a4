/*
 * Turns a folder into one archive. CollectFolder gathers and sorts the files, BuildArchive lays
 * them out in one string in memory, and PackFolder runs the two and writes the result to disk.
 * Packing compresses nothing: content under a name ending in "z" is only checked, so it has to be
 * in the form CompressedForm makes beforehand.
 */
#include "tools/pack/pack_writer.h"

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace packer {

std::string BuildArchive(const std::vector<PackFile>& files, int version) {
    std::string out(1, static_cast<char>(version));
    for (const PackFile& f : files) {
        auto size = static_cast<uint32_t>(f.bytes.size());
        for (int i = 0; i < 4; ++i) out += static_cast<char>(size >> (8 * i));
        for (char c : f.name) out += c == '/' ? '\\' : c;
        out += '\0';
        // The offset counts from the archive's start, version byte included. A first file
        // "data/ab" ends its name at 1 + 4 + 8 = 13, so one pad byte moves its content to 14.
        if (version >= 2 && (out.size() & 1)) out += '\0';
        out += f.bytes;
    }
    return out;
}

std::string CompressedForm(const std::string& content) {
    uLongf room = compressBound(static_cast<uLong>(content.size()));
    std::string stream(room, '\0');
    compress2(reinterpret_cast<Bytef*>(stream.data()), &room, reinterpret_cast<const Bytef*>(content.data()),
              static_cast<uLong>(content.size()), Z_BEST_COMPRESSION);
    // compress2 took room as the capacity and left the real stream length in it.
    stream.resize(room);
    char head[17];
    std::snprintf(head, sizeof head, "KHPACKZ %08zu", content.size());
    return std::string(head, 16) + stream;
}

namespace {
bool IsCompressedForm(const std::string& bytes) {
    if (bytes.size() < 16) return false;
    // Base 10 is given because the digits carry leading zeros, which base 0 would read as octal.
    // Text without digits gives 0 and is refused below.
    unsigned long n = std::strtoul(bytes.substr(8, 8).c_str(), nullptr, 10);
    if (n == 0 || n > 99999999) return false;
    std::string out(n, '\0');
    uLongf room = n;
    return uncompress(reinterpret_cast<Bytef*>(out.data()), &room, reinterpret_cast<const Bytef*>(bytes.data() + 16),
                      static_cast<uLong>(bytes.size() - 16)) == Z_OK;
}
}  // namespace

bool CollectFolder(const std::string& folder, std::vector<PackFile>* files, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path base = fs::absolute(fs::path(folder).lexically_normal(), ec);
    // "run/data/" ends in an empty file name; without this step its parent would be "run/data" and
    // the names would lose "data/".
    if (!base.has_filename()) base = base.parent_path();
    fs::path parent = base.parent_path();
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        PackFile f;
        f.name = fs::relative(fs::absolute(it->path()), parent).generic_string();
        std::ifstream in(it->path(), std::ios::binary);
        f.bytes.assign(std::istreambuf_iterator<char>(in), {});
        if (!f.name.empty() && f.name.back() == 'z' && !IsCompressedForm(f.bytes)) {
            *error = f.name + ": a name ending in \"z\" must hold the compressed form";
            return false;
        }
        files->push_back(std::move(f));
    }
    if (ec) {
        *error = folder + ": " + ec.message();
        return false;
    }
    // Directory order is unspecified, so sorting gives the same archive for the same files.
    std::sort(files->begin(), files->end(), [](const PackFile& a, const PackFile& b) { return a.name < b.name; });
    return true;
}

bool PackFolder(const std::string& folder, const std::string& archive, int version, std::string* error) {
    std::vector<PackFile> files;
    if (!CollectFolder(folder, &files, error)) return false;
    std::string bytes = BuildArchive(files, version);
    // An existing archive stays untouched until the new bytes are written and the stream is closed
    // by the block's end.
    std::string tmp = archive + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) {
            *error = tmp + ": cannot write";
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, archive, ec);
    if (ec) *error = archive + ": " + ec.message();
    return !ec;
}

}  // namespace packer
