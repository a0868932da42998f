// How After Effects and Premiere Pro hand out their suites: tables of functions, asked for by name and version.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "base/status.h"

namespace kornavale::ae {

// The bytes of a host's record, from one offset up to another, that Kornavale has no use for.
template <int From, int To>
using Gap = std::array<std::byte, To - From>;

// The same for a run of functions in a suite.
template <int From, int To>
using UnusedSlots = std::array<void (*)(), To - From>;

template <class Suite>
struct SuiteId {
    const char* name;
    std::int32_t version;
};

struct BasicSuite {
    Status (*acquireSuite)(const char* name, std::int32_t version, const void** suite);
    Status (*releaseSuite)(const char* name, std::int32_t version);
    UnusedSlots<2, 7> unused;
};
static_assert(sizeof(BasicSuite) == 56);

// Null when the host lacks the suite.
template <class Suite>
const Suite* AcquireSuite(const BasicSuite* basic, SuiteId<Suite> id) {
    const void* suite = nullptr;
    if (!basic || basic->acquireSuite(id.name, id.version, &suite) != Status::Ok) return nullptr;
    return static_cast<const Suite*>(suite);
}

}  // namespace kornavale::ae
