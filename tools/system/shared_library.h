#pragma once

#include <filesystem>

namespace kornavale {

// A plug-in file, mapped for as long as this lives. Throws std::runtime_error when it cannot be loaded.
class SharedLibrary {
public:
    explicit SharedLibrary(const std::filesystem::path& path);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Null when the file exports no such name.
    template <class Symbol>
    Symbol* Find(const char* name) const {
        return reinterpret_cast<Symbol*>(Address(name));
    }

private:
    void* Address(const char* name) const;

    void* handle_;
};

}  // namespace kornavale
