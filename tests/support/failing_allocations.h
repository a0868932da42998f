// Makes allocations fail, for the test programs that link kornavale_failing_allocations: it replaces operator new,
// which is also where planes come from.
#pragma once

#include <cstddef>

namespace kornavale {

// While it lives, the nth allocation (counted from 0, on any thread) of at least `leastBytes` fails.
class FailingAllocation {
public:
    explicit FailingAllocation(long nth, std::size_t leastBytes = 0);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    bool Happened() const;
};

// Runs the work with its first allocation failing, then its second, and so on until it makes no more. After each run
// that met its failure, and with memory working again, it calls check(). Returns how many runs did.
template <class Work, class Check>
long ForEachFailingAllocation(const Work& work, const Check& check, std::size_t leastBytes = 0) {
    for (long nth = 0;; ++nth) {
        {
            const FailingAllocation failure(nth, leastBytes);
            work();
            if (!failure.Happened()) return nth;
        }
        check();
    }
}

}  // namespace kornavale
