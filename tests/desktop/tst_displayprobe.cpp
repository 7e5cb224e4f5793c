#include "TCommandLine.h"
#include "TDisplayProbe.h"

#include <QtTest>

/// When the program refuses to start for want of a display, and when it leaves that to Qt. Rows
/// that need no X server; a live and a dead server are in installed_window.sh and installed.sh.
class TstDisplayProbe : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void judgesDisplay_data();
    void judgesDisplay();

private:
    static constexpr const char* kVariables[] = {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "DISPLAY"};
    QHash<QByteArray, QByteArray> FSaved;
};

void TstDisplayProbe::init() {
    for (const char* name : kVariables) {
        if (qEnvironmentVariableIsSet(name))
            FSaved.insert(name, qgetenv(name));
        qunsetenv(name);
    }
}

void TstDisplayProbe::cleanup() {
    for (const char* name : kVariables)
        qunsetenv(name);
    for (auto it = FSaved.cbegin(); it != FSaved.cend(); ++it)
        qputenv(it.key(), it.value());
    FSaved.clear();
}

void TstDisplayProbe::judgesDisplay_data() {
    QTest::addColumn<QString>("environment"); // NAME=VALUE pairs set for the row
    QTest::addColumn<QString>("arguments");
    QTest::addColumn<QString>("problem");

    QTest::newRow("nothing set") << ""
                                 << ""
                                 << "DISPLAY is not set";
    QTest::newRow("empty DISPLAY") << "DISPLAY="
                                   << ""
                                   << "DISPLAY is not set";
    QTest::newRow("malformed DISPLAY") << "DISPLAY=no::display"
                                       << ""
                                       << "'no::display' is not an X display name";
    QTest::newRow("-display over DISPLAY") << "DISPLAY=other::name"
                                           << "-display bad::name"
                                           << "'bad::name' is not an X display name";
    QTest::newRow("platform from the environment") << "QT_QPA_PLATFORM=offscreen"
                                                   << ""
                                                   << "";
    QTest::newRow("platform from the command line") << ""
                                                    << "-platform offscreen"
                                                    << "";
    QTest::newRow("chosen platform, malformed DISPLAY") << "QT_QPA_PLATFORM=xcb DISPLAY=no::display"
                                                        << ""
                                                        << "";
    QTest::newRow("empty QT_QPA_PLATFORM chooses none") << "QT_QPA_PLATFORM="
                                                        << ""
                                                        << "DISPLAY is not set";
    QTest::newRow("Wayland session") << "WAYLAND_DISPLAY=wayland-0"
                                     << ""
                                     << "";
}

void TstDisplayProbe::judgesDisplay() {
    QFETCH(QString, environment);
    QFETCH(QString, arguments);
    QFETCH(QString, problem);

    for (const QString& pair : environment.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype equals = pair.indexOf(QLatin1Char('='));
        qputenv(pair.left(equals).toLatin1(), pair.mid(equals + 1).toLocal8Bit());
    }
    const TCommandLine commandLine(QStringList{QStringLiteral("velmora")} +
                                   arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    QCOMPARE(commandLine.action(), TCommandLine::TAction::Run);
    QCOMPARE(TDisplayProbe::problem(commandLine), problem);
}

QTEST_GUILESS_MAIN(TstDisplayProbe)
#include "tst_displayprobe.moc"
