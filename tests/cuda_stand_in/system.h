// What the stand-in needs of the operating system.
#pragma once

#include <cstddef>
#include <memory>

namespace kornavale::cuda_stand_in {

inline constexpr std::size_t PAGE_BYTES = 4096;

// The pages start out inaccessible. Null when there are none.
std::byte* ReservePages(std::size_t bytes);
void SetPagesAccessible(std::byte* pages, std::size_t bytes, bool accessible);
void ReleasePages(std::byte* pages, std::size_t bytes);

// A stack of its own, which takes turns with the thread that resumes it.
class Fibre {
public:
    // The body never returns.
    explicit Fibre(void (*body)());
    ~Fibre();

    void Resume();
    // From inside the body.
    void Suspend();

private:
    struct State;
    std::unique_ptr<State> state_;
};

inline constexpr std::size_t FIBRE_STACK_BYTES = 64 << 10;

}  // namespace kornavale::cuda_stand_in
