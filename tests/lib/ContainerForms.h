// SPDX-License-Identifier: MIT
#pragma once

// Windows of ordinary applications, built in code, whose widgets fall: every kind of container
// and layout a window is made of. Each builder returns the window (owned by the caller) and names
// the container whose children fall.

#include <QtWidgets>

#include <functional>
#include <memory>

struct TContainerForm {
    std::unique_ptr<QWidget> Window;
    QWidget* Container = nullptr; // inside Window
    /// The container's own state, in words, where it keeps any beyond its children's places
    /// (which is central, which dock where, the status message...); null where it keeps none.
    std::function<QString()> State;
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
    return {std::move(dialog), container, {}};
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
    return {std::move(window), container, {}};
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
    return {std::move(window), container, {}};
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
    return {std::move(window), container, {}};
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
    return {std::move(splitter), container, {}};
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
    return {std::move(window), container, {}};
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
    return {std::move(window), container, {}};
}

namespace ContainerFormsDetail {
/// What a main window keeps of its parts: which is central, the menu bar, each dock's area,
/// floating and visible state and tab group, each tool bar's area and break, the status message.
inline QString MainWindowState(const QMainWindow& window) {
    QStringList state;
    state << QString("central %1")
                 .arg(window.centralWidget() ? window.centralWidget()->objectName()
                                             : QString("none"));
    state << QString("menu %1").arg(window.menuWidget() ? window.menuWidget()->objectName()
                                                        : QString("none"));
    for (QDockWidget* dock : window.findChildren<QDockWidget*>()) {
        QStringList tabbed;
        for (QDockWidget* other : window.tabifiedDockWidgets(dock))
            tabbed << other->objectName();
        state << QString("dock %1 area %2 floating %3 shown %4 with [%5]")
                     .arg(dock->objectName())
                     .arg(window.dockWidgetArea(dock))
                     .arg(dock->isFloating())
                     .arg(dock->isVisible())
                     .arg(tabbed.join(','));
    }
    for (QToolBar* bar : window.findChildren<QToolBar*>())
        state << QString("tool bar %1 area %2 break %3 shown %4")
                     .arg(bar->objectName())
                     .arg(window.toolBarArea(bar))
                     .arg(window.toolBarBreak(bar))
                     .arg(bar->isVisible());
    state << QString("status bar %1 '%2'")
                 .arg(window.statusBar()->objectName(), window.statusBar()->currentMessage());
    return state.join('\n');
}
} // namespace ContainerFormsDetail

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
    return {std::move(window), central, {}};
}

/// A dialog laid out right to left, at its own size (its height its minimum): a grid whose group
/// box has a layout of its own, fields and buttons.
inline TContainerForm RightToLeft() {
    auto dialog = std::make_unique<QDialog>();
    dialog->setLayoutDirection(Qt::RightToLeft);
    auto* grid = new QGridLayout(dialog.get());
    grid->addWidget(new QLabel("Name:"), 0, 0);
    grid->addWidget(new QLineEdit("right to left"), 0, 1);
    auto* box = new QGroupBox("Options");
    auto* inBox = new QVBoxLayout(box);
    inBox->addWidget(new QCheckBox("First"));
    inBox->addWidget(new QCheckBox("Second"));
    grid->addWidget(box, 1, 0, 1, 2);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    grid->addWidget(buttons, 2, 0, 1, 2);
    QWidget* container = dialog.get();
    return {std::move(dialog), container, {}};
}

/// A window whose style sheet reaches its widgets through their ancestors: rules that match a
/// label in a group box, a field in the frame named "card". At its own size, its height its
/// minimum.
inline TContainerForm DescendantStyleSheets() {
    auto window = std::make_unique<QWidget>();
    window->setStyleSheet("QGroupBox QLabel { color: #803000; padding: 3px; }"
                          "#card QLineEdit { background: #e0f0ff; border: 2px solid #2050a0;"
                          " padding: 2px; }"
                          "#card { background: #f4f4e0; }");
    auto* column = new QVBoxLayout(window.get());
    auto* box = new QGroupBox("Group");
    auto* inBox = new QVBoxLayout(box);
    inBox->addWidget(new QLabel("In the group"));
    inBox->addWidget(new QLabel("Also in the group"));
    column->addWidget(box);
    auto* card = new QFrame;
    card->setObjectName("card");
    auto* inCard = new QFormLayout(card);
    inCard->addRow("Field", new QLineEdit("carded"));
    inCard->addRow("Other", new QLineEdit("also"));
    column->addWidget(card);
    column->addWidget(new QPushButton("Plain"));
    QWidget* container = window.get();
    return {std::move(window), container, {}};
}

/// A main window falling whole: menus, two tool bars, docks in two areas (two of them tabified),
/// a status bar with a message and permanent widgets, and the central widget.
inline TContainerForm MainWindowWhole() {
    auto window = std::make_unique<QMainWindow>();
    QMainWindow* main = window.get();
    QMenuBar* menus = main->menuBar();
    menus->setObjectName("menus");
    menus->addMenu("&File")->addAction("&Quit");
    menus->addMenu("&Edit")->addAction("&Copy");
    QToolBar* tools = main->addToolBar("Tools");
    tools->setObjectName("tools");
    tools->addAction("Tool");
    tools->addAction("Other");
    auto* format = new QToolBar("Format");
    format->setObjectName("format");
    format->addAction("Bold");
    format->addWidget(new QComboBox);
    main->addToolBarBreak();
    main->addToolBar(format);
    const auto dock = [main](const char* name, Qt::DockWidgetArea area, QWidget* content) {
        auto* d = new QDockWidget(name);
        d->setObjectName(name);
        d->setWidget(content);
        main->addDockWidget(area, d);
        return d;
    };
    QDockWidget* files = dock("files", Qt::LeftDockWidgetArea, new QListWidget);
    QDockWidget* outline = dock("outline", Qt::LeftDockWidgetArea, new QTreeWidget);
    main->tabifyDockWidget(files, outline);
    files->raise();
    dock("properties", Qt::RightDockWidgetArea, new QLineEdit("a property"));
    QStatusBar* status = main->statusBar();
    status->setObjectName("status");
    status->addPermanentWidget(new QLabel("Line 1"));
    auto* progress = new QProgressBar;
    progress->setValue(40);
    progress->setMaximumWidth(80);
    status->addPermanentWidget(progress);
    status->showMessage("Ready");
    auto* central = new QWidget;
    central->setObjectName("central");
    auto* grid = new QGridLayout(central);
    grid->addWidget(new QLabel("Central"), 0, 0);
    grid->addWidget(new QLineEdit("field"), 0, 1);
    auto* text = new QTextEdit("text");
    text->setTabChangesFocus(true);
    grid->addWidget(text, 1, 0, 1, 2);
    main->setCentralWidget(central);
    main->resize(720, 480);
    return {std::move(window), main,
            [main] { return ContainerFormsDetail::MainWindowState(*main); }};
}

namespace ContainerFormsDetail {
/// An MDI area with two sub-windows, the second active.
inline std::unique_ptr<QMdiArea> TwoSubWindows() {
    auto area = std::make_unique<QMdiArea>();
    auto* notes = new QTextEdit("notes");
    notes->setTabChangesFocus(true);
    QMdiSubWindow* first = area->addSubWindow(notes);
    first->setObjectName("notes");
    first->setWindowTitle("Notes");
    first->setGeometry(10, 10, 220, 160);
    auto* form = new QWidget;
    auto* column = new QVBoxLayout(form);
    column->addWidget(new QLineEdit("a field"));
    column->addWidget(new QCheckBox("a box"));
    QMdiSubWindow* second = area->addSubWindow(form);
    second->setObjectName("form");
    second->setWindowTitle("Form");
    second->setGeometry(150, 80, 220, 140);
    area->resize(460, 300);
    for (QMdiSubWindow* w : {first, second})
        w->show();
    area->setActiveSubWindow(second);
    return area;
}

inline QString MdiState(const QMdiArea& area) {
    QStringList state;
    for (const auto order :
         {QMdiArea::CreationOrder, QMdiArea::StackingOrder, QMdiArea::ActivationHistoryOrder}) {
        QStringList names;
        for (QMdiSubWindow* w : area.subWindowList(order))
            names << w->objectName();
        state << names.join(',');
    }
    state << QString("active %1")
                 .arg(area.activeSubWindow() ? area.activeSubWindow()->objectName()
                                             : QString("none"));
    return state.join('\n');
}
} // namespace ContainerFormsDetail

/// An MDI area's viewport as the container: its sub-windows fall.
inline TContainerForm MdiViewport() {
    std::unique_ptr<QMdiArea> area = ContainerFormsDetail::TwoSubWindows();
    QMdiArea* mdi = area.get();
    return {std::move(area), mdi->viewport(),
            [mdi] { return ContainerFormsDetail::MdiState(*mdi); }};
}

/// An MDI area itself as the container: what shows in it, its sub-windows, falls.
inline TContainerForm MdiArea() {
    TContainerForm form = MdiViewport();
    form.Container = form.Window.get();
    return form;
}

/// A tab widget's page as the container, in a window with a field before the tab widget.
inline TContainerForm TabPage() {
    auto window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(window.get());
    column->addWidget(new QLineEdit("before the tabs"));
    auto* tabs = new QTabWidget;
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow("First", new QLineEdit("first field"));
    form->addRow("Second", new QLineEdit("second field"));
    form->addRow("", new QCheckBox("Checked"));
    tabs->addTab(page, "Page");
    tabs->addTab(new QLabel("other"), "Other");
    column->addWidget(tabs);
    window->resize(360, 240);
    QWidget* tabBar = tabs->tabBar();
    return {std::move(window), page, [tabs, tabBar] {
                return QString("current %1, tab bar focus %2")
                    .arg(tabs->currentIndex())
                    .arg(tabBar->focusPolicy());
            }};
}

/// A tab widget itself as the container: its tab bar and its page fall.
inline TContainerForm TabWidgetItself() {
    auto tabs = std::make_unique<QTabWidget>();
    QTabWidget* t = tabs.get();
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->addRow("First", new QLineEdit("first field"));
    form->addRow("", new QCheckBox("Checked"));
    t->addTab(page, "Page");
    t->addTab(new QLabel("other"), "Other");
    t->resize(320, 200);
    return {std::move(tabs), t, [t] { return QString("current %1").arg(t->currentIndex()); }};
}

/// A scroll area whose contents fall.
inline TContainerForm ScrollArea() {
    auto area = std::make_unique<QScrollArea>();
    auto* contents = new QWidget;
    auto* column = new QVBoxLayout(contents);
    for (int i = 0; i < 6; ++i)
        column->addWidget(new QLineEdit(QString("line %1").arg(i)));
    area->setWidget(contents);
    area->setWidgetResizable(true);
    area->resize(300, 160);
    QScrollArea* a = area.get();
    return {std::move(area), a, [a, contents] {
                return QString("widget %1, scrolled %2")
                    .arg(a->widget() == contents)
                    .arg(a->verticalScrollBar()->value());
            }};
}

/// A message box: its text, icon and buttons fall.
inline TContainerForm MessageBox() {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, "Title", "Something happened.",
                                             QMessageBox::Ok | QMessageBox::Cancel);
    box->setInformativeText("And here is more about it.");
    QMessageBox* b = box.get();
    return {std::move(box), b, {}};
}

/// A tool box: its buttons and its current page fall.
inline TContainerForm ToolBox() {
    auto box = std::make_unique<QToolBox>();
    auto* first = new QWidget;
    auto* column = new QVBoxLayout(first);
    column->addWidget(new QLineEdit("in the first"));
    column->addWidget(new QCheckBox("also"));
    box->addItem(first, "First");
    box->addItem(new QLabel("second page"), "Second");
    box->resize(280, 220);
    QToolBox* t = box.get();
    return {std::move(box), t, [t] { return QString("current %1").arg(t->currentIndex()); }};
}

/// A central widget that one tab widget fills: what falls is inside the tab widget.
inline TContainerForm LoneFillingChild() {
    auto window = std::make_unique<QWidget>();
    auto* column = new QVBoxLayout(window.get());
    auto* splitter = new QSplitter;
    splitter->addWidget(new QListWidget);
    auto* notes = new QPlainTextEdit("notes");
    notes->setTabChangesFocus(true);
    splitter->addWidget(notes);
    column->addWidget(splitter);
    window->resize(360, 220);
    QWidget* container = window.get();
    return {std::move(window), container, {}};
}
