// SPDX-License-Identifier: MIT
#pragma once

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>

/// An ordinary application's main window, as the plugin meets them: a menu bar, two tool bars,
/// docks on two sides (two of them tabbed), a status bar with a message and a permanent widget,
/// and a form in the middle with fields, a list and a button that closes the window. What it
/// saves as it closes (its docks' and tool bars' places, the text typed) is kept in saved*.
class TTestWindow : public QMainWindow {
public:
    TTestWindow() {
        setObjectName(QStringLiteral("testWindow"));
        setWindowTitle(QStringLiteral("Plugin test window"));
        QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
        file->addAction(QStringLiteral("&Open"));
        closeAction = file->addAction(QStringLiteral("&Close"), this, &QWidget::close);
        menuBar()->addMenu(QStringLiteral("&Edit"))->addAction(QStringLiteral("&Copy"));
        for (const char* name : {"mainTools", "viewTools"}) {
            QToolBar* tools = addToolBar(QString::fromLatin1(name));
            tools->setObjectName(QString::fromLatin1(name));
            tools->addAction(QStringLiteral("One"));
            tools->addAction(QStringLiteral("Two"));
        }
        auto* central = new QWidget;
        auto* form = new QFormLayout(central);
        field = new QLineEdit(QStringLiteral("typed before"));
        combo = new QComboBox;
        combo->addItems(
            {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")});
        check = new QCheckBox(QStringLiteral("Check"));
        closeButton = new QPushButton(QStringLiteral("Close window"));
        connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
        form->addRow(QStringLiteral("Name"), field);
        form->addRow(QStringLiteral("Kind"), combo);
        form->addRow(check);
        form->addRow(closeButton);
        setCentralWidget(central);
        leftDock = addDock(QStringLiteral("leftDock"), Qt::LeftDockWidgetArea);
        rightDock = addDock(QStringLiteral("rightDock"), Qt::RightDockWidgetArea);
        tabifyDockWidget(rightDock, addDock(QStringLiteral("tabbedDock"), Qt::RightDockWidgetArea));
        statusBar()->addPermanentWidget(new QLabel(QStringLiteral("permanent")));
        statusBar()->showMessage(QStringLiteral("Ready"));
        resize(640, 420);
    }

    QLineEdit* field;
    QComboBox* combo;
    QCheckBox* check;
    QPushButton* closeButton;
    QAction* closeAction;
    QDockWidget* leftDock;
    QDockWidget* rightDock;
    int closes = 0;
    QByteArray savedState;
    QString savedText;
    QWidget* centralAtClose = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        savedState = saveState();
        savedText = field->text();
        centralAtClose = centralWidget();
        QMainWindow::closeEvent(event);
    }

private:
    QDockWidget* addDock(const QString& name, Qt::DockWidgetArea area) {
        auto* dock = new QDockWidget(name, this);
        dock->setObjectName(name);
        auto* list = new QListWidget;
        list->addItems({name + QStringLiteral(" one"), name + QStringLiteral(" two")});
        dock->setWidget(list);
        addDockWidget(area, dock);
        return dock;
    }
};
