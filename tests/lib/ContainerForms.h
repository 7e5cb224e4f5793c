#pragma once

// Windows of ordinary applications, built in code, whose widgets fall: every kind of container
// and layout a window is made of. Each builder returns the window (owned by the caller) and names
// the container whose children fall.

#include <QtWidgets>

#include <memory>

struct TContainerForm {
    std::unique_ptr<QWidget> Window;
    QWidget* Container = nullptr; // inside Window
};

/// A settings dialog: a grid with spans, a group box of radio buttons, radio buttons of the
/// dialog's own, a tab widget, a default button.
inline TContainerForm GridDialog() {
    auto dialog = std::make_unique<QDialog>();
    auto* grid = new QGridLayout(dialog.get());
    auto* name = new QLineEdit("some name here");
    name->setObjectName("name");
    grid->addWidget(new QLabel("&Name:"), 0, 0);
    grid->addWidget(name, 0, 1, 1, 2);
    auto* box = new QGroupBox("Choice");
    auto* inBox = new QVBoxLayout(box);
    inBox->addWidget(new QRadioButton("One"));
    inBox->addWidget(new QRadioButton("Two"));
    grid->addWidget(box, 1, 0, 2, 1);
    auto* alpha = new QRadioButton("Alpha");
    alpha->setObjectName("alpha");
    alpha->setChecked(true);
    auto* beta = new QRadioButton("Beta");
    beta->setObjectName("beta");
    grid->addWidget(alpha, 1, 1);
    grid->addWidget(beta, 1, 2);
    auto* tabs = new QTabWidget;
    auto* text = new QTextEdit("text");
    text->setTabChangesFocus(true);
    tabs->addTab(text, "A");
    tabs->addTab(new QWidget, "B");
    grid->addWidget(tabs, 2, 1, 1, 2);
    auto* ok = new QPushButton("OK");
    ok->setObjectName("ok");
    ok->setDefault(true);
    grid->addWidget(ok, 3, 2);
    dialog->resize(420, 300);
    QWidget* container = dialog.get();
    return {std::move(dialog), container};
}

/// A form layout of labelled fields.
inline TContainerForm FormLayout() {
    auto window = std::make_unique<QWidget>();
    auto* form = new QFormLayout(window.get());
    form->addRow("First name", new QLineEdit("Ada"));
    form->addRow("Last name", new QLineEdit("Lovelace"));
    auto* spin = new QSpinBox;
    spin->setValue(36);
    form->addRow("Age", spin);
    form->addRow("Agree", new QCheckBox("I do"));
    auto* combo = new QComboBox;
    combo->addItems({"Red", "Green", "Blue"});
    form->addRow("Colour", combo);
    window->resize(360, 220);
    QWidget* container = window.get();
    return {std::move(window), container};
}

/// Box layouts nested in each other, with stretch and spacers.
inline TContainerForm NestedBoxes() {
    auto window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(window.get());
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Search"));
    top->addWidget(new QLineEdit, 2);
    top->addWidget(new QPushButton("Go"), 1);
    column->addLayout(top);
    column->addSpacing(20);
    auto* middle = new QHBoxLayout;
    middle->addStretch(1);
    middle->addWidget(new QSlider(Qt::Horizontal), 3);
    middle->addSpacerItem(new QSpacerItem(30, 10, QSizePolicy::Fixed));
    middle->addWidget(new QDial);
    column->addLayout(middle);
    column->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(new QPushButton("Cancel"));
    bottom->addWidget(new QPushButton("Apply"));
    column->addLayout(bottom);
    window->resize(400, 260);
    QWidget* container = window.get();
    return {std::move(window), container};
}

/// A splitter falling whole beside a list, and a frame carrying widgets of its own.
inline TContainerForm SplitterAndFrame() {
    auto window = std::make_unique<QWidget>();
    auto* row = new QHBoxLayout(window.get());
    auto* splitter = new QSplitter;
    splitter->addWidget(new QListWidget);
    auto* notes = new QTextEdit("notes");
    notes->setTabChangesFocus(true);
    splitter->addWidget(notes);
    row->addWidget(splitter, 2);
    auto* frame = new QFrame;
    frame->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* inFrame = new QVBoxLayout(frame);
    inFrame->addWidget(new QLabel("In the frame"));
    inFrame->addWidget(new QProgressBar);
    row->addWidget(frame, 1);
    window->resize(480, 240);
    QWidget* container = window.get();
    return {std::move(window), container};
}

/// A splitter as the container itself: its widgets fall, its handles stay.
inline TContainerForm SplitterItself() {
    auto splitter = std::make_unique<QSplitter>();
    splitter->addWidget(new QLabel("left"));
    auto* middle = new QPlainTextEdit("middle");
    middle->setTabChangesFocus(true);
    splitter->addWidget(middle);
    splitter->addWidget(new QPushButton("right"));
    splitter->resize(420, 200);
    QWidget* container = splitter.get();
    return {std::move(splitter), container};
}

/// Widgets placed by hand, without a layout; one hidden.
inline TContainerForm NoLayoutWithAHiddenChild() {
    auto window = std::make_unique<QWidget>();
    auto* label = new QLabel("Placed by hand", window.get());
    label->setGeometry(20, 20, 120, 20);
    auto* button = new QPushButton("Here", window.get());
    button->setGeometry(160, 60, 90, 28);
    auto* check = new QCheckBox("There", window.get());
    check->setGeometry(40, 120, 100, 22);
    auto* hidden = new QLineEdit("hidden", window.get());
    hidden->setObjectName("hidden");
    hidden->setGeometry(40, 160, 100, 22);
    hidden->hide();
    window->resize(300, 220);
    QWidget* container = window.get();
    return {std::move(window), container};
}

/// Style sheets, a font and a palette on the window, which its widgets inherit.
inline TContainerForm InheritedLook() {
    auto window = std::make_unique<QWidget>();
    window->setStyleSheet("QLineEdit { background: #ffe0a0; border: 2px solid #a05000; }"
                          "QPushButton { color: darkgreen; }");
    QFont font = window->font();
    font.setPointSize(13);
    font.setItalic(true);
    window->setFont(font);
    QPalette palette = window->palette();
    palette.setColor(QPalette::WindowText, QColor(0x20, 0x40, 0xA0));
    window->setPalette(palette);
    auto* column = new QVBoxLayout(window.get());
    column->addWidget(new QLabel("Inherited"));
    column->addWidget(new QLineEdit("styled"));
    auto* bold = new QPushButton("Own bold font");
    QFont own;
    own.setBold(true);
    bold->setFont(own);
    column->addWidget(bold);
    window->resize(300, 180);
    QWidget* container = window.get();
    return {std::move(window), container};
}

/// A main window whose central widget falls; its menu, tool bar, dock and status bar stay.
inline TContainerForm MainWindowCentral() {
    auto window = std::make_unique<QMainWindow>();
    window->menuBar()->addMenu("&File")->addAction("&Quit");
    window->addToolBar("Tools")->addAction("Tool");
    auto* dock = new QDockWidget("Dock");
    dock->setWidget(new QListWidget);
    window->addDockWidget(Qt::LeftDockWidgetArea, dock);
    window->statusBar()->showMessage("Ready");
    auto* central = new QWidget;
    auto* grid = new QGridLayout(central);
    grid->addWidget(new QLabel("Central"), 0, 0);
    grid->addWidget(new QLineEdit("field"), 0, 1);
    grid->addWidget(new QCalendarWidget, 1, 0, 1, 2);
    window->setCentralWidget(central);
    window->resize(640, 420);
    return {std::move(window), central};
}
