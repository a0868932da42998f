/*
 * Gives typed access to the property suite of the host. Each getter picks the suite call for its
 * type and hands it to Read or ReadAll, where a null handle and a refused call both come out as
 * nothing. The setters skip a null handle and drop the host's status, so a refused property goes
 * unnoticed by the caller.
 */
#include "hosts/ofx/property_set.h"

#include "hosts/ofx/host.h"

namespace kornavale::ofx {
namespace {

// Reads the value at index 0 only. The handle is tested first, so the suite is not called with a
// null one.
template <class T>
std::optional<T> Read(PropertySuite::Access<T*> get, PropertyHandle handle, Property<T> property) {
    T value = {};
    if (!handle || get(handle, property.name, 0, &value) != OfxStatus::Ok) return std::nullopt;
    return value;
}

// All or nothing: if the host refuses, the whole array is dropped, even if some of it was filled.
// COUNT comes from the property's type, so the buffer fits the request.
template <class T, std::size_t COUNT>
std::optional<std::array<T, COUNT>> ReadAll(PropertySuite::Access<T*> get, PropertyHandle handle,
                                            Property<std::array<T, COUNT>> property) {
    std::array<T, COUNT> values = {};
    if (!handle || get(handle, property.name, COUNT, values.data()) != OfxStatus::Ok) return std::nullopt;
    return values;
}

}  // namespace

std::optional<int> PropertySet::Get(Property<int> property) const {
    return Read(PropertyCalls().propGetInt, handle_, property);
}

std::optional<double> PropertySet::Get(Property<double> property) const {
    return Read(PropertyCalls().propGetDouble, handle_, property);
}

std::optional<std::string> PropertySet::Get(TextProperty property) const {
    const char* text = Read(PropertyCalls().propGetString, handle_, property).value_or(nullptr);
    // A host may answer Ok with a null pointer, from which no std::string may be built. Otherwise
    // the text is copied, so the result does not depend on the host's buffer.
    if (!text) return std::nullopt;
    return text;
}

std::optional<std::array<double, 2>> PropertySet::Get(Property<std::array<double, 2>> property) const {
    return ReadAll(PropertyCalls().propGetDoubleN, handle_, property);
}

std::optional<std::array<int, 4>> PropertySet::Get(Property<std::array<int, 4>> property) const {
    return ReadAll(PropertyCalls().propGetIntN, handle_, property);
}

void* PropertySet::Get(Property<void*> property) const {
    // A property that holds null and one that is missing look the same to the caller.
    return Read(PropertyCalls().propGetPointer, handle_, property).value_or(nullptr);
}

void PropertySet::Set(Property<int> property, int value) const {
    if (handle_) PropertyCalls().propSetInt(handle_, property.name, 0, value);
}

void PropertySet::Set(Property<double> property, double value, int index) const {
    // Writes one element; a property with several values takes one call for each index.
    if (handle_) PropertyCalls().propSetDouble(handle_, property.name, index, value);
}

void PropertySet::Set(TextProperty property, const char* value, int index) const {
    if (handle_) PropertyCalls().propSetString(handle_, property.name, index, value);
}

void PropertySet::Set(Property<std::array<double, 2>> property, std::array<double, 2> values) const {
    if (handle_) PropertyCalls().propSetDoubleN(handle_, property.name, 2, values.data());
}

void PropertySet::Set(Property<void*> property, void* value) const {
    if (handle_) PropertyCalls().propSetPointer(handle_, property.name, 0, value);
}

}  // namespace kornavale::ofx
