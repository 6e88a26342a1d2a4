#pragma once
#include <string>

#include "particlekit/pyro_interfaces.h"

namespace PyroParticles {
class CPyroGraphics;
}

// Loads the particle kit (the shared library beside the executable) and hands it the device;
// pyroDone deletes the device and unloads the kit. Without the library a message box says so and
// every user of the kit does nothing.
void pyroInit();
void pyroDone();

// The kit's library object, null while the kit is not loaded.
PyroParticles::IPyroParticleLibrary* pyroLibrary();
PyroParticles::CPyroGraphics* pyroDevice();

// The library's file name and the path pyroInit loads it from (the executable's folder unless a
// test or tool set another).
constexpr const char* kPyroLibraryFile = "libpyro.so";
std::string pyroLibraryPath();
void pyroSetLibraryPath(const std::string& path);

// The functions the kit reads files and pictures through (the file layer and the image readers).
const PyroHostTable& pyroHostTable();
