/*
 * Decides, before any application object exists, which platform Qt is to start on.
 * choosePlatformForThisProcess collects the arguments and environment, passes real probes to
 * choosePlatform, then applies the returned PlatformChoice to the environment. choosePlatform
 * itself changes nothing and reaches the machine only through those probes. A platform asked for
 * goes to askedPlatform, which can only accept or reject it; with none asked for, X is tried first
 * and Wayland second.
 */
#include "platform_choice.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>

namespace {

// Serves both as the probe's time limit and as the figure whyNoX prints, so the two cannot drift
// apart.
constexpr std::chrono::milliseconds kXDeadline(1000);

// The value of a Qt option on the command line, one dash or two; empty when absent.
QString optionValue(const QStringList& arguments, const QString& option)
{
    // Stopping one short of the end keeps i + 1 in range, so an option given last counts as
    // absent.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1Char('-') + option ||
            arguments[i] == QStringLiteral("--") + option)
            return arguments[i + 1];
    }
    return QString();
}

// The socket a Wayland client connects to: WAYLAND_DISPLAY, a path or a name in the runtime
// folder, "wayland-0" by default.
QString waylandSocket(const QProcessEnvironment& environment)
{
    const QString name =
        environment.value(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-0"));
    if (QDir::isAbsolutePath(name))
        return name;
    // Only a relative name needs the runtime folder. With XDG_RUNTIME_DIR=/run/user/1000 and
    // WAYLAND_DISPLAY unset the result is /run/user/1000/wayland-0; without the folder it is
    // empty, meaning no socket.
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return runtime.isEmpty() ? QString() : runtime + QLatin1Char('/') + name;
}

QString whyNoX(const QString& display, XAnswer answer)
{
    switch (answer) {
    case XAnswer::Refuses:
        return QStringLiteral("X-дисплей «%1» недоступен").arg(display);
    case XAnswer::NoSuchScreen:
        return QStringLiteral("у X-дисплея «%1» нет такого экрана").arg(display);
    case XAnswer::Silent:
        return QStringLiteral("X-дисплей «%1» не ответил за %2 мс")
            .arg(display)
            .arg(kXDeadline.count());
    case XAnswer::Answers:
        break;
    }
    return QString();
}

QString xDisplay(const QProcessEnvironment& environment, const QStringList& arguments)
{
    // Qt's -display names the X display in DISPLAY's place.
    const QString display = optionValue(arguments, QStringLiteral("display"));
    return display.isEmpty() ? environment.value(QStringLiteral("DISPLAY")) : display;
}

PlatformChoice cannotStart(const QString& why)
{
    return {QByteArray(), false, QStringLiteral("mirtavo: %1: игре негде открыться").arg(why)};
}

// The platform the user asked for, or the first of those listed, as Qt takes them: it starts
// where its display is there. A platform with no display to ask about is Qt's to judge.
PlatformChoice askedPlatform(const QString& asked, const QProcessEnvironment& environment,
                             const QStringList& arguments, const DisplayProbes& probes)
{
    QStringList whys;
    // The first entry that can start ends the search. Returning {} keeps the defaults, an empty
    // platform and starts true, so Qt reads the user's own setting, the whole list included.
    for (const QString& entry : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // Drops the plugin's parameters, so "xcb:name=value" is judged as "xcb".
        const QString name = entry.section(QLatin1Char(':'), 0, 0);
        if (name == QStringLiteral("xcb")) {
            const QString display = xDisplay(environment, arguments);
            if (display.isEmpty()) {
                whys << QStringLiteral("не задан X-дисплей (DISPLAY)");
                continue;
            }
            const XAnswer answer = probes.askX(display.toLocal8Bit());
            if (answer == XAnswer::Answers)
                return {};
            whys << whyNoX(display, answer);
        } else if (name.startsWith(QStringLiteral("wayland"))) {
            const QString socket = waylandSocket(environment);
            if (!socket.isEmpty() && probes.exists(socket))
                return {};
            whys << (socket.isEmpty()
                         ? QStringLiteral("нет сокета Wayland: не задан XDG_RUNTIME_DIR")
                         : QStringLiteral("нет сокета Wayland «%1»").arg(socket));
        } else {
            return {};
        }
    }
    // A value such as ";" has no entries, so nothing failed and Qt decides.
    if (whys.isEmpty())
        return {};
    return cannotStart(whys.join(QStringLiteral(", и ")));
}

} // namespace

PlatformChoice choosePlatform(const QProcessEnvironment& environment, const QStringList& arguments,
                              const DisplayProbes& probes)
{
    // -platform on the command line goes before QT_QPA_PLATFORM, as Qt takes them.
    QString asked = optionValue(arguments, QStringLiteral("platform"));
    if (asked.isEmpty())
        asked = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    if (!asked.isEmpty())
        return askedPlatform(asked, environment, arguments, probes);
    const bool waylandSession =
        !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
        environment.value(QStringLiteral("XDG_SESSION_TYPE")) == QStringLiteral("wayland");
    // Outside a Wayland session the socket stays empty, so the probe is not asked and Wayland is
    // no fallback.
    const QString socket = waylandSession ? waylandSocket(environment) : QString();
    const bool wayland = !socket.isEmpty() && probes.exists(socket);

    const QString display = xDisplay(environment, arguments);
    QString why;
    if (display.isEmpty()) {
        // With no X display named there is nothing to probe and no failure to report, so Wayland
        // is taken silently.
        if (wayland)
            return {QByteArrayLiteral("wayland"), true, QString()};
        why = QStringLiteral("не задан X-дисплей (DISPLAY)");
    } else {
        const XAnswer answer = probes.askX(display.toLocal8Bit());
        if (answer == XAnswer::Answers)
            return {QByteArrayLiteral("xcb"), true, QString()};
        why = whyNoX(display, answer);
        // The last true is forgetX: an X display was named but failed, so the fallback is told and
        // the display dropped.
        if (wayland)
            return {QByteArrayLiteral("wayland"), true,
                    QStringLiteral("mirtavo: %1, игра открывается прямо в Wayland").arg(why), true};
    }
    if (waylandSession)
        why += QStringLiteral(", и нет сокета Wayland «%1»").arg(socket);
    else
        why += QStringLiteral(", и это не сеанс Wayland");
    return cannotStart(why);
}

bool choosePlatformForThisProcess(int argc, char* argv[])
{
    QStringList arguments;
    // The program's name goes in too, since optionValue starts its search at index 1.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const DisplayProbes probes{
        [](const QByteArray& display) { return askXDisplay(display, kXDeadline); },
        [](const QString& path) { return QFileInfo::exists(path); }};
    const PlatformChoice choice =
        choosePlatform(QProcessEnvironment::systemEnvironment(), arguments, probes);
    // Printed even when the game starts, as with the fallback from X to Wayland.
    if (!choice.why.isEmpty())
        std::fprintf(stderr, "%s\n", choice.why.toLocal8Bit().constData());
    // Set only for the game's own pick; an empty one would wipe out the user's setting.
    if (!choice.platform.isEmpty())
        qputenv("QT_QPA_PLATFORM", choice.platform);
    if (choice.forgetX) {
        qunsetenv("DISPLAY");
        qunsetenv("XAUTHORITY");
    }
    return choice.starts;
}
