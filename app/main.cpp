#include "TCommandLine.h"
#include "TDisplayProbe.h"
#include "uFormFmxPhysics.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include <cstdio>
#include <vector>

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
    const TCommandLine commandLine(arguments);
    switch (commandLine.action()) {
    case TCommandLine::TAction::Reject:
        std::fprintf(stderr, "velmora: %s; see 'velmora --help'\n",
                     qPrintable(commandLine.error()));
        return 2;
    case TCommandLine::TAction::ShowHelp:
    case TCommandLine::TAction::ShowVersion: {
        const QCoreApplication core(argc, argv);
        std::fputs(qPrintable(commandLine.text()), stdout);
        return 0;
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
    // Docks match the window to the installed desktop entry by this name, and show the icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELMORA_APP_ID));
    QApplication::setWindowIcon(programIcon());
    auto* form = new TFormFmxPhysics;
    // Closing the window destroys it, and with it the demo: no tick outlives the window.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return app.exec();
}
