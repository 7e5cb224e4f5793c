// SPDX-License-Identifier: MIT
// The plugin in real processes: loaded from the environment or from -plugin, in a Qt Widgets
// program and in a QGuiApplication alone, with keys of VELMORA_KEYS, in a program that quits
// while its window is loose; and `velmora --run`, which starts a program with it.
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

/// One run: what to start, with what, and what must come of it.
struct TRun {
    // runs() compares this only with "probe"; any other value starts the velmora program.
    QString program;         // "probe" or "velmora", the build's
    QStringList arguments;   // after the program
    // Applied after the withPlugin settings and the removals, so a row can override or unset them;
    // the value is everything after the first '=', so "VELMORA_KEYS= back = Ctrl+Shift+B ;
    // fall=F9" keeps its later '=' and its spaces.
    QStringList environment; // NAME=VALUE added to the test's own, or NAME= to unset it
    // The expected exit code; the process must also exit normally, since a crash fails the row
    // even when this matches.
    int status;
    // An empty list means stdout must be exactly empty, because "".split('\n') gives one empty
    // string, which is also what runs() appends to this list.
    QStringList output; // stdout's lines
    // Matched after lines starting "This plugin does not support" are dropped; it is a regular
    // expression, so '+' and similar characters are escaped.
    QString errorLine;  // a pattern stderr's one line must match; empty: nothing on stderr
    bool withPlugin;    // QT_QPA_GENERIC_PLUGINS and QT_PLUGIN_PATH set to the build's plugin
};
} // namespace
// Needed so that QTest::addColumn<TRun> and QFETCH can carry the struct through the data table.
Q_DECLARE_METATYPE(TRun)

class TstPluginProcess : public QObject {
    Q_OBJECT
private slots:
    void runs_data();
    void runs();

private:
    // One directory for the whole test object, shared by every row; QTemporaryDir removes it when
    // the object is destroyed.
    QTemporaryDir m_runtime;
};

void TstPluginProcess::runs_data() {
    QTest::addColumn<TRun>("run");
    // root is the directory put in QT_PLUGIN_PATH, and --run is expected to put it there too.
    const QString probe = QStringLiteral(VELMORA_PROBE);
    const QString root = QStringLiteral(VELMORA_PLUGIN_ROOT_DIR);
    // The probe reports these keys in this order, so the expected lines below follow the same
    // order.
    const QStringList bothKeys = {"Ctrl+Alt+G", "Ctrl+Alt+Z", "Ctrl+Alt+H", "G"};
    // With the defaults, the two Ctrl+Alt keys are taken, while Ctrl+Alt+H and plain G reach the
    // program.
    const QStringList defaultsTaken = {"Ctrl+Alt+G taken", "Ctrl+Alt+Z taken", "Ctrl+Alt+H reaches",
                                       "G reaches"};
    const QStringList allReach = {"Ctrl+Alt+G reaches", "Ctrl+Alt+Z reaches", "Ctrl+Alt+H reaches",
                                  "G reaches"};

    QTest::newRow("without the plugin every key reaches the program")
        << TRun{"probe", QStringList{"keys"} + bothKeys, {}, 0, allReach, {}, false};
    QTest::newRow("from QT_QPA_GENERIC_PLUGINS")
        << TRun{"probe", QStringList{"keys"} + bothKeys, {}, 0, defaultsTaken, {}, true};
    // withPlugin is false, so QT_QPA_GENERIC_PLUGINS stays removed and only the -plugin argument
    // loads it; QT_PLUGIN_PATH comes from the row.
    QTest::newRow("from -plugin velmora")
        << TRun{"probe",
                QStringList{"keys", "-plugin", "velmora"} + bothKeys,
                {"QT_PLUGIN_PATH=" + root},
                0,
                defaultsTaken,
                {},
                false};
    // The spaces around names, values and ';' are tolerated, and the new keys replace the
    // defaults, which then reach the program.
    QTest::newRow("keys of VELMORA_KEYS")
        << TRun{"probe",
                {"keys", "F9", "Ctrl+Shift+B", "Ctrl+Alt+G", "Ctrl+Alt+Z"},
                {"VELMORA_KEYS= back = Ctrl+Shift+B ; fall=F9"},
                0,
                {"F9 taken", "Ctrl+Shift+B taken", "Ctrl+Alt+G reaches", "Ctrl+Alt+Z reaches"},
                {},
                true};
    // Plain G cannot be a key, so one stderr line names the fault and the defaults stay in force.
    QTest::newRow("a fault in VELMORA_KEYS: one line, the defaults")
        << TRun{"probe",
                QStringList{"keys"} + bothKeys,
                {"VELMORA_KEYS=fall=G"},
                0,
                defaultsTaken,
                "^velmora: VELMORA_KEYS: 'G' types text; add Ctrl, Alt or Meta; the keys stay "
                "Ctrl\\+Alt\\+G and Ctrl\\+Alt\\+Z$",
                true};
    // The same faulty VELMORA_KEYS as the row before, yet no stderr line and no key taken.
    QTest::newRow("a QGuiApplication alone: nothing taken, nothing said") << TRun{
        "probe", QStringList{"gui-keys"} + bothKeys, {"VELMORA_KEYS=fall=G"}, 0, allReach, {},
        true};
    QTest::newRow("the program quits while its window is loose") << TRun{
        "probe", {"quit-while-loose"}, {}, 0, {"put back before the program saved"}, {}, true};

    // velmora --run: the variables added to, the arguments untouched, the status passed on.
    QTest::newRow("--run sets the variables, passes the arguments and the status")
        << TRun{"velmora",
                {"--run", probe, "args", "3", "a b", "-platform", "--run", "", "é"},
                {"QT_QPA_GENERIC_PLUGINS=", "QT_PLUGIN_PATH="},
                3,
                {"QT_QPA_GENERIC_PLUGINS=velmora", "QT_PLUGIN_PATH=" + root, "a b", "-platform",
                 "--run", "", "é"},
                {},
                false};
    // Example: "/opt/a:ROOT:/opt/b" becomes "ROOT:/opt/a:/opt/b", with the root moved to the front
    // and not repeated, while the generic plugins gain ",velmora" after the existing entry.
    QTest::newRow("--run adds to the variables") << TRun{
        "velmora",
        {"--run", probe, "args", "0"},
        {"QT_QPA_GENERIC_PLUGINS=tuiotouch:udp=1", "QT_PLUGIN_PATH=/opt/a:" + root + ":/opt/b"},
        0,
        {"QT_QPA_GENERIC_PLUGINS=tuiotouch:udp=1,velmora",
         "QT_PLUGIN_PATH=" + root + ":/opt/a:/opt/b"},
        {},
        false};
    // withPlugin is false, so only --run can give the probe the plugin.
    QTest::newRow("--run gives the program the plugin") << TRun{
        "velmora", QStringList{"--run", probe, "keys"} + bothKeys, {}, 0, defaultsTaken, {}, false};
    // 127 for a program not found and 126 for one found but not runnable, the statuses a POSIX
    // shell uses; 2 for a usage error.
    QTest::newRow("--run, a program not on PATH")
        << TRun{"velmora", {"--run", "velmora-no-such-program", "x"},
                {},        127,
                {},        "^velmora: velmora-no-such-program: command not found$",
                false};
    QTest::newRow("--run, a path to nothing")
        << TRun{"velmora", {"--run", "/nonexistent/program"},
                {},        127,
                {},        "^velmora: /nonexistent/program: No such file or directory$",
                false};
    QTest::newRow("--run, a file that is no program")
        << TRun{"velmora", {"--run", QStringLiteral(VELMORA_NOT_EXECUTABLE)},
                {},        126,
                {},        "^velmora: .*: Permission denied$",
                false};
    QTest::newRow("--run, a folder")
        << TRun{"velmora", {"--run", "/"}, {}, 126, {}, "^velmora: /: Permission denied$", false};
    QTest::newRow("--run without a program") << TRun{
        "velmora", {"--run"}, {},
        2,         {},        "^velmora: missing value after '--run'; see 'velmora --help'$",
        false};
}

void TstPluginProcess::runs() {
    QFETCH(TRun, run);
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Both are removed so that values from the caller's own environment cannot change what a row
    // sees; QT_PLUGIN_PATH is kept unless a row removes it.
    environment.remove(QStringLiteral("VELMORA_KEYS"));
    environment.remove(QStringLiteral("QT_QPA_GENERIC_PLUGINS"));
    if (run.withPlugin) {
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("velmora"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                           QStringLiteral(VELMORA_PLUGIN_ROOT_DIR));
    }
    for (const QString& setting : run.environment) {
        // section(…, 0, 0) is the text before the first '=', and section(…, 1) is all after it.
        const QString name = setting.section(QLatin1Char('='), 0, 0);
        const QString value = setting.section(QLatin1Char('='), 1);
        if (value.isEmpty())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    // Set last, so no row's settings can replace it.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    process.setProcessEnvironment(environment);
    const QString program = run.program == QLatin1String("probe") ? QStringLiteral(VELMORA_PROBE)
                                                                  : QStringLiteral(VELMORA_PROGRAM);
    process.start(program, run.arguments);
    // Waits at most 60 seconds; on a timeout or a failed start, the failure message is QProcess's
    // error string.
    QVERIFY2(process.waitForFinished(60000), qPrintable(process.errorString()));
    const QString output = QString::fromLocal8Bit(process.readAllStandardOutput());
    // The offscreen platform's notes on what it cannot do are no one's fault.
    QStringList errorLines = QString::fromLocal8Bit(process.readAllStandardError())
                                 .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Dropped before both the status message and the stderr checks, so they never count as output.
    errorLines.removeIf([](const QString& line) {
        return line.startsWith(QLatin1String("This plugin does not support"));
    });
    const QString errors = errorLines.join(QLatin1Char('\n'));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(
        process.exitCode() == run.status,
        qPrintable(QStringLiteral("status %1; stderr: %2").arg(process.exitCode()).arg(errors)));
    // Example: stdout "F9 taken\nCtrl+Shift+B taken\n" splits into the row's lines plus one
    // trailing empty string, so a missing final newline fails.
    QCOMPARE(output.split(QLatin1Char('\n')), run.output + QStringList{QString()});
    if (run.errorLine.isEmpty()) {
        QCOMPARE(errors, QString());
    } else {
        // Exactly one line must remain after the offscreen notes are dropped.
        QVERIFY2(errorLines.size() == 1, qPrintable(errors));
        QVERIFY2(QRegularExpression(run.errorLine).match(errors).hasMatch(), qPrintable(errors));
    }
}

// The test object itself starts no GUI application; only the child processes do.
QTEST_GUILESS_MAIN(TstPluginProcess)
#include "tst_plugin_process.moc"
