// SPDX-License-Identifier: MIT
// The check of a form before QUiLoader sees it: each limit at and just over it, each form that
// crashes QUiLoader, and broken files, with the one phrase each is refused with.
#include "TUiFileCheck.h"
#include "TUiForms.h"

#include <QRandomGenerator>
#include <QTest>

#include <tuple>

namespace {

QByteArray Property(const QByteArray& name, const QByteArray& value) {
    return "<property name=\"" + name + "\">" + value + "</property>\n";
}

QByteArray Size(const QByteArray& property, const QByteArray& width, const QByteArray& height) {
    return Property(property,
                    "<size><width>" + width + "</width><height>" + height + "</height></size>");
}

/// A label (line 5) with `properties` (from line 6 on).
QByteArray LabelWith(const QByteArray& properties) {
    return UiForm("<widget class=\"QLabel\" name=\"label\">\n" + properties + "</widget>\n");
}

/// A connection (line 6 and on, after a button at line 5), one a line.
QByteArray Connections(const QList<QByteArrayList>& connections) {
    QByteArray tail = " <connections>\n";
    for (const QByteArrayList& c : connections)
        tail += "  <connection><sender>" + c[0] + "</sender><signal>" + c[1] +
                "</signal><receiver>" + c[2] + "</receiver><slot>" + c[3] +
                "</slot></connection>\n";
    return UiForm("<widget class=\"QPushButton\" name=\"b\"/>\n", "QWidget",
                  tail + " </connections>\n");
}

/// A table widget (line 5) of the given row and column counts (lines 6, 7).
QByteArray Table(int rows, int columns) {
    return UiForm("<widget class=\"QTableWidget\" name=\"table\">\n" +
                  Property("rowCount", "<number>" + QByteArray::number(rows) + "</number>") +
                  Property("columnCount", "<number>" + QByteArray::number(columns) + "</number>") +
                  "</widget>\n");
}

/// A form padded with a comment to exactly `size` bytes.
QByteArray FormOfSize(qint64 size) {
    const QByteArray form = UiForm("");
    return form + "<!--" + QByteArray(size - form.size() - 8, 'x') + "-->\n";
}

/// Elements nested `depth` deep in all: <ui>, the widget, the property, then plain elements.
QByteArray DeepElements(int depth) {
    QByteArray open, close;
    for (int i = 4; i <= depth; ++i) {
        open += "<a>";
        close += "</a>";
    }
    return UiForm("<property name=\"p\" stdset=\"0\">" + open + close + "</property>\n");
}

} // namespace

// Qt Test runs each `_data` slot to fill a table of rows, then calls the slot of the same name
// once per row, which takes that row's columns with QFETCH.
class TstUiFileCheck : public QObject {
    Q_OBJECT
private slots:
    void refusesWithOnePhrase_data();
    void refusesWithOnePhrase();
    void namesACircleWithoutTheWayIntoIt_data();
    void namesACircleWithoutTheWayIntoIt();
    void countsATableAroundAnotherInTheTotal();
    void recordsWhatTheLoaderNeeds();
};

// Each row pairs the bytes of a form with the whole text the check must refuse it with, word for
// word; an empty QString means the form must pass. The rows run from files that are no form,
// through size, depth, counts, grids, custom widgets, numbers and connections, to the hand-written
// forms.
void TstUiFileCheck::refusesWithOnePhrase_data() {
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QString>("error"); // empty: passes

    // Rows build their numbers from the constants of TUiFileCheck, so a changed limit moves both
    // the form and its expected phrase; `maxIndex` is the last grid row or column allowed, 999 by
    // the messages below.
    const auto max = [](int limit) { return QByteArray::number(limit); };
    const QByteArray maxIndex = max(TUiFileCheck::MaxGridIndex);

    // Files that are no form at all.
    QTest::newRow("empty") << QByteArray() << "the file is empty";
    QTest::newRow("blank") << QByteArray("  \n\n")
                           << "not a Qt Designer form: the file holds no element (line 3)";
    QTest::newRow("plain text") << QByteArray("Dear diary,\n")
                                << "not a Qt Designer form: the file is not XML (line 1, column 1)";
    // The fixed seed makes the 4096 bytes the same on every run, so the expected message stays
    // stable; fillRange writes 4096 / 4 = 1024 words of 32 bits.
    QRandomGenerator random(14);
    QByteArray garbage(4096, '\0');
    random.fillRange(reinterpret_cast<quint32*>(garbage.data()), garbage.size() / 4);
    garbage[0] = '\x8f'; // not '<', so that the first byte decides
    QTest::newRow("binary garbage")
        << garbage
        << "the file is not text in its encoding (UTF-8 unless it says otherwise): "
           "bytes that are no character at line 1, column 1";
    // Well-formed XML with the wrong root: the phrase names the element found and the line of the
    // root.
    QTest::newRow("html")
        << QByteArray("<html>\n<body/></html>\n")
        << "not a Qt Designer form: the root element is <html>, not <ui> (line 1)";
    QTest::newRow("no widget") << QByteArray("<ui version=\"4.0\">\n<class>Form</class>\n</ui>\n")
                               << "the form holds no widget: its <ui> element has no <widget> "
                                  "(line 4)";
    // Any document type declaration is refused, empty or not; the next row shows one that declares
    // an entity gets the same phrase, so what the entity names is never the reason.
    QTest::newRow("document type")
        << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE ui>\n<ui version=\"4.0\"/>\n")
        << "the file holds a document type declaration (line 2); forms have none";
    QTest::newRow("external entity")
        << QByteArray("<?xml version=\"1.0\"?>\n"
                      "<!DOCTYPE ui [ <!ENTITY secret SYSTEM \"file:///etc/passwd\"> ]>\n"
                      "<ui version=\"4.0\"><widget class=\"QLabel\" name=\"l\"><property "
                      "name=\"text\"><string>&secret;</string></property></widget></ui>\n")
        << "the file holds a document type declaration (line 2); forms have none";
    QTest::newRow("entity never declared")
        << UiForm(Property("windowTitle", "<string>&secret;</string>"))
        << "not well-formed XML at line 5, column 45: entity 'secret' not declared";
    const QByteArray whole = ReadTestForm(QStringLiteral("settings_dialog.ui"));
    QTest::newRow("truncated") << whole.left(whole.indexOf("<widget class=\"QSpinBox\""))
                               << "the file ends before its element <item> at line 83 is "
                                  "closed (line 84)";
    QTest::newRow("tags crossed")
        << UiForm("<widget class=\"QFrame\" name=\"f\">\n<layout class=\"QVBoxLayout\" "
                  "name=\"l\">\n</widget>\n</layout>\n")
        << "the element <layout> opened at line 6 is closed by </widget> at line 7";
    QTest::newRow("more after the end") << UiForm("") + "<ui/>\n"
                                        << "more after the form's end at line 7, column 5";

    // Size.
    QTest::newRow("file size at the limit") << FormOfSize(TUiFileCheck::MaxFileBytes) << QString();
    // FormOfSize makes the two rows differ by one byte: MaxFileBytes passes, MaxFileBytes + 1 is
    // refused, and the phrase gives the size in bytes and in KiB.
    QTest::newRow("file size over the limit")
        << FormOfSize(TUiFileCheck::MaxFileBytes + 1)
        << "the file is 1048577 bytes long; forms are at most 1048576 bytes (1024 KiB)";

    // Depth: QUiLoader crashes on show 30 000 deep.
    QTest::newRow("nested at the limit")
        << NestedWidgets(TUiFileCheck::MaxObjectDepth) << QString();
    QTest::newRow("nested over the limit")
        << NestedWidgets(TUiFileCheck::MaxObjectDepth + 1)
        << "nested 65 deep at line 68; at most 64 widgets or layouts deep";
    // The phrase is the same as for 65 deep: the check stops at the first level past the limit, so
    // the depth reported is 65, not 30 000.
    QTest::newRow("nested 30000 deep")
        << NestedWidgets(30000, true)
        << "nested 65 deep at line 68; at most 64 widgets or layouts deep";
    QTest::newRow("elements at the depth limit")
        << DeepElements(TUiFileCheck::MaxElementDepth) << QString();
    QTest::newRow("elements over the depth limit")
        << DeepElements(TUiFileCheck::MaxElementDepth + 1)
        << "elements nested 257 deep at line 5; at most 256";

    // Counts: 20 000 labels take QUiLoader 6 s and 0.7 GiB to show.
    QTest::newRow("widgets at the limit") << Labels(TUiFileCheck::MaxWidgets - 1) << QString();
    QTest::newRow("widgets over the limit")
        << Labels(TUiFileCheck::MaxWidgets)
        << "2001 widgets; at most 2000 (the 2001st at line 2005)";
    // Unlike depth, the count runs on to the end: all 20 001 widgets are counted, while the line
    // named is still that of the 2001st.
    QTest::newRow("20000 labels") << Labels(20000, true)
                                  << "20001 widgets; at most 2000 (the 2001st at line 2005)";
    // A single string of MaxTextCharacters (65 536) characters passes.
    QTest::newRow("text at the limit")
        << LabelWith(Property(
               "text", "<string>" + QByteArray(TUiFileCheck::MaxTextCharacters, 'w') + "</string>"))
        << QString();
    QTest::newRow("text over the limit")
        << LabelWith(Property("text", "<string>" + QByteArray(60000, 'w') + "</string>") +
                     Property("toolTip", "<string>" + QByteArray(5537, 'w') + "</string>"))
        << "the form's strings hold 65537 characters by line 7; at most 65536 in all";
    // A text editor's or browser's document lays out only what is seen: a licence in an About
    // dialog counts toward a limit of its own, not toward the strings'.
    const auto browser = [](int characters) {
        // A QTextBrowser whose plainText is `characters` letters long, on three lines.
        return "<widget class=\"QTextBrowser\" name=\"licence\">\n" +
               Property("plainText", "<string>" + QByteArray(characters, 'w') + "</string>") +
               "</widget>\n";
    };
    // 89 000 characters of document beside strings already at their limit pass, so document text
    // is kept out of the strings' total.
    QTest::newRow("a licence of 89 000 characters beside strings at their limit")
        << UiForm("<layout class=\"QVBoxLayout\" name=\"v\">\n<item>" + browser(89000) +
                  "</item>\n<item><widget class=\"QLabel\" name=\"l\">\n" +
                  Property("text", "<string>" + QByteArray(TUiFileCheck::MaxTextCharacters, 'w') +
                                       "</string>") +
                  "</widget></item>\n</layout>\n")
        << QString();
    // A document of exactly MaxDocumentCharacters (524 288) characters passes.
    QTest::newRow("documents at the limit")
        << UiForm(browser(TUiFileCheck::MaxDocumentCharacters)) << QString();
    QTest::newRow("documents over the limit")
        << UiForm("<widget class=\"QTextEdit\" name=\"e\">\n" +
                  Property("html", "<string>" + QByteArray(500000, 'w') + "</string>") +
                  Property("markdown", "<string>" + QByteArray(24289, 'w') + "</string>") +
                  "</widget>\n")
        << "the documents of the form's text editors and browsers hold 524289 characters by "
           "line 7; at most 524288 in all";
    QTest::newRow("custom widgets over the limit")
        << UiForm("", "QWidget",
                  CustomWidgets(QList<std::pair<QByteArray, QByteArray>>(
                      TUiFileCheck::MaxCustomWidgets + 1, {"A", "QLabel"})))
        << "501 custom widgets by line 507; at most 500";

    // Grids: QUiLoader crashes while loading a row, column or span of 2·10⁹, and on show a row
    // of -5 or 10⁶.
    QTest::newRow("grid at the last row") << GridItem(maxIndex, "0") << QString();
    // GridItem takes row, column, then rowspan, colspan and a layout class; the last row and the
    // last column each pass.
    QTest::newRow("grid at the last column") << GridItem("0", maxIndex) << QString();
    // Row 1000 is one past the last index, 999.
    QTest::newRow("grid row over") << GridItem(max(1000), "0")
                                   << "grid row 1000 at line 7; rows and columns run from 0 to 999";
    QTest::newRow("grid column over")
        << GridItem("0", max(1000))
        << "grid column 1000 at line 7; rows and columns run from 0 to 999";
    // 2·10⁹ still fits an int, so the refusal comes from the range check, not from a failed parse.
    QTest::newRow("grid row 2e9") << GridItem("2000000000", "0")
                                  << "grid row 2000000000 at line 7; rows and columns run from 0 "
                                     "to 999";
    QTest::newRow("grid column 2e9") << GridItem("0", "2000000000")
                                     << "grid column 2000000000 at line 7; rows and columns run "
                                        "from 0 to 999";
    // A span must end by row 999: row 0 with a rowspan of 2·10⁹ would end far past it.
    QTest::newRow("grid rowspan 2e9") << GridItem("0", "0", "2000000000")
                                      << "rowspan 2000000000 from row 0 at line 7; spans are at "
                                         "least 1 and end by row 999";
    QTest::newRow("grid colspan 2e9") << GridItem("0", "0", "1", "2000000000")
                                      << "colspan 2000000000 from column 0 at line 7; spans are "
                                         "at least 1 and end by column 999";
    // Negative rows are refused by the same phrase as large ones.
    QTest::newRow("grid row -5") << GridItem("-5", "0")
                                 << "grid row -5 at line 7; rows and columns run from 0 to 999";
    QTest::newRow("grid row 1e6") << GridItem("1000000", "0")
                                  << "grid row 1000000 at line 7; rows and columns run from 0 to "
                                     "999";
    // The last row a span covers is row + span - 1: 500 + 500 - 1 = 999 passes, 500 + 501 - 1 =
    // 1000 is refused.
    QTest::newRow("grid span to the last row") << GridItem("500", "0", "500") << QString();
    QTest::newRow("grid span past the last row")
        << GridItem("500", "0", "501")
        << "rowspan 501 from row 500 at line 7; spans are at least 1 and end by row 999";
    // A span of 0 covers no cell and is refused as being below 1.
    QTest::newRow("grid span 0") << GridItem("1", "0", "0")
                                 << "rowspan 0 from row 1 at line 7; spans are at least 1 and end "
                                    "by row 999";
    // A row that is no number is read as 0, as its row name says, and passes.
    QTest::newRow("grid row not a number, read as 0") << GridItem("x", "0") << QString();
    // Cells are the grid's rows × columns: rows 0–99 and columns 0–999 give 100 × 1000 = 100 000,
    // at the limit.
    QTest::newRow("grid cells at the limit") << GridItem("99", "999") << QString();
    QTest::newRow("grid cells over the limit")
        << GridItem("100", "999")
        << "the grid layouts hold 101000 cells by line 5 (rows × columns); at most 100000 in all";
    // rowstretch holds 1001 comma-separated entries, one more than the 1000 rows a grid may have,
    // reported at the layout's line.
    QTest::newRow("grid row stretches over the limit")
        << UiForm("<layout class=\"QGridLayout\" name=\"g\" rowstretch=\"" +
                  QByteArrayList(1001, "1").join(',') + "\"/>\n")
        << "rowstretch lists 1001 rows or columns at line 5; at most 1000";
    // A form layout has only columns 0 and 1, so column 2 is refused, with a phrase of its own.
    QTest::newRow("form layout column 2")
        << GridItem("1", "2", "1", "1", "QFormLayout")
        << "form column 2 at line 7; rows run from 0 to 999 and columns from 0 to 1";
    QTest::newRow("form layout cell taken twice")
        << GridItem("0", "0", "1", "1", "QFormLayout")
        << "form row 0, column 0 at line 7 is taken already (line 6)";
    QTest::newRow("form layout field taken by a spanning item")
        << UiForm("<layout class=\"QFormLayout\" name=\"f\">\n"
                  "<item row=\"0\" column=\"1\"><widget class=\"QLabel\" name=\"a\"/></item>\n"
                  "<item row=\"0\" column=\"0\" colspan=\"2\"><widget class=\"QLabel\" "
                  "name=\"b\"/></item>\n</layout>\n")
        << "form row 0, column 1 at line 7 is taken already (line 6)";
    QTest::newRow("two layouts in a widget")
        << UiForm("<layout class=\"QGridLayout\" name=\"g\"/>\n"
                  "<layout class=\"QHBoxLayout\" name=\"h\"/>\n")
        << "the widget at line 4 has a second layout at line 6; a widget has one";
    // The same two items as in "form layout cell taken twice" pass in a grid layout, so only form
    // layouts refuse a shared cell.
    QTest::newRow("grid layout cell taken twice") << GridItem("0", "0") << QString();
    // A colspan of 2 from column 0 covers both form columns and passes.
    QTest::newRow("form layout spanning both columns")
        << GridItem("1", "0", "1", "2", "QFormLayout") << QString();

    // Custom widgets: QUiLoader crashes on one that extends itself or on a circle.
    QTest::newRow("extends itself") << UiForm("<widget class=\"Foo\" name=\"f\"/>\n", "QWidget",
                                              CustomWidgets({{"Foo", "Foo"}}))
                                    << "custom widget 'Foo' extends itself (line 8)";
    QTest::newRow("extends in a circle")
        << UiForm("<widget class=\"A\" name=\"a\"/>\n", "QWidget",
                  CustomWidgets({{"D", "QLabel"}, {"A", "B"}, {"B", "C"}, {"C", "A"}}))
        << "custom widgets extend in a circle: A, B, C (line 9)";
    // The class passed as UiForm's second argument is the form's own class here, and the circle is
    // found through it as well.
    QTest::newRow("top-level extends in a circle")
        << UiForm("", "A", CustomWidgets({{"A", "B"}, {"B", "A"}}))
        << "custom widgets extend in a circle: A, B (line 7)";
    // C0 extends C1 and so on, until the 500th extends QLabel: a chain of MaxCustomWidgets members
    // with no circle, at the count limit.
    QList<std::pair<QByteArray, QByteArray>> chain;
    for (int i = 0; i < TUiFileCheck::MaxCustomWidgets; ++i)
        chain.append({"C" + QByteArray::number(i), i + 1 < TUiFileCheck::MaxCustomWidgets
                                                       ? "C" + QByteArray::number(i + 1)
                                                       : QByteArray("QLabel")});
    QTest::newRow("a long chain of custom widgets")
        << UiForm("<widget class=\"C0\" name=\"c\"/>\n", "QWidget", CustomWidgets(chain))
        << QString();

    // Numbers that are sizes, counts or indices.
    QTest::newRow("minimum size at the limit")
        << LabelWith(Size("minimumSize", "10000", "-10000")) << QString();
    // The phrase names the property and which field is out of range.
    QTest::newRow("minimum size over the limit")
        << LabelWith(Size("minimumSize", "10001", "1"))
        << "minimumSize width 10001 at line 6; such numbers run from -10000 to 10000";
    // A plain <number> property such as margin falls under the same range as sizes.
    QTest::newRow("margin 2e9")
        << LabelWith(Property("margin", "<number>2000000000</number>"))
        << "margin 2000000000 at line 6; such numbers run from -10000 to 10000";
    // QUiLoader converts a value of any kind to the property's type: a string, a double or a
    // 64-bit number is as large a size as a <number>.
    const QList<std::tuple<const char*, QByteArray, QString>> kinds{
        {"handle width as a string", "<string>2147483647</string>", "2147483647"},
        {"handle width as a byte string", "<cstring>2147483647</cstring>", "2147483647"},
        {"handle width as a double", "<double>1e8</double>", "1e8"},
        {"handle width as a float", "<float>-20000.5</float>", "-20000.5"},
        {"handle width as a long long", "<longlong>4294967296</longlong>", "4294967296"},
        {"handle width as an unsigned int", "<uInt>4294967295</uInt>", "4294967295"},
        {"handle width as an unsigned long long", "<ulonglong>99999999999</ulonglong>",
         "99999999999"},
        {"handle width as a string that is no number", "<string>wide</string>", ""},
        {"handle width as a string at the limit", "<string> 10000 </string>", ""},
        {"handle width as a double at the limit", "<double>-10000.0</double>", ""}};
    // Each tuple gives the row name, the value's XML, and its text as the phrase shows it, written
    // as in the file, e.g. "1e8"; an empty text means the row must pass, which covers a word,
    // spaces around 10000, and -10000.0 at the edge.
    for (const auto& [row, value, shown] : kinds)
        QTest::newRow(row) << UiForm("<widget class=\"QSplitter\" name=\"s\">\n" +
                                     Property("handleWidth", value) + "</widget>\n")
                           << (shown.isEmpty()
                                   ? QString()
                                   : "handleWidth " + shown +
                                         " at line 6; such numbers run from -10000 to 10000");
    // A <sizef> is checked like a <size>, fraction kept in the phrase.
    QTest::newRow("minimum size in floating point")
        << LabelWith(
               Property("minimumSize", "<sizef><width>1</width><height>1000000.5</height></sizef>"))
        << "minimumSize height 1000000.5 at line 6; such numbers run from -10000 to 10000";
    // The label's text is a string that merely looks like a number and is not range-checked.
    QTest::newRow("a number as a label's text")
        << LabelWith(Property("text", "<string>2147483647</string>")) << QString();
    // A property of the form's own (stdset="0") is not range-checked either.
    QTest::newRow("a number as a property of the form's own")
        << UiForm("<property name=\"serial\" stdset=\"0\"><string>2147483647</string>"
                  "</property>\n")
        << QString();
    QTest::newRow("a table's counts as a double and a string over the limit")
        << UiForm("<widget class=\"QTableWidget\" name=\"t\">\n" +
                  Property("rowCount", "<double>10000</double>") +
                  Property("columnCount", "<string>10000</string>") + "</widget>\n")
        << "table widgets of 100000000 cells by line 7 (rows × columns); at most 1000000 in all";
    // A combo box shows as many items as fit on the screen; its setter takes no negative count.
    QTest::newRow("a combo box showing all its items")
        << UiForm("<widget class=\"QComboBox\" name=\"c\">\n" +
                  Property("maxVisibleItems", "<number>2147483647</number>") + "</widget>\n")
        << QString();
    // maxVisibleItems has its own range, from 0 up to the largest int, so -1 is refused.
    QTest::newRow("a combo box showing fewer than no items")
        << UiForm("<widget class=\"QComboBox\" name=\"c\">\n" +
                  Property("maxVisibleItems", "<number>-1</number>") + "</widget>\n")
        << "maxVisibleItems -1 at line 6; such numbers run from 0 to 2147483647";
    // 16777215 is Qt's QWIDGETSIZE_MAX; a maximumSize of that value passes though it is past
    // 10000.
    QTest::newRow("no maximum size")
        << LabelWith(Size("maximumSize", "16777215", "16777215")) << QString();
    // A spin box's minimum and maximum take the whole int range.
    QTest::newRow("values of any size")
        << UiForm("<widget class=\"QSpinBox\" name=\"s\">\n" +
                  Property("minimum", "<number>-2147483648</number>") +
                  Property("maximum", "<number>2147483647</number>") + "</widget>\n")
        << QString();
    QTest::newRow("font at the limit")
        << LabelWith(Property("font", "<font><pointsize>1000</pointsize></font>")) << QString();
    // Font point sizes run from 1 to 1000.
    QTest::newRow("font over the limit")
        << LabelWith(Property("font", "<font><pointsize>1001</pointsize></font>"))
        << "font pointsize 1001 at line 6; such numbers run from 1 to 1000";
    // 1000 × 1000 = 1 000 000 cells, exactly the limit for table widgets.
    QTest::newRow("table at the limit") << Table(1000, 1000) << QString();
    QTest::newRow("table over the limit")
        << Table(1001, 1000)
        << "table widgets of 1001000 cells by line 7 (rows × columns); at most 1000000 in all";
    const QByteArray headedTable =
        "<widget class=\"QTableWidget\" name=\"t\">\n"
        "<row><property name=\"text\"><string>1</string></property></row>\n"
        "<column><property name=\"text\"><string>A</string></property>"
        "</column>\n"
        "<column><property name=\"text\"><string>B</string></property>"
        "</column>\n";
    QTest::newRow("table items inside the table")
        << UiForm(headedTable + "<item row=\"0\" column=\"1\"/>\n</widget>\n") << QString();
    QTest::newRow("a table item outside the table")
        << UiForm(headedTable + "<item row=\"0\" column=\"1\"/>\n<item row=\"1\" column=\"0\"/>\n"
                                "</widget>\n")
        << "table item at row 1, column 0 (line 10) lies outside its table of 1 rows and 2 "
           "columns";
    // Without headers, rowCount 3 alone makes row 2 valid.
    QTest::newRow("a table item inside the table's row count")
        << UiForm("<widget class=\"QTableWidget\" name=\"t\">\n" +
                  Property("rowCount", "<number>3</number>") +
                  Property("columnCount", "<number>1</number>") +
                  "<item row=\"2\" column=\"0\"/>\n</widget>\n")
        << QString();
    // QUiLoader makes a custom widget that extends a table widget a table widget, and a table
    // in a table is one too.
    const QByteArray bigTable = Property("rowCount", "<number>10000</number>") +
                                Property("columnCount", "<number>10000</number>");
    // The check follows BigTable to Table to QTableWidget, so the custom class is counted as a
    // table of 10 000 × 10 000 cells.
    QTest::newRow("a custom table over the limit")
        << UiForm("<widget class=\"BigTable\" name=\"t\">\n" + bigTable + "</widget>\n", "QWidget",
                  CustomWidgets({{"BigTable", "Table"}, {"Table", "QTableWidget"}}))
        << "table widgets of 100000000 cells by line 5 (rows × columns); at most 1000000 in all";
    // The same counts on a custom widget that ends at QWidget are not table counts and pass.
    QTest::newRow("a custom widget of a table's size")
        << UiForm("<widget class=\"Sheet\" name=\"t\">\n" + bigTable + "</widget>\n", "QWidget",
                  CustomWidgets({{"Sheet", "QWidget"}}))
        << QString();
    QTest::newRow("a custom table's item outside the table")
        << UiForm("<widget class=\"Table\" name=\"t\">\n" +
                      Property("rowCount", "<number>1</number>") +
                      Property("columnCount", "<number>1</number>") +
                      "<item row=\"1\" column=\"0\"/>\n</widget>\n",
                  "QWidget", CustomWidgets({{"Table", "QTableWidget"}}))
        << "table item at row 1, column 0 (line 8) lies outside its table of 1 rows and 1 "
           "columns";
    QTest::newRow("a table in a table over the limit")
        << UiForm("<widget class=\"QTableWidget\" name=\"t\">\n<widget class=\"QTableWidget\" "
                  "name=\"u\"/>\n" +
                  bigTable + "</widget>\n")
        << "table widgets of 100000000 cells by line 8 (rows × columns); at most 1000000 in all";
    QTest::newRow("a table's item outside after a table in it")
        << UiForm(headedTable + "<widget class=\"QTableWidget\" name=\"u\"/>\n" +
                  "<item row=\"0\" column=\"2\"/>\n</widget>\n")
        << "table item at row 0, column 2 (line 10) lies outside its table of 1 rows and 2 "
           "columns";
    // List widget items have no row or column and are not treated as table items.
    QTest::newRow("items of a list widget have no row")
        << UiForm("<widget class=\"QListWidget\" name=\"l\">\n<item><property "
                  "name=\"text\"><string>a</string></property></item>\n</widget>\n")
        << QString();
    // A connection hint's x of 99 999 999 is no size and is not range-checked.
    QTest::newRow("a connection's hint is no size")
        << UiForm("", "QWidget",
                  " <connections><connection><sender>Form</sender><signal>destroyed()</signal>"
                  "<receiver>Form</receiver><slot>close()</slot><hints><hint "
                  "type=\"sourcelabel\"><x>99999999</x><y>-1</y></hint></hints></connection>"
                  "</connections>\n")
        << QString();

    // Connections that would delete a widget or never end.
    QTest::newRow("deleteLater") << Connections({{"b", "clicked()", "Form", "deleteLater()"}})
                                 << "the connection at line 8 calls deleteLater() of 'Form'; a "
                                    "form may not delete its own widgets";
    // The phrase lists each step of the loop as sender signal → receiver slot, with the line where
    // it starts.
    QTest::newRow("a click that clicks itself")
        << Connections({{"b", "clicked()", "b", "click()"}})
        << "connections call one another without end: b clicked() → b click() (line 8)";
    QTest::newRow("toggles in a circle")
        << Connections({{"b", "clicked()", "Form", "close()"},
                        {"b", "toggled(bool)", "c", "toggle()"},
                        {"c", "toggled(bool)", "b", "toggle()"}})
        << "connections call one another without end: b toggled(bool) → c toggle(), c "
           "toggled(bool) → b toggle() (line 9)";
    // c has no connection of its own that leads back, so one click calling another passes.
    QTest::newRow("a click that clicks another")
        << Connections({{"b", "clicked()", "c", "click()"}}) << QString();

    // The hand-written forms pass.
    for (const QString& name : TestFormNames())
        QTest::newRow(qPrintable(name)) << ReadTestForm(name) << QString();
}

// One construction serves both checks; passed() must be true exactly when error() is empty, so a
// form never passes with an error or fails without one.
void TstUiFileCheck::refusesWithOnePhrase() {
    QFETCH(QByteArray, form);
    QFETCH(QString, error);
    const TUiFileCheck check(form);
    QCOMPARE(check.error(), error);
    QCOMPARE(check.passed(), error.isEmpty());
}

// These rows have a lead-in outside the circle, to show the phrase starts at the circle itself.
void TstUiFileCheck::namesACircleWithoutTheWayIntoIt_data() {
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QString>("error");
    QTest::newRow("custom widgets")
        << UiForm("", "QWidget", CustomWidgets({{"X", "A"}, {"A", "B"}, {"B", "A"}}))
        << "custom widgets extend in a circle: A, B (line 8)";
    // From a, the search goes to b, then into the dead end d, back, and on to c and b again.
    QTest::newRow("connections, past a dead end")
        << Connections({{"a", "clicked()", "b", "click()"},
                        {"b", "clicked()", "d", "click()"},
                        {"b", "toggled(bool)", "c", "toggle()"},
                        {"c", "toggled(bool)", "b", "toggle()"}})
        << "connections call one another without end: b toggled(bool) → c toggle(), c "
           "toggled(bool) → b toggle() (line 10)";
}

// Only the phrase is compared; passing is covered by refusesWithOnePhrase.
void TstUiFileCheck::namesACircleWithoutTheWayIntoIt() {
    QFETCH(QByteArray, form);
    QFETCH(QString, error);
    QCOMPARE(TUiFileCheck(form).error(), error);
}

void TstUiFileCheck::countsATableAroundAnotherInTheTotal() {
    // The outer table's counts pass while it is read (600 000 cells); the inner one closes
    // first, then the outer one takes the total over the limit.
    const QByteArray counts = Property("rowCount", "<number>1000</number>") +
                              Property("columnCount", "<number>600</number>");
    const QByteArray form =
        UiForm("<widget class=\"QTableWidget\" name=\"t\">\n" + counts +
               "<widget class=\"QTableWidget\" name=\"u\">\n" + counts + "</widget>\n</widget>\n");
    QCOMPARE(TUiFileCheck(form).error(),
             "table widgets of 1200000 cells by line 12 (rows × columns); at most 1000000 in all");
}

// Besides passing or not, the check keeps what it read: the root's line, custom widgets, objects,
// properties and connections, each with its line, compared here with known places in two
// hand-written forms.
void TstUiFileCheck::recordsWhatTheLoaderNeeds() {
    const TUiFileCheck check(ReadTestForm(QStringLiteral("promoted_widget.ui")));
    QVERIFY(check.passed());
    QCOMPARE(check.rootLine(), 4);
    // customWidgets() keeps the file's order, so index 1 is the second declaration.
    QCOMPARE(check.customWidgets().size(), 3);
    QCOMPARE(check.customWidgets()[1].Class, QStringLiteral("ForecastStrip"));
    QCOMPARE(check.customWidgets()[1].Extends, QStringLiteral("QFrame"));
    QCOMPARE(check.customWidgets()[1].Line, 65);
    // Searches the objects by name and returns a copy; an absent name yields an empty TObject, so
    // the comparisons below fail instead of reading out of range.
    const auto object = [&](const QString& name) {
        for (const TUiFileCheck::TObject& o : check.objects())
            if (o.Name == name)
                return o;
        return TUiFileCheck::TObject{};
    };
    QCOMPARE(object("forecast").Class, QStringLiteral("ForecastStrip"));
    QCOMPARE(object("forecast").Line, 28);
    // Element keeps the tag an object came from, so a layout reads "layout".
    QCOMPARE(object("forecastLayout").Element, QStringLiteral("layout"));
    // If several properties are named alignment, the last one wins; if none is, the empty default
    // fails the comparisons.
    TUiFileCheck::TProperty alignment;
    for (const TUiFileCheck::TProperty& p : check.properties())
        if (p.Name == QLatin1String("alignment"))
            alignment = p;
    QCOMPARE(alignment.Owner, QStringLiteral("temperature"));
    QCOMPARE(alignment.OwnerClass, QStringLiteral("TemperatureLabel"));
    QCOMPARE(alignment.Name, QStringLiteral("alignment"));
    // Kind holds the value's element name, here <set>, and Text its text.
    QCOMPARE(alignment.Kind, QStringLiteral("set"));
    QCOMPARE(alignment.Text, QStringLiteral("Qt::AlignCenter"));
    QCOMPARE(alignment.Line, 22);

    const TUiFileCheck settings(ReadTestForm(QStringLiteral("settings_dialog.ui")));
    // Connections are kept in file order, each with the line it starts on.
    QCOMPARE(settings.connections().size(), 2);
    QCOMPARE(settings.connections()[1].Sender, QStringLiteral("cancelButton"));
    QCOMPARE(settings.connections()[1].Slot, QStringLiteral("reject()"));
    QCOMPARE(settings.connections()[1].Line, 290);
}

// QTEST_GUILESS_MAIN starts only a QCoreApplication: the check reads bytes and builds no widget.
QTEST_GUILESS_MAIN(TstUiFileCheck)
#include "tst_uifilecheck.moc"
