#include "TCommandLine.h"

#include <QtTest>

using TAction = TCommandLine::TAction;
Q_DECLARE_METATYPE(TAction)

/// The arguments the program answers itself, the ones it leaves to Qt and the ones it rejects.
class TstCommandLine : public QObject {
    Q_OBJECT
private slots:
    void readsArguments_data();
    void readsArguments();
};

void TstCommandLine::readsArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TAction>("action");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");

    const QString none;
    auto row = [](const char* name, const QString& arguments, TAction action, const QString& error,
                  const QString& platform = {}, const QString& display = {}) {
        QTest::newRow(name) << arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts) << action
                            << error << platform << display;
    };
    row("no arguments", "", TAction::Run, none);
    row("-platform NAME", "-platform xcb", TAction::Run, none, "xcb");
    row("--platform=NAME", "--platform=offscreen", TAction::Run, none, "offscreen");
    row("-display NAME", "-display :7", TAction::Run, none, {}, ":7");
    row("Qt's options mixed", "-style fusion -reverse -qwindowgeometry 640x480 -name v -display :3",
        TAction::Run, none, {}, ":3");
    row("Qt's option=value", "-style=fusion -stylesheet=a.qss", TAction::Run, none);
    row("-h", "-h", TAction::ShowHelp, none);
    row("--help", "--help", TAction::ShowHelp, none);
    row("--help-all", "--help-all", TAction::ShowHelp, none);
    row("-v", "-v", TAction::ShowVersion, none);
    row("--version", "--version", TAction::ShowVersion, none);
    row("version wins over help", "--help --version", TAction::ShowVersion, none);
    row("after Qt's options", "-platform xcb --version", TAction::ShowVersion, none, "xcb");
    row("unknown long option", "--frobnicate", TAction::Reject, "unknown option 'frobnicate'");
    row("unknown short option", "-x", TAction::Reject, "unknown option 'x'");
    row("letters are no short options", "-hv", TAction::Reject, "unknown option 'hv'");
    row("plain argument", "file.txt", TAction::Reject, "unexpected argument 'file.txt'");
    row("plain argument after a value", "-platform xcb extra", TAction::Reject,
        "unexpected argument 'extra'", "xcb");
    row("plain argument beside --help", "--help extra", TAction::Reject,
        "unexpected argument 'extra'");
    row("option without its value", "-platform", TAction::Reject,
        "missing value after '-platform'");
    row("value given to a flag", "--version=2", TAction::Reject,
        "unexpected value after '--version'");
}

void TstCommandLine::readsArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(TAction, action);
    QFETCH(QString, error);
    QFETCH(QString, platform);
    QFETCH(QString, display);

    const TCommandLine commandLine(QStringList{QStringLiteral("velmora")} + arguments);
    QCOMPARE(commandLine.action(), action);
    QCOMPARE(commandLine.error(), error);
    QCOMPARE(commandLine.platform(), platform);
    QCOMPARE(commandLine.display(), display);
}

QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
