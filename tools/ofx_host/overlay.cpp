/*
 * Passes draw and pen actions to the entry point that the plug-in left in its effect's properties.
 * The constructor describes the interact and then creates it, Send builds fresh arguments for each
 * action, and the destructor has it destroyed. The Instance is held by reference and must outlive
 * the Overlay.
 */
#include "ofx_host/overlay.h"

namespace kornavale::ofx_host {
namespace {

ofx::EntryPoint OverlayEntryOf(const Effect& effect) {
    const Value& entry = effect.properties.at("OfxImageEffectPluginPropOverlayInteractV1").at(0);
    return reinterpret_cast<ofx::EntryPoint>(std::get<void*>(entry));
}

}  // namespace

Overlay::Overlay(Instance& instance) : instance_(instance), entry_(OverlayEntryOf(instance.effect)) {
    Interact descriptor;
    entry_("OfxActionDescribe", &descriptor, nullptr, nullptr);
    // Set before the create action, so that the plug-in can already get from the interact to its
    // effect.
    interact.properties["OfxPropEffectInstance"] = {static_cast<void*>(&instance.effect)};
    entry_("OfxActionCreateInstance", &interact, nullptr, nullptr);
}

Overlay::~Overlay() { entry_("OfxActionDestroyInstance", &interact, nullptr, nullptr); }

OfxStatus Overlay::Send(const char* action, ofx::CanonicalPoint pen) {
    Properties arguments = {{"OfxPropTime", {instance_.Time()}},
                            {"OfxInteractPropPixelScale", {pixelScale, pixelScale}},
                            {"OfxImageEffectPropRenderScale", {instance_.RenderScale(), instance_.RenderScale()}},
                            {"OfxInteractPropPenPosition", {pen.x, pen.y}}};
    return entry_(action, &interact, HandleOf(&arguments), nullptr);
}

}  // namespace kornavale::ofx_host
