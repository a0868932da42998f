/*
 * Turns each pass of the plan into kernel launches. Most go through Step, which reads the current
 * planes, writes the other ones and swaps the two, so that the next pass finds its input in
 * current. Helper planes are filled from the current picture just before the kernel that takes
 * them, and passes that can run as a separable pair use a single kernel when the blur planes are
 * missing.
 */
#include "render/gpu/device_passes.h"

namespace kornavale {

// The kernel of a module with a map paints that instead, when the record asks for it.
void DevicePasses::Run(Pass pass) {
    using enum Pass;
    const ImageView preNegative = planes_.preNegative.Image();
    switch (pass) {
        // Reads the source and writes current itself, so it needs neither the other planes nor a
        // swap.
        case FirstSegment: return Launch(KornavaleSeg1Kernel, settings_.source, planes_.current.Image());
        case Denoise: return RunDenoise();
        case LookSegment: return Step(KornavaleSeg1bKernel);
        case Sharpness: return RunSharpness();
        case Halation: return RunHalation();
        // An empty helper view goes to the same kernel as in the full pass, and no luma is
        // computed for it.
        case HalationSourcesView: return Step(KornavaleHalationKernel, PlaneView{});
        // LumaBy launches while the arguments are evaluated, so the luma is made from the current
        // picture before Step launches its kernel and swaps.
        case Adjacency: return Step(KornavaleAdjacencyKernel, LumaBy(KornavaleLumaLogKernel));
        case AdjacencyMapView: return Step(KornavaleAdjacencyKernel, PlaneView{});
        case Diffusion: return Step(KornavaleDiffusionKernel, Linear());
        case GlowSourcesView: return Step(KornavaleDiffusionKernel, ImageView{});
        case DyeClouds:
        case DyeCloudsView: return Step(KornavaleDyeCloudKernel);
        case SecondSegment: return Step(KornavaleSeg2aKernel);
        case Negative: return Step(KornavaleSeg2aNKernel, preNegative);
        case AdjacencyInDensity: return Step(KornavaleAdjacencyDensKernel, LumaBy(KornavaleLumaLogKernel), preNegative);
        case DyeCloudsInDensity: return Step(KornavaleDyeCloudDensKernel);
        case TextureInDensity: return Step(KornavaleSeg2aCKernel, preNegative);
        case PrintSoftness: return RunPrintSoftness();
        case Print: return Step(KornavaleSeg2aPKernel, preNegative);
        case LocalContrast: return Step(KornavaleClarityKernel);
        // The argument depends on whether there are pre-negative planes, not on a setting.
        case DirtAndFade: return Step(KornavaleSeg2bKernel, params_.SpecksOnPrint(static_cast<bool>(preNegative)));
    }
}

void DevicePasses::RunDenoise() {
    // This object owns the plane's memory, so it has to live until the kernel that reads it has
    // been launched.
    const DevicePlanes noise = BlendNeighbours();
    Step(KornavaleDenoiseKernel, Linear(), noise.Plane());
}

void DevicePasses::RunSharpness() {
    const ImageView linear = Linear();
    // The separable pair needs both the linear planes and the blur planes. If either is missing,
    // one kernel does the pass and gets the view even if it is empty.
    if (!linear || !planes_.blurs) return Step(KornavaleMtfKernel, linear);
    LaunchKornavaleSepKernels(SeparableMode::Sharpness, linear, planes_.other.Image());
    // The pair wrote to the other planes without Step, so the swap has to be made here.
    Swap();
}

void DevicePasses::RunHalation() {
    const PlaneView luma = LumaBy(KornavaleLumaKernel);
    if (!params_.halation.auraOn || !luma || !planes_.blurs) return Step(KornavaleHalationKernel, luma);
    // The aura borrows a plane of the stack that the separable kernels work in, so it has to be
    // used before another separable pass runs.
    const PlaneView aura = planes_.blurs.Plane(1);
    LaunchKornavaleSepKernels(SeparableMode::HalationAura, {luma}, {aura});
    // Nothing was swapped for the aura, so this step still reads the picture that the luma was
    // made from.
    Step(KornavaleHalationAuraKernel, luma, aura);
}

void DevicePasses::RunPrintSoftness() {
    if (!planes_.blurs) return Step(KornavalePrintMtfDensKernel);
    LaunchKornavaleSepKernels(SeparableMode::PrintSoftness, planes_.current.Image(), planes_.other.Image());
    Swap();
}

ImageView DevicePasses::Linear() {
    if (planes_.linear) Launch(KornavaleLinRgbKernel, planes_.current.Image(), planes_.linear.Image());
    return planes_.linear.Image();
}

// The luma kernels share one plane, so a view holds its values only until the next call.
PlaneView DevicePasses::LumaBy(LumaKernel kernel) {
    if (planes_.luma) Launch(kernel, planes_.current.Image(), planes_.luma.Plane());
    return planes_.luma.Plane();
}

// The order matters: the first launch gets no output but the blur planes, and the second gets them
// together with out. The second also gets the input again, so out has to be other memory than in.
// Callers swap if out is to be the next picture.
void DevicePasses::LaunchKornavaleSepKernels(SeparableMode mode, const ImageView& in, const ImageView& out) {
    Launch(KornavaleSepHKernel, mode, in, planes_.blurs);
    Launch(KornavaleSepVKernel, mode, in, planes_.blurs, out);
}

}  // namespace kornavale
