#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>

/// A private X server (Xvfb) with the real program in it, driven as a user would: the X server's
/// own input events through xdotool, screenshots through ImageMagick's import.
class TXvfbSession {
public:
    /// Names the first missing tool (Xvfb, xdotool, import), or returns an empty string.
    static QString MissingTool();

    ~TXvfbSession();

    /// Starts the X server on a free display. False (with Error()) if it cannot.
    bool StartServer();
    /// Starts `program` on the server and waits for its window titled `title`.
    bool StartProgram(const QString& program, const QString& title);

    /// The program's window on the root window, in pixels.
    QRect WindowGeometry();
    /// A left click at `point`, relative to the window's top-left corner.
    bool Click(const QPoint& point);
    /// The program's window as it is now.
    QImage Grab();
    /// Grabs until two grabs `intervalMs` apart are equal or `timeoutMs` has passed.
    QImage GrabWhenStill(int intervalMs, int timeoutMs);

    /// True while the program runs.
    bool ProgramRunning() const;
    const QString& Error() const { return FError; }

private:
    QString Run(const QString& tool, const QStringList& args, bool* ok = nullptr);

    std::unique_ptr<QProcess> FServer;
    std::unique_ptr<QProcess> FProgram;
    QString FDisplay;
    QString FWindowId;
    QString FError;
};
