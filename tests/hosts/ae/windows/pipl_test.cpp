/*
 * Reads the property list out of the built Windows files and compares it with the expected bytes;
 * the OFX file must have none.
 */
#include <gtest/gtest.h>

#include "hosts/ae/built_file.h"
#include "hosts/ae/property_list.h"

// Last, because of its macros.
#include <windows.h>

namespace kornavale::adobe_host {
namespace {

// Empty when the file has none.
std::string PropertyListOf(const char* path) {
    // Loaded as data, so none of its code runs.
    const HMODULE file = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    const HRSRC resource = FindResourceExA(file, "PIPL", MAKEINTRESOURCEA(16000), 1033);
    std::string bytes;
    if (resource)
        bytes.assign(static_cast<char*>(LockResource(LoadResource(file, resource))), SizeofResource(file, resource));
    // The resource lies inside the mapped file, so its bytes are copied before this.
    FreeLibrary(file);
    return bytes;
}

TEST(Pipl, IsInTheAfterEffectsFileByteForByte) {
    EXPECT_EQ(PropertyListOf(KORNAVALE_AEX_FILE), ExpectedPropertyList());
    EXPECT_EQ(PropertyListOf(KORNAVALE_OFX_FILE), "");
}

}  // namespace
}  // namespace kornavale::adobe_host
