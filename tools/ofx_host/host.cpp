/*
 * Takes one plug-in record through its life. Building a Host gives the plug-in the host record,
 * then sends Load, Describe and DescribeInContext, stopping at the first that fails. The
 * destructor sends Unload before it withdraws the record. The plug-in is held by reference and
 * must outlive the Host.
 */
#include "ofx_host/host.h"

#include <stdexcept>
#include <utility>

namespace kornavale::ofx_host {

const ofx::OfxPlugin& PluginIn(const SharedLibrary& file) {
    const auto getPlugin = file.Find<decltype(OfxGetPlugin)>("OfxGetPlugin");
    if (!getPlugin || !getPlugin(0)) throw std::runtime_error("the plug-in file cannot be loaded");
    return *getPlugin(0);
}

// The name is copied into the properties before `options` is moved from, since braces are
// evaluated left to right.
Host::Host(const ofx::OfxPlugin& plugin, HostOptions options)
    : plugin_(plugin),
      identity_{
          {{"OfxPropName", {options.name}}, {"OfxImageEffectPropSupportsOverlays", {options.supportsOverlays ? 1 : 0}}},
          std::move(options)} {}

Host::~Host() {
    Send("OfxActionUnload");
    plugin_.setHost(nullptr);
}

OfxStatus Host::Send(const char* action, Effect* effect, Properties inArgs, Properties* outArgs) const {
    return plugin_.mainEntry(action, effect, HandleOf(inArgs.empty() ? nullptr : &inArgs), HandleOf(outArgs));
}

const void* Host::FetchSuite(ofx::PropertyHandle identity, const char* name, int version) {
    // The handle was made from a Properties pointer, so it goes back through that type before the
    // cast down to Identity.
    const HostOptions& options = static_cast<Identity*>(reinterpret_cast<Properties*>(identity))->options;
    return version == 1 && !options.withheldSuites.contains(name) ? FindSuite(name) : nullptr;
}

OfxStatus Host::LoadAndDescribe() {
    plugin_.setHost(&record_);
    OfxStatus status = Send("OfxActionLoad");
    if (status == OfxStatus::Ok) status = Send("OfxActionDescribe", &descriptor_);
    if (status != OfxStatus::Ok) return status;
    return Send("OfxImageEffectActionDescribeInContext", &descriptor_,
                {{"OfxImageEffectPropContext", {"OfxImageEffectContextFilter"}}});
}

}  // namespace kornavale::ofx_host
