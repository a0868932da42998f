/*
 * Loads libraries with dlopen and hands each handle to a SharedLibrary, whose deleter closes it; a
 * failed dlopen leaves the object false.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace kornavale {
namespace {

// RTLD_NOW makes a library with unresolved functions fail here and not at a later call.
constexpr int PRIVATE_BINDING = RTLD_NOW | RTLD_LOCAL;

void* Open(SystemLibrary library, int flags) {
    if (library == SystemLibrary::CudaDriver) return dlopen("libcuda.so.1", flags);
    // Systems without X have only the second.
    void* handle = dlopen("libGL.so.1", flags);
    return handle ? handle : dlopen("libOpenGL.so.0", flags);
}

}  // namespace

SharedLibrary SharedLibrary::Load(const std::string& path) {
    return SharedLibrary(dlopen(path.c_str(), PRIVATE_BINDING));
}

SharedLibrary SharedLibrary::Load(SystemLibrary library) { return SharedLibrary(Open(library, PRIVATE_BINDING)); }

SharedLibrary SharedLibrary::IfLoaded(SystemLibrary library) {
    // Even with RTLD_NOLOAD a successful dlopen counts as a reference, so Close must still release
    // it.
    return SharedLibrary(Open(library, PRIVATE_BINDING | RTLD_NOLOAD));
}

void SharedLibrary::Close::operator()(void* handle) const { dlclose(handle); }

void* SharedLibrary::Address(const char* name) const { return dlsym(handle_.get(), name); }

void StayLoadedIfUnloadingLeaks() {}

}  // namespace kornavale
