/*
 * Lays out a model's rows as a grid of delegate items, creating cells just for the rows in or near
 * view. Changes to the model, the metrics, the width or the scroll position ask for a polish, and
 * `updatePolish` then measures, drops, creates and places cells. It adds at most one row of cells
 * a pass, and creating a cell asks for the next pass, so the grid fills up step by step. Row
 * heights start as estimates and are corrected from the cells.
 */
#include "Tovra2027/Views/Loading/LazyGrid.h"

#include "TovraCore/Platform/Text.h"

#include "Tovra2027/Views/Loading/NextFrame.h"

#include <limits>

namespace {

// The focus may lie deep inside a cell. Such a cell is kept when it scrolls out of view, since
// deleting it would lose the focus.
bool holdsFocus(const QQuickItem& cell) {
    const QQuickItem* focused = cell.window() ? cell.window()->activeFocusItem() : nullptr;
    return focused && (focused == &cell || cell.isAncestorOf(focused));
}

} // namespace

LazyGrid::LazyGrid(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &LazyGrid::metricsChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::widthChanged, this, &QQuickItem::polish);
    connect(this, &QQuickItem::visibleChanged, this, &QQuickItem::polish);
}

void LazyGrid::setModel(Rows* model) {
    if (m_model)
        m_model->disconnect(this);
    m_model = model;
    if (model) {
        connect(model, &Rows::dataChanged, this, &LazyGrid::reloadCells);
        connect(model, &Rows::countChanged, this, &LazyGrid::reloadCells);
    }
    reloadCells();
}

void LazyGrid::updatePolish() {
    if (!m_model || !m_delegate || !isVisible())
        return;
    const int count = m_model->rowCount();
    // No cell is made without a width. The estimated height of one row is enough for a layout to
    // start handing out widths.
    if (width() <= 0) {
        // A layout hands out no widths for as long as it has no height.
        setImplicitHeight(count > 0 ? m_estimatedRowHeight : 0);
        return;
    }

    // The added spacing makes up for the last column having none after it. At a width of 500 with
    // spacing 10 and a minimum of 160, 510 / 170 gives 3 columns.
    const int columns =
        m_minimumColumnWidth > 0 ? std::max(qFloor((width() + m_spacing) / (m_minimumColumnWidth + m_spacing)), 1) : 1;
    const int rows = (count + columns - 1) / columns;
    // Only added rows get the estimate; heights already known are kept. This must come before
    // `measureRows`, which writes to these entries.
    m_rowHeights.resize(rows, m_estimatedRowHeight);
    measureRows(columns);

    // One entry more than there are rows: the last is the total height plus one spacing, which is
    // taken off again for the implicit height.
    std::vector<double> tops(rows + 1, 0);
    for (int row = 0; row < rows; ++row)
        tops[row + 1] = tops[row] + m_rowHeights[row] + m_spacing;

    // One row more at each end gives the Tab key somewhere to go. The first frame waits for neither.
    if (!m_frameDrawn && !m_awaitedFrame && window()) {
        m_awaitedFrame = afterNextFrame(*window(), *this, [this] {
            m_frameDrawn = true;
            polish();
        });
    }
    const int ahead = m_frameDrawn ? 1 : 0;
    const auto [top, bottom] = visibleSpan();
    // The last row that starts at or above `y`. With tops at 0, 110 and 220, a `y` of 150 gives
    // row 1; above the grid it gives -1, hence the lower bound on `first`.
    const auto rowAt = [&](double y) { return static_cast<int>(std::ranges::upper_bound(tops, y) - tops.begin()) - 1; };
    const int first = std::max(rowAt(top) - ahead, 0) * columns;
    const int end = std::min((rowAt(bottom) + 1 + ahead) * columns, count);
    dropCells([&](int index, const QQuickItem& cell) { return (index < first || index >= end) && !holdsFocus(cell); });
    // One row a pass, measured in the next before the row after it is placed: an estimate puts rows in view that
    // the measured ones above push out again.
    int index = first;
    while (index < end && m_cells.contains(index))
        ++index;
    for (const int rowEnd = std::min((index / columns + 1) * columns, end); index < rowEnd; ++index) {
        if (!m_cells.contains(index) && !createCell(index))
            return;
    }

    // Both edges are rounded rather than the width, so rounding errors do not add up. Three
    // columns in 400 with spacing 10 start at 0, 137 and 273 and are 127, 126 and 127 wide, ending
    // exactly at 400.
    const double pitch = (width() + m_spacing) / columns;
    for (const auto& [index, cell] : m_cells) {
        const int row = index / columns;
        const double left = std::round(index % columns * pitch);
        cell->setPosition({left, tops[row]});
        cell->setSize({std::round((index % columns + 1) * pitch - m_spacing) - left, m_rowHeights[row]});
    }
    setImplicitHeight(std::max(tops.back() - m_spacing, 0.0));
}

// The part of the grid in view, in its own coordinates: negative at the top while the grid starts
// below the viewport's edge. Without a Flickable around it, all rows count as visible. This runs
// on every pass, and the unique connections keep the signals from piling up.
std::pair<double, double> LazyGrid::visibleSpan() {
    for (QQuickItem* item = this; item; item = item->parentItem()) {
        if (item->inherits("QQuickFlickable")) {
            connect(item, &QQuickItem::heightChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
            const double top = mapFromItem(item, {0, 0}).y();
            return {top, top + item->height()};
        }
        // Scrolling moves one of these, and so does whatever grows above the grid.
        connect(item, &QQuickItem::yChanged, this, &QQuickItem::polish, Qt::UniqueConnection);
    }
    return {0, std::numeric_limits<double>::infinity()};
}

void LazyGrid::measureRows(int columns) {
    int measuredRow = -1;
    for (const auto& [index, cell] : m_cells) {
        const int row = index / columns;
        // Cells come in index order, so the first of a row starts afresh and the others raise the
        // result. Heights of 80 and 95.5 give 96, and a row can shrink again when its cells do.
        const double others = row == std::exchange(measuredRow, row) ? m_rowHeights[row] : 1;
        m_rowHeights[row] = std::max(others, std::ceil(cell->implicitHeight()));
    }
}

// Just the roles that the cell has a property for, so a delegate need not declare the rest.
QVariantMap LazyGrid::values(int index, const QObject& cell) const {
    const auto wants = [&](const char* name) { return cell.metaObject()->indexOfProperty(name) >= 0; };
    QVariantMap values;
    if (wants("index"))
        values.insert(u"index"_s, index);
    const QHash<int, QByteArray> names = m_model->roleNames();
    for (auto role = names.begin(); role != names.end(); ++role) {
        if (wants(role->constData()))
            values.insert(QString::fromLatin1(*role), m_model->index(index).data(role.key()));
    }
    return values;
}

QQuickItem* LazyGrid::createCell(int index) {
    auto* cell = qobject_cast<QQuickItem*>(m_delegate->beginCreate(m_delegate->creationContext()));
    if (!cell) {
        qWarning("%s", qUtf8Printable(m_delegate->errorString()));
        return nullptr;
    }
    cell->setParent(this);
    cell->setParentItem(this);
    // The values go in before creation completes, so that required properties are set and bindings
    // first run with real data.
    m_delegate->setInitialProperties(cell, values(index, *cell));
    m_delegate->completeCreate();

    // The order of the children is the order of the Tab key.
    if (const auto next = m_cells.upper_bound(index); next != m_cells.end())
        cell->stackBefore(next->second);
    m_cells[index] = cell;
    connect(cell, &QQuickItem::implicitHeightChanged, this, &QQuickItem::polish);
    polish();
    return cell;
}

// Cells that stay are given new values instead of being rebuilt, which keeps their state and
// focus. Those past the end go first, as they have no row to read from; missing ones are left to
// `updatePolish`.
void LazyGrid::reloadCells() {
    const int count = m_model ? m_model->rowCount() : 0;
    dropCells([&](int index, const QQuickItem&) { return index >= count; });
    for (const auto& [index, cell] : m_cells) {
        const QVariantMap fresh = values(index, *cell);
        for (auto value = fresh.begin(); value != fresh.end(); ++value)
            cell->setProperty(qPrintable(value.key()), *value);
    }
    polish();
}

// The cell leaves `m_cells` at once, so its index is free for a new one, and is hidden because it
// lives on until the event loop deletes it.
void LazyGrid::dropCells(const std::function<bool(int, const QQuickItem&)>& unwanted) {
    std::erase_if(m_cells, [&](const auto& entry) {
        if (!unwanted(entry.first, *entry.second))
            return false;
        // Not at once: its own click may be what took it out of the list.
        entry.second->setVisible(false);
        entry.second->deleteLater();
        return true;
    });
}
