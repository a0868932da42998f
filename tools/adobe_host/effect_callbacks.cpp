// The functions that the plug-in calls on an EffectHost.
#include <cstdarg>
#include <cstdio>

#include "adobe_host/effect_host.h"

namespace kornavale::adobe_host {

using std::int32_t;
using std::to_string;

// The plug-in calls plain function pointers, which have no room for an object, so the static
// members reach the host through one shared pointer. ConnectCallbacks sets it, and the host made
// last receives the calls.
struct EffectHost::Callbacks {
    // Some calls carry no effect reference.
    static inline EffectHost* host = nullptr;

    // With a step of 100, time 1250 lies in frame 12. Before Open there is no step to divide by,
    // and the shot's own frame serves.
    static int FrameAt(int32_t time) { return host->in.timeStep ? time / host->in.timeStep : host->shot_.frame; }

    static Status CheckoutParam(ae::EffectRef, int32_t index, int32_t time, int32_t, std::uint32_t,
                                ae::ParamDef* record) {
        // Lent under one name whatever the index, which CheckinParam must repeat to give it back.
        const Status status = host->ledger.Lend("checkout_param " + to_string(index), "parameter");
        if (status != Status::Ok) return status;
        *record = host->params.at(index);
        if (index == ae::INPUT_LAYER) {
            // Outside Premiere this is the render format from the start. In Premiere it is 8-bit
            // until the plug-in calls WantRenderFormat.
            const ae::PixelFormat layerFormat = host->checksOutInRenderFormat_ ? host->format : ae::PixelFormat::Argb8;
            record->layer = host->Source(FrameAt(time), layerFormat).World();
        }
        return status;
    }

    static Status CheckinParam(ae::EffectRef, ae::ParamDef*) {
        return host->ledger.TakeBack("checkin_param", "parameter");
    }

    static Status AddParam(ae::EffectRef, int32_t index, ae::ParamDef* record) {
        // Only -1, which appends, is accepted. The list already holds the input layer, so the
        // first parameter added gets index 1.
        const Status status = index == -1 ? host->ledger.Call("add_param") : REFUSED;
        if (status == Status::Ok) host->params.push_back(*record);
        return status;
    }

    static int Print(char* buffer, const char* format, ...) {
        // Variable arguments cannot be passed on directly, so they travel as a va_list.
        std::va_list arguments;
        va_start(arguments, format);
        const int length = std::vsprintf(buffer, format, arguments);
        va_end(arguments);
        return length;
    }

    static Status CheckoutLayer(ae::EffectRef, int32_t, int32_t id, const ae::RenderRequest* request, int32_t time,
                                int32_t, std::uint32_t, ae::CheckoutResult* result) {
        const Status status = host->ledger.Call("checkout_layer " + to_string(id) + " at " + to_string(FrameAt(time)));
        if (status != Status::Ok) return status;
        // CheckoutPixels is given only the id, and finds the frame here. A second checkout under
        // the same id replaces the first.
        host->promisedFrames_[id] = FrameAt(time);
        // The answer is the part of the request that lies inside the layer, followed by the
        // layer's whole extent.
        const Rect layer = WholeFrame(host->shot_.size);
        *result = {Intersection(request->rect, layer), layer};
        return status;
    }

    static Status CheckoutPixels(ae::EffectRef, int32_t id, ae::LayerDef** world) {
        const std::string call = "checkout_layer_pixels " + to_string(id);
        const auto promised = host->promisedFrames_.find(id);
        // A host answers an id it never promised with an error, as it does any call it cannot serve.
        if (promised == host->promisedFrames_.end()) {
            // Recorded so that the ledger shows the stray call; its answer is dropped, since the
            // call is refused either way.
            static_cast<void>(host->ledger.Call(call + " never promised"));
            return REFUSED;
        }
        // Unlike parameters, pixels are lent under their id, so CheckinPixels must name the same
        // one.
        const Status status = host->ledger.Lend(call, "pixels " + to_string(id));
        if (status != Status::Ok) return status;
        // A test can set lentAs to lend a layout other than the one announced by GetPixelFormat.
        // The world is kept in lentWorlds_ because the plug-in holds a pointer to it after this
        // call returns.
        const ae::PixelFormat layout = host->lentAs.value_or(host->format);
        *world = &(host->lentWorlds_[id] = host->Source(promised->second, layout).World());
        return status;
    }

    static Status CheckinPixels(ae::EffectRef, int32_t id) {
        return host->ledger.TakeBack("checkin_layer_pixels " + to_string(id), "pixels " + to_string(id));
    }

    // A call that only hands something over.
    template <class Value>
    static Status Answer(const char* call, Value* place, Value value) {
        // The place is written only on success, so after a refusal the plug-in finds there what it
        // had before.
        const Status status = host->ledger.Call(call);
        if (status == Status::Ok) *place = value;
        return status;
    }

    static Status CheckoutOutput(ae::EffectRef, ae::LayerDef** world) {
        // Render fills outputWorld_ before any command is sent, so the pointer leads to the
        // current output.
        return Answer("checkout_output", world, &host->outputWorld_);
    }

    static Status GetPixelFormat(const ae::LayerDef*, ae::PixelFormat* format) {
        return Answer("get_pixel_format", format, host->format);
    }

    static Status GetGpuWorldData(ae::EffectRef, ae::LayerDef* world, void** pixels) {
        // The first call for a world copies it to the device, and later ones get the same address.
        // BringBack, after the render, returns the result to host memory.
        return Answer("get_gpu_world_data", pixels, host->device->PixelsOf(*world));
    }

    template <int PixelBytes>
    static Status Iterate(const ae::InData*, int32_t, int32_t, ae::LayerDef* source, const Rect*, void* context,
                          ae::PixelCallback callback, ae::LayerDef* destination) {
        // The ledger counts the whole iteration as one call, however many pixels follow.
        Status status = host->ledger.Call("iterate " + to_string(PixelBytes));
        for (int y = 0; y < destination->height; ++y) {
            // The first status other than Ok ends the work: the remaining rows are still counted
            // through, but call nothing.
            for (int x = 0; x < destination->width && status == Status::Ok; ++x) {
                const auto pixelIn = [&](ae::LayerDef* world) {
                    // Rows may be padded, so y steps by rowBytes and not by the width. With 64
                    // bytes a row and 4 a pixel, pixel 3 of row 2 starts at byte 140. Source and
                    // destination each use their own row length.
                    return static_cast<std::byte*>(world->data) + y * world->rowBytes + x * PixelBytes;
                };
                status = callback(context, x, y, pixelIn(source), pixelIn(destination));
            }
        }
        return status;
    }

    static Status AddPixelFormat(ae::EffectRef, ae::PixelFormat format) {
        // Noted before the ledger answers, so a refused offer is listed too.
        host->offeredFormats.push_back(format);
        return host->ledger.Call("add_pixel_format");
    }

    static Status ClearPixelFormats(ae::EffectRef) {
        host->offeredFormats.clear();
        return host->ledger.Call("clear_pixel_formats");
    }

    static Status WantRenderFormat(ae::EffectRef) {
        // The wish holds for the rest of the host's life; Open does not reset it.
        return Answer("want_render_format", &host->checksOutInRenderFormat_, true);
    }
};

const ae::PreRenderCallbacks EffectHost::PRE_RENDER_CALLBACKS = {Callbacks::CheckoutLayer};
const ae::SmartRenderCallbacks EffectHost::SMART_RENDER_CALLBACKS = {
    Callbacks::CheckoutPixels, Callbacks::CheckinPixels, Callbacks::CheckoutOutput};

void EffectHost::ConnectCallbacks() {
    // The tables are static because the plug-in reaches them through pointers long after this
    // function has returned.
    static constexpr ae::UtilCallbacks UTILS = {.print = Callbacks::Print};
    static constexpr ae::PixelFormatSuite PIXEL_FORMATS = {Callbacks::AddPixelFormat, Callbacks::ClearPixelFormats};
    static constexpr ae::UtilitySuite UTILITY = {.wantCheckedOutFramesInRenderFormat = Callbacks::WantRenderFormat};
    static constexpr ae::WorldSuite WORLD = {.getPixelFormat = Callbacks::GetPixelFormat};
    static constexpr ae::GpuDeviceSuite GPU_DEVICE = {.getGpuWorldData = Callbacks::GetGpuWorldData};
    // By bytes a pixel, for four channels of 8 bits, 16 bits and float; the suites below take them
    // in this order.
    static constexpr ae::IterateSuite ITERATE[] = {
        {Callbacks::Iterate<4>}, {Callbacks::Iterate<8>}, {Callbacks::Iterate<16>}};

    // Must happen before the first command, since the plug-in adds its parameters through these
    // functions during set-up.
    Callbacks::host = this;
    in.interact = {Callbacks::CheckoutParam, Callbacks::CheckinParam, Callbacks::AddParam};
    in.utils = &UTILS;
    in.basicSuite = Ledger::Basic();
    // The two applications offer different suites, so a plug-in has to ask for those of the one it
    // runs in.
    if (in.application == ae::Application::Premiere) {
        ledger.Offer(ae::PIXEL_FORMAT_SUITE, PIXEL_FORMATS);
        ledger.Offer(ae::UTILITY_SUITE, UTILITY);
    } else {
        ledger.Offer(ae::WORLD_SUITE, WORLD);
        ledger.Offer(ae::GPU_DEVICE_SUITE, GPU_DEVICE);
        ledger.Offer(ae::ITERATE_8_SUITE, ITERATE[0]);
        ledger.Offer(ae::ITERATE_16_SUITE, ITERATE[1]);
        ledger.Offer(ae::ITERATE_FLOAT_SUITE, ITERATE[2]);
    }
}

}  // namespace kornavale::adobe_host
