/*
 * The function tables that a plug-in calls back into, working on the plain objects of objects.h. A
 * handle is the address of such an object, so a function casts it back with Behind, works on the
 * object and answers with a status. FindSuite gives out the tables by name. Setting a parameter
 * and fetching an image go on to the Instance, while edits and messages are added to its events.
 */
#include <cstdarg>
#include <cstdio>
#include <type_traits>

#include "ofx_host/instance.h"
#include "ofx_host/objects.h"

namespace kornavale::ofx_host {
namespace {

using ofx::CanonicalRect;
using ofx::ClipHandle;
using ofx::EffectHandle;
using ofx::InteractHandle;
using ofx::ParamHandle;
using ofx::ParamSetHandle;
using ofx::PropertyHandle;

// The caller must name the type that the handle was made from, since the cast cannot check it.
// Effect handles and parameter set handles both stand for an Effect.
template <class Object, class Handle>
Object& Behind(Handle handle) {
    return *reinterpret_cast<Object*>(handle);
}

template <class Handle, class Object>
OfxStatus HandOut(Object& object, Handle* handle) {
    if (handle) *handle = reinterpret_cast<Handle>(&object);
    return OfxStatus::Ok;
}

template <class Owner, class Handle>
OfxStatus PropertiesOf(Handle owner, PropertyHandle* properties) {
    return HandOut(Behind<Owner>(owner).properties, properties);
}

template <class Map, class Handle>
OfxStatus Find(Map& objects, const char* name, Handle* handle, PropertyHandle* properties) {
    const auto found = objects.find(name);
    if (found == objects.end()) return OfxStatus::Unknown;
    HandOut(found->second, handle);
    return HandOut(found->second.properties, properties);
}

// Strings are kept as copies, so the plug-in's own pointer need not live past the call.
template <class T>
using Stored = std::conditional_t<std::is_same_v<T, const char*>, std::string, T>;

template <class T>
OfxStatus SetOne(PropertyHandle set, const char* name, int index, T value) {
    Values& values = Behind<Properties>(set)[name];
    // An index equal to the size appends, so values are set in order from 0: on a list of two,
    // index 2 makes it longer and index 3 is refused.
    if (index < 0 || index > std::ssize(values)) return OfxStatus::BadIndex;
    if (index == std::ssize(values)) values.emplace_back();
    values[index].emplace<Stored<T>>(value);
    return OfxStatus::Ok;
}

OfxStatus SetDoubles(PropertyHandle set, const char* name, int count, const double* values) {
    // Replaces the whole list, so a shorter one leaves no old values behind.
    Behind<Properties>(set)[name].assign(values, values + count);
    return OfxStatus::Ok;
}

template <class T>
OfxStatus GetOne(PropertyHandle set, const char* name, int index, T* value) {
    const Properties& properties = Behind<Properties>(set);
    const auto found = properties.find(name);
    if (found == properties.end()) return OfxStatus::Unknown;
    if (index < 0 || index >= std::ssize(found->second)) return OfxStatus::BadIndex;
    // The stored type must match exactly: an int asked for as a double is Unknown, not converted.
    const auto* stored = std::get_if<Stored<T>>(&found->second[index]);
    if (!stored) return OfxStatus::Unknown;
    // A string is lent as a pointer into the stored copy, good only until that value is changed or
    // removed.
    if constexpr (std::is_same_v<T, const char*>) {
        *value = stored->c_str();
    } else {
        *value = *stored;
    }
    return OfxStatus::Ok;
}

template <class T>
OfxStatus GetSeveral(PropertyHandle set, const char* name, int count, T* values) {
    OfxStatus status = OfxStatus::Ok;
    // Stops at the first index that fails, with the values before it already written.
    for (int i = 0; i < count && status == OfxStatus::Ok; ++i) status = GetOne(set, name, i, values + i);
    return status;
}

constexpr ofx::PropertySuite PROPERTY_SUITE = {
    .propSetPointer = SetOne<void*>,
    .propSetString = SetOne<const char*>,
    .propSetDouble = SetOne<double>,
    .propSetInt = SetOne<int>,
    .propSetDoubleN = SetDoubles,
    .propGetPointer = GetOne<void*>,
    .propGetString = GetOne<const char*>,
    .propGetDouble = GetOne<double>,
    .propGetInt = GetOne<int>,
    .propGetDoubleN = GetSeveral<double>,
    .propGetIntN = GetSeveral<int>,
};

// The plug-in must pass one pointer for each stored number, to int for choices and booleans and to
// double otherwise. A point takes two pointers to double; a wrong type or count would write to the
// wrong memory.
void StoreValue(const Parameter& parameter, const std::vector<double>& value, std::va_list targets) {
    for (const double number : value) {
        if (parameter.IsInteger()) {
            *va_arg(targets, int*) = static_cast<int>(number);
        } else {
            *va_arg(targets, double*) = number;
        }
    }
}

OfxStatus GetValue(ParamHandle handle, ...) {
    const Parameter& parameter = Behind<Parameter>(handle);
    std::va_list targets;
    va_start(targets, handle);
    StoreValue(parameter, parameter.value, targets);
    va_end(targets);
    return OfxStatus::Ok;
}

OfxStatus GetValueAtTime(ParamHandle handle, double time, ...) {
    const Parameter& parameter = Behind<Parameter>(handle);
    // Only an exactly equal time finds a key. Nothing is interpolated: at other times the
    // parameter's plain value is used.
    const auto key = parameter.keys.find(time);
    std::va_list targets;
    va_start(targets, time);
    StoreValue(parameter, key == parameter.keys.end() ? parameter.value : key->second, targets);
    va_end(targets);
    return OfxStatus::Ok;
}

OfxStatus SetValue(ParamHandle handle, ...) {
    Parameter& parameter = Behind<Parameter>(handle);
    std::va_list numbers;
    va_start(numbers, handle);
    // The count and the types come from the parameter, since variadic arguments carry neither.
    for (double& number : parameter.value)
        number = parameter.IsInteger() ? va_arg(numbers, int) : va_arg(numbers, double);
    va_end(numbers);
    // Needs a parameter of an instance, as a descriptor's has null here. The new numbers are in
    // place before the plug-in is called again.
    parameter.instance->OnSetByPlugin(parameter);
    return OfxStatus::Ok;
}

// Takes a plain pointer because effect handles and parameter set handles, which differ in type,
// both lead here.
OfxStatus Record(const void* effect, std::string event) {
    static_cast<const Effect*>(effect)->instance->events.push_back(std::move(event));
    return OfxStatus::Ok;
}

OfxStatus DefineParameter(ParamSetHandle set, const char* type, const char* name, PropertyHandle* properties) {
    Effect& effect = Behind<Effect>(set);
    const auto [place, isNew] = effect.parameters.emplace(name, Parameter{name, type});
    // A second definition of a name fails and leaves the first as it was.
    if (!isNew) return OfxStatus::Failed;
    effect.definitionOrder.push_back(name);
    // Map nodes stay where they are, so this handle holds while further parameters are defined.
    return HandOut(place->second.properties, properties);
}

OfxStatus FindParameter(ParamSetHandle set, const char* name, ParamHandle* parameter, PropertyHandle* properties) {
    return Find(Behind<Effect>(set).parameters, name, parameter, properties);
}

constexpr ofx::ParameterSuite PARAMETER_SUITE = {
    .paramDefine = DefineParameter,
    .paramGetHandle = FindParameter,
    .paramGetValue = GetValue,
    .paramGetValueAtTime = GetValueAtTime,
    .paramSetValue = SetValue,
    .paramEditBegin = [](ParamSetHandle set, const char* label) { return Record(set, std::string("begin ") + label); },
    .paramEditEnd = [](ParamSetHandle set) { return Record(set, "end"); },
};

OfxStatus DefineClip(EffectHandle effect, const char* name, PropertyHandle* properties) {
    return HandOut(Behind<Effect>(effect).clips.emplace(name, Clip{name}).first->second.properties, properties);
}

OfxStatus FindClip(EffectHandle effect, const char* name, ClipHandle* clip, PropertyHandle* properties) {
    return Find(Behind<Effect>(effect).clips, name, clip, properties);
}

// A set of properties that knows where to report its release.
struct HeldImage : Properties {
    Instance* instance;
};

OfxStatus GetImage(ClipHandle handle, double time, const CanonicalRect*, PropertyHandle* image) {
    const Clip& clip = Behind<Clip>(handle);
    Properties properties = clip.instance->FetchImage(clip.name, time);
    // Checked before the count goes up, so a failed fetch leaves nothing to release.
    if (properties.empty()) return OfxStatus::Failed;
    ++clip.instance->imagesHeld;
    *image = HandleOf(new HeldImage{std::move(properties), clip.instance});
    return OfxStatus::Ok;
}

OfxStatus ReleaseImage(PropertyHandle handle) {
    // Only a handle from GetImage may come here, as the cast down relies on it. The delete needs
    // the full type because std::map has no virtual destructor.
    const auto* image = static_cast<HeldImage*>(&Behind<Properties>(handle));
    --image->instance->imagesHeld;
    delete image;
    return OfxStatus::Ok;
}

// The time is ignored, and the output clip too gets the region of the Source.
OfxStatus GetRegionOfDefinition(ClipHandle clip, double, CanonicalRect* region) {
    *region = Behind<Clip>(clip).instance->region;
    return OfxStatus::Ok;
}

constexpr ofx::ImageEffectSuite IMAGE_EFFECT_SUITE = {
    .getPropertySet = PropertiesOf<Effect>,
    .getParamSet = [](EffectHandle effect, ParamSetHandle* set) { return HandOut(Behind<Effect>(effect), set); },
    .clipDefine = DefineClip,
    .clipGetHandle = FindClip,
    .clipGetImage = GetImage,
    .clipReleaseImage = ReleaseImage,
    .clipGetRegionOfDefinition = GetRegionOfDefinition,
};

OfxStatus ShowMessage(EffectHandle effect, const char* type, const char*, const char* format, ...) {
    char text[4096];
    std::va_list arguments;
    va_start(arguments, format);
    // Longer messages are cut to 4095 characters, since vsnprintf keeps the last place for the
    // terminating zero.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return Record(effect, std::string(type) + " " + text);
}

constexpr ofx::MessageSuite MESSAGE_SUITE = {.message = ShowMessage};

OfxStatus Redraw(InteractHandle interact) {
    // A request is only counted; drawing waits until someone calls Overlay::Draw.
    ++Behind<Interact>(interact).redraws;
    return OfxStatus::Ok;
}

constexpr ofx::InteractSuite INTERACT_SUITE = {.interactRedraw = Redraw,
                                               .interactGetPropertySet = PropertiesOf<Interact>};

}  // namespace

const void* FindSuite(std::string_view name) {
    if (name == "OfxPropertySuite") return &PROPERTY_SUITE;
    if (name == "OfxParameterSuite") return &PARAMETER_SUITE;
    if (name == "OfxImageEffectSuite") return &IMAGE_EFFECT_SUITE;
    if (name == "OfxMessageSuite") return &MESSAGE_SUITE;
    if (name == "OfxInteractSuite") return &INTERACT_SUITE;
    return nullptr;
}

}  // namespace kornavale::ofx_host
