#pragma once

#include <cstddef>

/// Heaps made ahead for the threads of the start. The C library gives each thread that allocates a heap of its own
/// and grows it only as far as each allocation needs, a page at a time. Each step changes the process's memory map,
/// which the process's other threads wait for and which has the system flush what their processors cached of it.
/// The start's threads fill heaps of several megabytes side by side, and took thousands of such steps before the
/// first frame.
///
/// `prepare` makes `heaps` heaps whose first `bytes` are ready at once, and leaves them for the threads that start
/// next. Only what an allocation touches ever becomes memory. The library goes on as before otherwise, except that
/// its threshold for mapping a large block on its own stays at its first value, 128 KiB.
namespace HeapGrowth {

void prepare(int heaps, std::size_t bytes);

} // namespace HeapGrowth
