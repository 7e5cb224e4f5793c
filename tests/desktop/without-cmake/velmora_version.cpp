// SPDX-License-Identifier: MIT
// A program built against the installed library without CMake (pkg-config, qmake): a dialog's
// widgets fall and come back, and it prints the version of the library it loaded.
#include <velmora/Gravity.h>

#include <QApplication>
#include <QCheckBox>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QCheckBox(QStringLiteral("Falls")));
    window.show();
    auto* gravity = new Velmora::Gravity(&window);
    gravity->start();
    if (gravity->state() != Velmora::Gravity::Falling)
        return 1;
    delete gravity; // puts the widgets back
    std::printf("%s %s\n", VELMORA_VERSION_STR, Velmora::version());
    return 0;
}
