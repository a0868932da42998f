// An effect instance or descriptor, and its clips. Whatever the host cannot supply comes back empty.
#pragma once

#include <optional>

#include "hosts/ofx/param_set.h"
#include "hosts/ofx/property_set.h"

namespace kornavale::ofx {

struct Clip {
    ClipHandle handle = nullptr;
    PropertySet properties;

    std::optional<CanonicalRect> RegionOfDefinition(double time) const;
};

class Effect {
public:
    explicit Effect(const void* handle) : handle_(static_cast<EffectHandle>(const_cast<void*>(handle))) {}

    EffectHandle Handle() const { return handle_; }
    PropertySet Properties() const;
    ParamSet Params() const;

    PropertySet DefineClip(const char* name) const;
    Clip FindClip(const char* name) const;

private:
    EffectHandle handle_;
};

}  // namespace kornavale::ofx
