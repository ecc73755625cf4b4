#include "Benchmarks/Targets.h"
#include "Tests/Support/Screens/AppFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

const Target startTime("Process start to first frame, a year's data / a bare window", "start", "bareStart", 2.0);
const Target memory("Peak memory / a bare window", "start:peak", "bareStart:peak", 1.8, "MB");
const Target idle("Frames drawn by an idle window in a second", "start:idleFrames", "", 0, "");

double peakMegabytes(const QProcess& process) {
    const QString status = QString::fromLatin1(Files::read(u"/proc/%1/status"_s.arg(process.processId())));
    return QRegularExpression(uR"(VmHWM:\s*(\d+))"_s).match(status).captured(1).toDouble() / 1024;
}

/// Runs a real program on the X display. Qt's own log tells when it has drawn a frame.
auto start(const char* program) {
    return [program](benchmark::State& state) {
        const QByteArray frame = "Frame rendered";
        const AppFixture world;
        world.store(Fixtures::yearOfStudy(Instant::now(), Calendar::current()));
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        environment.insert(u"QT_LOGGING_RULES"_s, u"qt.scenegraph.time.renderloop.debug=true"_s);
        environment.insert(u"QT_FORCE_STDERR_LOGGING"_s, u"1"_s);
        environment.insert(u"TOVRA_STORE_PATH"_s, world.storePath());

        for (auto _ : state) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.setProcessChannelMode(QProcess::MergedChannels);
            QByteArray log;
            timed(state, [&] {
                process.start(QCoreApplication::applicationDirPath() + u'/' + QLatin1StringView(program), {});
                while (!log.contains(frame) && process.waitForReadyRead())
                    log += process.readAll();
            });
            if (!log.contains(frame)) {
                state.SkipWithError("no frame was drawn; is there a display?");
                break;
            }

            QTest::qWait(500);
            process.readAll();
            QTest::qWait(1000);
            state.counters["idleFrames"] = process.readAll().count(frame);
            state.counters["peak"] = peakMegabytes(process);
            process.kill();
            process.waitForFinished();
        }
    };
}

const Measurement ours("start", 1, start("Tovra2027"));
const Measurement bare("bareStart", 1, start("TovraBareWindow"));

} // namespace
