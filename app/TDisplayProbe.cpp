#include "TDisplayProbe.h"

#include "TCommandLine.h"

#include <xcb/xcb.h>

QString TDisplayProbe::problem(const TCommandLine& commandLine) {
    if (commandLine.qtValue(QStringLiteral("platform")) ||
        !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {};
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    QString display = commandLine.qtValue(QStringLiteral("display")).value_or(QString());
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("DISPLAY is not set");

    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    switch (error) {
    case 0:
        return {};
    case XCB_CONN_CLOSED_PARSE_ERR:
        return QStringLiteral("'%1' is not an X display name").arg(display);
    default:
        return QStringLiteral("no X server at %1 accepts a connection").arg(display);
    }
}
