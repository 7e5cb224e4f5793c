// Loading checked forms with QUiLoader: the hand-written forms load and show; what QUiLoader
// leaves out is told one line each, at the right line; what it cannot survive is refused.
#include "TUiFileCheck.h"
#include "TUiFormFile.h"
#include "TUiFormLoader.h"
#include "TUiForms.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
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
        << QStringList{"line 6: Dial2 'dial' shown as the class it extends, FancyBase",
                       "line 6: unknown class FancyBase: widget 'dial' left out, with all it "
                       "holds"};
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
