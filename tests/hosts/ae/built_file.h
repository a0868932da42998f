// The built files, loaded as hosts load them.
#pragma once

#include "adobe_host/effect_host.h"
#include "ofx_host/instance.h"
#include "platform/shared_library.h"

namespace kornavale::adobe_host {

using enum ae::Application;

inline const SharedLibrary& AexFile() {
    static const SharedLibrary file = SharedLibrary::Load(KORNAVALE_AEX_FILE);
    return file;
}

inline const SharedLibrary& OfxFile() {
    static const SharedLibrary file = SharedLibrary::Load(KORNAVALE_OFX_FILE);
    return file;
}

// A result by the number that the host reads, so that a test fails if a number changes.
constexpr Status Code(std::int32_t number) { return static_cast<Status>(number); }

inline EffectHost::Entry* EffectIn(const SharedLibrary& file) { return file.Find<EffectHost::Entry>("EffectMain"); }

// With a shot open, and nothing in the ledger.
struct OpenHost : EffectHost {
    OpenHost(ae::Application application, const Shot& shot) : EffectHost(EffectIn(AexFile()), application) {
        device.emplace(AexFile());
        Open(shot);
        ledger.TakeCalls();
    }
    OpenHost(ae::Application application, std::string_view words) : OpenHost(application, Shot().Read(words)) {}
};

inline Picture RenderInOfxHost(const Shot& shot, ofx_host::Footage footage = ChartFrame) {
    const ofx_host::Host host(ofx_host::PluginIn(OfxFile()));
    return ofx_host::Instance(host, shot, footage).Render();
}

}  // namespace kornavale::adobe_host
