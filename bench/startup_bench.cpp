// Start-up and leaving of the program against a bare Qt window, each in a process of its own:
// from starting the process to the first painted page (the start page), and from closing the
// window to the end of the process. Prints the medians and the ratios; the aims are at most
// 1.5 times the bare window's start-up and at most 0.2 s to leave.
//
//   qor_startup_bench [ROUNDS]     run from the program's working directory (build/.../run)
//   qor_startup_bench --child      the program, one process of a round (used by the benchmark)
// The bare window is qor_bare_window beside it, a program linked with Qt Widgets alone.
#include "app/CMainFrame.h"
#include "app/CQORApp.h"
#include "first_paint.h"
#include "ui/CQORView.h"
#include "ui/qt_translation.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>
#include <optional>
#include <sched.h>
#include <vector>

namespace {

using qor::bench::Now;

// As the program's main does it, with its settings in a folder of their own.
int RunProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName("QOR");
    app.setOrganizationName("QOR");
    qor::InstallQtTranslation(app);
    QTemporaryDir settings;
    qor::CQORApp qor(qor::AppOptions{QDir::currentPath(), {}, settings.filePath("qor.ini")});
    qor::bench::CloseAfterFirstPaint closer(qor.Frame());
    qor.Frame().View()->viewport()->installEventFilter(&closer);
    qor.Start({});
    return app.exec();
}

struct Round {
    double startUp; // seconds from starting the process to the painted page
    double leaving; // seconds from closing the window to the end of the process
};

std::optional<Round> RunChild(const QString& program, const QStringList& arguments)
{
    QProcess child;
    const long long started = Now();
    child.start(program, arguments);
    if (!child.waitForFinished(60000) || child.exitCode() != 0)
        return std::nullopt;
    const long long ended = Now();
    long long painted = 0;
    long long closed = 0;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (line.startsWith("painted "))
            painted = line.mid(8).toLongLong();
        else if (line.startsWith("closed "))
            closed = line.mid(7).toLongLong();
    }
    if (painted == 0 || closed == 0)
        return std::nullopt;
    return Round{(painted - started) / 1e6, (ended - closed) / 1e6};
}

// Processors of a virtual machine can differ in speed by a third: every process of the
// benchmark runs on the processor it started on, so both programs are timed alike.
void StayOnThisProcessor()
{
    const int processor = sched_getcpu();
    if (processor < 0)
        return;
    cpu_set_t only;
    CPU_ZERO(&only);
    CPU_SET(processor, &only);
    sched_setaffinity(0, sizeof only, &only);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int RunRounds(int rounds)
{
    std::vector<double> bareStart, bareLeave, qorStart, qorLeave, ratios;
    for (int i = 0; i < rounds; ++i) {
        const auto bare = RunChild(QCoreApplication::applicationDirPath() + "/qor_bare_window", {});
        const auto program = RunChild(QCoreApplication::applicationFilePath(), {"--child"});
        if (!bare || !program) {
            std::cerr << "a round failed: run from the program's working directory (with its Graf folder)\n";
            return 1;
        }
        bareStart.push_back(bare->startUp);
        bareLeave.push_back(bare->leaving);
        qorStart.push_back(program->startUp);
        qorLeave.push_back(program->leaving);
        // The machine's speed drifts between rounds: each round compares two runs side by side.
        ratios.push_back(program->startUp / bare->startUp);
    }
    std::cout << "median of " << rounds << " rounds\n"
              << "bare Qt window: start-up " << Median(bareStart) << " s, leaving " << Median(bareLeave) << " s\n"
              << "QOR:            start-up " << Median(qorStart) << " s, leaving " << Median(qorLeave) << " s\n"
              << "start-up QOR / bare window, median of the rounds: " << Median(ratios) << " (aim: at most 1.5)\n"
              << "leaving QOR: " << Median(qorLeave) << " s (aim: at most 0.2)\n";
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && QByteArray(argv[1]) == "--child")
        return RunProgram(argc, argv);
    // The rounds run on the screen at hand, or without one.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    StayOnThisProcessor();
    return RunRounds(argc > 1 ? std::max(1, std::atoi(argv[1])) : 15);
}
