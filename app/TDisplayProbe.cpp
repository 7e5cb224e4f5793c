// SPDX-License-Identifier: MIT
#include "TDisplayProbe.h"

#include "TCommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <algorithm>

namespace {

/// The interface every platform plugin implements, as its metadata names it.
constexpr char kPlatformInterface[] =
    "org.qt-project.Qt.QPA.QPlatformIntegrationFactoryInterface.5.3";

/// The platforms Qt will try, in its order, each "name" or "name:arguments"; `source` is set to
/// where a list came from, for a list that names none.
QStringList candidates(const TCommandLine& commandLine, QString& source) {
    QString list;
    if (const std::optional<QString> platform = commandLine.qtValue(QStringLiteral("platform"))) {
        source = QStringLiteral("-platform");
        list = *platform;
    } else if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        source = QStringLiteral("QT_QPA_PLATFORM");
        list = qEnvironmentVariable("QT_QPA_PLATFORM");
    } else {
        // Qt puts Wayland first on the mere presence of WAYLAND_DISPLAY, even empty, whatever
        // the session type says.
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
            qgetenv("XDG_SESSION_TYPE") == QByteArrayLiteral("wayland"))
            list = QStringLiteral("wayland;");
        list += QStringLiteral("xcb");
    }
    return list.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

/// Why no X server can be reached at the display Qt's xcb plugin will open; empty if one can.
QString xProblem(const TCommandLine& commandLine) {
    // An empty -display, like none, leaves the choice to DISPLAY.
    QString display = commandLine.qtValue(QStringLiteral("display")).value_or(QString());
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return QCoreApplication::translate("TDisplayProbe", "DISPLAY is not set");

    xcb_connection_t* connection = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const int error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    switch (error) {
    case 0:
        return {};
    case XCB_CONN_CLOSED_PARSE_ERR:
        return QCoreApplication::translate("TDisplayProbe", "'%1' is not an X display name")
            .arg(display);
    default:
        return QCoreApplication::translate("TDisplayProbe",
                                           "no X server at %1 accepts a connection")
            .arg(display);
    }
}

/// Whether a Unix socket at `path` accepts a connection; it is closed again at once.
bool acceptsConnection(const QString& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool accepted =
        ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return accepted;
}

/// Why no Wayland compositor can be reached where libwayland-client, under Qt's Wayland plugin,
/// looks for one; empty if one can.
QString waylandProblem() {
    // A compositor that starts its client may hand it a connected socket instead.
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET")) {
        bool isNumber = false;
        const int fd = qEnvironmentVariable("WAYLAND_SOCKET").toInt(&isNumber);
        struct stat status {};
        if (isNumber && ::fstat(fd, &status) == 0 && S_ISSOCK(status.st_mode))
            return {};
        return QCoreApplication::translate("TDisplayProbe", "WAYLAND_SOCKET is not an open socket");
    }
    QString path = QStringLiteral("wayland-0");
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        path = qEnvironmentVariable("WAYLAND_DISPLAY");
        if (path.isEmpty())
            return QCoreApplication::translate("TDisplayProbe", "WAYLAND_DISPLAY is empty");
    }
    if (!path.startsWith(QLatin1Char('/'))) {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return QCoreApplication::translate("TDisplayProbe", "XDG_RUNTIME_DIR is not set");
        path = qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + path;
    }
    if (acceptsConnection(path))
        return {};
    return QCoreApplication::translate("TDisplayProbe",
                                       "no Wayland compositor at %1 accepts a connection")
        .arg(path);
}

} // namespace

QString TDisplayProbe::problem(const TCommandLine& commandLine) {
    return problem(commandLine, installedPlatforms(pluginFolders(commandLine)));
}

QString TDisplayProbe::problem(const TCommandLine& commandLine,
                               const QStringList& installedPlatforms) {
    QString source;
    const QStringList platforms = candidates(commandLine, source);
    QStringList reasons;
    for (const QString& platform : platforms) {
        // Qt's syntax, "name:key=value:...": the name alone picks the plugin, in any case.
        const QString name =
            platform.section(QLatin1Char(':'), 0, 0, QString::SectionSkipEmpty).toLower();
        if (name.isEmpty())
            continue;
        QString reason;
        if (!installedPlatforms.contains(name))
            reason = QCoreApplication::translate("TDisplayProbe",
                                                 "the platform plugin '%1' is not installed")
                         .arg(name);
        else if (name == QLatin1String("xcb"))
            reason = xProblem(commandLine);
        else if (name.startsWith(QLatin1String("wayland")))
            reason = waylandProblem();
        // Any other platform (offscreen, minimal, vnc, ...) needs no display: Qt's to open.
        if (reason.isEmpty())
            return {};
        if (!reasons.contains(reason))
            reasons << reason;
    }
    if (reasons.isEmpty())
        return QCoreApplication::translate("TDisplayProbe", "%1 names no platform").arg(source);
    return reasons.join(
        //: Joins the reasons why each platform cannot open: "A, and B".
        QCoreApplication::translate("TDisplayProbe", ", and "));
}

QStringList TDisplayProbe::pluginFolders(const TCommandLine& commandLine) {
    QStringList folders;
    const QString explicitFolder =
        commandLine.qtValue(QStringLiteral("platformpluginpath"))
            .value_or(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    if (!explicitFolder.isEmpty())
        folders << explicitFolder << explicitFolder + QStringLiteral("/platforms");
    for (const QString& folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        folders << folder + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    return folders;
}

QStringList TDisplayProbe::installedPlatforms(const QStringList& folders) {
    QStringList keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : dir.entryList(QDir::Files)) {
            if (!QLibrary::isLibrary(file))
                continue;
            // The metadata is read from the file; the library is not loaded.
            const QJsonObject metaData = QPluginLoader(dir.filePath(file)).metaData();
            if (metaData.value(QLatin1String("IID")).toString() !=
                QLatin1String(kPlatformInterface))
                continue;
            const QJsonArray pluginKeys = metaData.value(QLatin1String("MetaData"))
                                              .toObject()
                                              .value(QLatin1String("Keys"))
                                              .toArray();
            for (const QJsonValue& key : pluginKeys)
                keys << key.toString().toLower();
        }
    }
    keys.removeDuplicates();
    return keys;
}
