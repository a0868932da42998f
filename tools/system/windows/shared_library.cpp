/*
 * Loads a DLL and finds its exports through the Windows loader.
 */
#include "system/shared_library.h"

#include <windows.h>

#include <stdexcept>

namespace kornavale {

// An absolute path makes the loader open that very file instead of searching its directories for a
// bare name.
SharedLibrary::SharedLibrary(const std::filesystem::path& path)
    : handle_(LoadLibraryW(std::filesystem::absolute(path).c_str())) {
    if (!handle_) throw std::runtime_error("cannot load " + path.string());
}

SharedLibrary::~SharedLibrary() { FreeLibrary(static_cast<HMODULE>(handle_)); }

void* SharedLibrary::Address(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name));
}

}  // namespace kornavale
