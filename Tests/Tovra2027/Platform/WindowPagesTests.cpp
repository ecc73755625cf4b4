/*
 * Checks that the memory behind a window's first frame can be brought in ahead of drawing without
 * changing its pixels. The test drops the image's pages just before the first frame, counts those
 * in memory before and after the call, then repeats the call on the drawn image and compares the
 * pixels.
 */
#include "Tovra2027/Platform/WindowPages.h"

#include <QImage>
#include <QQuickWindow>
#include <QTest>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <optional>
#include <vector>

namespace {

/// The whole pages that `image` spans.
struct Pages {
    explicit Pages(const QImage& image) {
        const auto page = quintptr(sysconf(_SC_PAGESIZE));
        // The start is rounded up and the end down, because the pages at the edges may hold other
        // data, which madvise would discard. With pages of 4096, an image from 4100 to 12300 gives
        // 8192 to 12288, one page.
        const auto first = (quintptr(image.constBits()) + page - 1) & ~(page - 1);
        const auto last = (quintptr(image.constBits()) + quintptr(image.sizeInBytes())) & ~(page - 1);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): the pages are counted as numbers
        start = reinterpret_cast<char*>(first);
        size = last - first;
        count = size / page;
    }

    size_t resident() const {
        // mincore fills one byte for each page and sets its lowest bit if the page is in memory.
        std::vector<unsigned char> each(count);
        EXPECT_EQ(mincore(start, size, each.data()), 0);
        return std::ranges::count_if(each, [](unsigned char flags) { return flags & 1; });
    }

    char* start;
    size_t size;
    size_t count;
};

TEST(WindowPages, MakesTheImageThatTheFirstFrameIsDrawnIntoPresentAndKeepsWhatItHolds) {
    QQuickWindow window;
    window.setColor(QColor(0x12, 0x34, 0x56));
    window.resize(1240, 820);
    EXPECT_FALSE(WindowPages::makePresent(window).valid()) << "no image before the first frame";

    // Both stay empty if an assertion leaves the handler early, so the comparisons below fail as
    // well.
    std::optional<size_t> before;
    std::optional<size_t> after;
    size_t pages = 0;
    QObject::connect(
        &window, &QQuickWindow::afterAnimating, &window,
        [&] {
            const QImage* image = WindowPages::drawnInto(window);
            ASSERT_TRUE(image);
            const Pages span(*image);
            // Nothing has been drawn into it yet; however it was allocated, none of it is here now.
            ASSERT_EQ(madvise(span.start, span.size, MADV_DONTNEED), 0);
            before = span.resident();
            std::future<void> present = WindowPages::makePresent(window);
            ASSERT_TRUE(present.valid());
            present.wait();
            after = span.resident();
            pages = span.count;
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    bool drawn = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { drawn = true; });
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return drawn; }));

    // At a scale of one, 1240 × 820 × 4 bytes are 4067200, about 992 pages of 4096.
    ASSERT_GT(pages, 900U);
    EXPECT_EQ(before, 0U);
    EXPECT_EQ(after, pages);

    // Made present again once drawn, its pixels are the frame's still.
    const QImage* image = WindowPages::drawnInto(window);
    ASSERT_TRUE(image);
    // A deep copy: a plain one would share the pixels and compare equal whatever happened to them.
    const QImage drawnFrame = image->copy();
    EXPECT_EQ(drawnFrame.pixelColor(620, 410), QColor(0x12, 0x34, 0x56));
    WindowPages::makePresent(window).wait();
    EXPECT_TRUE(*image == drawnFrame) << "what the frame drew has changed";
}

} // namespace
