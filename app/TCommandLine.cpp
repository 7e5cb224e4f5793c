#include "TCommandLine.h"

#include <QCoreApplication>

#include <cstdlib>

namespace {

/// The options that QGuiApplication, QApplication and the X11 platform plugin take off the
/// command line themselves, those followed by a value...
constexpr const char* kQtOptionsWithValue[] = {"platform",      "platformpluginpath",
                                               "platformtheme", "plugin",
                                               "qmljsdebugger", "qwindowgeometry",
                                               "geometry",      "qwindowtitle",
                                               "title",         "qwindowicon",
                                               "icon",          "session",
                                               "display",       "name",
                                               "visual",        "style",
                                               "stylesheet"};
/// ...and those without.
constexpr const char* kQtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "testability"};

/// Qt's sentence ("Unknown option 'x'.") as a clause of the program's one error line.
QString asClause(QString message) {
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
    FParser.addHelpOption();
    FParser.addVersionOption();
    const auto addQtOption = [this](const char* name, const QString& valueName) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), valueName);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        FParser.addOption(option);
    };
    for (const char* name : kQtOptionsWithValue)
        addQtOption(name, QStringLiteral("value"));
    for (const char* name : kQtFlags)
        addQtOption(name, QString());

    if (!FParser.parse(arguments)) {
        FAction = TAction::Reject;
        FError = asClause(FParser.errorText());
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
