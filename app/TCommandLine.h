#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

/// What the program's arguments ask of it, decided before any QApplication exists, so that the
/// answers below need no display.
///
/// The program has no options of its own; as a packaged program it answers --help (-h,
/// --help-all) and --version (-v). Qt's own options (-platform NAME, -display NAME, -style NAME,
/// -reverse, ...; one dash or two) are stepped over with their values and left for QApplication
/// to read. Anything else, an unknown option or a plain argument, is rejected.
class TCommandLine final {
public:
    enum class TAction {
        Run,         ///< start the program
        ShowHelp,    ///< print help (Qt's options too for --help-all), exit 0
        ShowVersion, ///< print "velmora VERSION", exit 0
        Reject,      ///< print error() on one line, exit 2
    };

    /// `arguments` as in argv, the program's path first.
    explicit TCommandLine(const QStringList& arguments);

    TAction action() const { return FAction; }
    /// Why the arguments were rejected, one line without a final period; empty unless Reject.
    QString error() const { return FError; }
    /// The platform named by -platform; empty if none was.
    QString platform() const;
    /// The X display named by -display; empty if none was.
    QString display() const;

    /// Prints the help or the version as Qt's parser does, to stdout, and exits with status 0.
    /// Only for ShowHelp and ShowVersion; needs a QCoreApplication, which names the program in
    /// the help's usage line.
    [[noreturn]] void showAndExit();

private:
    QCommandLineParser FParser;
    QStringList FArguments;
    TAction FAction = TAction::Run;
    QString FError;
};
