/*
 * Guards memory pages and switches stacks by hand, with Win32 calls. Pages come inaccessible and
 * are opened and shut later. Resume runs a fibre's body until it calls Suspend, and state_ holds
 * both ends of that switch.
 */
#include "cuda_stand_in/system.h"

#include <windows.h>

namespace kornavale::cuda_stand_in {

std::byte* ReservePages(std::size_t bytes) {
    return static_cast<std::byte*>(VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_NOACCESS));
}

void SetPagesAccessible(std::byte* pages, std::size_t bytes, bool accessible) {
    DWORD before;
    VirtualProtect(pages, bytes, accessible ? PAGE_READWRITE : PAGE_NOACCESS, &before);
}

// MEM_RELEASE demands a size of zero and the address that VirtualAlloc returned.
void ReleasePages(std::byte* pages, std::size_t) { VirtualFree(pages, 0, MEM_RELEASE); }

struct Fibre::State {
    void* own = nullptr;
    void* resumer = nullptr;
};

Fibre::Fibre(void (*body)()) : state_(new State) {
    // The body must not return: a fibre whose function ends takes its thread with it.
    const LPFIBER_START_ROUTINE start = [](void* function) { reinterpret_cast<void (*)()>(function)(); };
    state_->own = CreateFiberEx(0, FIBRE_STACK_BYTES, 0, start, reinterpret_cast<void*>(body));
}

Fibre::~Fibre() { DeleteFiber(state_->own); }

void Fibre::Resume() {
    // Only a fibre may switch to another, so the thread becomes one until Suspend brings it back.
    state_->resumer = ConvertThreadToFiber(nullptr);
    SwitchToFiber(state_->own);
    ConvertFiberToThread();
}

void Fibre::Suspend() { SwitchToFiber(state_->resumer); }

}  // namespace kornavale::cuda_stand_in
