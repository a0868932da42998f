// Within this adapter a failure may be thrown as its Status; it becomes the command's result.
#pragma once

#include <new>

#include "base/status.h"

namespace kornavale::ae {

inline void ThrowIfFailed(Status status) {
    if (status != Status::Ok) throw status;
}

constexpr Status FirstFailure(Status earlier, Status later) { return earlier != Status::Ok ? earlier : later; }

// What the work returns, or the Status for what it throws.
template <class Work>
Status StatusOf(const Work& work) noexcept try {
    return work();
} catch (Status status) {
    return status;
} catch (const std::bad_alloc&) {
    return Status::OutOfMemory;
} catch (...) {
    return Status::InternalFailure;
}

}  // namespace kornavale::ae
