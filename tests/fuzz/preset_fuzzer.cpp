/*
 * Applies whatever parses as a preset, and aborts if a value outside its parameter's range would
 * reach the host.
 */
#include <cmath>

#include "files/preset_file.h"
#include "fuzz/fuzz_target.h"

namespace kornavale {
namespace {

void RequireWithinRange(const ParamRow& row, double value) {
    if (row.kind == ParamKind::Choice) {
        // NaN fails these comparisons, so it aborts as well.
        Require(value >= 1 && value <= ChoiceCount(row) && value == std::floor(value));
    } else {
        Require(row.HasValue() && value >= row.minimum && value <= row.maximum);
    }
}

}  // namespace
}  // namespace kornavale

int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t length) {
    using namespace kornavale;
    if (const auto preset = ParsePreset({reinterpret_cast<const char*>(bytes), length})) {
        PresetApply(*preset, {.set = RequireWithinRange});
    }
    return 0;
}
