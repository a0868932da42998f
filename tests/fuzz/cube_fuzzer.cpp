/*
 * Parses arbitrary bytes as a cube LUT, then looks up ordinary and extreme colours in the tables
 * that parse.
 */
#include "colour/lut3d.h"
#include "files/cube_parser.h"
#include "fuzz/fuzz_target.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
    using namespace kornavale;
    const auto [error, lut] = ParseCubeLut({reinterpret_cast<const char*>(bytes), length});
    const std::size_t size = lut.header.size;
    Require((error == LutError::None) == (size >= 2));
    // This holds after errors too; a size of 2 needs 24 floats.
    Require(lut.table.size() == size * size * size * 3);
    if (error != LutError::None) return 0;
    for (const Rgb<float> pixel : {Rgb<float>{0, 0.5f, 1}, {-INFINITY, NAN, INFINITY}, {3e38f, 3e38f, 3e38f}}) {
        const volatile float read = Luma(ApplyLut3D(pixel, lut.header, lut.table.data()));
        static_cast<void>(read);
    }
    return 0;
}
