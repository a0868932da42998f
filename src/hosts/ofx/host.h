// The OpenFX host that loaded us.
#pragma once

#include <atomic>

#include "hosts/ofx/api.h"

namespace kornavale::ofx {

// What the values of a point parameter mean.
enum class PointContract {
    Canonical,
    Fraction,  // of the Source's region of definition, y up
};

struct HostConnection {
    std::atomic<const HostRecord*> record;
    std::atomic<const PropertySuite*> properties;
    std::atomic<const ParameterSuite*> parameters;
    std::atomic<const ImageEffectSuite*> effects;
    std::atomic<const MessageSuite*> messages;    // null when the host has none
    std::atomic<const InteractSuite*> interacts;  // likewise
    std::atomic<PointContract> pointContract;
};

const HostConnection& Host();

void SetHost(const HostRecord* record);

// Fetches the suites. False when one that we cannot do without is missing.
bool ConnectToHost();

// Whether the three functions below may be called.
bool IsConnected();

inline const PropertySuite& PropertyCalls() { return *Host().properties; }
inline const ParameterSuite& ParameterCalls() { return *Host().parameters; }
inline const ImageEffectSuite& EffectCalls() { return *Host().effects; }

inline PointContract HostPointContract() { return Host().pointContract; }

}  // namespace kornavale::ofx
