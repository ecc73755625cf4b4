#include "Benchmarks/Targets.h"
#include "Tests/Support/Screens/Screen.h"
#include "TovraCore/Services/HTMLArticleExtractor.h"

#include <QEventLoop>
#include <QInputMethodEvent>

#include <chrono>
#include <deque>

namespace {

/// Starts the application at its default size, on a year of study and `questions` questions in all.
void start(Screen& screen, qsizetype questions = 1300, const QList<ExamUpdate>& fetchedUpdates = {}) {
    UserData data = Fixtures::yearOfStudy(screen.now);
    const qsizetype builtIn = ContentRepository::load(screen.environment().contentFolder).pack.questions.size();
    data.remoteQuestions = Fixtures::bank(questions - builtIn);
    data.remoteUpdates += fetchedUpdates;
    screen.store(data);
    screen.start();
    screen.resize({1240, 820});
}

/// Times `action` and the frame that shows it, as the window's own render loop draws it.
void untilNextFrame(benchmark::State& state, Screen& screen, const std::function<void()>& action) {
    // What was left to draw is drawn first, so that the next frame is the action's.
    QEventLoop loop;
    QTimer::singleShot(30, &loop, &QEventLoop::quit);
    loop.exec();

    QObject::connect(&screen.window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    timed(state, [&] {
        action();
        loop.exec();
    });
}

/// The first visit after a start, which has to load the screen's components too.
auto firstVisit(AppSection section, qsizetype questions = 1300) {
    return [=](benchmark::State& state) {
        for (auto _ : state) {
            Screen screen;
            start(screen, questions);
            if (section == AppSection::dashboard)
                screen.show(AppSection::settings);
            untilNextFrame(state, screen, [&] { screen.app().setSection(section); });
        }
    };
}

const auto sections = [] {
    std::deque<Target> targets;
    for (const std::string name : rawValues<AppSection>) {
        targets.emplace_back("Switch to the section \"" + name + '"', name, "", 40);
        Measurement(name, 1, firstVisit(*fromRawValue<AppSection>(QString::fromStdString(name))));
    }
    return targets;
}();

/// A visit to the dashboard, which lists the news, from another section, until the window has settled: the layout
/// of a long title outlasts the first frame. The title is made, as a refresh makes it, from a headline of 120
/// characters that each carry `marks` combining marks.
auto dashboardWithHeadline(qsizetype marks) {
    return [=](benchmark::State& state) {
        const QString headline = (u"考"_s + QString(marks, u'\u0301')).repeated(120);
        const QString title = HTMLArticleExtractor::extract(u"<h1>"_s + headline + u"</h1>"_s, {}, {}).title;
        for (auto _ : state) {
            Screen screen;
            start(screen, 1300, {{.id = u"crawl-marks"_s, .date = u"2027-03-10"_s, .title = title}});
            screen.show(AppSection::settings);
            timed(state, [&] { screen.show(AppSection::dashboard); });
        }
    };
}

const Target markedHeadline("Visit the dashboard with a headline of 5,000 marks a character / none", "headline5000",
                            "headline0", 1.5);
const Measurement headline5000("headline5000", 1, dashboardWithHeadline(5000));
const Measurement headline0("headline0", 1, dashboardWithHeadline(0));

const Target largeBank("Open the bank with 20,000 questions / with 1,300", "past20000", "past", 3);
const Measurement past20000("past20000", 1, firstVisit(AppSection::past, 20'000));

auto keystrokes(AppSection section, const QString& field, const QString& text) {
    return [=](benchmark::State& state) {
        Screen screen;
        start(screen);
        screen.show(section);
        screen.click(field);
        qsizetype next = 0;
        for (auto _ : state) {
            QInputMethodEvent event;
            event.setCommitString(text.at(next++));
            untilNextFrame(state, screen, [&] { QCoreApplication::sendEvent(screen.window().focusObject(), &event); });
        }
    };
}

const Target bankSearch("A keystroke in the bank's search, 1,300 questions", "bankKey", "", 33);
const Measurement bankKey("bankKey", 4, keystrokes(AppSection::past, u"搜尋題幹、選項或考點…"_s, u"合同无效"_s));
const Target cardSearch("A keystroke in the card search", "cardKey", "", 33);
const Measurement cardKey("cardKey", 4, keystrokes(AppSection::knowledge, u"搜尋考點、規則、法條…"_s, u"合同无效"_s));

// The two do the same work, so the target allows a tenth for the disk's noise.
const Target handingIn("Hand in a 100-question paper / its 100 saves", "handIn", "handIn:saves", 1.1);

/// In ms, on a screen of its own: handing in a whole paper, or only saving each of its answers.
double paper(bool handIn) {
    Screen screen;
    start(screen);
    AppModel& app = screen.app();
    app.startMock(ExamPaper::paper1, false);
    screen.settle();
    const auto begun = std::chrono::steady_clock::now();
    if (handIn) {
        app.finishExam(*app.activeQuiz());
    } else {
        for (const Question& question : app.activeQuiz()->questions())
            app.store().recordAttempt(question, {}, 0, PracticeMode::exam);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count();
}

/// Each hand-in has its saves just before or after it, in turns, so that the two see the same disk: how fast it
/// writes drifts from one minute to the next, and repetitions taken apart put more of one kind at the slow end.
void handInAndSave(benchmark::State& state) {
    static bool savesFirst = false;
    for (auto _ : state) {
        savesFirst = !savesFirst;
        const double saves = savesFirst ? paper(false) : 0;
        state.SetIterationTime(paper(true) / 1000);
        state.counters["saves"] = savesFirst ? saves : paper(false);
    }
}

/// A hundred durable writes take up to two fifths longer in one repetition than in another, so this one takes
/// fifteen.
const Measurement handIn("handIn", 1, handInAndSave, 15);

} // namespace
