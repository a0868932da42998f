/*
 * Loads a library through the dynamic linker, resolving its symbols at once so that an unresolved
 * function fails in the constructor, not mid-call.
 */
#include "system/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace kornavale {

SharedLibrary::SharedLibrary(const std::filesystem::path& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) throw std::runtime_error(dlerror());
}

SharedLibrary::~SharedLibrary() { dlclose(handle_); }

void* SharedLibrary::Address(const char* name) const { return dlsym(handle_, name); }

}  // namespace kornavale
