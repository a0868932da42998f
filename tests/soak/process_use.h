/*
 * Carries one reading of the process's memory, threads and handles.
 */
#pragma once

namespace kornavale {

struct ProcessUse {
    long residentMegabytes = 0;
    long threads = 0;
    long handles = 0;
};

ProcessUse MeasureProcessUse();

}  // namespace kornavale
