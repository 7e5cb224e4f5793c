// SPDX-License-Identifier: MIT
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

/// What the program's arguments ask of it, decided before any QApplication exists, so that the
/// answers below need no display.
///
/// The program takes one plain argument, a Qt Designer form to show (FORM.ui; "--" before it
/// if its name starts with a dash); a second one is rejected. Its one option of its own,
/// "--run PROGRAM [ARGS...]", starts another program with the plugin instead: every argument
/// after PROGRAM is PROGRAM's, untouched, and no form or Qt option may come before it. As a
/// packaged program it answers --help (-h), --help-all and --version (-v). It takes Qt's own
/// options (-platform NAME, -display NAME, -style NAME, -reverse, ...; --help-all lists them), with
/// one dash or two and the value after a space or after '='. Qt itself reads most of them only as
/// "-name value", so qtArguments() gives them back in that form, for QApplication. Anything else,
/// an unknown option, a second plain argument or an empty one, is rejected.
class TCommandLine final {
public:
    enum class TAction {
        Run,         ///< start the program
        ShowHelp,    ///< print text() (Qt's options too for --help-all), exit 0
        ShowVersion, ///< print text(), "velmora VERSION", exit 0
        RunProgram,  ///< start program() with programArguments() and the plugin
        Reject,      ///< print error() on one line, exit 2
    };

    /// `arguments` as in argv, the program's path first.
    explicit TCommandLine(const QStringList& arguments);

    TAction action() const { return m_action; }
    /// Why the arguments were rejected, one line without a final period; empty unless Reject.
    QString error() const { return m_error; }
    /// The form's file as given, the one plain argument; empty if none was given.
    QString formFile() const;
    /// The value of Qt's option `name` ("platform", "display", ...; no dashes) as Qt will read
    /// it: the last one given, possibly empty; none if the option was not given.
    std::optional<QString> qtValue(const QString& name) const;
    /// The arguments to construct QApplication with: the program's path, then Qt's options in
    /// the order given, each as "-name" and, for an option with a value, the value as the next
    /// argument, the one form Qt reads for every option. Only for Run.
    QStringList qtArguments() const;
    /// For RunProgram: the program to start, as given, and the index of that argument in the
    /// arguments; the arguments after it are the program's own.
    QString program() const;
    int programIndex() const { return m_programIndex; }
    QStringList programArguments() const;
    /// The help, or the version, for ShowHelp and ShowVersion, ending in a newline. Needs a
    /// QCoreApplication, which names the program in the help's usage line.
    QString text() const;

private:
    void readRun(int run);

    QCommandLineParser m_parser;
    QStringList m_arguments;
    TAction m_action = TAction::Run;
    QString m_error;
    int m_programIndex = 0;
};
