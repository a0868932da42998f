#include <gtest/gtest.h>

#include <cstring>

#include "base/build_config.h"
#include "hosts/ae/built_file.h"

// Last, because of its macros.
#include <windows.h>

namespace kornavale::adobe_host {
namespace {

using namespace std::string_literals;
using Properties = std::vector<std::pair<std::string, std::string>>;

std::string BytesOf(std::uint32_t number) { return {reinterpret_cast<const char*>(&number), sizeof number}; }

// Empty when the file has none.
std::string PropertyListOf(const char* path) {
    const HMODULE file = LoadLibraryExA(path, nullptr, LOAD_LIBRARY_AS_DATAFILE);
    const HRSRC resource = FindResourceExA(file, "PIPL", MAKEINTRESOURCEA(16000), 1033);
    std::string bytes;
    if (resource)
        bytes.assign(static_cast<char*>(LockResource(LoadResource(file, resource))), SizeofResource(file, resource));
    FreeLibrary(file);
    return bytes;
}

Properties Parse(std::string list) {
    Properties properties;
    while (!list.empty()) {
        EXPECT_EQ(list.substr(0, 4) + list.substr(8, 4), "MIB8" + BytesOf(0));
        std::uint32_t length = 0;
        list.copy(reinterpret_cast<char*>(&length), sizeof length, 12);
        properties.emplace_back(std::string{list[7], list[6], list[5], list[4]}, list.substr(16, length));
        list = list.substr(16 + RoundUpToMultiple(length, 4u));
    }
    return properties;
}

TEST(Pipl, AgreesWithGlobalSetup) {
    const OpenHost host(AfterEffects, "");
    std::string address = char{sizeof KORNAVALE_HELP_ADDRESS - 1} + std::string(KORNAVALE_HELP_ADDRESS);
    address.resize(RoundUpToMultiple<std::size_t>(address.size(), 4));
    const Properties expected = {
        {"kind", "TKFe"},
        {"name", "\x09Kornavale\0\0"s},
        {"catg", "\x09Kornavale\0\0"s},
        {"8664", "EffectMain\0\0"s},
        {"ePVR", BytesOf(2)},
        {"eSVR", BytesOf(13 | 29 << 16)},
        {"eVER", BytesOf(host.out.version)},
        {"eINF", "\0\0"s},
        {"eGLO", BytesOf(host.out.flags)},
        {"eGL2", BytesOf(host.out.flags2)},
        {"eMNA", "\x0EKRNV Kornavale\0"s},
        {"aeFL", BytesOf(0)},
        {"eURL", address},
    };
    const std::string list = PropertyListOf(KORNAVALE_AEX_FILE);
    ASSERT_EQ(list.substr(0, 10), "\1\0"s + BytesOf(0) + BytesOf(13));
    EXPECT_EQ(Parse(list.substr(10)), expected);
    EXPECT_EQ(PropertyListOf(KORNAVALE_OFX_FILE), "");
}

}  // namespace
}  // namespace kornavale::adobe_host
