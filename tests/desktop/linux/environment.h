/*
 * Sets or unsets one environment variable in the constructor and restores the former state in the
 * destructor, so objects for the same name must end in reverse order.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace kornavale {

// Gives an environment variable another value, or none, for a while.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        // Copied before Set, which may invalidate getenv's pointer.
        if (const char* old = std::getenv(name)) old_ = old;
        Set(value);
    }
    ~ScopedVariable() { Set(old_); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const std::optional<std::string>& value) { value ? setenv(name_, value->c_str(), 1) : unsetenv(name_); }

    // Not copied, so the text must outlive the object.
    const char* name_;
    std::optional<std::string> old_;
};

}  // namespace kornavale
