/*
 * Provides page protection through mmap and mprotect, and fibres through ucontext, where Resume
 * and Suspend each save the side that is running and continue the other.
 */
#include "cuda_stand_in/system.h"

#include <sys/mman.h>
#include <ucontext.h>

namespace kornavale::cuda_stand_in {

std::byte* ReservePages(std::size_t bytes) {
    void* pages = mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return pages == MAP_FAILED ? nullptr : static_cast<std::byte*>(pages);
}

void SetPagesAccessible(std::byte* pages, std::size_t bytes, bool accessible) {
    mprotect(pages, bytes, accessible ? PROT_READ | PROT_WRITE : PROT_NONE);
}

void ReleasePages(std::byte* pages, std::size_t bytes) { munmap(pages, bytes); }

struct Fibre::State {
    ucontext_t own;
    ucontext_t resumer = {};
    alignas(16) std::byte stack[FIBRE_STACK_BYTES];
};

// `new State` without parentheses leaves the stack uninitialised, which avoids clearing 64 KiB for
// every fibre.
Fibre::Fibre(void (*body)()) : state_(new State) {
    getcontext(&state_->own);
    state_->own.uc_stack = {.ss_sp = state_->stack, .ss_size = FIBRE_STACK_BYTES};
    // With no context to continue in, a body that returned would end the whole system thread.
    state_->own.uc_link = nullptr;
    makecontext(&state_->own, body, 0);
    // Or the address sanitizer would wipe its record of the whole stack at every switch.
    state_->own.uc_stack = {};
}

Fibre::~Fibre() = default;

void Fibre::Resume() { swapcontext(&state_->resumer, &state_->own); }

void Fibre::Suspend() { swapcontext(&state_->own, &state_->resumer); }

}  // namespace kornavale::cuda_stand_in
