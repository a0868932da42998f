#include "render/gpu/gpu_fixture.h"
#include "support/module_switches.h"

namespace kornavale {
namespace {

using GpuModules = GpuTest;

// Each module alone, on either route of the film, as the CPU draws it: so a kernel or a case of the device's passes
// that draws nothing, or draws otherwise, names its module. Specks and edges touch too few pixels of the small chart
// for the likeness to miss them, so each module must also change the device's picture.
TEST_F(GpuModules, EachAloneMatchesTheCpu) {
    for (const char* film : FILM_ROUTES) {
        const std::string none = EveryModuleOffOnASmallChart() + film;
        const RenderSettings noModule = SettingsOf(none);
        const Picture plain = GpuShot(ShotOf(none)).Render();
        for (const Module& module : MODULES) {
            const Shot shot = ShotOf(none + Switched(module, true));
            RenderSettings onCpu = SettingsOf(shot);
            LendLutTo(module, onCpu);
            const Picture expected = RenderOnCpu(shot, onCpu);
            GpuShot gpu(shot);
            LendLutTo(module, gpu.settings);
            const Picture drawn = gpu.Render();
            const std::string label = RowOf(module.switchParam).label + std::string(film);
            EXPECT_TRUE(AreAlike(drawn, expected)) << label;
            EXPECT_TRUE(module.isOn(noModule) || !(drawn == plain)) << label << " draws nothing on the device";
        }
    }
}

}  // namespace
}  // namespace kornavale
