/*
 * Runs a tolerance analysis on a worker thread while the calling thread waits in a local event
 * loop, so a window-modal progress dialog can paint and take a cancel. The worker counts finished
 * work into done and polls stop, which the cancel button sets; a timer turns done into the
 * dialog's value, and the worker ends the loop once the analysis is assigned.
 */
#include "ui/tolerance_run.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

namespace qor {

namespace {

constexpr std::chrono::milliseconds kProgressTick{30};

} // namespace

std::optional<ToleranceAnalysis> RunWithProgress(const ToleranceSetup& setup, const ToleranceRequest& request,
                                                 QWidget* parent)
{
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> done{0};
    // The total that done counts up to, used only to scale the bar.
    const std::size_t work = ToleranceWork(setup, request);
    // The bar runs in thousandths of the work rather than in work units, so a large work count
    // still fits an int.
    QProgressDialog progress("Расчет допусков…", "Отмена", 0, 1000, parent);
    progress.setWindowTitle("Допуски");
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoReset(false);
    progress.setMinimumDuration(static_cast<int>(kProgressDelay.count()));
    progress.setValue(0); // from here the dialog shows once the delay has passed
    QObject::connect(&progress, &QProgressDialog::canceled, [&stop] { stop = true; });
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &progress, [&] {
        // max(work, 1) keeps a run with no work from dividing by zero; 250 done of 500 shows 500
        // of 1000.
        progress.setValue(static_cast<int>(1000 * done.load() / std::max<std::size_t>(work, 1)));
    });
    tick.start(kProgressTick);

    QEventLoop loop;
    ToleranceAnalysis analysis;
    std::jthread worker([&] {
        analysis = RunTolerance(setup, request, &stop, &done);
        // Queued, so the quit waits in the loop's queue even if the worker finishes before exec
        // starts, and the loop still ends.
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    loop.exec();
    worker.join();
    // A cancel that lands after the worker has finished still sets stop, so that run gives nothing
    // too.
    if (analysis.cancelled || stop)
        return std::nullopt;
    return analysis;
}

} // namespace qor
