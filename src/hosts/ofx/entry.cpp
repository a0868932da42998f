// The front door of Kornavale.ofx.
#include <string_view>

#include "base/product.h"
#include "hosts/common/lifetime.h"
#include "hosts/ofx/describe.h"
#include "hosts/ofx/host.h"
#include "hosts/ofx/instance_changed.h"
#include "hosts/ofx/render.h"

namespace kornavale::ofx {
namespace {

// The connection comes first, so a host that lacks a required suite is turned away before StartUp
// has run.
OfxStatus LoadAction() {
    if (!ConnectToHost()) return OfxStatus::MissingHostFeature;
    StartUp();
    return OfxStatus::Ok;
}

// An action that is not listed gets ReplyDefault, which leaves the host to its own default
// behaviour.
OfxStatus EffectAction(std::string_view action, Effect effect, PropertySet inArgs, PropertySet outArgs) {
    if (action == "OfxActionDescribe") return DescribeAction(effect);
    if (action == "OfxImageEffectActionDescribeInContext") return DescribeInContextAction(effect);
    if (action == "OfxImageEffectActionRender") return RenderAction(effect, inArgs);
    if (action == "OfxImageEffectActionGetClipPreferences") return GetClipPreferencesAction(effect, outArgs);
    if (action == "OfxImageEffectActionGetFramesNeeded") return GetFramesNeededAction(effect, inArgs, outArgs);
    if (action == "OfxActionInstanceChanged") return InstanceChangedAction(effect, inArgs);
    if (action == "OfxActionCreateInstance") {
        EnableWorkingSpace(effect);
        return OfxStatus::Ok;
    }
    // This code keeps nothing of its own for an instance, so there is nothing to free.
    if (action == "OfxActionDestroyInstance") return OfxStatus::Ok;
    return OfxStatus::ReplyDefault;
}

// The host calls this through a C interface, which no exception may cross, so the catch around the
// whole body turns any into Failed.
OfxStatus MainEntry(const char* actionName, const void* handle, PropertyHandle inArgs, PropertyHandle outArgs) try {
    // A null name becomes an empty one, which matches no action.
    const std::string_view action = actionName ? actionName : "";
    if (action == "OfxActionLoad") return LoadAction();
    // Answered before the test for a connection, so ShutDown does not depend on a successful load.
    if (action == "OfxActionUnload") {
        ShutDown();
        return OfxStatus::Ok;
    }
    if (!IsConnected()) return OfxStatus::ReplyDefault;
    return EffectAction(action, Effect(handle), PropertySet(inArgs), PropertySet(outArgs));
} catch (...) {
    return OfxStatus::Failed;
}

// The host calls setHost before the load action, and LoadAction relies on the record stored there.
constexpr OfxPlugin PLUGIN = {
    .pluginApi = "OfxImageEffectPluginAPI",
    .apiVersion = 1,
    .pluginIdentifier = "org.kornavale.Kornavale",
    .pluginVersionMajor = VERSION_MAJOR,
    .pluginVersionMinor = VERSION_MINOR,
    .setHost = SetHost,
    .mainEntry = MainEntry,
};

}  // namespace
}  // namespace kornavale::ofx

int OfxGetNumberOfPlugins() { return 1; }

// Index 0 is the one valid index and must agree with the count above. The struct is static, so the
// host may keep the pointer while the binary stays loaded.
const kornavale::ofx::OfxPlugin* OfxGetPlugin(int index) { return index == 0 ? &kornavale::ofx::PLUGIN : nullptr; }
