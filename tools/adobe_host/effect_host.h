// A small stand-in for After Effects, or for Premiere Pro's use of the same interface, with one effect on one layer.
#pragma once

#include "adobe_host/device.h"
#include "adobe_host/frame.h"
#include "adobe_host/ledger.h"
#include "hosts/ae/render_api.h"
#include "pictures/chart.h"
#include "pictures/shot.h"

namespace kornavale::adobe_host {

// Sends global and parameter set-up, and set-down at the end. Values are written as in a shot.
class EffectHost {
public:
    using Entry = decltype(ae::EffectMain);

    EffectHost(Entry* entry, ae::Application application, Refusals refusals = {});
    ~EffectHost();

    // Takes over the shot's size, time and values, without telling the plug-in. Throws std::runtime_error, with the
    // plug-in's message, if set-up failed, and if the shot's rate cannot be held exactly.
    void Open(const Shot& shot);
    // The same for values alone: "p47=1 p49=200".
    void Set(std::string_view words);
    double Get(Param param, int component = 0) const;
    // Changes one value as the user would, and returns the parameters that the plug-in changed in answer.
    std::set<Param> Edit(std::string_view word);

    Status Send(ae::Command command, void* extra = nullptr, ae::LayerDef* output = nullptr);
    // Premiere's software render, or After Effects' two steps: on the GPU if the pre-render offered it.
    Status Render(Frame& output);
    // The same for the whole frame; throws std::runtime_error when the render fails.
    Picture Render();

    // The layer at a frame, drawn on first use.
    Frame& Source(int frame, ae::PixelFormat wanted);

    Ledger ledger;
    ae::InData in = {};
    ae::OutData out = {};
    std::vector<ae::ParamDef> params;
    ae::PixelFormat format;
    // The layout that layers are really lent in, when it is not `format`: Premiere sometimes lends 8-bit layers.
    std::optional<ae::PixelFormat> lentAs;
    ae::GpuFramework framework = ae::GpuFramework::None;
    std::optional<Device> device;  // needed for frames in a GPU format
    std::function<Picture(FrameSize size, int frame)> footage = ChartFrame;

    // What the plug-in told us.
    Status setupStatus = Status::Ok;
    std::vector<ae::PixelFormat> offeredFormats;
    ae::PreRenderOutput preRendered = {};

    static const ae::SmartRenderCallbacks SMART_RENDER_CALLBACKS;

private:
    struct Callbacks;

    void ConnectCallbacks();
    void Assign(const ParamValue& value);
    Status SmartRender(Frame& output);

    static const ae::PreRenderCallbacks PRE_RENDER_CALLBACKS;

    Entry* entry_;
    Shot shot_;
    std::map<std::pair<int, ae::PixelFormat>, Frame> sources_;
    std::map<int, int> promisedFrames_;  // by checkout id
    std::map<int, ae::LayerDef> lentWorlds_;
    ae::LayerDef outputWorld_ = {};
    bool checksOutInRenderFormat_;
};

}  // namespace kornavale::adobe_host
