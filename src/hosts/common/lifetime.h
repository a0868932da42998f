// What every host adapter does when it is loaded and unloaded. A host may do both several times, or exit without
// unloading.
#pragma once

namespace kornavale {

void StartUp();

// Leaves no thread running and no memory held, so that the file can be unmapped.
void ShutDown();

}  // namespace kornavale
