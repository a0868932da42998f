#pragma once

#include "ofx_host/instance.h"

namespace kornavale::ofx_host {

// The effect's on-image controls in one viewer. Throws std::out_of_range when the plug-in registered none.
class Overlay {
public:
    explicit Overlay(Instance& instance);
    ~Overlay();
    Overlay(const Overlay&) = delete;
    Overlay& operator=(const Overlay&) = delete;

    // Into the OpenGL context that is current.
    OfxStatus Draw() { return Send("OfxInteractActionDraw", {}); }
    OfxStatus PenDown(ofx::CanonicalPoint pen) { return Send("OfxInteractActionPenDown", pen); }
    OfxStatus PenMotion(ofx::CanonicalPoint pen) { return Send("OfxInteractActionPenMotion", pen); }
    OfxStatus PenUp(ofx::CanonicalPoint pen) { return Send("OfxInteractActionPenUp", pen); }

    Interact interact;
    double pixelScale = 1;  // canonical units to a pixel of the viewer

private:
    OfxStatus Send(const char* action, ofx::CanonicalPoint pen);

    const Instance& instance_;
    ofx::EntryPoint entry_;
};

}  // namespace kornavale::ofx_host
