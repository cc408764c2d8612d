#pragma once

namespace platform {

// Left alone, the C library keeps what each finished worker has freed, and the process grows with every scene
// change. This stops that; call it before any thread is started.
void KeepHeapTight();

// Gives the heap's free pages back to the system. It takes some milliseconds.
void ReturnFreedMemory();

}  // namespace platform
