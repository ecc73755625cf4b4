/*
 * Turns a test's wishes into events on the real window and reads the result back from the tree of
 * visible items. Lookups go through `visibleItems`, which narrows the tree to an open popup, and
 * names come from the accessibility interface. Actions end in `settle`, so the next lookup sees
 * finished layouts. Items found are plain pointers into the live scene, so look them up again
 * after an action that may rebuild it.
 */
#include "Tests/Support/Screens/Screen.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QTest>

namespace {

QString nameOf(QQuickItem* item) {
    const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

// Lists a parent before its children and finishes one subtree before the next; a hidden item drops
// out with everything below it. `visibleItems` and `findAll` rely on this order.
void collect(QQuickItem* item, QList<QQuickItem*>& items) {
    if (!item->isVisible())
        return;
    items.append(item);
    for (QQuickItem* child : item->childItems())
        collect(child, items);
}

bool isText(const QQuickItem* item) {
    return (item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) &&
           !item->property("text").toString().isEmpty();
}

/// The part of a text item that its characters cover.
QRectF inkOf(const QQuickItem& text) {
    const double width = text.property("contentWidth").toDouble();
    const int alignment = text.property("effectiveHorizontalAlignment").toInt();
    // The share of the free width that lies left of the characters. In an item 100 wide with 40 of
    // text, the ink starts at 60 when aligned right, at 30 when centred and at 0 otherwise.
    const double share = alignment == Qt::AlignRight ? 1 : alignment == Qt::AlignHCenter ? 0.5 : 0;
    const QRectF ink((text.width() - width) * share, 0, width, text.height());
    // Trimming 1.5 from each side leaves room for rounding: two texts may overlap by up to 3
    // before they count as lying on one another.
    return text.mapRectToScene(ink).adjusted(1.5, 1.5, -1.5, -1.5);
}

/// Whether something around `text` is too narrow or too low for it. Scrolling excuses its own direction.
bool spills(const QQuickItem& text) {
    const QRectF ink = inkOf(text);
    for (const QQuickItem* outer = &text; outer; outer = outer->parentItem()) {
        const QQuickItem* parent = outer->parentItem();
        // Here `outer` is the content of a flickable. It is still checked, but the walk ends
        // before the viewport, since text that is merely scrolled out of view is no fault.
        const bool scrolls = parent && parent->inherits("QQuickFlickable");
        if (!outer->size().isEmpty() && !Screen::place(*outer).contains(ink))
            return true;
        if (scrolls)
            break;
    }
    return false;
}

/// `area` less what the items around `item` clip away.
QRectF clipped(QRectF area, const QQuickItem* item) {
    for (; item; item = item->parentItem()) {
        if (item->clip())
            area &= Screen::place(*item);
    }
    return area;
}

} // namespace

void prepareOffscreen() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_PLATFORMTHEME", "");
    ScreenEngine::prepareProcess();
}

void Screen::start() {
    // The old application must be gone before the next is built: it may still save while it quits,
    // and both use the same study file. The colour scheme belongs to the screen and outlasts the
    // restart.
    m_app.reset();
    m_app = std::make_unique<Tovra2027App>(environment(), m_colorScheme);
    window().resize(window().minimumSize());
    window().requestActivate();
    waitUntil([this] { return window().isExposed() && window().isActive(); });
}

void Screen::setDark(bool dark) {
    m_colorScheme.setDark(dark);
    settle();
}

void Screen::resize(QSize size) {
    window().resize(size);
    settle();
}

void Screen::show(AppSection section) {
    app().setSection(section);
    settle();
}

void Screen::settle() {
    const auto isAnimating = [this] {
        QList<QQuickItem*> items;
        collect(window().contentItem(), items);
        return std::ranges::any_of(items, [](const QQuickItem* item) {
            // Only a running animation that plays once counts. One that repeats for ever would
            // keep the wait going until it times out.
            const auto runs = [](const QObject* child) {
                return child->inherits("QQuickAbstractAnimation") && child->property("running").toBool() &&
                       child->property("loops").toInt() == 1;
            };
            return item->property("busy").toBool() || std::ranges::any_of(item->children(), runs);
        });
    };
    // One thing leads to another: a deferred action, its announcement, and what that builds.
    for (int turn = 0; turn < 2; ++turn) {
        for (int pass = 0; pass < 3; ++pass)
            QTest::qWait(0);
        if (!QTest::qWaitFor([&] { return !isAnimating(); }, 60'000))
            throw Error(u"An animation does not end"_s);
        // Grabbing renders a frame and so carries out pending layout work. What that sets in
        // motion is caught by the second turn.
        window().grabWindow();
    }
}

void Screen::waitUntil(const std::function<bool()>& condition) {
    if (!QTest::qWaitFor(condition, 60'000))
        throw Error(u"What was waited for did not happen"_s);
    settle();
}

QList<QQuickItem*> Screen::visibleItems() {
    QList<QQuickItem*> items;
    collect(window().contentItem(), items);
    // Searching from the back finds the popup that comes last in the tree, which is the inner one
    // when an alert is open over a sheet.
    const auto topmost = std::find_if(items.rbegin(), items.rend(),
                                      [](const QQuickItem* item) { return item->inherits("QQuickPopupItem"); });
    if (topmost != items.rend()) {
        QQuickItem* popup = *topmost;
        items.clear();
        collect(popup, items);
        // Layers stacked above the one that holds the popup stay reachable, such as the toast.
        for (QQuickItem* layer : window().contentItem()->childItems()) {
            if (layer->z() > popup->parentItem()->z())
                collect(layer, items);
        }
    }
    return items;
}

QStringList Screen::texts() {
    QStringList names;
    for (QQuickItem* item : visibleItems())
        names.append(nameOf(item));
    names.removeAll(QString());
    return names;
}

QStringList Screen::textsAfter(const QString& name, qsizetype count) {
    const QStringList all = texts();
    // An unknown name gives an empty list, not an error. Repeats of the name are dropped before
    // counting: from a, b, b, c, one name after b is c.
    QStringList following(std::ranges::find(all, name), all.end());
    following.removeAll(name);
    return following.mid(0, count);
}

QList<QQuickItem*> Screen::findAll(const QString& name) {
    QList<QQuickItem*> found;
    for (QQuickItem* item : visibleItems()) {
        // A match inside the previous match is part of its face. Comparing with the last one is
        // enough, because descendants directly follow their ancestor in the list.
        if (nameOf(item) == name && (found.isEmpty() || !found.last()->isAncestorOf(item)))
            found.append(item);
    }
    return found;
}

QQuickItem& Screen::find(const QString& name, qsizetype index) {
    QQuickItem* item = findAll(name).value(index);
    if (!item)
        throw Error(u"No \"%1\" among: %2"_s.arg(name, texts().join(u" | ")));
    return *item;
}

QString Screen::focusedName() {
    return nameOf(window().activeFocusItem());
}

void Screen::click(QQuickItem& item) {
    for (QQuickItem* outer = item.parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->inherits("QQuickFlickable"))
            continue;
        const QPointF middle = item.mapToItem(outer, item.boundingRect().center());
        const auto move = [&](const char* position, double offset, double extent) {
            // How far the item's middle lies beyond a margin of 10. In a view 400 high, a middle
            // at 450 is clamped to 390, so the content scrolls on by 60; a middle already within
            // the margins gives 0. The view must measure at least 20, or the clamp has no valid
            // range.
            const double overhang = offset - std::clamp(offset, 10.0, extent - 10);
            outer->setProperty(position, outer->property(position).toDouble() + overhang);
        };
        move("contentX", middle.x(), outer->width());
        move("contentY", middle.y(), outer->height());
    }
    // The scrolled layout has to be in place before the click position is worked out from it.
    window().grabWindow();
    QTest::mouseClick(&window(), Qt::LeftButton, {}, place(item).center().toPoint());
    settle();
}

void Screen::pressAccessibly(QQuickItem& item) {
    QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(&item)->actionInterface();
    if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        throw Error(u"\"%1\" cannot be pressed"_s.arg(nameOf(&item)));
    actions->doAction(QAccessibleActionInterface::pressAction());
    settle();
}

void Screen::doubleClick(QPointF position) {
    QTest::mouseClick(&window(), Qt::LeftButton, {}, position.toPoint());
    // The test library sets every click apart in time from the next.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    settle();
    QTest::mouseClick(&window(), Qt::LeftButton, {}, position.toPoint());
    settle();
}

void Screen::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&window(), key, modifiers);
    settle();
}

void Screen::type(const QString& text) {
    // No key events are sent, so Chinese text needs no keyboard layout, but a field must already
    // have the focus.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(window().focusObject(), &event);
    settle();
}

void Screen::scroll(int notches) {
    // Qt counts 120 to a notch and takes turning away from the user as positive, so 2 notches
    // become -240, which scrolls down.
    const QPointF position(window().width() * 0.6, window().height() * 0.6);
    QWheelEvent event(position, window().mapToGlobal(position), {}, {0, -120 * notches}, {}, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(&window(), &event);
    settle();
}

QImage Screen::picture() {
    settle();
    return window().grabWindow();
}

QStringList Screen::layoutFaults() {
    QStringList faults;
    QList<std::pair<QString, QRectF>> shown;
    for (QQuickItem* item : visibleItems()) {
        if (item->activeFocusOnTab() && nameOf(item).isEmpty())
            faults.append(u"no name: "_s + QString::fromLatin1(item->metaObject()->className()));
        if (!isText(item))
            continue;
        const QString text = item->property("text").toString().left(30);
        if (spills(*item))
            faults.append(u"spills: "_s + text);
        // Clipping comes after the spill check, which needs the full ink. Here it keeps text that
        // is scrolled out of sight from counting as an overlap with what is visible.
        const QRectF ink = clipped(inkOf(*item), item);
        for (const auto& [other, area] : shown) {
            if (area.intersects(ink))
                faults.append(u"overlap: %1 and %2"_s.arg(other, text));
        }
        shown.append({text, ink});
    }
    return faults;
}
