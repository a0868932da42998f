// The built Kornavale.ofx, loaded as a host loads it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ofx_host/instance.h"
#include "support/picture_cases.h"

namespace kornavale::ofx_host {
namespace {

Picture RenderEveryModule(const Host& host) {
    return Instance(host, Shot(PictureCase("whole/every-module")).Read("size=96x54")).Render();
}

// Also run on emulated older processors, where one instruction of a wider lane width would end it.
TEST(OfxFile, RendersLikeTheLinkedCodeEachTimeItIsLoaded) {
    const Picture expected = RenderEveryModule(Host(*OfxGetPlugin(0)));
    for (int load = 0; load < 2; ++load) {
        const SharedLibrary file = SharedLibrary::Load(KORNAVALE_OFX_FILE);
        EXPECT_TRUE(RenderEveryModule(Host(PluginIn(file))) == expected);
    }
}

[[noreturn]] void ExitWhileLoaded() {
    const SharedLibrary file = SharedLibrary::Load(KORNAVALE_OFX_FILE);
    const Host host(PluginIn(file));
    RenderEveryModule(host);
    std::exit(EXIT_SUCCESS);
}

TEST(OfxFileDeathTest, LetsAHostExitWithoutUnloading) {
    EXPECT_EXIT(ExitWhileLoaded(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
}  // namespace kornavale::ofx_host
