/*
 * Wraps Windows module handles: DLLs are loaded by path or from the system folder, or found if the
 * process already has them, and one function pins a module until the process ends.
 */
#include "platform/shared_library.h"

#include <windows.h>

#include "platform/windows/wide_text.h"

namespace kornavale {
namespace {

const wchar_t* FileName(SystemLibrary library) {
    return library == SystemLibrary::CudaDriver ? L"nvcuda.dll" : L"opengl32.dll";
}

}  // namespace

SharedLibrary SharedLibrary::Load(const std::string& path) { return SharedLibrary(LoadLibraryW(ToWide(path).c_str())); }

// Never from the current folder, which may be a project that came from anywhere.
SharedLibrary SharedLibrary::Load(SystemLibrary library) {
    return SharedLibrary(LoadLibraryExW(FileName(library), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
}

SharedLibrary SharedLibrary::IfLoaded(SystemLibrary library) {
    HMODULE module = nullptr;
    // With flags of 0 the call raises the module's reference count, which balances the FreeLibrary
    // in Close.
    GetModuleHandleExW(0, FileName(library), &module);
    return SharedLibrary(module);
}

void SharedLibrary::Close::operator()(void* handle) const { FreeLibrary(static_cast<HMODULE>(handle)); }

void* SharedLibrary::Address(const char* name) const {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_.get()), name));
}

void StayLoadedIfUnloadingLeaks() {
    static constexpr wchar_t INSIDE_THIS_FILE[] = L"Kornavale";
    HMODULE module = nullptr;
    // A static array's address lies inside the module this code is linked into, so the lookup
    // finds that module whatever its file name.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN | GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, INSIDE_THIS_FILE,
                       &module);
}

}  // namespace kornavale
