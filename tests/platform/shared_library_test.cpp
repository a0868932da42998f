/*
 * Checks that IfLoaded finds a library just when it is already in the process, and that an absent
 * library or function gives null.
 */
#include "platform/shared_library.h"

#include <gtest/gtest.h>

namespace kornavale {
namespace {

TEST(SharedLibrary, IfLoadedNeverLoads) {
    // Must come before Load, which would make the library present.
    const SharedLibrary absent = SharedLibrary::IfLoaded(SystemLibrary::OpenGl);
    EXPECT_FALSE(absent);
    EXPECT_EQ(absent.Find<void()>("glEnd"), nullptr);

    const SharedLibrary loaded = SharedLibrary::Load(SystemLibrary::OpenGl);
    ASSERT_NE(loaded.Find<void()>("glEnd"), nullptr);
    EXPECT_EQ(loaded.Find<void()>("glNoSuchCall"), nullptr);
    EXPECT_EQ(SharedLibrary::IfLoaded(SystemLibrary::OpenGl).Find<void()>("glEnd"), loaded.Find<void()>("glEnd"));
}

}  // namespace
}  // namespace kornavale
