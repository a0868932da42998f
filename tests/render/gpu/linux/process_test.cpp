// Tests that need a process of their own.
#include <gtest/gtest.h>

#include <cstdlib>

#include "cuda_stand_in/stand_in.h"
#include "render/gpu/launcher.h"
#include "render/gpu/render_gpu.h"

namespace kornavale {
namespace {

class GpuDeathTest : public testing::Test {
protected:
    // This style runs the test binary again for each death statement, so a verdict kept in one
    // child process cannot reach another.
    GpuDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(GpuDeathTest, OnlyAnExactOneForcesTheCpuAndForGood) {
    const auto exitWithVerdicts = [](const char* first, const char* later) {
        setenv("KORNAVALE_FORCE_CPU", first, 1);
        const int before = IsCudaRenderSupported();
        setenv("KORNAVALE_FORCE_CPU", later, 1);
        // The tens digit is the verdict before the variable changes and the units digit the one
        // after, so 11 means supported both times and 0 means neither. _Exit skips static
        // destructors.
        std::_Exit(10 * before + IsCudaRenderSupported());
    };
    EXPECT_EXIT(exitWithVerdicts("1", ""), testing::ExitedWithCode(0), "");
    for (const char* value : {"01", "1 ", "true"}) {
        EXPECT_EXIT(exitWithVerdicts(value, "1"), testing::ExitedWithCode(11), "");
    }
}

// Every other test here relies on this.
TEST_F(GpuDeathTest, TheStandInCatchesMisusedMemory) {
    const DeviceBuffer buffer(16, AllocationKind::StreamOrdered);
    const auto compare = [&](std::size_t count) {
        Launcher().Launch(KornavaleTnrCmpKernel, {}, buffer.Data<float>(), buffer.Data<float>() + 1, count,
                          buffer.Data<int>());
    };
    // Sixteen bytes hold four floats, and the second operand starts at the second of them. A count
    // of three therefore ends exactly at the buffer's end, while four would read bytes 16 to 19.
    compare(3);
    EXPECT_DEATH(compare(4), "");
    EXPECT_DEATH((cuda_stand_in::Context().MakeCurrent(), compare(3)), "");
    EXPECT_DEATH(*buffer.Data<volatile int>() = 0, "");
    EXPECT_DEATH(cudaFree(buffer.Data()), "another kind");
}

}  // namespace
}  // namespace kornavale
