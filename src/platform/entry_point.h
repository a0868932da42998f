#pragma once

// Marks a function that a host looks up by name. Which of them a file exports is settled where it is linked
// (cmake/Modules.cmake).
#ifdef _WIN32
#define KORNAVALE_ENTRY_POINT extern "C"
#else
#define KORNAVALE_ENTRY_POINT extern "C" __attribute__((visibility("default")))
#endif
