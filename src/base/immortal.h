#pragma once

#include <cstddef>
#include <new>

namespace kornavale {

// The process-wide instance of T, made on first use and never destroyed: a host may exit without unloading us while
// its other threads still render. What the instance owns is given back by an explicit call at unload.
template <class T>
T& Immortal() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = new (storage) T();
    return *instance;
}

}  // namespace kornavale
