#include "TCommandLine.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

/// An option that QGuiApplication, QApplication or the X11 platform plugin takes off the command
/// line itself.
struct TQtOption {
    const char* name;
    bool takesValue;
};

constexpr TQtOption kQtOptions[] = {
    {"platform", true},      {"platformpluginpath", true},
    {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},
    {"geometry", true},      {"qwindowtitle", true},
    {"title", true},         {"qwindowicon", true},
    {"icon", true},          {"session", true},
    {"display", true},       {"name", true},
    {"visual", true},        {"style", true},
    {"stylesheet", true},    {"reverse", false},
    {"widgetcount", false},  {"nograb", false},
    {"dograb", false},       {"testability", false},
};

QString oneLine(QString message) {
    if (message.endsWith(QLatin1Char('.')))
        message.chop(1);
    if (!message.isEmpty())
        message[0] = message[0].toLower();
    return message;
}

} // namespace

TCommandLine::TCommandLine(const QStringList& arguments) : FArguments(arguments) {
    // Qt's options start with one dash, as do -h and -v: read "-word" as one option, not as
    // letters.
    FParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    FParser.setApplicationDescription(QCoreApplication::translate(
        "TCommandLine",
        "Turns the widgets of a window into rigid bodies that fall, tumble and "
        "come to rest.\nIt has no options of its own; Qt's work as usual (-platform NAME, "
        "-display NAME,\n-style NAME, -reverse, ...)."));
    ;
    FParser.addHelpOption();
    FParser.addVersionOption();
    for (const TQtOption& qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        FParser.addOption(option);
    }

    if (!FParser.parse(arguments)) {
        FAction = TAction::Reject;
        FError = oneLine(FParser.errorText());
    } else if (!FParser.positionalArguments().isEmpty()) {
        FAction = TAction::Reject;
        FError = QStringLiteral("unexpected argument '%1'").arg(FParser.positionalArguments()[0]);
    } else if (FParser.isSet(QStringLiteral("version"))) {
        FAction = TAction::ShowVersion;
    } else if (FParser.isSet(QStringLiteral("help")) || FParser.isSet(QStringLiteral("help-all"))) {
        FAction = TAction::ShowHelp;
    }
}

QString TCommandLine::platform() const {
    return FParser.value(QStringLiteral("platform"));
}

QString TCommandLine::display() const {
    return FParser.value(QStringLiteral("display"));
}

void TCommandLine::showAndExit() {
    Q_ASSERT(FAction == TAction::ShowHelp || FAction == TAction::ShowVersion);
    // The parser answers --version, --help and --help-all itself and exits; it returns only when
    // none was given.
    FParser.process(FArguments);
    std::exit(EXIT_SUCCESS);
}
