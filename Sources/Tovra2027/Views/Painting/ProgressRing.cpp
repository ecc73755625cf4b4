/*
 * Draws the whole ring in one pass, the track first and the arc over it, and takes a new size and
 * repaints on each change of look.
 */
#include "Tovra2027/Views/Painting/ProgressRing.h"

#include <QPainter>

ProgressRing::ProgressRing(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &ProgressRing::lookChanged, this, [this] {
        setImplicitSize(m_size, m_size);
        update();
    });
}

void ProgressRing::paint(QPainter* painter) {
    // The pen straddles its path, so half its width would fall outside the item without this
    // inset.
    const double inset = m_lineWidth / 2;
    const QRectF circle = boundingRect().adjusted(inset, inset, -inset, -inset);
    QColor track = m_tint;
    track.setAlphaF(0.16F * m_tint.alphaF());
    painter->setPen(QPen(track, m_lineWidth));
    painter->drawEllipse(circle);

    constexpr int fullTurn = 360 * 16;
    // Angles are in sixteenths of a degree, negative being clockwise: a value of 0.25 spans -1440,
    // and 0 is raised to 0.01, about -58.
    const double drawn = m_value < 1 ? std::max(m_value, 0.01) : 1;
    painter->setPen(QPen(m_tint, m_lineWidth, Qt::SolidLine, Qt::RoundCap));
    painter->drawArc(circle, fullTurn / 4, -qRound(drawn * fullTurn));
}
