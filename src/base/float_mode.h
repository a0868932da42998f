#pragma once

#include <xmmintrin.h>

namespace kornavale {

// Sets the floating-point mode that our maths expects, whatever the host left on this thread, and puts the host's
// back afterwards. Denormals are flushed: a frame full of them would otherwise render many times slower.
class FloatModeScope {
public:
    FloatModeScope() { _mm_setcsr(_MM_MASK_MASK | _MM_ROUND_NEAREST | _MM_FLUSH_ZERO_ON | DENORMALS_ARE_ZERO); }
    ~FloatModeScope() { _mm_setcsr(hostMode_); }
    FloatModeScope(const FloatModeScope&) = delete;
    FloatModeScope& operator=(const FloatModeScope&) = delete;

private:
    static constexpr unsigned DENORMALS_ARE_ZERO = 0x40;

    unsigned hostMode_ = _mm_getcsr();
};

}  // namespace kornavale
