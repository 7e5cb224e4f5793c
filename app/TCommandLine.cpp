// SPDX-License-Identifier: MIT
#include "TCommandLine.h"

#include "Clause.h"

#include <QCoreApplication>

namespace {

/// One of the options that QGuiApplication, QApplication and the xcb platform plugin take off
/// the command line themselves: its name, the name of its value (none for a flag) and what it
/// does, for --help-all; the last two in English, translated where the help is made.
struct TQtOption {
    // The option's name without dashes, the form in which takesValue, OptionName and the parser's
    // option names compare it.
    const char* Name;
    // Null for a flag: addOptions then gives the option no value name, so the parser takes no
    // argument after it, and takesValue answers false, so RunIndex and qtArguments add or skip no
    // value.
    const char* ValueName;
    // Kept in English through QT_TRANSLATE_NOOP; addOptions translates it, and the value name, in
    // the "TCommandLine" context when it builds the option.
    const char* Description;
};

// Every parser registers each entry, so these options parse instead of failing as unknown; the
// same table drives takesValue and, through it, RunIndex and qtArguments.
const TQtOption kQtOptions[] = {
    {"platform", QT_TRANSLATE_NOOP("TCommandLine", "name"),
     QT_TRANSLATE_NOOP("TCommandLine",
                       "The platform plugin to open the window with (xcb, wayland, offscreen, ...; "
                       "name:arguments), or a list of them separated by ';', tried in order. "
                       "Overrides QT_QPA_PLATFORM.")},
    {"platformpluginpath", QT_TRANSLATE_NOOP("TCommandLine", "folder"),
     QT_TRANSLATE_NOOP("TCommandLine", "Another folder to look for platform plugins in.")},
    {"platformtheme", QT_TRANSLATE_NOOP("TCommandLine", "name"),
     QT_TRANSLATE_NOOP("TCommandLine", "The platform theme, for dialogs and icons (gtk3, ...).")},
    {"plugin", QT_TRANSLATE_NOOP("TCommandLine", "name"),
     QT_TRANSLATE_NOOP("TCommandLine", "Loads an input plugin (evdevtouch, tuiotouch, ...).")},
    {"display", QT_TRANSLATE_NOOP("TCommandLine", "name"),
     QT_TRANSLATE_NOOP("TCommandLine", "The X display to open (xcb), instead of DISPLAY.")},
    {"qwindowgeometry", QT_TRANSLATE_NOOP("TCommandLine", "WxH+X+Y"),
     QT_TRANSLATE_NOOP("TCommandLine", "The window's size and place.")},
    {"geometry", QT_TRANSLATE_NOOP("TCommandLine", "WxH+X+Y"),
     QT_TRANSLATE_NOOP("TCommandLine", "As --qwindowgeometry, on X11 only.")},
    {"qwindowtitle", QT_TRANSLATE_NOOP("TCommandLine", "title"),
     QT_TRANSLATE_NOOP("TCommandLine", "The window's title.")},
    {"title", QT_TRANSLATE_NOOP("TCommandLine", "title"),
     QT_TRANSLATE_NOOP("TCommandLine", "As --qwindowtitle, on X11 only.")},
    {"qwindowicon", QT_TRANSLATE_NOOP("TCommandLine", "file"),
     QT_TRANSLATE_NOOP("TCommandLine", "The window's icon.")},
    {"icon", QT_TRANSLATE_NOOP("TCommandLine", "file"),
     QT_TRANSLATE_NOOP("TCommandLine", "As --qwindowicon, on X11 only.")},
    {"name", QT_TRANSLATE_NOOP("TCommandLine", "name"),
     QT_TRANSLATE_NOOP("TCommandLine",
                       "The program's resource name, as X window managers see it (xcb).")},
    {"visual", QT_TRANSLATE_NOOP("TCommandLine", "id"),
     QT_TRANSLATE_NOOP("TCommandLine", "The X visual to draw with (xcb).")},
    {"nograb", nullptr,
     QT_TRANSLATE_NOOP("TCommandLine", "Never grabs the mouse or the keyboard (xcb).")},
    {"dograb", nullptr,
     QT_TRANSLATE_NOOP("TCommandLine",
                       "Grabs them even under a debugger (xcb, Qt's debug builds).")},
    {"style", QT_TRANSLATE_NOOP("TCommandLine", "name"),
     QT_TRANSLATE_NOOP("TCommandLine", "The widget style (fusion, windows, ...).")},
    {"stylesheet", QT_TRANSLATE_NOOP("TCommandLine", "file"),
     QT_TRANSLATE_NOOP("TCommandLine", "A style sheet for every widget.")},
    {"reverse", nullptr, QT_TRANSLATE_NOOP("TCommandLine", "Lays the window out right to left.")},
    {"session", QT_TRANSLATE_NOOP("TCommandLine", "id"),
     QT_TRANSLATE_NOOP("TCommandLine", "The session to restore, as the session manager gives it.")},
    {"widgetcount", nullptr,
     QT_TRANSLATE_NOOP("TCommandLine",
                       "At exit, prints how many widgets were left and the most at once.")},
    {"testability", nullptr,
     QT_TRANSLATE_NOOP("TCommandLine", "Loads Qt's testability plugin, for UI-testing tools.")},
};

/// The help's own lines, which QCommandLineParser translates through Qt's catalog: Qt's Italian
/// one (Debian 12) lacks them, and the program's supplies them.
[[maybe_unused]] const char* const kParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

/// The program's options, and Qt's: hidden from the help unless `withQtOptions`.
void addOptions(QCommandLineParser& parser, bool withQtOptions) {
    // Qt's options start with one dash, as do -h and -v: read "-word" as one option, not as
    // letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate(
        "TCommandLine",
        "Turns the widgets of a window into rigid bodies that fall, tumble and come to rest.\n"
        "Given a Qt Designer form, FORM.ui, it shows the form and makes its widgets fall;\n"
        "a form may also be dropped on the window. What a form may hold, and the rest,\n"
        "is told in the manual: man velmora.\n"
        "Qt's options work as usual (-platform NAME, -display NAME, -style NAME, -reverse,\n"
        "...; one dash or two, NAME after a space or '='), and --help-all lists them.\n"
        "\n"
        "velmora --run PROGRAM [ARGS...] starts any Qt 6 Widgets program with Velmora's\n"
        "plugin instead: Ctrl+Alt+G makes its active window fall (again: freeze; again:\n"
        "fall on) and Ctrl+Alt+Z puts it back; VELMORA_KEYS=\"fall=KEY;back=KEY\" sets\n"
        "other keys. ARGS are PROGRAM's own; velmora exits with PROGRAM's status (127: not\n"
        "found, 126: not runnable)."));
    // Adds the help option; the constructor checks it under the names "help" and "help-all".
    parser.addHelpOption();
    parser.addVersionOption();
    // --run takes a value, so the parser consumes PROGRAM as the argument after it; the
    // constructor hands the parser nothing beyond PROGRAM.
    parser.addOption(QCommandLineOption(
        QStringLiteral("run"),
        QCoreApplication::translate("TCommandLine",
                                    "Starts PROGRAM with the plugin; the arguments after it are "
                                    "PROGRAM's. Must come last."),
        QStringLiteral("PROGRAM")));
    // Only names the argument in the help's usage line: the parser accepts any number of plain
    // arguments, and the constructor rejects a second one.
    parser.addPositionalArgument(
        QStringLiteral("FORM.ui"),
        QCoreApplication::translate("TCommandLine", "A Qt Designer form to show and drop."),
        QStringLiteral("[FORM.ui]"));
    for (const TQtOption& qtOption : kQtOptions) {
        QCommandLineOption option(
            QString::fromLatin1(qtOption.Name),
            QCoreApplication::translate("TCommandLine", qtOption.Description),
            qtOption.ValueName ? QCoreApplication::translate("TCommandLine", qtOption.ValueName)
                               : QString());
        // A hidden option is still parsed; only helpText leaves it out, which is why text() builds
        // a second parser for --help-all.
        if (!withQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

/// Whether `name` is one of Qt's options that takes a value.
bool takesValue(const QString& name) {
    // A linear search over the table; any other name, "run" and "help" among them, gives false.
    for (const TQtOption& option : kQtOptions) {
        if (name == QLatin1String(option.Name))
            return option.ValueName != nullptr;
    }
    return false;
}

/// The option `argument` names ("style" for "--style=fusion" or "-style"); empty if it is none.
QString OptionName(const QString& argument) {
    if (argument.size() < 2 || !argument.startsWith(QLatin1Char('-')))
        return {};
    // "--style=fusion" gives 2 dashes, then "style=fusion", then the part before '=', "style";
    // "-style" gives "style" the same way.
    const int dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    return argument.mid(dashes).section(QLatin1Char('='), 0, 0);
}

/// The index of --run (or -run) among `arguments` as the parser reads them: not the value of
/// another option, not after "--"; -1 if it is not there.
int RunIndex(const QStringList& arguments) {
    // Starts at 1 to skip the program's path.
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After "--" every argument is a plain one, so a "--run" there would be a form's name.
        if (argument == QLatin1String("--"))
            return -1;
        const QString name = OptionName(argument);
        // "--run=PROGRAM" is not taken: the parser reads it whole, and the constructor rejects it
        // through its isSet("run") branch.
        if (name == QLatin1String("run") && !argument.contains(QLatin1Char('=')))
            return i;
        // Skips the value that this option consumes: in "-display --run", "--run" is the display's
        // name, not the option.
        if (takesValue(name) && !argument.contains(QLatin1Char('=')))
            ++i;
    }
    return -1;
}

} // namespace

TCommandLine::TCommandLine(const QStringList& arguments) : m_arguments(arguments) {
    addOptions(m_parser, false);
    // What follows --run's PROGRAM is PROGRAM's own: the parser never sees it.
    const int run = RunIndex(arguments);
    // Cuts the list after PROGRAM: with ["velmora", "--run", "prog", "-x"], run is 1 and mid(0, 3)
    // keeps "velmora --run prog", so "-x" never reaches the parser. With --run last, the parser
    // itself reports the missing value.
    if (!m_parser.parse(run < 0 ? arguments : arguments.mid(0, run + 2))) {
        m_action = TAction::Reject;
        // The parser's text is a sentence; the one-line message wants a clause.
        m_error = asClause(m_parser.errorText());
    } else if (m_parser.positionalArguments().size() > 1) {
        m_action = TAction::Reject;
        m_error = QCoreApplication::translate("TCommandLine", "unexpected argument '%1'")
                      .arg(m_parser.positionalArguments()[1]);
    } else if (m_parser.positionalArguments().value(0, QStringLiteral("-")).isEmpty()) {
        m_action = TAction::Reject;
        m_error = QCoreApplication::translate("TCommandLine", "the form's file name is empty");
    } else if (m_parser.isSet(QStringLiteral("version"))) {
        // Parse errors come first, then version before help, then --run; plain Run is the default
        // left in m_action.
        m_action = TAction::ShowVersion;
    } else if (m_parser.isSet(QStringLiteral("help")) ||
               m_parser.isSet(QStringLiteral("help-all"))) {
        m_action = TAction::ShowHelp;
    } else if (run >= 0) {
        readRun(run);
    } else if (m_parser.isSet(QStringLiteral("run"))) {
        // Reached only when RunIndex found no --run but the parser did: the "--run=PROGRAM" form,
        // whose '=' RunIndex skips.
        m_action = TAction::Reject;
        m_error = QCoreApplication::translate(
            "TCommandLine", "--run takes PROGRAM as the next argument, not after '='");
    }
}

void TCommandLine::readRun(int run) {
    // Stays Reject unless every check below passes.
    m_action = TAction::Reject;
    // The parser saw nothing after PROGRAM, so any plain argument it found came before --run, as
    // in "velmora form.ui --run prog".
    if (!m_parser.positionalArguments().isEmpty()) {
        m_error = QCoreApplication::translate("TCommandLine", "--run takes no form ('%1')")
                      .arg(formFile());
    } else if (m_parser.optionNames().size() > 1) {
        // The names include "run" itself, so more than one means another option came first;
        // constFirst is that earlier option, since the names keep their order.
        m_error =
            QCoreApplication::translate("TCommandLine", "--run takes no option before it ('-%1')")
                .arg(m_parser.optionNames().constFirst());
    } else if (m_parser.value(QStringLiteral("run")).isEmpty()) {
        m_error = QCoreApplication::translate("TCommandLine", "the program's name is empty");
    } else {
        m_action = TAction::RunProgram;
        // The parser's list is a prefix of m_arguments, so run + 1, the index of PROGRAM there, is
        // its index in m_arguments too.
        m_programIndex = run + 1;
    }
}

QString TCommandLine::program() const {
    // Empty for any other action, or if the index is out of range.
    return m_action == TAction::RunProgram ? m_arguments.value(m_programIndex) : QString();
}

QStringList TCommandLine::programArguments() const {
    // Empty when PROGRAM is the last argument, since mid past the end gives an empty list.
    return m_action == TAction::RunProgram ? m_arguments.mid(m_programIndex + 1) : QStringList();
}

QString TCommandLine::formFile() const {
    // Empty if no plain argument was given.
    return m_parser.positionalArguments().value(0);
}

std::optional<QString> TCommandLine::qtValue(const QString& name) const {
    // Keeps "not given" apart from "given empty", which candidates and xProblem treat differently.
    if (!m_parser.isSet(name))
        return std::nullopt;
    // The parser returns the last value given, the one Qt will read.
    return m_parser.value(name);
}

QStringList TCommandLine::qtArguments() const {
    // The program's path comes first, as argv does; empty if `arguments` was empty.
    QStringList result = {m_arguments.value(0)};
    // The parser gives the names in the order given, and each option's values in that order
    // too.
    QHash<QString, int> valuesTaken;
    // An option given twice appears twice in the names, so valuesTaken counts occurrences per
    // name: with "-style a --style=b", the first gets values[0], "a", and the second values[1],
    // "b".
    for (const QString& name : m_parser.optionNames()) {
        // One dash, the form Qt reads for every option.
        result << QLatin1Char('-') + name;
        if (takesValue(name))
            result << m_parser.values(name).value(valuesTaken[name]++);
    }
    return result;
}

QString TCommandLine::text() const {
    if (m_action == TAction::ShowVersion)
        return QCoreApplication::applicationName() + QLatin1Char(' ') +
               QCoreApplication::applicationVersion() + QLatin1Char('\n');
    // Plain --help: m_parser's help leaves Qt's options out.
    if (!m_parser.isSet(QStringLiteral("help-all")))
        return m_parser.helpText();
    // A fresh parser with Qt's options shown; it only writes help and never parses.
    QCommandLineParser all;
    addOptions(all, true);
    return all.helpText();
}
