/*
 * Wraps the host's image effect calls so that a null handle or a failed call gives an empty result
 * in place of a status. Callers therefore test what they get back and need not look at error
 * codes. The handle is tested before EffectCalls, so an empty Effect or Clip never reaches the
 * host.
 */
#include "hosts/ofx/effect.h"

#include "hosts/ofx/host.h"

namespace kornavale::ofx {

std::optional<CanonicalRect> Clip::RegionOfDefinition(double time) const {
    CanonicalRect region;
    if (!handle || EffectCalls().clipGetRegionOfDefinition(handle, time, &region) != OfxStatus::Ok) return std::nullopt;
    return region;
}

PropertySet Effect::Properties() const {
    PropertyHandle properties = nullptr;
    if (!handle_ || EffectCalls().getPropertySet(handle_, &properties) != OfxStatus::Ok) return {};
    return PropertySet(properties);
}

ParamSet Effect::Params() const {
    ParamSetHandle params = nullptr;
    if (!handle_ || EffectCalls().getParamSet(handle_, &params) != OfxStatus::Ok) return ParamSet(nullptr);
    return ParamSet(params);
}

// Serves a descriptor while the effect is being described; FindClip looks up the same name later
// on an instance.
PropertySet Effect::DefineClip(const char* name) const {
    PropertyHandle properties = nullptr;
    if (!handle_ || EffectCalls().clipDefine(handle_, name, &properties) != OfxStatus::Ok) return {};
    return PropertySet(properties);
}

Clip Effect::FindClip(const char* name) const {
    ClipHandle clip = nullptr;
    PropertyHandle properties = nullptr;
    if (!handle_ || EffectCalls().clipGetHandle(handle_, name, &clip, &properties) != OfxStatus::Ok) return {};
    return {clip, PropertySet(properties)};
}

}  // namespace kornavale::ofx
