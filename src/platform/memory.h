#pragma once

/// Hands the pages that the C library holds free back to the system. The library keeps what is freed in its heaps,
/// and a heap that has something live near its end keeps all that lies below it. A few milliseconds: call it when
/// nothing waits.
void giveBackFreedMemory();
