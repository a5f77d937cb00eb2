#include "platform_choice.h"

#include <QByteArray>
#include <QtGlobal>
#include <xcb/xcb.h>

namespace {

bool platformChosen(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    // Qt takes its options with one dash or two.
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return true;
    }
    return false;
}

// Qt takes Wayland where a compositor is about, and X everywhere else already.
bool waylandSession()
{
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland");
}

// Asked of the server itself: a DISPLAY left behind by a session that is gone answers nothing,
// and Qt would warn twice before falling back to another platform.
bool xDisplayAnswers()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

} // namespace

void preferX11WhereItAnswers(int argc, char* argv[])
{
    // The question costs an X connection, some milliseconds: asked only where it decides.
    if (!platformChosen(argc, argv) && waylandSession() && xDisplayAnswers())
        qputenv("QT_QPA_PLATFORM", "xcb");
}
