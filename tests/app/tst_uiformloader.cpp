// SPDX-License-Identifier: MIT
// Loading checked forms with QUiLoader: the hand-written forms load and show; what QUiLoader
// leaves out is told one line each, at the right line; what it cannot survive is refused.
#include "TUiFileCheck.h"
#include "TUiFormFile.h"
#include "TUiFormLoader.h"
#include "TUiForms.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

QByteArray Property(const QByteArray& name, const QByteArray& value) {
    return "<property name=\"" + name + "\">" + value + "</property>\n";
}

/// A form whose body (from line 5) is a vertical layout (line 5) holding `items` (from line 6
/// on) and then a button named "survivor", which shows that the rest of the form loaded.
QByteArray InColumn(const QByteArray& items, const QByteArray& tail = "") {
    return UiForm("<layout class=\"QVBoxLayout\" name=\"column\">\n" + items +
                      "<item><widget class=\"QPushButton\" name=\"survivor\"/></item>\n"
                      "</layout>\n",
                  "QWidget", tail);
}

/// Shows a loaded form offscreen as the program would, then closes it.
void ShowBriefly(QWidget& form) {
    form.show();
    QCoreApplication::processEvents();
    form.close();
}

} // namespace

class TstUiFormLoader : public QObject {
    Q_OBJECT
private slots:
    // Any warning fails, save the offscreen platform's own limits on showing a window.
    void init() {
        QTest::failOnWarning(QRegularExpression(QStringLiteral(
            "^(?!This plugin does not support (raise\\(\\)|propagateSizeHints\\(\\))$)")));
    }

    void loadsEachTestForm_data();
    void loadsEachTestForm();
    void promotedWidgetsBecomeTheirBase();
    void loadsFiveHundredWidgets();
    void tellsWhatWasLeftOut_data();
    void tellsWhatWasLeftOut();
    void readsValuesAsDesignerMeansThem_data();
    void readsValuesAsDesignerMeansThem();
    void refuses_data();
    void refuses();
    void refusesANamedPipe();
    void readsTheFileOnce_data();
    void readsTheFileOnce();
};

void TstUiFormLoader::loadsEachTestForm_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("rootClass");
    QTest::addColumn<int>("leftOut");
    QTest::newRow("settings dialog") << "settings_dialog.ui"
                                     << "QDialog" << 0;
    QTest::newRow("main window") << "main_window.ui"
                                 << "QMainWindow" << 0;
    QTest::newRow("form layout") << "form_layout.ui"
                                 << "QWidget" << 0;
    QTest::newRow("nested layouts") << "nested_layouts.ui"
                                    << "QWidget" << 0;
    QTest::newRow("tabs and splitter") << "tabs_splitter.ui"
                                       << "QWidget" << 0;
    QTest::newRow("qualified flags") << "qualified_flags.ui"
                                     << "QDialog" << 0;
    QTest::newRow("fixed size dialog") << "fixed_size_dialog.ui"
                                       << "QDialog" << 0;
    QTest::newRow("promoted widget") << "promoted_widget.ui"
                                     << "QWidget" << 3;
}

void TstUiFormLoader::loadsEachTestForm() {
    QFETCH(QString, name);
    QFETCH(QString, rootClass);
    QFETCH(int, leftOut);
    TUiFormLoader loader(QDir(TestFormsFolder()).filePath(name));
    std::unique_ptr<QWidget> form = loader.load(ReadTestForm(name));
    QVERIFY2(form, qPrintable(loader.error()));
    QCOMPARE(loader.error(), QString());
    QCOMPARE(form->metaObject()->className(), rootClass);
    QCOMPARE(loader.leftOut().size(), leftOut);
    QVERIFY(!form->isVisible());
    QVERIFY(form->findChildren<QWidget*>().size() >= 4);
    ShowBriefly(*form);
}

void TstUiFormLoader::promotedWidgetsBecomeTheirBase() {
    const QString path = QDir(TestFormsFolder()).filePath(QStringLiteral("promoted_widget.ui"));
    TUiFormLoader loader(path);
    std::unique_ptr<QWidget> form = loader.load(ReadTestForm(QStringLiteral("promoted_widget.ui")));
    QVERIFY(form);
    auto* temperature = form->findChild<QLabel*>(QStringLiteral("temperature"));
    QVERIFY(temperature);
    QCOMPARE(temperature->text(), QStringLiteral("18 °C"));
    QCOMPARE(temperature->alignment(), Qt::AlignCenter);
    QVERIFY(form->findChild<QFrame*>(QStringLiteral("forecast")));
    QCOMPARE(form->findChild<QLabel*>(QStringLiteral("tuesdayLabel"))->parentWidget()->objectName(),
             QStringLiteral("forecast"));
    QVERIFY(form->findChild<QComboBox*>(QStringLiteral("city"))->isEditable());
    QCOMPARE(loader.leftOut(),
             QStringList({path + ": line 18: TemperatureLabel 'temperature' shown as the class "
                                 "it extends, QLabel",
                          path + ": line 28: ForecastStrip 'forecast' shown as the class it "
                                 "extends, QFrame",
                          path + ": line 51: CityPicker 'city' shown as the class it extends, "
                                 "QComboBox"}));
}

void TstUiFormLoader::loadsFiveHundredWidgets() {
    TUiFormLoader loader(QStringLiteral("generated.ui"));
    std::unique_ptr<QWidget> form = loader.load(WidgetGrid(500));
    QVERIFY2(form, qPrintable(loader.error()));
    QCOMPARE(loader.leftOut(), QStringList());
    // The form's own widgets are named w0, w1, ...; spin boxes and combo boxes hold more.
    int named = 0;
    for (const QWidget* widget : form->findChildren<QWidget*>())
        named += widget->objectName().startsWith(QLatin1Char('w'));
    QCOMPARE(named, 498);
    QCOMPARE(form->findChild<QPushButton*>(QStringLiteral("w495"))->text(),
             QStringLiteral("Item 495"));
    ShowBriefly(*form);
}

void TstUiFormLoader::tellsWhatWasLeftOut_data() {
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QStringList>("lines");
    const QByteArray button = "<item><widget class=\"QPushButton\" name=\"b\"/></item>\n";
    const auto connection = [](const QByteArray& sender, const QByteArray& signal,
                               const QByteArray& receiver, const QByteArray& slot) {
        return " <connections>\n  <connection><sender>" + sender + "</sender><signal>" + signal +
               "</signal><receiver>" + receiver + "</receiver><slot>" + slot +
               "</slot></connection>\n </connections>\n";
    };

    QTest::newRow("an unknown class")
        << InColumn("<item><widget class=\"QLabel\" name=\"a\"/></item>\n"
                    "<item><widget class=\"FluxGauge\" name=\"gauge\">\n"
                    "<widget class=\"QLabel\" name=\"inside\"/>\n"
                    "</widget></item>\n")
        << QStringList{"line 7: unknown class FluxGauge: widget 'gauge' left out, with all it "
                       "holds"};
    QTest::newRow("the same unknown class twice")
        << InColumn("<item><widget class=\"FluxGauge\" name=\"g1\"/></item>\n"
                    "<item><widget class=\"QLabel\" name=\"a\"/></item>\n"
                    "<item><widget class=\"FluxGauge\" name=\"g2\"/></item>\n")
        << QStringList{"line 6: unknown class FluxGauge: widget 'g1' left out, with all it holds",
                       "line 8: unknown class FluxGauge: widget 'g2' left out, with all it holds"};
    QTest::newRow("a custom widget extending an unknown class")
        << InColumn("<item><widget class=\"Dial2\" name=\"dial\"/></item>\n",
                    CustomWidgets({{"Dial2", "FancyBase"}}))
        << QStringList{"line 6: Dial2 'dial' left out, with all it holds: the class it "
                       "extends, FancyBase, is unknown"};
    QTest::newRow("a custom widget extending another")
        << InColumn("<item><widget class=\"Dial3\" name=\"dial\"/></item>\n"
                    "<item><widget class=\"Dial3\" name=\"knob\"/></item>\n",
                    CustomWidgets({{"Dial3", "Dial2"}, {"Dial2", "QFrame"}}))
        << QStringList{"line 6: Dial3 'dial' shown as the class it extends through Dial2, QFrame",
                       "line 7: Dial3 'knob' shown as the class it extends through Dial2, QFrame"};
    QTest::newRow("a custom widget extending another of an unknown class")
        << InColumn("<item><widget class=\"Dial3\" name=\"dial\"/></item>\n",
                    CustomWidgets({{"Dial3", "Dial2"}, {"Dial2", "FancyBase"}}))
        << QStringList{"line 6: Dial3 'dial' left out, with all it holds: the class it extends "
                       "through Dial2, FancyBase, is unknown"};
    QTest::newRow("a property of the wrong type")
        << InColumn("<item><widget class=\"QCheckBox\" name=\"check\">\n" +
                    Property("text", "<string>Remember me</string>") +
                    Property("checked", "<rect><x>0</x><y>0</y><width>1</width><height>1</height>"
                                        "</rect>") +
                    "</widget></item>\n")
        << QStringList{"line 8: property checked of 'check' left out: a rect where bool is "
                       "wanted"};
    QTest::newRow("a property the class has not")
        << InColumn("<item><widget class=\"QLabel\" name=\"label\">\n" +
                    Property("blinkRate", "<number>3</number>") + "</widget></item>\n")
        << QStringList{"line 7: property blinkRate of 'label' left out: QLabel has no such "
                       "property"};
    QTest::newRow("a property of the form's own making")
        << InColumn("<item><widget class=\"QLabel\" name=\"label\">\n"
                    "<property name=\"blinkRate\" stdset=\"0\"><number>3</number></property>\n"
                    "</widget></item>\n")
        << QStringList();
    QTest::newRow("an enum key the property has not")
        << InColumn("<item><widget class=\"QFrame\" name=\"frame\">\n" +
                    Property("frameShape", "<enum>QFrame::Wobbly</enum>") + "</widget></item>\n")
        << QStringList{"line 7: property frameShape of 'frame' left out: 'QFrame::Wobbly' is no "
                       "value of QFrame::Shape"};
    QTest::newRow("an unknown layout class")
        << UiForm("<layout class=\"QFlowLayout\" name=\"flow\">\n"
                  "<item><widget class=\"QLabel\" name=\"a\"/></item>\n"
                  "</layout>\n")
        << QStringList{"line 5: unknown layout class QFlowLayout: layout 'flow' left out, with "
                       "all it holds"};
    QTest::newRow("a slot the receiver has not")
        << InColumn(button, connection("b", "clicked()", "survivor", "explode()"))
        << QStringList{"line 11: connection left out: no slot explode()"};
    QTest::newRow("a signal the sender has not")
        << InColumn(button, connection("b", "exploded()", "survivor", "hide()"))
        << QStringList{"line 11: connection left out: no signal exploded()"};
    QTest::newRow("arguments that do not match")
        << InColumn(button, connection("b", "clicked()", "survivor", "setChecked(bool)"))
        << QStringList{"line 11: connection clicked() → setChecked(bool) left out: their "
                       "arguments do not match"};
    QTest::newRow("a connection to no object")
        << InColumn(button, connection("b", "clicked()", "ghost", "hide()"))
        << QStringList{"line 11: connection clicked() → hide() left out: the form has no object "
                       "'ghost'"};
    QTest::newRow("a picture not found")
        << InColumn("<item><widget class=\"QLabel\" name=\"logo\">\n" +
                    Property("pixmap", "<pixmap>images/no-such-logo.png</pixmap>") +
                    "</widget></item>\n")
        << QStringList{"line 7: picture 'images/no-such-logo.png' left out: no such file in " +
                       TestFormsFolder()};
    for (const char* file : {"images/no-such-icon.png", "images/no-such-icon.svg"})
        QTest::addRow("an icon not found, %s", file)
            << InColumn("<item><widget class=\"QPushButton\" name=\"b\">\n" +
                        Property("icon", QByteArray("<iconset>\n<normaloff>") + file +
                                             "</normaloff>" + file + "</iconset>") +
                        "</widget></item>\n")
            << QStringList{QStringLiteral("line 8: picture '%1' left out: no such file in %2")
                               .arg(QLatin1String(file), TestFormsFolder())};
    QTest::newRow("a tab stop naming no widget")
        << InColumn("", " <tabstops>\n  <tabstop>survivor</tabstop>\n  <tabstop>ghost</tabstop>\n"
                        " </tabstops>\n")
        << QStringList{"line 11: tab stop 'ghost' left out: the form has no widget of that name"};
    QTest::newRow("a resource file")
        << InColumn("", " <resources>\n  <include location=\"icons.qrc\"/>\n </resources>\n")
        << QStringList{"line 10: resource file 'icons.qrc' not read (QUiLoader reads none): its "
                       "pictures are left out"};
}

void TstUiFormLoader::tellsWhatWasLeftOut() {
    QFETCH(QByteArray, form);
    QFETCH(QStringList, lines);
    const QString path = QDir(TestFormsFolder()).filePath(QStringLiteral("made.ui"));
    TUiFormLoader loader(path);
    std::unique_ptr<QWidget> widget = loader.load(form);
    QVERIFY2(widget, qPrintable(loader.error()));
    for (QString& line : lines)
        line.prepend(path + QStringLiteral(": "));
    QCOMPARE(loader.leftOut(), lines);
    if (form.contains("survivor"))
        QVERIFY(widget->findChild<QPushButton*>(QStringLiteral("survivor")));
    ShowBriefly(*widget);
}

void TstUiFormLoader::readsValuesAsDesignerMeansThem_data() {
    QTest::addColumn<QByteArray>("form");      // as newer Designer versions write it
    QTest::addColumn<QByteArray>("shortForm"); // the same, as older ones write it
    QTest::addColumn<QByteArray>("property");  // of the object named "subject"
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("lines"); // told left out, after "FILE: line 7: "
    // `cls` named "subject": a widget in a column, a layout, or the form itself; its property
    // `name` an `element` (<set> or <enum>) of `text`.
    const auto form = [](const QByteArray& cls, const QByteArray& name, const QByteArray& element,
                         const QByteArray& text) {
        const QByteArray property =
            Property(name, "<" + element + ">" + text + "</" + element + ">");
        if (cls == "QMainWindow")
            return UiForm(property + "<widget class=\"QWidget\" name=\"central\"/>\n", cls);
        if (cls.endsWith("Layout"))
            return UiForm("<layout class=\"" + cls + "\" name=\"subject\">\n\n" + property +
                          "<item row=\"0\" column=\"0\"><widget class=\"QLabel\" name=\"a\"/>"
                          "</item>\n</layout>\n");
        return InColumn("<item><widget class=\"" + cls + "\" name=\"subject\">\n" + property +
                        "</widget></item>\n");
    };
    const auto row = [&](const char* what, const QByteArray& cls, const QByteArray& name,
                         const QByteArray& text, const QByteArray& shortText, int value,
                         const QStringList& lines = {}) {
        const QByteArray element = QByteArray(what).contains("enum") ? "enum" : "set";
        QTest::newRow(what) << form(cls, name, element, text) << form(cls, name, element, shortText)
                            << name << value << lines;
    };
    row("alignment, a set", "QLabel", "alignment",
        "Qt::AlignmentFlag::AlignLeft|Qt::AlignmentFlag::AlignVCenter",
        "Qt::AlignLeft|Qt::AlignVCenter", Qt::AlignLeft | Qt::AlignVCenter);
    row("alignment, one flag", "QLabel", "alignment", "Qt::AlignmentFlag::AlignRight",
        "Qt::AlignRight", Qt::AlignRight);
    row("alignment, old and new keys mixed, spaced", "QLabel", "alignment",
        " Qt::AlignHCenter | Qt::AlignmentFlag::AlignTop ", " Qt::AlignHCenter | Qt::AlignTop ",
        Qt::AlignHCenter | Qt::AlignTop);
    row("standard buttons", "QDialogButtonBox", "standardButtons",
        "QDialogButtonBox::StandardButton::Cancel|QDialogButtonBox::StandardButton::Ok",
        "QDialogButtonBox::Cancel|QDialogButtonBox::Ok",
        QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    row("one standard button", "QDialogButtonBox", "standardButtons",
        "QDialogButtonBox::StandardButton::Close", "QDialogButtonBox::Close",
        QDialogButtonBox::Close);
    row("text interaction", "QLabel", "textInteractionFlags",
        "Qt::TextInteractionFlag::LinksAccessibleByMouse|Qt::TextInteractionFlag::"
        "TextSelectableByMouse",
        "Qt::LinksAccessibleByMouse|Qt::TextSelectableByMouse",
        Qt::LinksAccessibleByMouse | Qt::TextSelectableByMouse);
    row("edit triggers", "QListWidget", "editTriggers",
        "QAbstractItemView::EditTrigger::DoubleClicked|QAbstractItemView::EditTrigger::"
        "EditKeyPressed",
        "QAbstractItemView::DoubleClicked|QAbstractItemView::EditKeyPressed",
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    row("a form layout's label alignment", "QFormLayout", "labelAlignment",
        "Qt::AlignmentFlag::AlignRight|Qt::AlignmentFlag::AlignTrailing|Qt::AlignmentFlag::"
        "AlignVCenter",
        "Qt::AlignRight|Qt::AlignTrailing|Qt::AlignVCenter",
        Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    row("a form layout's form alignment", "QFormLayout", "formAlignment",
        "Qt::AlignmentFlag::AlignLeading|Qt::AlignmentFlag::AlignTop",
        "Qt::AlignLeading|Qt::AlignTop", Qt::AlignLeading | Qt::AlignTop);
    row("dock options", "QMainWindow", "dockOptions",
        "QMainWindow::DockOption::AllowTabbedDocks|QMainWindow::DockOption::AnimatedDocks",
        "QMainWindow::AllowTabbedDocks|QMainWindow::AnimatedDocks",
        QMainWindow::AllowTabbedDocks | QMainWindow::AnimatedDocks);
    row("orientation, an enum", "QSlider", "orientation", "Qt::Orientation::Vertical",
        "Qt::Vertical", Qt::Vertical);
    row("a frame's shape, an enum", "QFrame", "frameShape", "QFrame::Shape::Box", "QFrame::Box",
        QFrame::Box);
    row("a widget's own enum", "QLineEdit", "echoMode", "QLineEdit::EchoMode::Password",
        "QLineEdit::Password", QLineEdit::Password);
    row("a widget's own enum, another", "QComboBox", "sizeAdjustPolicy",
        "QComboBox::SizeAdjustPolicy::AdjustToContents", "QComboBox::AdjustToContents",
        QComboBox::AdjustToContents);
    // Named as no enum of the class has it: as written, for the loader to tell, and the
    // property keeps what a new button box has, not every button.
    row("a scope the class has not", "QDialogButtonBox", "standardButtons",
        "QDialogButtonBox::StandardKnob::Ok", "QDialogButtonBox::StandardKnob::Ok",
        QDialogButtonBox::NoButton,
        {"property standardButtons of 'subject' left out: 'QDialogButtonBox::StandardKnob::Ok' "
         "is no value of QDialogButtonBox::StandardButtons"});
    row("a key Qt::Alignment has not", "QLabel", "alignment", "Qt::AlignmentFlag::AlignNowhere",
        "Qt::AlignmentFlag::AlignNowhere", int(QLabel().alignment()),
        {"property alignment of 'subject' left out: 'Qt::AlignmentFlag::AlignNowhere' is no "
         "value of Qt::Alignment"});
}

void TstUiFormLoader::readsValuesAsDesignerMeansThem() {
    QFETCH(QByteArray, form);
    QFETCH(QByteArray, shortForm);
    QFETCH(QByteArray, property);
    QFETCH(int, value);
    QFETCH(QStringList, lines);
    // Given to the loader as older Designer versions write it; a form so written is given as is.
    QCOMPARE(TUiFileCheck(form).formBytes(), shortForm);
    QCOMPARE(TUiFileCheck(shortForm).formBytes(), shortForm);

    TUiFormLoader loader(QStringLiteral("flags.ui"));
    std::unique_ptr<QWidget> widget = loader.load(form);
    QVERIFY2(widget, qPrintable(loader.error()));
    const int line = form.left(form.indexOf("<property name=\"" + property)).count('\n') + 1;
    for (QString& told : lines)
        told.prepend(QStringLiteral("flags.ui: line %1: ").arg(line));
    QCOMPARE(loader.leftOut(), lines);
    QObject* subject = qobject_cast<QMainWindow*>(widget.get())
                           ? widget.get()
                           : widget->findChild<QObject*>(QStringLiteral("subject"));
    QVERIFY(subject);
    const QVariant read = subject->property(property.constData());
    QVERIFY(read.isValid());
    QCOMPARE(read.toInt(), value);
}

void TstUiFormLoader::refuses_data() {
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QString>("error");
    QTest::newRow("what the check refuses")
        << GridItem("2000000000", "0")
        << "grid row 2000000000 at line 7; rows and columns run from 0 to 999";
    QTest::newRow("an unknown top-level class")
        << UiForm("", "Gizmo")
        << "QUiLoader cannot create the form's top-level widget, of class 'Gizmo' (line 4)";
    QTest::newRow("a form of Qt 3") << UiForm("").replace("version=\"4.0\"", "version=\"3.3\"")
                                    << "QUiLoader cannot read it: this file was created using "
                                       "Designer from Qt-3.3 and cannot be read";
    QTest::newRow("an element Designer does not write")
        << UiForm("<gadget/>\n")
        << "QUiLoader cannot read it: unexpected element gadget at line 5, column 9";
    QTest::newRow("larger than the largest form")
        << UiForm(Property("minimumSize", "<size><width>5000</width><height>100</height></size>"))
        << "the form needs 5000 × 480 pixels; at most 4096 × 4096";
    QTest::newRow("a column of labels that fits") << Labels(150) << QString();
    QTest::newRow("a column of labels taller than the largest form")
        << Labels(300) << "the form needs 640 × 6016 pixels; at most 4096 × 4096";
    QTest::newRow("a picture that is a device")
        << UiForm("<widget class=\"QLabel\" name=\"l\">\n" +
                  Property("pixmap", "<pixmap>/dev/zero</pixmap>") + "</widget>\n")
        << "the picture '/dev/zero' at line 6 is not a regular file; a form may name only files";
    QTest::newRow("a style sheet image that is a device")
        << UiForm(Property("styleSheet", "<string>QWidget { background: url(/dev/urandom) }"
                                         "</string>"))
        << "the style sheet image '/dev/urandom' at line 5 is not a regular file; a form may "
           "name only files";
    QTest::newRow("rich text that names a device")
        << UiForm("<widget class=\"QLabel\" name=\"l\">\n" +
                  Property("text", "<string>&lt;img src=\"/dev/zero\"&gt;</string>") +
                  "</widget>\n")
        << "the rich text file '/dev/zero' at line 6 is not a regular file; a form may name "
           "only files";
    QTest::newRow("a URL of a device")
        << UiForm("<widget class=\"QTextBrowser\" name=\"b\">\n" +
                  Property("source", "<url><string>file:///dev/zero</string></url>") +
                  "</widget>\n")
        << "the URL 'file:///dev/zero' at line 6 is not a regular file; a form may name only "
           "files";
}

void TstUiFormLoader::refuses() {
    QFETCH(QByteArray, form);
    QFETCH(QString, error);
    TUiFormLoader loader(QStringLiteral("made.ui"));
    std::unique_ptr<QWidget> widget = loader.load(form);
    QCOMPARE(loader.error(), error);
    QCOMPARE(widget == nullptr, !error.isEmpty());
    QCOMPARE(loader.leftOut(), QStringList());
}

void TstUiFormLoader::refusesANamedPipe() {
    // A pipe with no writer: opening it to read would wait for ever.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath("logo.png")).constData(), 0600), 0);
    TUiFormLoader loader(folder.filePath(QStringLiteral("form.ui")));
    const std::unique_ptr<QWidget> widget =
        loader.load(UiForm("<widget class=\"QLabel\" name=\"l\">\n" +
                           Property("pixmap", "<pixmap>logo.png</pixmap>") + "</widget>\n"));
    QVERIFY(!widget);
    QCOMPARE(loader.error(), QStringLiteral("the picture 'logo.png' at line 6 is not a regular "
                                            "file; a form may name only files"));

    const TUiFormFile file(folder.filePath(QStringLiteral("logo.png")));
    QCOMPARE(file.error(), QStringLiteral("not a regular file"));
}

void TstUiFormLoader::readsTheFileOnce_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");
    QTest::addColumn<qint64>("size");
    const QString form = QDir(TestFormsFolder()).filePath(QStringLiteral("form_layout.ui"));
    QTest::newRow("a form") << form << QString() << QFileInfo(form).size();
    QTest::newRow("missing") << TestFormsFolder() + "/no-such.ui"
                             << "No such file or directory" << qint64(0);
    QTest::newRow("a folder") << TestFormsFolder() << "Is a directory" << qint64(0);
    QTest::newRow("endless") << "/dev/zero"
                             << "not a regular file" << qint64(0);
}

void TstUiFormLoader::readsTheFileOnce() {
    QFETCH(QString, path);
    QFETCH(QString, error);
    QFETCH(qint64, size);
    const TUiFormFile file(path);
    QCOMPARE(file.error(), error);
    QCOMPARE(file.ok(), error.isEmpty());
    QCOMPARE(file.bytes().size(), size);
}

QTEST_MAIN(TstUiFormLoader)
#include "tst_uiformloader.moc"
