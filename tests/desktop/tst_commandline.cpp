// SPDX-License-Identifier: MIT
#include "TCommandLine.h"

#include <QtTest>

using TAction = TCommandLine::TAction;
// Registers TAction with Qt's meta-type system, which QTest::addColumn<TAction> and QFETCH need to
// carry the action in a data row.
Q_DECLARE_METATYPE(TAction)

namespace {

/// The options Qt 6.4 itself takes off the command line (QGuiApplication, QApplication and the
/// xcb platform plugin), those followed by a value...
const QStringList kQtOptionsWithValue = {"platform",
                                         "platformpluginpath",
                                         "platformtheme",
                                         "plugin",
                                         "qwindowgeometry",
                                         "geometry",
                                         "qwindowtitle",
                                         "title",
                                         "qwindowicon",
                                         "icon",
                                         "session",
                                         "display",
                                         "name",
                                         "visual",
                                         "style",
                                         "stylesheet"};
/// ...and those without.
const QStringList kQtFlags = {"reverse", "widgetcount", "nograb", "dograb", "testability"};

/// An optional value as a row shows it: "-" for none.
QString shown(const std::optional<QString>& value) {
    // Folds an optional value into one QString column: nullopt becomes "-", while a present empty
    // value stays "". The "-platform=" row expects "", so a row can tell an empty value from no
    // value at all.
    return value.value_or(QStringLiteral("-"));
}

} // namespace

/// The arguments the program answers itself, the ones it hands to Qt, in the form Qt reads, and
/// the ones it rejects; and the help, which lists what it takes.
class TstCommandLine : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs each slot once for every row that the slot of the same name with _data adds;
    // QFETCH reads that row's columns by name.
    void readsArguments_data();
    void readsArguments();
    void handsQtEveryOption_data();
    void handsQtEveryOption();
    void helpListsWhatItTakes_data();
    void helpListsWhatItTakes();
    void readsRun_data();
    void readsRun();
};

void TstCommandLine::readsArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TAction>("action");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("qtArguments"); // after the program's path; for Run only
    QTest::addColumn<QString>("platform");        // "-" for none; not for Reject
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("form"); // not for Reject

    // The error every accepted row expects, compared with error() as an empty string.
    const QString none;
    // The defaults describe a Run with no Qt arguments, no platform, no display and no form, so
    // each row spells out only the columns in which it differs.
    auto row = [](const char* name, const QStringList& arguments, TAction action,
                  const QString& error, const QStringList& qtArguments = {},
                  const QString& platform = "-", const QString& display = "-",
                  const QString& form = {}) {
        QTest::newRow(name) << arguments << action << error << qtArguments << platform << display
                            << form;
    };
    row("no arguments", {}, TAction::Run, none);
    // Both dash spellings, with the value apart or after '=', reach Qt in one form: "-platform"
    // followed by its value as its own argument.
    row("-platform NAME", {"-platform", "xcb"}, TAction::Run, none, {"-platform", "xcb"}, "xcb");
    row("--platform NAME", {"--platform", "xcb"}, TAction::Run, none, {"-platform", "xcb"}, "xcb");
    row("-platform=NAME", {"-platform=offscreen"}, TAction::Run, none, {"-platform", "offscreen"},
        "offscreen");
    row("--platform=NAME", {"--platform=offscreen"}, TAction::Run, none, {"-platform", "offscreen"},
        "offscreen");
    // Only the first '=' splits name from value; the ':' and the arguments after it stay in the
    // value, and qtValue returns it whole.
    row("--platform=NAME:ARGUMENTS", {"--platform=offscreen:configfile=/tmp/a.json"}, TAction::Run,
        none, {"-platform", "offscreen:configfile=/tmp/a.json"},
        "offscreen:configfile=/tmp/a.json");
    row("-platform=LIST", {"-platform=wayland;xcb"}, TAction::Run, none,
        {"-platform", "wayland;xcb"}, "wayland;xcb");
    // A value left empty after '=' is still a value: Qt gets "", and qtValue returns an empty
    // string rather than nullopt.
    row("-platform= empty", {"-platform="}, TAction::Run, none, {"-platform", ""}, "");
    // Every occurrence is handed to Qt in its place, but qtValue reports the last, here
    // "offscreen".
    row("the last -platform wins", {"-platform", "xcb", "--platform=offscreen"}, TAction::Run, none,
        {"-platform", "xcb", "-platform", "offscreen"}, "offscreen");
    row("-display NAME", {"-display", ":7"}, TAction::Run, none, {"-display", ":7"}, "-", ":7");
    row("--display NAME", {"--display", ":7"}, TAction::Run, none, {"-display", ":7"}, "-", ":7");
    row("-display=NAME", {"-display=:7"}, TAction::Run, none, {"-display", ":7"}, "-", ":7");
    row("--display=NAME", {"--display=:7"}, TAction::Run, none, {"-display", ":7"}, "-", ":7");
    // Mixed spellings keep their order: "--reverse" becomes "-reverse", and
    // "-qwindowgeometry=640x480" becomes two arguments.
    row("Qt's options mixed",
        {"-style", "fusion", "--reverse", "-qwindowgeometry=640x480", "-name", "v", "-display=:3"},
        TAction::Run, none,
        {"-style", "fusion", "-reverse", "-qwindowgeometry", "640x480", "-name", "v", "-display",
         ":3"},
        "-", ":3");
    // The argument after an option that takes a value is that value, even when it starts with a
    // dash, so "-reverse" is not read as a flag here.
    row("a value that starts with a dash", {"-qwindowtitle", "-reverse"}, TAction::Run, none,
        {"-qwindowtitle", "-reverse"});
    row("a value with '='", {"--qwindowtitle=a=b"}, TAction::Run, none, {"-qwindowtitle", "a=b"});
    row("-h", {"-h"}, TAction::ShowHelp, none);
    row("--help", {"--help"}, TAction::ShowHelp, none);
    row("--help-all", {"--help-all"}, TAction::ShowHelp, none);
    row("-v", {"-v"}, TAction::ShowVersion, none);
    row("--version", {"--version"}, TAction::ShowVersion, none);
    // Version is chosen over help whatever their order.
    row("version wins over help", {"--help", "--version"}, TAction::ShowVersion, none);
    // Qt's arguments are compared only for Run, so the empty list here is not checked, while the
    // platform is still read.
    row("after Qt's options", {"-platform=xcb", "--version"}, TAction::ShowVersion, none, {},
        "xcb");
    row("unknown long option", {"--frobnicate"}, TAction::Reject, "unknown option 'frobnicate'");
    row("unknown short option", {"-x"}, TAction::Reject, "unknown option 'x'");
    // Short options are not bundled: "-hv" is looked up as one name.
    row("letters are no short options", {"-hv"}, TAction::Reject, "unknown option 'hv'");
    // A name outside both option lists is rejected like any unknown one; the error quotes only the
    // part before '='.
    row("no QML to debug", {"-qmljsdebugger=port:1234"}, TAction::Reject,
        "unknown option 'qmljsdebugger'");
    row("a form", {"dialog.ui"}, TAction::Run, none, {}, "-", "-", "dialog.ui");
    // The form's name is not checked here, neither its extension nor whether the file exists.
    row("any file is a form, to be read", {"file.txt"}, TAction::Run, none, {}, "-", "-",
        "file.txt");
    row("a form after an option's value", {"-platform", "xcb", "form.ui"}, TAction::Run, none,
        {"-platform", "xcb"}, "xcb", "-", "form.ui");
    // A form may come before the options, and the options still reach Qt in their order.
    row("a form before Qt's options", {"forms/a b.ui", "-style=fusion", "--reverse"}, TAction::Run,
        none, {"-style", "fusion", "-reverse"}, "-", "-", "forms/a b.ui");
    // "--" ends the options: what follows is taken as the form, and "--" itself is not handed to
    // Qt.
    row("a form whose name starts with a dash, after --", {"-display", ":2", "--", "-x.ui"},
        TAction::Run, none, {"-display", ":2"}, "-", ":2", "-x.ui");
    // The form is kept alongside help, because readsArguments compares formFile for every action
    // but Reject.
    row("a form beside --help", {"--help", "form.ui"}, TAction::ShowHelp, none, {}, "-", "-",
        "form.ui");
    // Only one form is taken; the error names the first extra one, and the next row shows options
    // between them make no difference.
    row("two forms", {"a.ui", "b.ui"}, TAction::Reject, "unexpected argument 'b.ui'");
    row("three forms", {"a.ui", "-style", "fusion", "b.ui", "c.ui"}, TAction::Reject,
        "unexpected argument 'b.ui'");
    // An empty argument counts as a form and is rejected for its empty name.
    row("an empty form name", {""}, TAction::Reject, "the form's file name is empty");
    row("option without its value", {"-platform"}, TAction::Reject,
        "missing value after '-platform'");
    row("value given to a flag", {"--version=2"}, TAction::Reject,
        "unexpected value after '--version'");
    row("value given to Qt's flag", {"-reverse=1"}, TAction::Reject,
        "unexpected value after '-reverse'");
}

void TstCommandLine::readsArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(TAction, action);
    QFETCH(QString, error);
    QFETCH(QStringList, qtArguments);
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, form);

    // The program's path goes first, as in argv, and qtArguments is expected to keep it in front.
    const TCommandLine commandLine(QStringList{QStringLiteral("velmora")} + arguments);
    QCOMPARE(commandLine.action(), action);
    QCOMPARE(commandLine.error(), error);
    // Rejected rows check only action and error; their other columns stay at the defaults and are
    // never read.
    if (action == TAction::Reject)
        return;
    // ShowHelp and ShowVersion rows skip this comparison, so their qtArguments column may stay
    // empty even when Qt options are given.
    if (action == TAction::Run)
        QCOMPARE(commandLine.qtArguments(), QStringList{QStringLiteral("velmora")} + qtArguments);
    QCOMPARE(shown(commandLine.qtValue(QStringLiteral("platform"))), platform);
    QCOMPARE(shown(commandLine.qtValue(QStringLiteral("display"))), display);
    QCOMPARE(commandLine.formFile(), form);
}

void TstCommandLine::handsQtEveryOption_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("qtArguments");

    // Each option that takes a value gets four rows, e.g. "--style=v" and "-style v", all expected
    // to reach Qt as {"-style", "v"}.
    for (const QString& name : kQtOptionsWithValue) {
        const QStringList qt = {"-" + name, "v"};
        for (const char* dashes : {"-", "--"}) {
            // addRow formats the row's name, so each spelling gets a name of its own, such as
            // "--style=v".
            QTest::addRow("%s%s v", dashes, qPrintable(name))
                << QStringList{dashes + name, "v"} << qt;
            QTest::addRow("%s%s=v", dashes, qPrintable(name))
                << QStringList{dashes + name + "=v"} << qt;
        }
    }
    // Flags get one row per dash spelling, each handed to Qt with a single dash.
    for (const QString& name : kQtFlags) {
        for (const char* dashes : {"-", "--"})
            QTest::addRow("%s%s", dashes, qPrintable(name))
                << QStringList{dashes + name} << QStringList{"-" + name};
    }
}

void TstCommandLine::handsQtEveryOption() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, qtArguments);

    const TCommandLine commandLine(QStringList{QStringLiteral("velmora")} + arguments);
    QCOMPARE(commandLine.error(), QString());
    QCOMPARE(commandLine.action(), TAction::Run);
    QCOMPARE(commandLine.qtArguments(), QStringList{QStringLiteral("velmora")} + qtArguments);
}

void TstCommandLine::helpListsWhatItTakes_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("listed");    // options the help lists
    QTest::addColumn<QStringList>("notListed"); // and those it does not

    // The program's own options: "--help" lists only these, without any of Qt's, while
    // "--help-all" adds every Qt option and still leaves out qmljsdebugger.
    const QStringList own = {"help", "help-all", "version"};
    QTest::newRow("--help") << "--help" << own << kQtOptionsWithValue + kQtFlags;
    QTest::newRow("--help-all") << "--help-all" << own + kQtOptionsWithValue + kQtFlags
                                << QStringList{"qmljsdebugger"};
}

void TstCommandLine::helpListsWhatItTakes() {
    QFETCH(QString, option);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, notListed);

    const TCommandLine commandLine({QStringLiteral("velmora"), option});
    QCOMPARE(commandLine.action(), TAction::ShowHelp);
    const QString help = commandLine.text();
    // The text must end in a newline so that printing it ends the line.
    QVERIFY(help.endsWith(QLatin1Char('\n')));
    // The usage line names the form, and the help points to the manual page, where a form's
    // limits are told.
    QVERIFY2(help.contains(" [options] [FORM.ui]\n"), qPrintable(help));
    QVERIFY2(help.contains("man velmora"), qPrintable(help));

    // Each option line: "  -h, --help  Says..." or "  --platform <name>  Says...".
    static const QRegularExpression optionLine(
        QStringLiteral("^  (?:-\\w, )?--([\\w-]+)( <[^>]+>)?  "),
        QRegularExpression::MultilineOption);
    // Long names of every option line found, checked against the row's lists after the loop.
    QStringList found;
    // The pattern takes lines beginning with two spaces, an optional short form and "--name", an
    // optional "<value>" placeholder and two spaces; group 1 is the long name, group 2 the
    // placeholder.
    for (auto it = optionLine.globalMatch(help); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        found << match.captured(1);
        // Whatever the help lists, the program takes.
        QStringList arguments = {QStringLiteral("velmora"), "--" + match.captured(1)};
        // A listed placeholder means the option wants a value, so one is passed to avoid a
        // rejection for the missing value.
        if (match.hasCaptured(2))
            arguments << QStringLiteral("value");
        // The option may lead to help, version or Run; only Reject fails, so the help never lists
        // a name the parser refuses.
        QVERIFY2(TCommandLine(arguments).action() != TAction::Reject,
                 qPrintable(arguments.join(' ')));
    }
    // Names missing from the help or present against the row fail with the whole help text, so the
    // message shows what was printed.
    for (const QString& name : listed)
        QVERIFY2(found.contains(name), qPrintable(name + " is not listed in:\n" + help));
    for (const QString& name : notListed)
        QVERIFY2(!found.contains(name), qPrintable(name + " is listed in:\n" + help));
}

void TstCommandLine::readsRun_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TAction>("action");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("program"); // PROGRAM and its arguments, for RunProgram

    const QString none;
    // With program left empty, program() is expected empty and programArguments() an empty list,
    // so rows that do not run a program check that nothing was taken.
    auto row = [](const char* name, const QStringList& arguments, TAction action,
                  const QString& error, const QStringList& program = {}) {
        QTest::newRow(name) << arguments << action << error << program;
    };
    // The first element is the program, the rest its arguments; here it has none.
    row("a program", {"--run", "designer"}, TAction::RunProgram, none, {"designer"});
    row("one dash", {"-run", "qt6ct"}, TAction::RunProgram, none, {"qt6ct"});
    // Whatever follows PROGRAM is its own, options of velmora's and Qt's included.
    row("the program's arguments untouched",
        {"--run", "/usr/bin/p", "-platform", "--help", "--version", "a b", "", "--", "--run"},
        TAction::RunProgram, none,
        {"/usr/bin/p", "-platform", "--help", "--version", "a b", "", "--", "--run"});
    // After "--run" the next argument is the program even when it starts with a dash.
    row("a program whose name starts with a dash", {"--run", "-p"}, TAction::RunProgram, none,
        {"-p"});
    // Help given before "--run" is chosen, and no program is taken.
    row("--help before it wins", {"--help", "--run", "p"}, TAction::ShowHelp, none);
    // "--run" taken as the title's value is no option, so the action stays Run.
    row("--run as another option's value", {"-qwindowtitle", "--run"}, TAction::Run, none);
    // After "--", "--run" is a form's name.
    row("--run after --, a form", {"--", "--run"}, TAction::Run, none);
    row("no program", {"--run"}, TAction::Reject, "missing value after '--run'");
    row("an empty program", {"--run", ""}, TAction::Reject, "the program's name is empty");
    // The program must be a separate argument; "--run=p" is rejected rather than read.
    row("the program after '='", {"--run=p"}, TAction::Reject,
        "--run takes PROGRAM as the next argument, not after '='");
    // Nothing may come before "--run"; the error quotes the first option found there.
    row("a Qt option before it", {"-style", "fusion", "--run", "p"}, TAction::Reject,
        "--run takes no option before it ('-style')");
    row("a form before it", {"a.ui", "--run", "p"}, TAction::Reject,
        "--run takes no form ('a.ui')");
}

void TstCommandLine::readsRun() {
    QFETCH(QStringList, arguments);
    QFETCH(TAction, action);
    QFETCH(QString, error);
    QFETCH(QStringList, program);

    const QStringList all = QStringList{QStringLiteral("velmora")} + arguments;
    const TCommandLine commandLine(all);
    QCOMPARE(commandLine.action(), action);
    QCOMPARE(commandLine.error(), error);
    // value(0) gives an empty QString when the row names no program, matching a commandLine that
    // took none.
    QCOMPARE(commandLine.program(), program.value(0));
    QCOMPARE(commandLine.programArguments(), program.mid(1));
    // programIndex counts from the program's path: for {"velmora", "--run", "designer"} it is 2,
    // so the tail from there is exactly PROGRAM and its arguments.
    if (action == TAction::RunProgram)
        QCOMPARE(all.mid(commandLine.programIndex()), program);
}

// A main with a QCoreApplication, no GUI: parsing runs without any platform plugin.
QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
