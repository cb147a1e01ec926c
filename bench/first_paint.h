#pragma once
// Closes a window once it was first painted, telling the benchmark on standard output when it
// painted and when it closed (microseconds of the system's monotonic clock, which every process
// shares).
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace qor::bench {

inline long long Now()
{
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// Installed on the widget whose first paint counts.
class CloseAfterFirstPaint : public QObject {
public:
    explicit CloseAfterFirstPaint(QWidget& window) : window_(window) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !painted_) {
            painted_ = true;
            QTimer::singleShot(0, this, [this] {
                std::printf("painted %lld\n", Now());
                std::printf("closed %lld\n", Now());
                std::fflush(stdout);
                window_.close();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    bool painted_ = false;
};

} // namespace qor::bench
