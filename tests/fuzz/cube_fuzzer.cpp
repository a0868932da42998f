#include "files/cube_parser.h"
#include "fuzz/fuzz_target.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
    using namespace kornavale;
    const auto [error, lut] = ParseCubeLut({reinterpret_cast<const char*>(bytes), length});
    const std::size_t size = lut.header.size;
    Require((error == LutError::None) == (size >= 2));
    Require(lut.table.size() == size * size * size * 3);
    return 0;
}
