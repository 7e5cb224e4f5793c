// SPDX-License-Identifier: MIT
#include "SettingsDialog.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // A stack object, so it outlives the event loop that exec runs.
    SettingsDialog dialog;
    dialog.show();
    return app.exec();
}
