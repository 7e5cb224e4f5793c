/*
 * Runs a private Xvfb display, starts the program on it, and drives it through outside
 * command-line tools. StartServer must come first: it fills FDisplay, which StartProgram, Run and
 * Grab hand on as DISPLAY or -display. StartProgram then fills FWindowId, which WindowGeometry and
 * Click aim at. Every tool call goes through Run, which blocks until the tool exits or the timeout
 * passes and returns its standard output. The two start steps leave a message in FError when they
 * fail, and the destructor stops the program before the server.
 */
#include "TXvfbSession.h"

#include <QElapsedTimer>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {
// One limit of 20 s, used for starting each process, for waiting on the display number and for
// each tool run.
constexpr int kStartTimeoutMs = 20000;
} // namespace

QString TXvfbSession::MissingTool() {
    // Checked in this order, so when several tools are absent only the first is named.
    for (const char* tool : {"Xvfb", "xdotool", "import"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return QString::fromLatin1(tool);
    return {};
}

TXvfbSession::~TXvfbSession() {
    // The program comes first so it is stopped while its X server still exists; a null pointer
    // means that start step was never reached.
    for (auto* process : {FProgram.get(), FServer.get()}) {
        if (process != nullptr && process->state() != QProcess::NotRunning) {
            process->terminate();
            // terminate asks politely; after 3 s without exit it is killed, and then waited on
            // once more.
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(3000);
        }
    }
}

bool TXvfbSession::StartServer() {
    // -displayfd makes the server pick a free display and tell us which, so parallel runs never
    // collide.
    FServer = std::make_unique<QProcess>();
    // Standard error is kept apart so that server messages cannot mix into the display number read
    // from standard output; it is read only for the error text.
    FServer->setProcessChannelMode(QProcess::SeparateChannels);
    FServer->start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                    QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp")});
    if (!FServer->waitForStarted(kStartTimeoutMs)) {
        FError = QStringLiteral("Xvfb did not start: ") + FServer->errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    QByteArray out;
    // Ends at the first newline, after 20 s, or when the server exits. Each pass waits at most 200
    // ms, and output that arrives in pieces is gathered. Output "1\n" trims to "1", which gives
    // FDisplay ":1".
    while (!out.contains('\n') && clock.elapsed() < kStartTimeoutMs) {
        FServer->waitForReadyRead(200);
        out += FServer->readAllStandardOutput();
        if (FServer->state() == QProcess::NotRunning)
            break;
    }
    const QString number = QString::fromLatin1(out).trimmed();
    // Empty covers both a server that exited and one that said nothing before the timeout.
    if (number.isEmpty()) {
        FError = QStringLiteral("Xvfb named no display: ") +
                 QString::fromLocal8Bit(FServer->readAllStandardError());
        return false;
    }
    FDisplay = QStringLiteral(":") + number;
    return true;
}

bool TXvfbSession::StartProgram(const QString& program, const QString& title) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), FDisplay);
    // DISPLAY selects the private server. Forcing xcb and removing WAYLAND_DISPLAY keep the
    // program off any Wayland session the host runs.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    FProgram = std::make_unique<QProcess>();
    FProgram->setProcessEnvironment(env);
    // The program's own output goes straight to the test's output.
    FProgram->setProcessChannelMode(QProcess::ForwardedChannels);
    FProgram->start(program, {});
    if (!FProgram->waitForStarted(kStartTimeoutMs)) {
        FError = QStringLiteral("the program did not start: ") + FProgram->errorString();
        return false;
    }
    bool ok = false;
    // With --sync, xdotool waits until a visible window whose whole name matches exists, bounded
    // by Run's 20 s. The title is put between ^ and $ as it stands.
    const QString ids =
        Run(QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--name"), QStringLiteral("^") + title + QStringLiteral("$")},
            &ok);
    // Only the first id is used when several windows match.
    FWindowId = ids.section(QLatin1Char('\n'), 0, 0).trimmed();
    if (!ok || FWindowId.isEmpty()) {
        FError = QStringLiteral("no window titled ") + title;
        return false;
    }
    return true;
}

QString TXvfbSession::Run(const QString& tool, const QStringList& args, bool* ok) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), FDisplay);
    process.setProcessEnvironment(env);
    process.start(tool, args);
    const bool finished = process.waitForFinished(kStartTimeoutMs);
    if (ok != nullptr)
        *ok = finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QRect TXvfbSession::WindowGeometry() {
    const QString shell = Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                          QStringLiteral("--shell"), FWindowId});
    QRect rect;
    // Parses KEY=value lines. Other keys are ignored, a missing key leaves its default, and a
    // failed run gives an empty rect. X=0, Y=0, WIDTH=800, HEIGHT=600 gives QRect(0, 0, 800, 600).
    for (const QString& line : shell.split(QLatin1Char('\n'))) {
        const QString key = line.section(QLatin1Char('='), 0, 0);
        const int value = line.section(QLatin1Char('='), 1).toInt();
        if (key == QLatin1String("X"))
            rect.moveLeft(value);
        else if (key == QLatin1String("Y"))
            rect.moveTop(value);
        else if (key == QLatin1String("WIDTH"))
            rect.setWidth(value);
        else if (key == QLatin1String("HEIGHT"))
            rect.setHeight(value);
    }
    return rect;
}

bool TXvfbSession::Click(const QPoint& point) {
    bool ok = false;
    // --window makes the point relative to the window, --sync waits until the pointer arrives
    // there, and "click 1" is the left button.
    Run(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
         FWindowId, QString::number(point.x()), QString::number(point.y()), QStringLiteral("click"),
         QStringLiteral("1")},
        &ok);
    return ok;
}

QImage TXvfbSession::Grab() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grab.png"));
    bool ok = false;
    // Captures the whole root window into a PNG that lives in a temporary directory, and loads it
    // before the directory is deleted.
    Run(QStringLiteral("import"),
        {QStringLiteral("-display"), FDisplay, QStringLiteral("-window"), QStringLiteral("root"),
         path},
        &ok);
    QImage root(path);
    if (!ok || root.isNull())
        return {};
    // Crops to the window, which costs one more xdotool call per grab. Converting to one fixed
    // format lets the == in GrabWhenStill compare pixels.
    return root.copy(WindowGeometry()).convertToFormat(QImage::Format_RGB32);
}

QImage TXvfbSession::GrabWhenStill(int intervalMs, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    QImage previous = Grab();
    while (clock.elapsed() < timeoutMs) {
        QThread::msleep(static_cast<unsigned long>(intervalMs));
        QImage current = Grab();
        // A null grab never counts as still. On timeout the last grab is returned, which may still
        // be changing or may be null.
        if (!current.isNull() && current == previous)
            return current;
        previous = std::move(current);
    }
    return previous;
}

bool TXvfbSession::ProgramRunning() const {
    // False before StartProgram and once the program has exited or crashed.
    return FProgram != nullptr && FProgram->state() == QProcess::Running;
}
