#include "uFormFmxPhysics.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    auto* form = new TFormFmxPhysics;
    // Closing the window destroys it, and with it the demo: no tick outlives the window.
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->show();
    return app.exec();
}
