#pragma once

#include "Tests/Support/Screens/AppFixture.h"
#include "Tovra2027/App/Tovra2027App.h"

#include <QQuickItem>

/// Drives the real window as a user would, finding things by their accessible names. While a sheet or an alert
/// is open only that and the toast can be found. Every action lets the window settle before it returns,
/// and throws `Error` when its target is not there.
class Screen : public AppFixture {
public:
    /// Starts the application at its smallest size, or starts it again on what the study file holds.
    void start();

    AppModel& app() { return m_app->model(); }
    QQuickWindow& window() { return m_app->window(); }
    void setDark(bool dark);
    void resize(QSize size);
    void show(AppSection section);

    /// Runs the event loop until changes are announced, layouts are done and transitions have ended.
    void settle();
    void waitUntil(const std::function<bool()>& condition);

    /// The names of all that is visible and built, in the order of the layout, scrolled into view or not.
    QStringList texts();
    /// The `count` names that follow the first `name`: the rest of its row or card.
    QStringList textsAfter(const QString& name, qsizetype count);
    bool has(const QString& name) { return !findAll(name).isEmpty(); }
    /// A control hides the labels of the same name that make up its face.
    QList<QQuickItem*> findAll(const QString& name);
    QQuickItem& find(const QString& name, qsizetype index = 0);
    QString focusedName();

    /// Scrolls the item into view and clicks its middle.
    void click(const QString& name, qsizetype index = 0) { click(find(name, index)); }
    void click(QQuickItem& item);
    /// Presses the item through its accessible action, as assistive technology does.
    void pressAccessibly(const QString& name, qsizetype index = 0) { pressAccessibly(find(name, index)); }
    void pressAccessibly(QQuickItem& item);
    /// The second click goes to whatever the first has brought under the pointer.
    void doubleClick(QPointF position);
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Commits `text` to the focused field, as an input method does.
    void type(const QString& text);
    /// Turns the wheel over the lower right of the window's middle; positive is down.
    void scroll(int notches);
    /// Where the item is in the window.
    static QRectF place(const QQuickItem& item) { return item.mapRectToScene({{}, item.size()}); }

    QImage picture();
    /// Texts that spill out of their place or lie on one another, and controls without a name.
    QStringList layoutFaults();

private:
    QList<QQuickItem*> visibleItems();

    ColorScheme m_colorScheme;
    std::unique_ptr<Tovra2027App> m_app;
};

/// Readies the process for windows without a display. To be called before the `QGuiApplication` is made.
void prepareOffscreen();
