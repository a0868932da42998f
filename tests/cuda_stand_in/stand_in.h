// What tests can ask of the stand-in for CUDA. It runs the real kernels over their real grids on the worker pool.
// Device memory faults when it is touched outside a kernel or a copy, from another context, or past its end, and a call
// that misuses it ends the program with a message.
#pragma once

#include <cstddef>

namespace kornavale::cuda_stand_in {

// Without a device every call fails.
void SetDevicePresent(bool present);

// In all contexts.
std::size_t LiveAllocations();

// A failing kernel is launched, but faults before it has done anything; the next synchronise tells.
enum class Call { Allocation, Copy, Launch, Kernel, Synchronise };

// So far, failed ones included. Clearing memory counts as a copy, and every kernel that is launched counts as one.
long CallCount(Call call);

// While it lives, `count` calls of this kind fail, from the nth on (counted from 0).
class FailingCall {
public:
    FailingCall(Call call, long nth, long count = 1);
    ~FailingCall();
    FailingCall(const FailingCall&) = delete;
    FailingCall& operator=(const FailingCall&) = delete;

    bool Happened() const { return CallCount(call_) > first_; }

private:
    Call call_;
    long first_;
};

// Threads start in one shared context. A new one is current on its thread, and takes its memory with it when it goes.
class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void MakeCurrent() const;

private:
    int place_;
};

}  // namespace kornavale::cuda_stand_in
