#pragma once
#include <string>

// Libraries loaded at run time by path, and the folder of the running program.
namespace host {

// The library's handle, or null (with the loader's reason in *error when given).
void* LoadLibrary(const std::string& path, std::string* error = nullptr);
void* LibrarySymbol(void* library, const char* name);
void FreeLibrary(void* library);
// The folder that holds the running executable (no trailing slash); "." when unknown.
std::string ExecutableFolder();

}  // namespace host
