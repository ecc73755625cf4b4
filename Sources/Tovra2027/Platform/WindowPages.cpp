#include "Tovra2027/Platform/WindowPages.h"

#include "TovraCore/Platform/Background.h"

#include <QBackingStore>
#include <QImage>
#include <QQuickWindow>
#include <QtQuick/private/qsgsoftwarerenderloop_p.h>
#include <qpa/qplatformbackingstore.h>

#include <algorithm>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace WindowPages {

namespace {

/// The loop's class is Qt's own, but its backing stores are a public member. Qt does not export the class's type,
/// which the sanitizer's check of the cast looks for, so that check is left out.
__attribute__((no_sanitize("vptr"))) const QBackingStore* backingStore(QSGRenderLoop& loop,
                                                                       const QQuickWindow& window) {
    return static_cast<QSGSoftwareRenderLoop&>(loop).m_backingStores.value(const_cast<QQuickWindow*>(&window));
}

} // namespace

const QImage* drawnInto(const QQuickWindow& window) {
    QSGRenderLoop* loop = QSGRenderLoop::instance();
    if (!loop || !loop->inherits("QSGSoftwareRenderLoop"))
        return nullptr;
    const QBackingStore* store = backingStore(*loop, window);
    // The platform's own, and not the one scaled for a screen's scale, which is made only as a frame begins to draw.
    QPaintDevice* device = store && store->handle() ? store->handle()->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(device);
    return image->isNull() ? nullptr : image;
}

std::future<void> makePresent([[maybe_unused]] const QQuickWindow& window) {
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    const QImage* image = drawnInto(window);
    if (!image)
        return {};
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr begin = quintptr(image->constBits()) & ~(page - 1);
    const quintptr end = quintptr(image->constBits()) + quintptr(image->sizeInBytes());
    return runOnThread([begin, end, page] {
        // A piece at a time: while the system makes a piece present, it holds back any change to this process's
        // memory map, which the window's thread makes as it allocates.
        const quintptr piece = 16 * page;
        for (quintptr at = begin; at < end; at += piece) {
            // NOLINTNEXTLINE(performance-no-int-to-ptr): the pages are counted as numbers
            madvise(reinterpret_cast<void*>(at), std::min(piece, end - at), MADV_POPULATE_WRITE);
        }
    });
#else
    return {};
#endif
}

} // namespace WindowPages
