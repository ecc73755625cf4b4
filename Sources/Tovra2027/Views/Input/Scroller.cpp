/*
 * Wheel turns, page steps and keyboard focus changes all end in `scrollBy`, which moves the
 * Flickable's content along one axis and keeps it within its ends. The wheel comes in through the
 * event filter, focus through a signal of whichever window the Flickable is in. `reveal` turns an
 * item's place relative to the viewport into such a distance, and does nothing while no Flickable
 * is set.
 */
#include "Tovra2027/Views/Input/Scroller.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

namespace {

// Positive distances lead towards the end of the content, hence the negation. With 3 lines a
// notch, turning one notch down gives an angle delta of -120, so -120 * 72 / 120 = -72 and a
// result of 72 pixels.
QPointF wheelDistance(const QWheelEvent& wheel) {
    constexpr double lineHeight = 24;
    const double notch = QGuiApplication::styleHints()->wheelScrollLines() * lineHeight;
    // X11 reports pixel deltas that depend on the driver; only gestures with phases can be taken at their word.
    const QPointF distance = wheel.phase() != Qt::NoScrollPhase && !wheel.pixelDelta().isNull()
                                 ? QPointF(wheel.pixelDelta())
                                 : QPointF(wheel.angleDelta()) * notch / QWheelEvent::DefaultDeltasPerStep;
    return wheel.modifiers().testFlag(Qt::ShiftModifier) ? -distance.transposed() : -distance;
}

} // namespace

void Scroller::setFlickable(QQuickItem* flickable) {
    m_flickable = flickable;
    if (!flickable)
        return;
    flickable->installEventFilter(this);
    connect(flickable, &QQuickItem::windowChanged, this, &Scroller::watchWindow);
    // `windowChanged` tells only of later windows, so the present one is taken here.
    watchWindow(flickable->window());
}

// The mapped rectangle is relative to the viewport, so 0 is its leading edge whatever the scroll
// position. In a viewport of 400, an area from 380 to 420 overhangs by 32 and scrolls by that. One
// from 100 to 600 overhangs by 212 but scrolls by 88, which keeps its start in view.
void Scroller::reveal(QQuickItem* item, const QRectF& area) {
    // An editor reports its cursor while the scroll area is still being built.
    if (!m_flickable)
        return;
    constexpr double margin = 12;
    const QRectF shown = item->mapRectToItem(m_flickable, area);
    const double start = (isVertical() ? shown.top() : shown.left()) - margin;
    const double overhang = (isVertical() ? shown.bottom() : shown.right()) + margin - viewportLength();
    if (start < 0)
        scrollBy(start);
    else if (overhang > 0)
        scrollBy(std::min(overhang, start));
}

// Either item may be deleted before the frame comes, hence the guarded pointers. The Flickable
// must already be in a window.
void Scroller::revealSpan(QQuickItem* first, QQuickItem* last) {
    const auto revealBoth = [this, from = QPointer(first), to = QPointer(last)] {
        if (from && to)
            reveal(from, from->boundingRect() | to->mapRectToItem(from, to->boundingRect()));
    };
    connect(m_flickable->window(), &QQuickWindow::afterAnimating, this, revealBoth, Qt::SingleShotConnection);
}

void Scroller::scrollPages(int count) {
    scrollBy(count * viewportLength() * 0.9);
}

bool Scroller::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::Wheel)
        return false;
    // What this area cannot use goes on to the one around it.
    const QPointF distance = wheelDistance(*static_cast<QWheelEvent*>(event));
    event->setAccepted(scrollBy(isVertical() ? distance.y() : distance.x()));
    // True in either case, so that the Flickable does not scroll by its own rules as well.
    return true;
}

// With a content of 1000 in a viewport of 400, 72 from 550 stops at 600 and returns true; the next
// 72 returns false. Content shorter than the viewport stays at 0.
bool Scroller::scrollBy(double distance) {
    const char* position = isVertical() ? "contentY" : "contentX";
    const double length = m_flickable->property(isVertical() ? "contentHeight" : "contentWidth").toDouble();
    const double from = m_flickable->property(position).toDouble();
    const double to = std::clamp(std::round(from + distance), 0.0, std::max(length - viewportLength(), 0.0));
    m_flickable->setProperty(position, to);
    return to != from;
}

void Scroller::watchWindow(QQuickWindow* window) {
    // Queued, because a control learns why it has the focus only after the window has announced it.
    if (window)
        connect(window, &QQuickWindow::activeFocusItemChanged, this, &Scroller::revealKeyboardFocus,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection));
}

void Scroller::revealKeyboardFocus() {
    QQuickItem* focused = m_flickable && m_flickable->window() ? m_flickable->window()->activeFocusItem() : nullptr;
    if (!focused || !m_flickable->isAncestorOf(focused) || focused->height() > m_flickable->height())
        return;
    // An item without this property yields 0, which is `Qt::MouseFocusReason`, and is not scrolled
    // to.
    const int reason = focused->property("focusReason").toInt();
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        reveal(focused, focused->boundingRect());
}
