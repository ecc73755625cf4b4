#include "Benchmarks/Targets.h"
#include "Tests/Support/Screens/AppFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <optional>

namespace {

const Target startTime("Process start to first frame, a year's data / a bare window", "start", "start:bare", 2.0);
const Target memory("Peak memory / a bare window", "start:peak", "start:barePeak", 1.8, "MB");
const Target idle("Frames drawn by an idle window in a second", "start:idleFrames", "", 0, "");

double peakMegabytes(const QProcess& process) {
    const QString status = QString::fromLatin1(Files::read(u"/proc/%1/status"_s.arg(process.processId())));
    return QRegularExpression(uR"(VmHWM:\s*(\d+))"_s).match(status).captured(1).toDouble() / 1024;
}

struct Started {
    double milliseconds = 0;
    double peak = 0;
    double idleFrames = 0;
};

/// Runs a real program on the X display until it has drawn its first frame, which Qt's own log tells, and then
/// a while longer.
std::optional<Started> start(const QString& program, const QProcessEnvironment& environment) {
    const QByteArray frame = "Frame rendered";
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    QByteArray log;
    const auto begun = std::chrono::steady_clock::now();
    process.start(QCoreApplication::applicationDirPath() + u'/' + program, {});
    while (!log.contains(frame) && process.waitForReadyRead())
        log += process.readAll();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - begun;
    std::optional<Started> started;
    if (log.contains(frame)) {
        QTest::qWait(500);
        process.readAll();
        QTest::qWait(1000);
        started = Started{took.count(), peakMegabytes(process), double(process.readAll().count(frame))};
    }
    process.kill();
    process.waitForFinished();
    return started;
}

/// Each of the program's starts has a bare window's just before or after it, in turns, so that the two see the same
/// machine: on a shared one, how fast a start is drifts from one minute to the next.
void startBoth(benchmark::State& state) {
    const AppFixture world;
    world.store(Fixtures::yearOfStudy(Instant::now(), Calendar::current()));
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    environment.insert(u"QT_LOGGING_RULES"_s, u"qt.scenegraph.time.renderloop.debug=true"_s);
    environment.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
    environment.insert(u"TOVRA_STORE_PATH"_s, world.storePath());

    static bool bareFirst = false;
    for (auto _ : state) {
        bareFirst = !bareFirst;
        std::optional<Started> bare = bareFirst ? start(u"TovraBareWindow"_s, environment) : std::nullopt;
        const std::optional<Started> ours = start(u"Tovra2027"_s, environment);
        if (!bareFirst)
            bare = start(u"TovraBareWindow"_s, environment);
        if (!ours || !bare) {
            state.SkipWithError("no frame was drawn; is there a display?");
            break;
        }
        state.SetIterationTime(ours->milliseconds / 1000);
        state.counters["bare"] = bare->milliseconds;
        state.counters["peak"] = ours->peak;
        state.counters["barePeak"] = bare->peak;
        state.counters["idleFrames"] = ours->idleFrames;
    }
}

/// On a shared machine about one start in five is slower by a sixth or more, every part of it. The median of seven
/// fell among those now and then, so this one takes fifteen.
const Measurement both("start", 1, startBoth, 15);

} // namespace
