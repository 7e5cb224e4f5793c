#pragma once

#include <QString>

class TCommandLine;

/// Tells, before a QApplication exists, whether the program will find a display to open.
///
/// Without one, Qt's platform plugin ends the program with an abort, a core dump and a message
/// that advises reinstalling; the program checks first and explains instead. The check applies
/// only when no platform was chosen explicitly (QT_QPA_PLATFORM, -platform): a chosen platform,
/// offscreen for one, is left to Qt. In a Wayland session (WAYLAND_DISPLAY set) Qt picks the
/// platform itself and the check stands aside. Otherwise the X display (-display, else DISPLAY)
/// must accept a connection: the probe connects once and disconnects.
class TDisplayProbe final {
public:
    /// Why no display can be opened, as a short phrase ("DISPLAY is not set"); empty when one can,
    /// or when the platform is not the probe's to judge.
    static QString problem(const TCommandLine& commandLine);
};
