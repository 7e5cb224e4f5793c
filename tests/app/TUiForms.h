// SPDX-License-Identifier: MIT
#pragma once

// Forms made for the tests and benchmarks of TUiFileCheck and TUiFormLoader: the hand-written
// ones in tests/forms/, and generated ones whose lines are known. A generated form is
//   line 1  <?xml ...?>
//   line 2  <ui version="4.0">
//   line 3   <class>Form</class>
//   line 4   <widget class="ROOT" name="Form">
//   line 5.. the body, as given
//   then     </widget>, the tail, </ui>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#ifndef VELMORA_TEST_FORMS
#error "VELMORA_TEST_FORMS must name the folder of the test forms"
#endif

/// The folder of the hand-written test forms.
inline QString TestFormsFolder() {
    return QStringLiteral(VELMORA_TEST_FORMS);
}

/// The hand-written test forms' file names, sorted.
inline QStringList TestFormNames() {
    return QDir(TestFormsFolder()).entryList({QStringLiteral("*.ui")}, QDir::Files, QDir::Name);
}

inline QByteArray ReadTestForm(const QString& name) {
    QFile file(QDir(TestFormsFolder()).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A form around `body` (lines from 5 on), its top-level widget of class `root`, `tail` after
/// that widget (custom widgets, connections).
inline QByteArray UiForm(const QByteArray& body, const QByteArray& root = "QWidget",
                         const QByteArray& tail = "") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<ui version=\"4.0\">\n"
           " <class>Form</class>\n"
           " <widget class=\"" +
           root + "\" name=\"Form\">\n" + body + " </widget>\n" + tail + "</ui>\n";
}

/// `depth` widgets nested in one another inside the top-level one, one a line: the n-th
/// (counting the top-level as the first) opens at line 3 + n. Bare widgets have no name, which
/// keeps the file short.
inline QByteArray NestedWidgets(int depth, bool bare = false) {
    QByteArray body;
    for (int i = 2; i <= depth; ++i)
        body += bare ? QByteArray("<widget class=\"QWidget\">\n")
                     : "<widget class=\"QWidget\" name=\"w" + QByteArray::number(i) + "\">\n";
    for (int i = 2; i <= depth; ++i)
        body += "</widget>";
    return UiForm(body + "\n");
}

/// `count` labels in a vertical layout, one a line from line 6 on; with the top-level widget
/// the form holds count + 1 widgets. Bare labels have no text, which keeps the file short.
inline QByteArray Labels(int count, bool bare = false) {
    QByteArray body = "<layout class=\"QVBoxLayout\" name=\"column\">\n";
    for (int i = 0; i < count; ++i)
        body += "<item><widget class=\"QLabel\" name=\"l" + QByteArray::number(i) +
                (bare ? QByteArray("\"/></item>\n")
                      : "\"><property name=\"text\"><string>Label " + QByteArray::number(i) +
                            "</string></property></widget></item>\n");
    return UiForm(body + "</layout>\n");
}

/// A grid layout (line 5) with one label at row 0, column 0 (line 6) and one at the given
/// place (line 7). Attributes are written as given, so that any text can be tried.
inline QByteArray GridItem(const QByteArray& row, const QByteArray& column,
                           const QByteArray& rowSpan = "1", const QByteArray& columnSpan = "1",
                           const QByteArray& layout = "QGridLayout") {
    return UiForm("<layout class=\"" + layout +
                  "\" name=\"grid\">\n"
                  "<item row=\"0\" column=\"0\"><widget class=\"QLabel\" name=\"a\"/></item>\n"
                  "<item row=\"" +
                  row + "\" column=\"" + column + "\" rowspan=\"" + rowSpan + "\" colspan=\"" +
                  columnSpan +
                  "\"><widget class=\"QLabel\" name=\"b\"/></item>\n"
                  "</layout>\n");
}

/// Custom widget declarations, one a line, after the top-level widget: pairs of class and
/// the class it extends. The first is declared two lines after the form's body.
inline QByteArray CustomWidgets(const QList<std::pair<QByteArray, QByteArray>>& declarations) {
    QByteArray tail = " <customwidgets>\n";
    for (const auto& [cls, base] : declarations)
        tail += "  <customwidget><class>" + cls + "</class><extends>" + base +
                "</extends></customwidget>\n";
    return tail + " </customwidgets>\n";
}

/// A form of `count` widgets of many kinds (label, edit, spin box, check box, combo box,
/// button, slider, progress bar, radio button, date edit) in a grid of `columns` columns,
/// inside a group box, as a large real form is built; `count` counts the top-level widget and
/// the group box too.
inline QByteArray WidgetGrid(int count, int columns = 20) {
    static const char* const kinds[] = {"QLabel",       "QLineEdit",   "QSpinBox", "QCheckBox",
                                        "QComboBox",    "QPushButton", "QSlider",  "QProgressBar",
                                        "QRadioButton", "QDateEdit"};
    QByteArray body = "<layout class=\"QVBoxLayout\" name=\"outer\">\n"
                      "<item><widget class=\"QGroupBox\" name=\"group\">\n"
                      "<property name=\"title\"><string>Everything</string></property>\n"
                      "<layout class=\"QGridLayout\" name=\"grid\">\n";
    for (int i = 0; i < count - 2; ++i) {
        const QByteArray kind = kinds[i % 10];
        QByteArray properties;
        if (kind == "QLabel" || kind == "QCheckBox" || kind == "QPushButton" ||
            kind == "QRadioButton")
            properties = "<property name=\"text\"><string>Item " + QByteArray::number(i) +
                         "</string></property>";
        else if (kind == "QSlider")
            properties = "<property name=\"orientation\"><enum>Qt::Horizontal</enum></property>";
        else if (kind == "QProgressBar")
            properties = "<property name=\"value\"><number>" + QByteArray::number(i % 100) +
                         "</number></property>";
        body += "<item row=\"" + QByteArray::number(i / columns) + "\" column=\"" +
                QByteArray::number(i % columns) + "\"><widget class=\"" + kind + "\" name=\"w" +
                QByteArray::number(i) + "\">" + properties + "</widget></item>\n";
    }
    return UiForm(body + "</layout>\n</widget></item>\n</layout>\n");
}
