// Libraries found at run time, so that the plug-in also loads on machines that lack them.
#pragma once

#include <memory>
#include <string>

namespace kornavale {

enum class SystemLibrary { OpenGl, CudaDriver };

// Keeps its library in memory. It is false, and finds nothing, when the library could not be had.
class SharedLibrary {
public:
    static SharedLibrary Load(const std::string& path);
    static SharedLibrary Load(SystemLibrary library);
    // Only if the process has it in memory already.
    static SharedLibrary IfLoaded(SystemLibrary library);

    explicit operator bool() const { return handle_ != nullptr; }

    // An exported function or variable, as in Find<int(void**)>("cuCtxGetCurrent"); null when missing.
    template <class Symbol>
    Symbol* Find(const char* name) const {
        return handle_ ? reinterpret_cast<Symbol*>(Address(name)) : nullptr;
    }

private:
    struct Close {
        void operator()(void* handle) const;
    };

    explicit SharedLibrary(void* handle) : handle_(handle) {}
    void* Address(const char* name) const;

    std::unique_ptr<void, Close> handle_;
};

// On Windows the runtime that is linked into our file keeps its locks' handles and its memory when the file is
// unloaded, and takes new ones at each load. So there, this keeps the file in memory until the process ends.
void StayLoadedIfUnloadingLeaks();

}  // namespace kornavale
