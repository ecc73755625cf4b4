#include "Tovra2027/Platform/HeapGrowth.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <latch>
#include <system_error>
#include <thread>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace HeapGrowth {

void prepare([[maybe_unused]] int heaps, [[maybe_unused]] std::size_t bytes) {
#ifdef __GLIBC__
    // A heap that the library makes takes its padding at once. With the library's own padding back, a heap grows as
    // before, and gives back what is freed at its top beyond that padding.
    constexpr int ownPadding = 128 * 1024;
    mallopt(M_TOP_PAD, static_cast<int>(std::min<std::size_t>(bytes, INT_MAX)));
    {
        // Each thread's first allocation makes it a heap. They all hold theirs until every one has made one, since
        // a thread that had ended would hand its heap to the next. Once they end, the heaps go to the next threads.
        std::latch made(heaps);
        std::vector<std::jthread> threads;
        for (int index = 0; index < heaps; ++index) {
            try {
                threads.emplace_back([&made] {
                    void* volatile block = std::malloc(1);
                    made.arrive_and_wait();
                    std::free(block);
                });
            } catch (const std::system_error&) {
                // Fewer heaps: the threads that get none grow theirs as before.
                made.count_down(heaps - index);
                break;
            }
        }
    }
    mallopt(M_TOP_PAD, ownPadding);
#endif
}

} // namespace HeapGrowth
