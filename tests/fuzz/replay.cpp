#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "fuzz/fuzz_target.h"

namespace kornavale {
namespace {

// Files are also tried cut short at every byte.
constexpr bool CUT_SEEDS_SHORT = KORNAVALE_FUZZ_SEEDS_ARE_FILES;

// Each input is a block of its own, so that a sanitizer sees any read past its end.
TEST(FuzzSeeds, DoNoHarm) {
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(KORNAVALE_FUZZ_SEEDS)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string seed(std::istreambuf_iterator<char>(file), {});
        for (std::size_t length = CUT_SEEDS_SHORT ? 0 : seed.size(); length <= seed.size(); ++length) {
            const std::vector<std::uint8_t> input(seed.data(), seed.data() + length);
            LLVMFuzzerTestOneInput(input.data(), input.size());
        }
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
}

}  // namespace
}  // namespace kornavale
