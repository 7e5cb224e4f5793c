// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class TCommandLine;

/// Tells, before a QApplication exists, whether Qt will find a platform it can open.
///
/// When none works, Qt ends the program with an abort, a core dump and a message that advises
/// reinstalling; the program checks first and explains instead. The check follows Qt's own
/// choice: the platforms named by -platform, else by QT_QPA_PLATFORM (a list separated by ';',
/// each "name" or "name:arguments"), else Wayland when WAYLAND_DISPLAY is set (even empty) or
/// XDG_SESSION_TYPE is "wayland", then xcb. Qt tries them in that order and takes the first that
/// opens; so does the check. A platform can open when its plugin is installed and, for xcb, the
/// X display (-display, else DISPLAY) accepts a connection; for Wayland, the compositor's socket
/// does (WAYLAND_SOCKET, else WAYLAND_DISPLAY, by default "wayland-0", under XDG_RUNTIME_DIR
/// unless absolute). Other platforms (offscreen, minimal, vnc, ...) need no display and are left
/// to Qt. Each probe connects once and disconnects.
class TDisplayProbe final {
public:
    /// Why no platform can be opened, as a short phrase, one reason per platform tried, in
    /// Qt's order ("the platform plugin 'wayland' is not installed, and DISPLAY is not set");
    /// empty when one can.
    static QString problem(const TCommandLine& commandLine);
    /// As above, with the keys of the platform plugins taken as installed (lower case).
    static QString problem(const TCommandLine& commandLine, const QStringList& installedPlatforms);

    /// The folders Qt looks for platform plugins in: the one named by -platformpluginpath, else
    /// by QT_QPA_PLATFORM_PLUGIN_PATH, and its "platforms" folder; the "platforms" folder of each
    /// folder in QT_PLUGIN_PATH and of Qt's own plugin folder.
    static QStringList pluginFolders(const TCommandLine& commandLine);
    /// The keys (lower case) of the platform plugins in `folders`, read from each plugin's
    /// metadata without loading it.
    static QStringList installedPlatforms(const QStringList& folders);
};
