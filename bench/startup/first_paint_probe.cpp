/*
 * An event filter on the application waits for the first paint event, queues the report behind it,
 * prints one line and leaves the event loop with code 0.
 */
#include "first_paint_probe.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>

namespace {

class FirstPaintFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!seen_ && event->type() == QEvent::Paint) {
            seen_ = true;
            // Report once the paint that is starting now has been done.
            QTimer::singleShot(0, this, &FirstPaintFilter::report);
        }
        // The base class returns false, so the paint still reaches its window.
        return QObject::eventFilter(watched, event);
    }

private:
    void report()
    {
        // The wall clock, since the start comes from another process as time since the epoch.
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
        const char* start = std::getenv("MIRTAVO_PROBE_T0");
        // Without a start time the line shows -1.0.
        const double ms = start ? double(now - std::atoll(start)) / 1e6 : -1.0;
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("%.1f %ld\n", ms, usage.ru_maxrss);
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool seen_ = false;
};

} // namespace

void reportFirstPaint(QApplication& app)
{
    // The application owns the filter and deletes it.
    app.installEventFilter(new FirstPaintFilter(&app));
}
