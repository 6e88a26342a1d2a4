#pragma once
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "game/scene/scene.h"

// Record round trips through the scene's file handles in the current folder.

// The bytes a writer puts in a file.
inline std::string RecordBytesWritten(CScene* scene, const std::function<void(int32_t)>& write) {
    const int32_t h = scene->OpenFile("out.bin", 2, 0);
    write(h);
    scene->CloseFile(h);
    std::ifstream in("out.bin", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A read handle on the bytes; the scene's clear closes it.
inline int32_t RecordBytesOpen(CScene* scene, const std::string& bytes) {
    std::ofstream("in.bin", std::ios::binary) << bytes;
    return scene->OpenFile("in.bin", 1, 0);
}
