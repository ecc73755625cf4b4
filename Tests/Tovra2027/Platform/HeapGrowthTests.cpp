#include "Tovra2027/Platform/HeapGrowth.h"

#include "TovraCore/Platform/Files.h"
#include "TovraCore/Platform/Text.h"

#include <QByteArrayList>

#include <gmock/gmock.h>

#include <latch>
#include <thread>

#include <unistd.h>

namespace {

constexpr std::size_t megabyte = std::size_t(1) << 20;

/// The size of the writable mapping that `address` is in, or 0.
std::size_t writableSpan(const void* address) {
    const auto at = reinterpret_cast<quintptr>(address);
    for (const QByteArray& line : Files::read(u"/proc/self/maps"_s).split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        const QList<QByteArray> range = fields.value(0).split('-');
        const quintptr start = range.value(0).toULongLong(nullptr, 16);
        const quintptr end = range.value(1).toULongLong(nullptr, 16);
        if (start <= at && at < end)
            return fields.value(1).startsWith("rw") ? end - start : 0;
    }
    return 0;
}

#ifdef __GLIBC__

TEST(HeapGrowth, TheNextThreadsAllocateInHeapsMadeWholeAhead) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer allocates in heaps of its own";
#endif
    HeapGrowth::prepare(2, 8 * megabyte);

    // Side by side, as the start's threads run, or the second would take the first one's heap once it ended.
    std::size_t spans[2] = {};
    std::latch done(2);
    std::jthread threads[2];
    for (int index = 0; index < 2; ++index) {
        threads[index] = std::jthread([&, index] {
            void* const block = std::malloc(64);
            spans[index] = writableSpan(block);
            done.arrive_and_wait();
            std::free(block);
        });
    }
    for (std::jthread& thread : threads)
        thread.join();
    EXPECT_GE(spans[0], 8 * megabyte);
    EXPECT_GE(spans[1], 8 * megabyte);

    // And then the library grows a heap as before: this thread's grows by little more than what it needs.
    std::vector<void*> blocks;
    const void* const end = sbrk(0);
    while (sbrk(0) == end && blocks.size() < 4096)
        blocks.push_back(std::malloc(megabyte / 16));
    const auto growth = std::size_t(static_cast<const char*>(sbrk(0)) - static_cast<const char*>(end));
    for (void* block : blocks)
        std::free(block);
    EXPECT_GT(growth, 0U);
    EXPECT_LT(growth, megabyte);
}

#endif

} // namespace
