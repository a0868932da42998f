// Our declaration of the OpenFX binary interface: the records and suites that Kornavale uses, version 1 of each.
#pragma once

#include <cstddef>

#include "platform/entry_point.h"

namespace kornavale::ofx {

// The values belong to the binary interface and must not be renumbered. Only some of its codes are
// named, so a host may return a number without an enumerator; the fixed underlying type keeps that
// well defined.
enum class OfxStatus : int {
    Ok = 0,
    Failed = 1,
    Unknown = 3,
    MissingHostFeature = 4,
    BadHandle = 9,
    BadIndex = 10,
    // A plug-in's answer to an action that it leaves to the host's default behaviour.
    ReplyDefault = 14,
};

using PropertyHandle = struct OpaqueProperties*;
using EffectHandle = struct OpaqueEffect*;
using ParamSetHandle = struct OpaqueParamSet*;
using ParamHandle = struct OpaqueParam*;
using ClipHandle = struct OpaqueClip*;
using InteractHandle = struct OpaqueInteract*;

// Canonical coordinates have y up and do not change with the render scale.
struct CanonicalPoint {
    double x = 0;
    double y = 0;
};

// With y up, x1, y1 is the lower left corner and x2, y2 the upper right.
struct CanonicalRect {
    double x1 = 0;
    double y1 = 0;
    double x2 = 0;
    double y2 = 0;
};

struct HostRecord {
    PropertyHandle host;
    // The host handle above goes in as the first argument. The result is null if the host lacks
    // the suite, else it is cast to the suite's struct.
    const void* (*fetchSuite)(PropertyHandle host, const char* name, int version);
};

using EntryPoint = OfxStatus (*)(const char* action, const void* handle, PropertyHandle inArgs, PropertyHandle outArgs);

struct OfxPlugin {
    const char* pluginApi;
    // Four bytes of padding follow: 8 for the pointer, 4 for this and 4 of padding put
    // pluginIdentifier at 16, as asserted below.
    int apiVersion;
    const char* pluginIdentifier;
    unsigned pluginVersionMajor;
    unsigned pluginVersionMinor;
    // The host calls this before it sends any action to mainEntry.
    void (*setHost)(const HostRecord* host);
    EntryPoint mainEntry;
};

// Keeps the place of a suite function that we never call.
using UnusedSlot = void (*)();

// The host fills a suite as a bare table of functions, so a member is found by its position and
// not by its name. Unused entries must keep their place, or later calls would reach the wrong
// function.
struct PropertySuite {
    static constexpr char NAME[] = "OfxPropertySuite";

    // The integer is an index in the functions for one value, and a count in those whose names end
    // in N. T is the value itself for a setter, and a pointer to where it goes for a getter.
    template <class T>
    using Access = OfxStatus (*)(PropertyHandle, const char* name, int indexOrCount, T);

    Access<void*> propSetPointer;
    Access<const char*> propSetString;
    Access<double> propSetDouble;
    Access<int> propSetInt;
    UnusedSlot pointerAndStringListSetters[2];
    Access<const double*> propSetDoubleN;
    UnusedSlot intListSetter;
    Access<void**> propGetPointer;
    Access<const char**> propGetString;
    Access<double*> propGetDouble;
    Access<int*> propGetInt;
    UnusedSlot pointerAndStringListGetters[2];
    Access<double*> propGetDoubleN;
    Access<int*> propGetIntN;
    UnusedSlot resetAndDimension[2];
};

struct ParameterSuite {
    static constexpr char NAME[] = "OfxParameterSuite";

    OfxStatus (*paramDefine)(ParamSetHandle, const char* type, const char* name, PropertyHandle*);
    OfxStatus (*paramGetHandle)(ParamSetHandle, const char* name, ParamHandle*, PropertyHandle*);
    UnusedSlot propertySetGetters[2];
    // The compiler cannot check variable arguments: the caller must pass one pointer for each
    // component, of the type that the parameter holds, such as double* for a double.
    OfxStatus (*paramGetValue)(ParamHandle, ...);
    OfxStatus (*paramGetValueAtTime)(ParamHandle, double time, ...);
    UnusedSlot calculus[2];
    // Takes the values themselves, not pointers. An int passed for a double parameter would not be
    // converted.
    OfxStatus (*paramSetValue)(ParamHandle, ...);
    UnusedSlot keyFrames[7];
    // Each begin needs its paramEditEnd; the edits between them form one undo step under the
    // label.
    OfxStatus (*paramEditBegin)(ParamSetHandle, const char* label);
    OfxStatus (*paramEditEnd)(ParamSetHandle);
};

struct ImageEffectSuite {
    static constexpr char NAME[] = "OfxImageEffectSuite";

    OfxStatus (*getPropertySet)(EffectHandle, PropertyHandle*);
    OfxStatus (*getParamSet)(EffectHandle, ParamSetHandle*);
    OfxStatus (*clipDefine)(EffectHandle, const char* name, PropertyHandle*);
    OfxStatus (*clipGetHandle)(EffectHandle, const char* name, ClipHandle*, PropertyHandle*);
    UnusedSlot clipPropertySetGetter;
    // An image obtained here must be given back through clipReleaseImage, and its pixels are not
    // to be used after that.
    OfxStatus (*clipGetImage)(ClipHandle, double time, const CanonicalRect* region, PropertyHandle* image);
    OfxStatus (*clipReleaseImage)(PropertyHandle image);
    OfxStatus (*clipGetRegionOfDefinition)(ClipHandle, double time, CanonicalRect*);
    UnusedSlot abortAndImageMemory[5];
};

struct MessageSuite {
    static constexpr char NAME[] = "OfxMessageSuite";

    // The format works as in printf, so text that may hold a percent sign belongs in an argument
    // for "%s".
    OfxStatus (*message)(EffectHandle, const char* type, const char* id, const char* format, ...);
};

struct InteractSuite {
    static constexpr char NAME[] = "OfxInteractSuite";

    UnusedSlot swapBuffers;
    OfxStatus (*interactRedraw)(InteractHandle);
    OfxStatus (*interactGetPropertySet)(InteractHandle, PropertyHandle*);
};

// Function pointers take 8 bytes on the 64-bit platforms that these layouts describe.
inline constexpr std::size_t SLOT_BYTES = 8;
static_assert(sizeof(CanonicalRect) == 32 && sizeof(HostRecord) == 16 && sizeof(OfxPlugin) == 48);
static_assert(offsetof(OfxPlugin, pluginIdentifier) == 16 && offsetof(OfxPlugin, setHost) == 32);
// Four setters and two unused slots come before this one, hence 6. A slot miscounted above stops
// the build here instead of misdirecting a call.
static_assert(offsetof(PropertySuite, propSetDoubleN) == 6 * SLOT_BYTES);
static_assert(offsetof(PropertySuite, propGetPointer) == 8 * SLOT_BYTES);
static_assert(offsetof(PropertySuite, propGetDoubleN) == 14 * SLOT_BYTES && sizeof(PropertySuite) == 18 * SLOT_BYTES);
static_assert(offsetof(ParameterSuite, paramGetValue) == 4 * SLOT_BYTES);
static_assert(offsetof(ParameterSuite, paramSetValue) == 8 * SLOT_BYTES);
static_assert(offsetof(ParameterSuite, paramEditBegin) == 16 * SLOT_BYTES);
static_assert(offsetof(ImageEffectSuite, clipGetImage) == 5 * SLOT_BYTES);
static_assert(sizeof(ImageEffectSuite) == 13 * SLOT_BYTES && sizeof(InteractSuite) == 3 * SLOT_BYTES);

}  // namespace kornavale::ofx

// Declared outside the namespace, since the host looks both functions up in the binary by these
// names.
KORNAVALE_ENTRY_POINT int OfxGetNumberOfPlugins();
// The index runs from 0 to one below the number of plug-ins. The host keeps the pointer, so the
// record has to stay in place after the call.
KORNAVALE_ENTRY_POINT const kornavale::ofx::OfxPlugin* OfxGetPlugin(int index);
