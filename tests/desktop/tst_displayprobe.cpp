// SPDX-License-Identifier: MIT
#include "TCommandLine.h"
#include "TDisplayProbe.h"

#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>

namespace {

/// The platform plugins most rows take as installed: those of Debian's qt6-qpa-plugins that
/// matter here, without Wayland's (qt6-wayland).
const QString kInstalled = QStringLiteral("xcb offscreen minimal vnc");
// Rows that need Wayland judged by its socket pass this list; with kInstalled the Wayland
// platforms fail as not installed instead.
const QString kWithWayland = kInstalled + QStringLiteral(" wayland wayland-egl");

/// A Unix stream socket bound to `path`; -1 on failure.
int boundSocket(const QString& path) {
    // SOCK_CLOEXEC keeps the descriptor out of any child the process starts.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray bytes = QFile::encodeName(path);
    // sun_path must also hold the terminating zero, hence ">=": a name that fills the whole array
    // is refused.
    if (fd < 0 || bytes.size() >= qsizetype(sizeof address.sun_path))
        return -1;
    // Copies without a terminator; the zero-initialised address supplies it.
    std::copy(bytes.begin(), bytes.end(), address.sun_path);
    // Binding creates the socket file at the path; until listen is called, connections to it are
    // refused.
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

/// When the program refuses to start for want of a platform that Qt can open, and when it lets Qt
/// go on: Qt's order of platforms, X displays that cannot be connected, live, dead and missing
/// Wayland sockets, platform plugins that are not installed. A live and a dead X server are in
/// installed_window.sh and installed.sh.
class TstDisplayProbe : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void judgesDisplay_data();
    void judgesDisplay();
    void findsPluginFolders_data();
    void findsPluginFolders();
    void readsInstalledPlatforms();

private:
    /// Sets the row's variables, "NAME=VALUE NAME=VALUE", after the placeholders are filled.
    void setEnvironment(const QString& environment) const;
    /// `text` with $RUNTIME and $SOCKET filled in.
    QString filled(QString text) const;

    // The variables the probe reads; init clears them and cleanup puts back what was there, so the
    // shell running the tests cannot change a row's outcome.
    static constexpr const char* kVariables[] = {
        "QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_SESSION_TYPE",
        "XDG_RUNTIME_DIR", "DISPLAY",         "QT_PLUGIN_PATH", "QT_QPA_PLATFORM_PLUGIN_PATH"};
    // Values saved by init; a name that was unset is not stored, so cleanup leaves it unset.
    QHash<QByteArray, QByteArray> FSaved;
    /// A runtime folder with "live", a socket that listens, and "dead", one nobody listens on,
    /// as a compositor that ended leaves behind.
    QTemporaryDir FRuntime;
    // The listening descriptor, -1 until initTestCase; its file "live" is what
    // WAYLAND_DISPLAY=live finds.
    int FLive = -1;
    /// A connected pair, one end of which stands for a socket a compositor hands its client.
    int FPair[2] = {-1, -1};
};

void TstDisplayProbe::initTestCase() {
    QVERIFY(FRuntime.isValid());
    // Bound and closed at once, "dead" stays as a file on which a connection is refused.
    const int dead = boundSocket(FRuntime.filePath(QStringLiteral("dead")));
    QVERIFY(dead >= 0);
    ::close(dead);
    FLive = boundSocket(FRuntime.filePath(QStringLiteral("live")));
    QVERIFY(FLive >= 0);
    // Once listening, connections to "live" are queued in the backlog, and succeed without any
    // accept.
    QCOMPARE(::listen(FLive, SOMAXCONN), 0);
    // A connected pair; the number of FPair[0] replaces $SOCKET, giving WAYLAND_SOCKET an open
    // socket to name.
    QCOMPARE(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, FPair), 0);
}

void TstDisplayProbe::cleanupTestCase() {
    // Only descriptors that were opened are closed; the socket files go with FRuntime.
    for (int fd : {FLive, FPair[0], FPair[1]}) {
        if (fd >= 0)
            ::close(fd);
    }
}

// Qt Test calls this before each row, so each row starts with none of these variables and sets
// only its own.
void TstDisplayProbe::init() {
    for (const char* name : kVariables) {
        if (qEnvironmentVariableIsSet(name))
            FSaved.insert(name, qgetenv(name));
        qunsetenv(name);
    }
}

// Unsets first so a variable set only by the row does not outlive it, then restores the saved
// values and clears them for the next row.
void TstDisplayProbe::cleanup() {
    for (const char* name : kVariables)
        qunsetenv(name);
    for (auto it = FSaved.cbegin(); it != FSaved.cend(); ++it)
        qputenv(it.key(), it.value());
    FSaved.clear();
}

void TstDisplayProbe::setEnvironment(const QString& environment) const {
    // Pairs are split on spaces, so a value cannot hold one; "DISPLAY=" sets DISPLAY with an empty
    // value.
    for (const QString& pair : environment.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        // The name is encoded as Latin-1, the filled value in the local 8-bit encoding.
        qputenv(pair.left(equals).toLatin1(), filled(pair.mid(equals + 1)).toLocal8Bit());
    }
}

QString TstDisplayProbe::filled(QString text) const {
    // Used on the row's variables and on its expected problem alike, so "$RUNTIME/dead" in both
    // becomes the same path in the temporary folder.
    return text.replace(QStringLiteral("$RUNTIME"), FRuntime.path())
        .replace(QStringLiteral("$SOCKET"), QString::number(FPair[0]));
}

void TstDisplayProbe::judgesDisplay_data() {
    QTest::addColumn<QString>("environment"); // NAME=VALUE pairs set for the row
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("installed"); // the platform plugins taken as installed
    QTest::addColumn<QString>("problem");

    // Rows take kInstalled unless they give a list of their own.
    auto row = [](const char* name, const QString& environment, const QStringList& arguments,
                  const QString& problem, const QString& installed = kInstalled) {
        QTest::newRow(name) << environment << arguments << installed << problem;
    };
    // Joins two reasons, in the order the platforms were tried.
    auto both = [](const QString& first, const QString& second) {
        return first + QStringLiteral(", and ") + second;
    };
    const QString none;
    const QString noDisplay = QStringLiteral("DISPLAY is not set");
    const QString noWaylandPlugin =
        QStringLiteral("the platform plugin 'wayland' is not installed");
    const QString deadWayland =
        QStringLiteral("no Wayland compositor at $RUNTIME/dead accepts a connection");
    const QString badName = QStringLiteral("'bad::name' is not an X display name");

    // X, the default.
    row("nothing set", "", {}, noDisplay);
    // An empty DISPLAY is judged like an unset one.
    row("empty DISPLAY", "DISPLAY=", {}, noDisplay);
    row("malformed DISPLAY", "DISPLAY=bad::name", {}, badName);
    // -display in any spelling is preferred to DISPLAY.
    row("-display over DISPLAY", "DISPLAY=other::name", {"-display", "bad::name"}, badName);
    row("--display over DISPLAY", "DISPLAY=other::name", {"--display", "bad::name"}, badName);
    row("-display= over DISPLAY", "DISPLAY=other::name", {"-display=bad::name"}, badName);
    row("--display= over DISPLAY", "DISPLAY=other::name", {"--display=bad::name"}, badName);
    // Of two -display options, the last one is judged.
    row("the last -display", "", {"-display=other::name", "-display", "bad::name"}, badName);
    // An empty -display does not count, so DISPLAY is judged.
    row("empty -display leaves DISPLAY", "DISPLAY=bad::name", {"-display", ""}, badName);
    // With only offscreen installed, xcb fails as missing even though DISPLAY is set.
    row("no xcb plugin", "DISPLAY=:0", {}, "the platform plugin 'xcb' is not installed",
        "offscreen");

    // A platform chosen: by -platform in any spelling, else by QT_QPA_PLATFORM.
    row("offscreen from the environment", "QT_QPA_PLATFORM=offscreen", {}, none);
    row("-platform offscreen", "", {"-platform", "offscreen"}, none);
    row("--platform=offscreen", "", {"--platform=offscreen"}, none);
    row("offscreen with arguments", "", {"-platform=offscreen:configfile=/x.json"}, none);
    // The minimal platform needs no display, so -display is not judged.
    row("no display needed, none read", "", {"-platform", "minimal", "-display", "bad::name"},
        none);
    row("-platform over QT_QPA_PLATFORM", "QT_QPA_PLATFORM=offscreen", {"-platform=xcb"},
        noDisplay);
    row("chosen xcb, no DISPLAY", "QT_QPA_PLATFORM=xcb", {}, noDisplay);
    row("chosen xcb, malformed DISPLAY", "QT_QPA_PLATFORM=xcb DISPLAY=bad::name", {}, badName);
    // Platform names are matched without regard to case.
    row("chosen xcb in capitals", "QT_QPA_PLATFORM=XCB", {}, noDisplay);
    // Arguments after ':' do not change which platform is judged.
    row("chosen xcb with arguments", "QT_QPA_PLATFORM=xcb:nodri", {}, noDisplay);
    row("empty QT_QPA_PLATFORM chooses none", "QT_QPA_PLATFORM=", {}, noDisplay);
    // ";" is not empty but names no platform, which is a problem of its own that names its source.
    row("QT_QPA_PLATFORM names none", "QT_QPA_PLATFORM=;", {}, "QT_QPA_PLATFORM names no platform");
    row("-platform names none", "QT_QPA_PLATFORM=offscreen", {"-platform="},
        "-platform names no platform");
    row("plugin not installed", "QT_QPA_PLATFORM=bogus", {},
        "the platform plugin 'bogus' is not installed");
    // Platforms are tried in order, and one that can open, here offscreen, is enough.
    row("a list falls back", "", {"-platform", "bogus;xcb;offscreen"}, none);
    // A platform named twice is reported once, in the order of its first appearance.
    row("a list, every reason once", "QT_QPA_PLATFORM=xcb;bogus;xcb", {},
        both(noDisplay, "the platform plugin 'bogus' is not installed"));
    row("wayland;xcb, no Wayland plugin",
        "QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=live XDG_RUNTIME_DIR=$RUNTIME", {},
        both(noWaylandPlugin, noDisplay));
    row("wayland;xcb, live socket",
        "QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=live XDG_RUNTIME_DIR=$RUNTIME", {}, none,
        kWithWayland);
    row("wayland;xcb, dead socket",
        "QT_QPA_PLATFORM=wayland;xcb WAYLAND_DISPLAY=dead XDG_RUNTIME_DIR=$RUNTIME", {},
        both(deadWayland, noDisplay), kWithWayland);
    row("-platform wayland, dead socket", "WAYLAND_DISPLAY=dead XDG_RUNTIME_DIR=$RUNTIME",
        {"-platform", "wayland"}, deadWayland, kWithWayland);
    row("wayland-egl is Wayland", "WAYLAND_DISPLAY=dead XDG_RUNTIME_DIR=$RUNTIME",
        {"-platform", "wayland-egl"}, deadWayland, kWithWayland);

    // Wayland first, then X, when WAYLAND_DISPLAY is set or the session says Wayland.
    row("stale WAYLAND_DISPLAY", "WAYLAND_DISPLAY=dead XDG_RUNTIME_DIR=$RUNTIME", {},
        both(deadWayland, noDisplay), kWithWayland);
    // A Wayland socket is named, yet with no Wayland plugin the reason is the missing plugin.
    row("stale WAYLAND_DISPLAY, no Wayland plugin", "WAYLAND_DISPLAY=dead XDG_RUNTIME_DIR=$RUNTIME",
        {}, both(noWaylandPlugin, noDisplay));
    row("stale WAYLAND_DISPLAY, malformed DISPLAY",
        "WAYLAND_DISPLAY=dead XDG_RUNTIME_DIR=$RUNTIME DISPLAY=bad::name", {},
        both(deadWayland, badName), kWithWayland);
    // XDG_SESSION_TYPE=x11 does not stop the set WAYLAND_DISPLAY from being tried first.
    row("stale WAYLAND_DISPLAY, X session",
        "WAYLAND_DISPLAY=dead XDG_RUNTIME_DIR=$RUNTIME XDG_SESSION_TYPE=x11", {},
        both(deadWayland, noDisplay), kWithWayland);
    row("Wayland session", "WAYLAND_DISPLAY=live XDG_RUNTIME_DIR=$RUNTIME", {}, none, kWithWayland);
    row("Wayland session, no Wayland plugin", "WAYLAND_DISPLAY=live XDG_RUNTIME_DIR=$RUNTIME", {},
        both(noWaylandPlugin, noDisplay));
    // An absolute WAYLAND_DISPLAY is used as given, without XDG_RUNTIME_DIR.
    row("WAYLAND_DISPLAY absolute", "WAYLAND_DISPLAY=$RUNTIME/live", {}, none, kWithWayland);
    row("WAYLAND_DISPLAY without XDG_RUNTIME_DIR", "WAYLAND_DISPLAY=live", {},
        both("XDG_RUNTIME_DIR is not set", noDisplay), kWithWayland);
    row("empty WAYLAND_DISPLAY", "WAYLAND_DISPLAY= XDG_RUNTIME_DIR=$RUNTIME", {},
        both("WAYLAND_DISPLAY is empty", noDisplay), kWithWayland);
    // With no WAYLAND_DISPLAY, a Wayland session is judged at wayland-0 in the runtime folder.
    row("Wayland session type, no socket", "XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$RUNTIME", {},
        both("no Wayland compositor at $RUNTIME/wayland-0 accepts a connection", noDisplay),
        kWithWayland);
    // The session type is compared exactly, so "Wayland" with a capital is not Wayland and only X
    // is tried.
    row("other session type", "XDG_SESSION_TYPE=Wayland XDG_RUNTIME_DIR=$RUNTIME", {}, noDisplay,
        kWithWayland);
    // An open WAYLAND_SOCKET is enough, whatever WAYLAND_DISPLAY names.
    row("WAYLAND_SOCKET over WAYLAND_DISPLAY",
        "WAYLAND_SOCKET=$SOCKET WAYLAND_DISPLAY=dead XDG_RUNTIME_DIR=$RUNTIME", {}, none,
        kWithWayland);
    row("WAYLAND_SOCKET not a socket",
        "WAYLAND_SOCKET=none WAYLAND_DISPLAY=live XDG_RUNTIME_DIR=$RUNTIME", {},
        both("WAYLAND_SOCKET is not an open socket", noDisplay), kWithWayland);
}

void TstDisplayProbe::judgesDisplay() {
    QFETCH(QString, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, installed);
    QFETCH(QString, problem);

    setEnvironment(environment);
    const TCommandLine commandLine(QStringList{QStringLiteral("velmora")} + arguments);
    // Every row must be a Run, so only command lines the program would go on with are judged.
    QCOMPARE(commandLine.action(), TCommandLine::TAction::Run);
    // The installed names come from the row's space-separated list, not from Qt's plugin folder.
    QCOMPARE(TDisplayProbe::problem(commandLine, installed.split(QLatin1Char(' '))),
             filled(problem));
}

void TstDisplayProbe::findsPluginFolders_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("folders"); // before Qt's own

    QTest::newRow("Qt's own") << "" << QStringList{} << QStringList{};
    // Each QT_PLUGIN_PATH entry contributes its "platforms" subfolder, in order.
    QTest::newRow("QT_PLUGIN_PATH")
        << "QT_PLUGIN_PATH=/a:/b" << QStringList{} << QStringList{"/a/platforms", "/b/platforms"};
    // QT_QPA_PLATFORM_PLUGIN_PATH contributes the folder itself and then its "platforms"
    // subfolder.
    QTest::newRow("QT_QPA_PLATFORM_PLUGIN_PATH")
        << "QT_QPA_PLATFORM_PLUGIN_PATH=/p" << QStringList{} << QStringList{"/p", "/p/platforms"};
    // The option in any spelling replaces the variable, which then adds nothing.
    QTest::newRow("-platformpluginpath over QT_QPA_PLATFORM_PLUGIN_PATH")
        << "QT_QPA_PLATFORM_PLUGIN_PATH=/p" << QStringList{"--platformpluginpath=/q"}
        << QStringList{"/q", "/q/platforms"};
}

void TstDisplayProbe::findsPluginFolders() {
    QFETCH(QString, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, folders);

    setEnvironment(environment);
    const TCommandLine commandLine(QStringList{QStringLiteral("velmora")} + arguments);
    // Qt's own platform folder is always last, after whatever the row adds.
    QCOMPARE(TDisplayProbe::pluginFolders(commandLine),
             folders + QStringList{QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                   QStringLiteral("/platforms")});
}

void TstDisplayProbe::readsInstalledPlatforms() {
    // The program's package depends on Qt's xcb and offscreen plugins.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms";
    const QStringList installed = TDisplayProbe::installedPlatforms({qtFolder});
    QVERIFY2(installed.contains("xcb") && installed.contains("offscreen"),
             qPrintable(installed.join(' ')));

    // A plugin is known by the keys in its metadata, not by its file name; a file that only
    // looks like a plugin is none.
    QTemporaryDir folder;
    // A copy of the minimal plugin under another file name still reports "minimal".
    QVERIFY(QFile::copy(qtFolder + "/libqminimal.so", folder.filePath("libqcopy.so")));
    QFile junk(folder.filePath("libqjunk.so"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a plugin");
    junk.close();
    // Of this folder only the copy counts; the junk file and the folder that does not exist add
    // nothing.
    QCOMPARE(TDisplayProbe::installedPlatforms({folder.path(), folder.filePath("none")}),
             QStringList{"minimal"});
}

// No GUI application is created, so the probe runs without any platform being opened.
QTEST_GUILESS_MAIN(TstDisplayProbe)
#include "tst_displayprobe.moc"
