#include "soak/process_use.h"

#include <windows.h>
// These need windows.h first.
#include <psapi.h>
#include <tlhelp32.h>

namespace kornavale {
namespace {

long ThreadCount() {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    THREADENTRY32 thread = {sizeof(thread)};
    long count = 0;
    for (BOOL found = Thread32First(snapshot, &thread); found; found = Thread32Next(snapshot, &thread)) {
        count += thread.th32OwnerProcessID == GetCurrentProcessId();
    }
    CloseHandle(snapshot);
    return count;
}

// Wine does not count them for us. Handles are multiples of 4, given out from the lowest.
long HandleCount() {
    constexpr INT_PTR HIGHEST_TRIED = 16384;
    long count = 0;
    DWORD flags = 0;
    for (INT_PTR value = 4; value <= HIGHEST_TRIED; value += 4) {
        count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != 0;
    }
    return count;
}

}  // namespace

ProcessUse MeasureProcessUse() {
    PROCESS_MEMORY_COUNTERS memory = {};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof(memory));
    return {static_cast<long>(memory.WorkingSetSize >> 20), ThreadCount(), HandleCount()};
}

}  // namespace kornavale
