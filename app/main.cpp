#include "TCommandLine.h"
#include "TDisplayProbe.h"
#include "uFormFmxPhysics.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include <cstdio>

namespace {

/// The program's icon in every size compiled in (16 to 256 px), for the window and the dock.
QIcon programIcon() {
    QIcon icon;
    for (QDirIterator it(QStringLiteral(":/icons")); it.hasNext();)
        icon.addFile(it.next());
    return icon;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VELMORA_VERSION));

    // Arguments and the display are judged before QApplication, which needs a display to exist.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    TCommandLine commandLine(arguments);
    switch (commandLine.action()) {
    case TCommandLine::TAction::Reject:
        std::fprintf(stderr, "velmora: %s; see 'velmora --help'\n",
                     qPrintable(commandLine.error()));
        return 2;
    case TCommandLine::TAction::ShowHelp:
    case TCommandLine::TAction::ShowVersion: {
        QCoreApplication core(argc, argv);
        commandLine.showAndExit();
    }
    case TCommandLine::TAction::Run:
        break;
    }
    if (const QString problem = TDisplayProbe::problem(commandLine); !problem.isEmpty()) {
        std::fprintf(stderr,
                     "velmora: cannot open a display: %s; run it in a desktop session, or under "
                     "xvfb-run\n",
                     qPrintable(problem));
        return 1;
    }

    QApplication app(argc, argv);
    // Docks match the window to the installed desktop entry by this name, and show the icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    QApplication::setWindowIcon(programIcon());
    auto* form = new TFormFmxPhysics;
    // Closing the window destroys it, and with it the demo: no tick outlives the window.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return app.exec();
}
