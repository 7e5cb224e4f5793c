// SPDX-License-Identifier: MIT
#include "TCommandLine.h"
#include "TDisplayProbe.h"
#include "TFormOpener.h"
#include "TFormShell.h"
#include "TProgramRun.h"
#include "TTranslations.h"
#include "uFormFmxPhysics.h"

#include <QApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QIcon>

#include <clocale>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

namespace {

/// The program's icon in every size compiled in (16 to 256 px), for the window and the dock.
QIcon programIcon() {
    QIcon icon;
    for (QDirIterator it(QStringLiteral(":/icons")); it.hasNext();)
        icon.addFile(it.next());
    return icon;
}

/// Says `what` on one line of stderr, after the program's name.
void tell(const QString& what) {
    std::fprintf(stderr, "velmora: %s\n", qPrintable(what));
}

/// Says on one line why the form cannot be shown; the status to exit with.
int refuseForm(const TFormOpener& opener) {
    tell(opener.error());
    return 2;
}

/// Replaces velmora with the program that `commandLine` names, given the plugin; returns only
/// if it cannot, with the status to exit with.
int runProgram(const TCommandLine& commandLine, char* argv[]) {
    // The program's own file, through any link to it: the plugin lies under its prefix.
    const QFileInfo self(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath());
    const TProgramRun run(self.path());
    if (!run.pluginFound()) {
        tell(QCoreApplication::translate("main",
                                         "the plugin is not installed beside velmora (no %1)")
                 .arg(run.pluginRoot() + QStringLiteral("/generic/" VELMORA_PLUGIN_FILE)));
        return 1;
    }
    // argv as it came, not as read: the program's arguments pass untouched.
    return run.exec(argv + commandLine.programIndex());
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    // Arguments, the form and the display are judged before QApplication, which needs a display
    // to exist: under an application object of their own, so that they speak the user's language.
    int coreArgc = argc;
    std::optional<QCoreApplication> core(std::in_place, coreArgc, argv);
    TTranslations translations(TTranslations::programFolder());
    translations.install();
    // The system's reasons (a file not found) in the language the program speaks there: the
    // user's when it has a catalog for it, else English, as before the program spoke any other.
    if (!translations.hasProgramCatalog())
        std::setlocale(LC_MESSAGES, "C");
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const TCommandLine commandLine(arguments);
    switch (commandLine.action()) {
    case TCommandLine::TAction::Reject:
        tell(QCoreApplication::translate("main", "%1; see 'velmora --help'")
                 .arg(commandLine.error()));
        return 2;
    case TCommandLine::TAction::ShowHelp:
    case TCommandLine::TAction::ShowVersion:
        std::fputs(qPrintable(commandLine.text()), stdout);
        return 0;
    case TCommandLine::TAction::RunProgram:
        return runProgram(commandLine, argv);
    case TCommandLine::TAction::Run:
        break;
    }
    // A form is read and checked first: a bad one is told as such, display or not.
    std::optional<TFormOpener> opener;
    if (!commandLine.formFile().isEmpty()) {
        opener.emplace(commandLine.formFile());
        if (!opener->ok())
            return refuseForm(*opener);
    }
    if (const QString problem = TDisplayProbe::problem(commandLine); !problem.isEmpty()) {
        tell(
            QCoreApplication::translate(
                "main", "cannot open a display: %1; run it in a desktop session, or under xvfb-run")
                .arg(problem));
        return 1;
    }
    core.reset();

    // Qt reads its options only as "-name value"; it gets them so, and keeps a reference to the
    // count and the strings for as long as it lives.
    std::vector<QByteArray> qtArguments;
    for (const QString& argument : commandLine.qtArguments())
        qtArguments.push_back(argument.toLocal8Bit());
    std::vector<char*> qtArgv;
    for (QByteArray& argument : qtArguments)
        qtArgv.push_back(argument.data());
    qtArgv.push_back(nullptr);
    int qtArgc = int(qtArguments.size());
    QApplication app(qtArgc, qtArgv.data());
    translations.install();
    // Docks match the window to the installed desktop entry by this name, and show the icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    QApplication::setWindowIcon(programIcon());
    if (opener) {
        std::unique_ptr<QWidget> form = opener->load();
        for (const QString& line : opener->leftOut())
            std::fprintf(stderr, "%s\n", qPrintable(line));
        if (!form)
            return refuseForm(*opener);
        TFormShell::showForm(std::move(form), opener->path());
        return app.exec();
    }
    auto* window = new TFormFmxPhysics;
    // Closing the window destroys it, and with it the demo: no tick outlives the window.
    window->setAttribute(Qt::WA_DeleteOnClose);
    TFormShell::openDroppedFormsInPlaceOf(window);
    window->show();
    return app.exec();
}
