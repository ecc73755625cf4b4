/*
 * Checks the parts that the screens are built from: colour and percentage functions, the row
 * model, painted symbols, and the QML controls, dialogs and grid. The first tests call C++
 * directly, and inkedCells() draws in a window of its own. The Kit tests hand QML to place(),
 * which starts the app, hides its screens and puts the new item in their place; Screen then drives
 * it with keys and clicks. Results are read as pixels, positions, QML properties or accessibility
 * data.
 */
#include "Tests/Support/FailingThreads.h"
#include "Tests/Support/Screens/Screen.h"
#include "Tovra2027/Views/Model/RowModel.h"
#include "Tovra2027/Views/Style/Format.h"
#include "Tovra2027/Views/Style/Palette.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QTest>

#include <gmock/gmock.h>
#include <optional>
#include <unistd.h>

namespace {

// Only the 12 before the first inner space counts in "#12 34 56": it is 18 in decimal and lands in
// the blue channel. Eight digits begin with alpha. Eighteen digits exceed 64 bits and give white,
// while a wrong count or no hex digits give black.
TEST(Color, ReadsAnyHexText) {
    const std::pair<const char*, QColor> cases[] = {
        {"C9A65E", Palette::gold},   {" #c9a65e\n", Palette::gold},   {"0xC9A65E", Palette::gold},
        {"FF101A2E", Palette::navy}, {"#12 34 56", QColor(0, 0, 18)}, {"", Qt::black},
        {"#ABCDE", Qt::black},       {"GGGGGG", Qt::black},           {"123456789ABCDEF012", Qt::white},
    };
    for (const auto& [text, color] : cases)
        EXPECT_EQ(Color::fromHex(QString::fromUtf8(text)).rgba(), color.rgba()) << text;
}

// Two of three is 66.67 percent: accuracy shows 67 and progress 66, so that progress cannot read
// 100% before the end. 29 of 100 is there because 0.29 * 100 is slightly below 29 in floating
// point, and rounding that down would give 28. Nothing out of nothing is 0%, not a division by
// zero.
TEST(Format, AccuracyRoundsWhileProgressRoundsDown) {
    EXPECT_EQ(Format::percent(2.0 / 3), u"67%"_s);
    EXPECT_EQ(Format::percentDone(2, 3), u"66%"_s);
    EXPECT_EQ(Format::percentDone(29, 100), u"29%"_s);
    EXPECT_EQ(Format::percentDone(0, 0), u"0%"_s);
}

TEST(RowModel, InsertsWhereTheNewRecordIsSoThatTheOthersKeepTheirDelegates) {
    RowModel<ExamFact> rows{{"id", &ExamFact::id}};
    rows.assign({{u"b"_s}, {u"c"_s}});
    // A persistent index follows its row through inserts and removals but turns invalid on a model
    // reset. Here c moves from row 1 to 2 when "a" comes in, and to 0 when the others go.
    const QPersistentModelIndex c = rows.index(1);
    rows.assign({{u"a"_s}, {u"b"_s}, {u"c"_s}});
    EXPECT_EQ(c.data(Qt::UserRole).toString(), u"c"_s);
    rows.assign({{u"c"_s}});
    EXPECT_EQ(c.row(), 0);
}

/// Draws a grid of symbols in a real window and tells which of its cells have ink.
QSet<int> inkedCells(bool painterThreads) {
    // Twelve by four cells of 30 by 30 fill the window of 360 by 120 exactly, so the cell of a
    // pixel follows from its position alone.
    constexpr int columns = 12;
    constexpr int rows = 4;
    ColorScheme colorScheme;
    ScreenEngine engine(colorScheme);
    QQmlComponent component(&engine);
    component.setData(R"(import QtQuick; import Tovra
        Window {
            width: 360; height: 120; color: "white"; visible: true
            Grid {
                columns: 12
                Repeater { model: 48; SymbolImage { name: "checkmark"; size: 24; color: "black"; width: 30; height: 30 } }
            }
        })",
                      QUrl());
    // Only once the engine's own thread runs, and before the painters' first.
    std::optional<FailingThreads> failing;
    // The optional lets the fault begin at this point and still last until the function returns.
    if (!painterThreads)
        failing.emplace("libQt6Core");
    const std::unique_ptr<QObject> window(component.create());
    // With no window on screen there is nothing to grab. The empty set then fails the caller's
    // count of 48.
    if (!QTest::qWaitForWindowExposed(qobject_cast<QWindow*>(window.get())))
        return {};
    const QImage picture = qobject_cast<QQuickWindow*>(window.get())->grabWindow();
    QSet<int> inked;
    for (int x = 0; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            // Dark pixels on the white ground are ink. Dividing by the size of the picture keeps
            // the cell right on a scaled display. At 360 by 120, the pixel (95, 40) is in row 40 *
            // 4 / 120 = 1 and column 95 * 12 / 360 = 3, which is cell 15.
            if (qGray(picture.pixel(x, y)) < 128)
                inked.insert(y * rows / picture.height() * columns + x * columns / picture.width());
        }
    }
    return inked;
}

// The alarm ends the whole process after 60 seconds, because a frame that is stuck would not
// return to the test. It is switched off again at the end.
TEST(Pictures, AreAllPaintedWhereNoPainterThreadCanStart) {
    // The frame would otherwise wait for its helpers for good, and the window with it.
    ::alarm(60);
    // Static, so that the handler can reach it without a capture: a lambda that captures does not
    // convert to the plain function pointer Qt expects.
    static QtMessageHandler others = nullptr;
    others = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        // Drops the warning that the failing threads are bound to cause and passes other messages
        // on to the earlier handler.
        if (!message.startsWith(u"QThread::start: Thread creation error"_s))
            others(type, context, message);
    });
    EXPECT_EQ(inkedCells(false).size(), 48);
    qInstallMessageHandler(others);
    ::alarm(0);
}

TEST(Pictures, ThoseThatHelpersPaintAreDrawnToo) {
    // The helpers paint from the first picture while the frame takes them from the last, so both paint some.
    EXPECT_EQ(inkedCells(true).size(), 48);
}

/// Shows a piece of QML in the real window, in place of the screens.
class Kit : public testing::Test {
protected:
    QQuickItem& place(const QByteArray& qml, const QVariantMap& properties = {}) {
        screen.start();
        // Hides the app's own screens, so that their texts and controls do not mix with those of
        // the test.
        screen.window().contentItem()->childItems().first()->setVisible(false);
        QQmlComponent component(qmlEngine(&screen.window()));
        component.setData(
            "pragma ComponentBehavior: Bound\nimport QtQuick; import QtQuick.Layouts; import Tovra\n" + qml, QUrl());
        auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
        // A null item means that the QML did not compile or its root is no Item. Throwing shows
        // the engine's message in the failed test.
        if (!item)
            throw Error(component.errorString());
        // The two parents do different work: the first owns the item and deletes it with the
        // window, and the second places it in the scene so that it is drawn. The size is set once
        // and does not follow the window.
        item->setParent(screen.window().contentItem());
        item->setParentItem(screen.window().contentItem());
        item->setSize(screen.window().size());
        screen.settle();
        return *item;
    }

    // Declared before the screen and so destroyed after it: the grid that shows these rows goes
    // before its model does.
    RowModel<int> numbers{{"number", [](int number) { return number; }}};
    Screen screen;
};

// At size 12 a line is 15 high, so three lines with two gaps of 5 make 55, and the text cut to two
// lines makes 35. At size 16 a line is 20 high, which makes 70.
TEST_F(Kit, TextIsPlainAndItsLinesAreSpacedFromTheFontSize) {
    QQuickItem& page = place(R"(Page {
        id: page
        property int size: 12
        Label { text: "<b>一</b>"; size: 12 }
        Paragraph { text: "甲\n乙\n丙"; size: page.size; lineSpacing: 5 }
        Paragraph { text: "長".repeat(500); size: 12; lineSpacing: 5; lineLimit: 2; Accessible.name: "cut" }
        SelectableParagraph { text: "丁\n戊\n己"; size: 12; lineSpacing: 5 }
    })");
    // If the tags were obeyed, a single character of size 12 would remain, far narrower than 40.
    EXPECT_GT(screen.find(u"<b>一</b>"_s).width(), 40) << "the tags are shown, not obeyed";
    EXPECT_EQ(screen.find(u"<b>一</b>"_s).height(), 15);
    EXPECT_EQ(screen.find(u"甲\n乙\n丙"_s).height(), 3 * 15 + 2 * 5);
    EXPECT_EQ(screen.find(u"cut"_s).height(), 2 * 15 + 5);
    EXPECT_NEAR(screen.find(u"丁\n戊\n己"_s).height(), 3 * 15 + 2 * 5, 1);

    page.setProperty("size", 16);
    screen.settle();
    EXPECT_EQ(screen.find(u"甲\n乙\n丙"_s).height(), 3 * 20 + 2 * 5) << "the lines follow a new size";
}

TEST_F(Kit, AChineseUnitDoesNotMoveARoundedFigureOffItsBaseline) {
    for (const int size : {20, 25}) {
        QQuickItem& page = place(R"(Page {
            id: page
            property int size
            property string unit
            Label { text: "12"; size: page.size; design: Theme.Rounded }
            Label { text: "12 天"; size: page.size; design: Theme.Rounded }
            Label { text: "12" + page.unit; size: page.size; design: Theme.Rounded }
        })",
                                 {{u"size"_s, size}});
        // Set after the item exists, so the third label gets its unit through a binding and has to
        // find its baseline again.
        page.setProperty("unit", u" 日"_s);
        screen.settle();
        // Cuts out the area that the plain "12" takes up, starting from the label's own corner.
        // The unit falls outside, and what is compared is the digits alone, pixel by pixel.
        const auto digits = [&](const QString& text) {
            const QPoint corner = Screen::place(screen.find(text)).topLeft().toPoint();
            return screen.picture().copy({corner, screen.find(u"12"_s).size().toSize()});
        };
        EXPECT_TRUE(digits(u"12 天"_s) == digits(u"12"_s)) << size;
        EXPECT_TRUE(digits(u"12 日"_s) == digits(u"12"_s)) << size << ", once the unit has come";
    }
}

TEST_F(Kit, TheHeroBackdropShowsItsCourthouseInTheWindowItself) {
    QQuickItem& backdrop = place("NavyBackdrop { radius: 24 }");
    // Taken before the ornament is turned on, so that the comparison below counts nothing but what
    // the ornament adds.
    const QImage plain = screen.window().grabWindow();
    backdrop.setProperty("ornamented", true);
    screen.settle();
    const QImage ornamented = screen.window().grabWindow();
    // The lower part of the courthouse's square, below the sun's two circles.
    const double top = (backdrop.height() - 200) / 2 + 70;
    int lighter = 0;
    for (int x = 560; x < 760; ++x) {
        for (int y = int(top) + 100; y < int(top) + 200; ++y)
            lighter += qGray(ornamented.pixel(x, y)) > qGray(plain.pixel(x, y)) ? 1 : 0;
    }
    // The area is 200 by 100, or 20,000 pixels, so more than a tenth of it has to be lighter than
    // before.
    EXPECT_GT(lighter, 2000);
}

TEST_F(Kit, SheetsAndAlertsKeepKeysAndClicksToThemselvesAndGiveTheFocusBack) {
    // Both texts leave the brace of the dialog open, so that the handler added below still belongs
    // to it. The three braces at the end close the dialog, the presenter and the page.
    for (const char* modal : {R"(Sheet { width: 620; height: 560; title: "題"; PlainButton { text: "內" })",
                              R"(Alert { title: "題"; cancelTitle: "取消"; confirmTitle: "內")"}) {
        SCOPED_TRACE(modal);
        const QQuickItem& page = place(QByteArray(R"(Page {
            property int opened: 0
            id: page
            PlainButton { text: "開"; onClicked: { page.opened++; presenter.active = true } }
            Presenter { id: presenter; sourceComponent: )") +
                                       modal + "\nonDismissed: presenter.active = false }}}");
        QQuickItem& opener = screen.find(u"開"_s);
        screen.click(opener);

        QSet<QString> reached;
        for (int presses = 0; presses < 5; ++presses) {
            screen.press(Qt::Key_Tab);
            reached.insert(screen.focusedName());
        }
        // Tab has to reach the button inside, and in five presses it must not get out to the one
        // beneath.
        EXPECT_TRUE(reached.contains(u"內"_s));
        EXPECT_FALSE(reached.contains(u"開"_s));
        // A click, an accessible press and a Space with forced focus are tried on the covered
        // button. The counter has to stay at 1, from the click that opened the dialog.
        screen.click(opener);
        screen.pressAccessibly(opener);
        // Assistive technology's SetFocus reaches beneath the dialog; Space must not press there.
        opener.forceActiveFocus();
        screen.press(Qt::Key_Space);
        EXPECT_EQ(page.property("opened").toInt(), 1);
        // Moves the focus back inside, since the Escape that follows has to reach the dialog.
        screen.find(u"內"_s).forceActiveFocus();

        // The first letter tells the two apart: a Sheet closes with Ctrl+Escape, an Alert with
        // Escape alone.
        screen.press(Qt::Key_Escape, modal[0] == 'S' ? Qt::ControlModifier : Qt::NoModifier);
        EXPECT_FALSE(screen.has(u"題"_s));
        EXPECT_EQ(screen.focusedName(), u"開"_s);
        screen.press(Qt::Key_Space);
        EXPECT_EQ(page.property("opened").toInt(), 2);
    }
}

TEST_F(Kit, TheFocusRingGoesIntoAnAlertAndComesBack) {
    place(R"(Page {
        PlainButton { text: "開"; onClicked: presenter.active = true }
        Presenter { id: presenter; sourceComponent: Alert { cancelTitle: "取消"; onDismissed: presenter.active = false } }
    })");
    const auto hasRing = [&](const QString& name) { return screen.find(name).property("visualFocus").toBool(); };
    const auto opener = [&] {
        // Three pixels more on each side, because the ring may lie outside the button's own
        // bounds.
        return screen.picture().copy(Screen::place(screen.find(u"開"_s)).toAlignedRect().adjusted(-3, -3, 3, 3));
    };
    const QImage unfocused = opener();
    screen.press(Qt::Key_Tab);
    EXPECT_NE(opener(), unfocused) << "the ring is drawn";
    screen.press(Qt::Key_Space);
    // The alert was opened with a key, so its button shows the ring at once. Space then presses
    // that button, which closes the alert and hands focus and ring back.
    EXPECT_TRUE(hasRing(u"取消"_s));
    screen.press(Qt::Key_Space);
    EXPECT_TRUE(hasRing(u"開"_s));
    EXPECT_NE(opener(), unfocused);
}

TEST_F(Kit, TheWordsOnAButtonAreReadOutOnce) {
    place(R"(Page {
        FilledButtonStyle { text: "開始" }
        Pressable { text: "民法"; contentItem: Row { Heading { text: "民法" } Label { text: "32 題" } } }
    })");
    // The label inside repeats the button's name, so it is no child for a screen reader. In the
    // second button the heading is left out for the same reason, but the count says something new
    // and stays.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&screen.find(u"開始"_s))->childCount(), 0);
    const QAccessibleInterface* subject = QAccessible::queryAccessibleInterface(&screen.find(u"民法"_s));
    ASSERT_EQ(subject->childCount(), 1);
    EXPECT_EQ(subject->child(0)->text(QAccessible::Name), u"32 題"_s);
}

TEST_F(Kit, TheGridBuildsOnlyWhatIsInViewAndTabWalksThroughItInOrder) {
    QList<int> all(20'000);
    std::iota(all.begin(), all.end(), 0);
    numbers.assign(all);
    const QQuickItem& page = place(R"(Page {
        property alias rows: grid.model
        AdaptiveGrid {
            id: grid
            minimumColumnWidth: 330
            delegate: PlainButton { required property int number; text: number; implicitHeight: 100 + number % 3 * 20 }
        }
    })",
                                   {{u"rows"_s, QVariant::fromValue<Rows*>(&numbers)}});
    // The first row holds 0, 1 and 2, with heights of 100, 120 and 140. The cell of 0 therefore
    // takes 140.
    EXPECT_EQ(Screen::place(screen.find(u"0"_s)), QRectF(30, 38, 344, 140)) << "three columns, as high as the highest";
    EXPECT_FALSE(screen.has(u"30"_s));

    screen.scroll(100);
    // A step of the wheel moves the page by 72, so 100 steps come to 7200. Row 0 is then no longer
    // built.
    EXPECT_EQ(page.property("contentY").toInt(), 100 * 72);
    EXPECT_FALSE(screen.has(u"0"_s));
    screen.scroll(-100);

    screen.click(u"0"_s);
    // Delegates far down do not exist yet when Tab starts, so the grid has to build and scroll to
    // them as the focus moves on.
    for (int number = 1; number <= 40; ++number) {
        screen.press(Qt::Key_Tab);
        ASSERT_EQ(screen.focusedName(), QString::number(number));
    }
    EXPECT_LT(Screen::place(screen.find(u"40"_s)).bottom(), screen.window().height());

    const QVariant position = page.property("contentY");
    // The first hundred numbers stay as they were, so neither the focused delegate nor the scroll
    // position may change.
    numbers.assign(all.first(100));
    screen.settle();
    EXPECT_EQ(screen.focusedName(), u"40"_s);
    EXPECT_EQ(page.property("contentY"), position);

    numbers.assign(all.first(2));
    screen.settle();
    EXPECT_EQ(Screen::place(screen.find(u"1"_s)).top(), 38)
        << "a page that has shrunk is not left scrolled past its end";
}

// The text goes round through its owner: typing calls onEdited, the page stores the query, and the
// binding brings it back into the field. Clearing has to empty both, keep the focus in the field
// and take away its own button.
TEST_F(Kit, TheSearchFieldReportsComposedTextAndFollowsItsOwner) {
    QQuickItem& page = place(R"(Page {
        id: page
        property string query
        SearchField { placeholder: "搜尋"; text: page.query; onEdited: text => page.query = text }
    })");
    screen.click(u"搜尋"_s);
    screen.type(u"民法"_s);
    EXPECT_EQ(page.property("query").toString(), u"民法"_s);
    screen.click(u"清除搜尋"_s);
    EXPECT_EQ(screen.find(u"搜尋"_s).property("text").toString(), QString());
    EXPECT_EQ(screen.focusedName(), u"搜尋"_s);
    EXPECT_FALSE(screen.has(u"清除搜尋"_s));
}

TEST_F(Kit, TheAccessiblePressIsAClickWhereverAClickWouldCount) {
    const QQuickItem& page = place(R"(Page {
        id: page
        property var clicks: ({})
        function count(name) { clicks[name] = (clicks[name] ?? 0) + 1 }
        PlainButton { text: "甲"; onClicked: page.count(text) }
        PlainButton { text: "乙"; onClicked: page.count(text); onDoubleClicked: {} }
        PlainButton { text: "丙"; onClicked: page.count(text); enabled: false }
    })");
    // Two presses in quick succession count as two clicks even for the button that also handles
    // double clicks. The disabled one counts none.
    const std::pair<QString, int> cases[] = {{u"甲"_s, 2}, {u"乙"_s, 2}, {u"丙"_s, 0}};
    for (const auto& [name, clicks] : cases) {
        const QStringList actions =
            QAccessible::queryAccessibleInterface(&screen.find(name))->actionInterface()->actionNames();
        // Named once: a control that listed the action twice would offer it twice to assistive
        // technology.
        EXPECT_EQ(actions.count(QAccessibleActionInterface::pressAction()), 1) << actions.join(u' ').toStdString();
        screen.pressAccessibly(name);
        screen.pressAccessibly(name);
        EXPECT_EQ(page.property("clicks").toMap().value(name).toInt(), clicks) << name.toStdString();
    }
}

TEST_F(Kit, AControlKeepsItsRoleAndStatesWhenAccessibilityComesOn) {
    QQuickItem& page = place(R"(Page {
        id: page
        property bool done: true
        Pressable { text: "任務"; AccessibleState.role: Accessible.CheckBox; AccessibleState.checked: page.done }
        Pressable { text: "週"; AccessibleState.expanded: false }
        Pressable { text: "提交"; enabled: false }
    })");
    // As when a screen reader starts: the button base sets its own role and unchecks itself.
    QAccessible::setActive(true);
    // Asks for the interface anew at each check, so the states are those of the moment.
    const auto told = [&](const QString& name) { return QAccessible::queryAccessibleInterface(&screen.find(name)); };
    EXPECT_EQ(told(u"任務"_s)->role(), QAccessible::CheckBox);
    EXPECT_TRUE(told(u"任務"_s)->state().checkable && told(u"任務"_s)->state().checked);
    EXPECT_TRUE(told(u"週"_s)->state().expandable && told(u"週"_s)->state().collapsed);
    EXPECT_FALSE(told(u"週"_s)->state().expanded);
    EXPECT_TRUE(told(u"提交"_s)->state().disabled);
    EXPECT_FALSE(told(u"任務"_s)->state().disabled);
    // The accessible state is bound to the property, so unticking has to show without anything
    // being built again.
    page.setProperty("done", false);
    EXPECT_FALSE(told(u"任務"_s)->state().checked);
    // This setting belongs to the whole process and would otherwise carry over into later tests.
    QAccessible::setActive(false);
}

} // namespace
