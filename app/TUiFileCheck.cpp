/*
 * Checks a Qt Designer form, given as bytes, in one streaming pass before anything loads it, and
 * keeps the first problem found as one phrase in FError. The constructor refuses empty or
 * oversized input; then a TReader walks the XML with a stack of open elements and parallel stacks
 * of object names, classes and table widgets. As elements close, it counts elements, widgets, grid
 * and table cells and string characters against limits, range-checks numbers, and records objects,
 * properties, custom widgets, connections and referenced file paths into the TUiFileCheck. Once
 * the stream ends, it checks in turn for inheritance circles among custom widgets, for custom
 * widgets that turn out to be tables, and for loops of self-emitting connections. A count over its
 * limit does not stop the pass: it is reported at the end with its full total, ahead of any other
 * problem.
 */
#include "TUiFileCheck.h"

#include "Clause.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <functional>
#include <string_view>
#include <tuple>

namespace {

/// Properties whose numbers are values a user picks (a spin box's maximum, a line edit's
/// length): any int is fine there. Every other number is a size, a count or an index.
const QSet<QString>& ValueProperties() {
    // Built once on first use. checkNumber skips its range check for these names unless the number
    // is a part of a size, rectangle or point, so a spin box's maximum above MaxNumber passes
    // where the same number as a minimumSize width fails.
    static const QSet<QString> names{QStringLiteral("minimum"),
                                     QStringLiteral("maximum"),
                                     QStringLiteral("value"),
                                     QStringLiteral("singleStep"),
                                     QStringLiteral("pageStep"),
                                     QStringLiteral("sliderPosition"),
                                     QStringLiteral("intValue"),
                                     QStringLiteral("maxLength"),
                                     QStringLiteral("maxCount"),
                                     QStringLiteral("maximumBlockCount"),
                                     QStringLiteral("currentIndex"),
                                     QStringLiteral("currentRow"),
                                     QStringLiteral("tickInterval"),
                                     QStringLiteral("displayIntegerBase"),
                                     QStringLiteral("decimals"),
                                     QStringLiteral("digitCount"),
                                     QStringLiteral("toolTipDuration"),
                                     QStringLiteral("autoRepeatDelay"),
                                     QStringLiteral("autoRepeatInterval")};
    return names;
}

/// Properties whose strings are text for the user or names, never a number for Qt to convert.
const QSet<QString>& TextProperties() {
    // checkNumber never range-checks a <string> or <cstring> of these properties, even one that
    // reads as a number, such as a text of "99999999999".
    static const QSet<QString> names{QStringLiteral("text"),
                                     QStringLiteral("plainText"),
                                     QStringLiteral("html"),
                                     QStringLiteral("markdown"),
                                     QStringLiteral("placeholderText"),
                                     QStringLiteral("title"),
                                     QStringLiteral("subTitle"),
                                     QStringLiteral("windowTitle"),
                                     QStringLiteral("windowIconText"),
                                     QStringLiteral("windowFilePath"),
                                     QStringLiteral("documentTitle"),
                                     QStringLiteral("toolTip"),
                                     QStringLiteral("statusTip"),
                                     QStringLiteral("whatsThis"),
                                     QStringLiteral("accessibleName"),
                                     QStringLiteral("accessibleDescription"),
                                     QStringLiteral("iconText"),
                                     QStringLiteral("shortcut"),
                                     QStringLiteral("inputMask"),
                                     QStringLiteral("prefix"),
                                     QStringLiteral("suffix"),
                                     QStringLiteral("specialValueText"),
                                     QStringLiteral("displayFormat"),
                                     QStringLiteral("format"),
                                     QStringLiteral("currentText"),
                                     QStringLiteral("objectName"),
                                     QStringLiteral("buddy"),
                                     QStringLiteral("styleSheet")};
    return names;
}

/// Elements whose text is a number: a property's value of a number kind, or a part of a size,
/// rectangle, point or font.
const QSet<QString>& NumberElements() {
    // endElement passes each of these to checkNumber wherever it stands, while <string> and
    // <cstring> go there only as the direct value of a <property>.
    static const QSet<QString> names{
        QStringLiteral("number"),   QStringLiteral("double"),   QStringLiteral("float"),
        QStringLiteral("longlong"), QStringLiteral("uInt"),     QStringLiteral("ulonglong"),
        QStringLiteral("x"),        QStringLiteral("y"),        QStringLiteral("width"),
        QStringLiteral("height"),   QStringLiteral("pointsize")};
    return names;
}

/// The elements of a picture that name its file: a <pixmap>'s text, an <iconset>'s own text
/// (the old form) and each of its states.
const QSet<QString>& PictureElements() {
    // endElement records each of these elements' trimmed text as a Picture reference, unless it is
    // empty or a resource path.
    static const QSet<QString> names{QStringLiteral("pixmap"),      QStringLiteral("iconset"),
                                     QStringLiteral("normaloff"),   QStringLiteral("normalon"),
                                     QStringLiteral("disabledoff"), QStringLiteral("disabledon"),
                                     QStringLiteral("activeoff"),   QStringLiteral("activeon"),
                                     QStringLiteral("selectedoff"), QStringLiteral("selectedon")};
    return names;
}

// The elements that get an entry in FOwners, FClasses and the check's objects; of them, only
// widget and layout count towards the object depth.
bool IsObjectElement(const QString& name) {
    return name == QLatin1String("widget") || name == QLatin1String("layout") ||
           name == QLatin1String("spacer") || name == QLatin1String("action");
}

/// A number as QUiLoader reads it: QString::toInt, 0 when that fails.
int UiInt(QStringView text) {
    // Base 10: "12" gives 12, while "12px", "" and a number beyond int's range such as
    // "3000000000" give 0.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

/// Paths in Qt's resource system (":/a.png", "qrc:/a.png") name no file on disk.
bool IsResourcePath(const QString& path) {
    return path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"));
}

QString Ordinal(qsizetype n) {
    // The last two digits keep 11, 12 and 13 on "th": 112 gives "112th", 21 gives "21st", 103
    // gives "103rd".
    const qsizetype lastTwo = n % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return QString::number(n) + QLatin1String(suffix);
}

} // namespace

/// One pass of QXmlStreamReader over the form; fills its TUiFileCheck.
class TUiFileCheck::TReader {
public:
    // FBytes refers to the caller's bytes, which must outlive the reader; closingTagAtError reads
    // lines back from them.
    TReader(TUiFileCheck& check, const QByteArray& bytes)
        : FCheck(check), FBytes(bytes), FXml(bytes) {}

    void run();

private:
    // One entry per open element in FOpen, pushed by startElement once its checks pass and popped
    // by endElement.
    struct TOpen {
        QString Name;
        int Line = 0;
        bool Object = false; // a widget or a layout, for the depth of objects
        // FGrids is only ever appended to, so the index stays valid while the layout is open and
        // after.
        int Grid = -1;       // index into FGrids for a grid or form layout
        int Layout = 0;      // a widget's layout's line, once it has one
    };
    struct TGrid {
        bool Form = false; // a QFormLayout: two columns
        qint64 Rows = 0, Columns = 0;
        // Keyed by row × 2 + column: row 3, column 1 is cell 7.
        QHash<int, int> Taken; // a form layout's cells (row × 2 + column) and their lines
    };
    /// A widget's rows, columns and items as a table widget's: its row and column counts as
    /// properties and as header elements (QUiLoader takes the elements' count if there are any),
    /// and its items: row, column, line. Whether a custom widget is a table is known only once
    /// the custom widgets, written after the widgets, are read.
    struct TTable {
        QString Class;
        int Line = 0;
        // startObject sets it to FOpen's size plus one, because the widget's own TOpen is pushed
        // only after it returns; openTable() compares against it to tell the widget's direct
        // children.
        qsizetype Depth = 0; // FOpen's size while the widget is the innermost open element
        qint64 RowCount = 0, ColumnCount = 0, Rows = 0, Columns = 0;
        QList<std::tuple<int, int, int>> Items;
        // Each side takes the larger of property count and header elements: a rowCount of 5 with
        // three <row> elements, and a columnCount of 0 with two <column> elements, give 5 × 2 = 10
        // cells.
        qint64 cells() const { return std::max(RowCount, Rows) * std::max(ColumnCount, Columns); }
    };
    /// A count over its limit: reported once the whole count is known.
    struct TOverCount {
        QString What;
        int Limit = 0;
        int Line = 0; // where the count first went over
    };

    int line() const { return static_cast<int>(FXml.lineNumber()); }
    QString where() const {
        return QStringLiteral("line %1, column %2").arg(FXml.lineNumber()).arg(FXml.columnNumber());
    }
    /// Stops the pass at the first thing wrong.
    void fail(const QString& phrase) {
        // Keeps only the first phrase; run()'s loop and each later check test failed() and stop.
        if (FFailed.isEmpty())
            FFailed = phrase;
    }
    bool failed() const { return !FFailed.isEmpty(); }

    void startElement();
    void endElement();
    void startObject(const QString& name, const QXmlStreamAttributes& attributes);
    void startLayout(const QXmlStreamAttributes& attributes);
    void layoutItem(const QXmlStreamAttributes& attributes);
    void count(int& counter, int limit, const QString& what);
    void checkList(const QXmlStreamAttributes& attributes, const QString& name, qint64* extent);
    void checkNumber(const QString& element, const QString& text);
    void checkTable();
    void checkTableItems(const TTable& table);
    void checkCustomTables();
    void fileReferencesInText(const QString& text, bool styleSheet);
    void addReference(const QString& path, TFileReference::TKind kind);
    void checkExtends();
    void checkConnections();
    QString xmlError() const;
    QString closingTagAtError() const;

    /// The nearest enclosing element named `name`, or null.
    const TOpen* enclosing(const QString& name) const {
        // Searches from the innermost element outwards, so the nearest enclosing match is found.
        for (auto it = FOpen.crbegin(); it != FOpen.crend(); ++it)
            if (it->Name == name)
                return &*it;
        return nullptr;
    }
    /// The element `up` levels above the current one (0: the current one), or an empty name.
    QString parentName(int up) const {
        // startElement calls this before the new element is pushed, and endElement after the
        // closing one is popped, so parentName(0) is in both cases the parent of the element at
        // hand.
        const qsizetype i = FOpen.size() - 1 - up;
        return i >= 0 ? FOpen[i].Name : QString();
    }

    TUiFileCheck& FCheck;
    const QByteArray& FBytes;
    QXmlStreamReader FXml;
    QString FFailed;
    QList<TOpen> FOpen;
    QList<TGrid> FGrids;
    // Kept in step with FClasses: startObject pushes to both, and endElement pops both for the
    // same four elements, so their last entries name the innermost open object.
    QList<QString> FOwners;  // objectName of each open widget, layout, spacer or action
    QList<QString> FClasses; // their classes, as the form names them
    // Cleared at every start and end tag, so it holds a leaf element's whole text, but only what
    // follows the last child of an element that has children.
    QString FText;           // the text of the innermost open element so far
    bool FSeenRoot = false;
    int FObjectDepth = 0;
    int FElements = 0, FWidgets = 0;
    qint64 FGridCells = 0, FTableCells = 0, FTextCharacters = 0;
    QList<TOverCount> FOverCounts;
    // The open property, its value's element, and the table widget being read.
    qsizetype FProperty = -1;
    QString FPropertyName;  // the open <property>'s name, whoever has it
    QString FAttributeName; // the open <attribute>'s name
    /// The open widget's table, if the current element is its child.
    TTable* openTable() {
        // Non-null only when the last widget's depth equals FOpen's size: in startElement this
        // means the new element is the widget's direct child, and in endElement that the element
        // just popped was.
        return !FTables.isEmpty() && FTables.last().Depth == FOpen.size() ? &FTables.last()
                                                                          : nullptr;
    }
    QList<TTable> FTables;       // one for each open widget
    QList<TTable> FCustomTables; // other widgets with rows, columns or items: custom ones may
                                 // be tables
    // The open <customwidget> and <connection>.
    TCustomWidget FCustom;
    TConnection FConnection;
};

QString TUiFileCheck::TFileReference::what() const {
    switch (Kind) {
    case TKind::Picture:
        return QStringLiteral("picture");
    case TKind::ResourceFile:
        return QStringLiteral("resource file");
    case TKind::StyleSheetImage:
        return QStringLiteral("style sheet image");
    case TKind::RichTextImage:
        return QStringLiteral("rich text image");
    case TKind::RichTextFile:
        return QStringLiteral("rich text file");
    case TKind::Url:
        return QStringLiteral("URL");
    }
    return {};
}

// Input that is empty or longer than MaxFileBytes is refused before the reader ever sees it.
TUiFileCheck::TUiFileCheck(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        FError = QStringLiteral("the file is empty");
        return;
    }
    if (bytes.size() > MaxFileBytes) {
        FError = QStringLiteral("the file is %1 bytes long; forms are at most %2 bytes (%3 KiB)")
                     .arg(bytes.size())
                     .arg(MaxFileBytes)
                     .arg(MaxFileBytes / 1024);
        return;
    }
    // The reader is a temporary that lives for this statement, while the bytes it refers to live
    // for the whole constructor.
    TReader(*this, bytes).run();
}

void TUiFileCheck::TReader::run() {
    // The loop ends at the end of the stream, at a reader error (atEnd() turns true then), or at
    // the first failure.
    while (!FXml.atEnd() && !failed()) {
        switch (FXml.readNext()) {
        // A document type declaration or an entity reference is refused outright: forms use
        // neither.
        case QXmlStreamReader::DTD:
            fail(QStringLiteral("the file holds a document type declaration (line %1); forms "
                                "have none")
                     .arg(line()));
            break;
        case QXmlStreamReader::EntityReference:
            fail(QStringLiteral("the file refers to the entity &%1; (line %2); forms use none")
                     .arg(FXml.name())
                     .arg(line()));
            break;
        case QXmlStreamReader::StartElement:
            startElement();
            break;
        case QXmlStreamReader::EndElement:
            endElement();
            break;
        case QXmlStreamReader::Characters:
            // Character tokens are appended, so text that arrives in several tokens (around a
            // CDATA section, say) joins into one.
            FText += FXml.text();
            break;
        default:
            break;
        }
    }
    // A count over its limit is named first: it was met first, and its number is the whole.
    if (!FOverCounts.isEmpty()) {
        // With an example limit of 1000 widgets and 1500 in the file, the phrase reads "1500
        // widgets; at most 1000 (the 1001st at line N)", N being where the 1001st began. It
        // replaces any other failure phrase.
        const TOverCount& over = FOverCounts.first();
        // Only widgets and elements go through count(), so any What other than "widgets" is the
        // element count.
        const int total = over.What == QLatin1String("widgets") ? FWidgets : FElements;
        FCheck.FError = QStringLiteral("%1 %2; at most %3 (the %4 at line %5)")
                            .arg(total)
                            .arg(over.What)
                            .arg(over.Limit)
                            .arg(Ordinal(over.Limit + 1))
                            .arg(over.Line);
        return;
    }
    // Reader errors are reported only when no check of the form failed first.
    if (!failed() && FXml.hasError())
        fail(xmlError());
    // FRootLine is set only by a widget directly under <ui>.
    if (!failed() && FCheck.FRootLine == 0)
        fail(QStringLiteral("the form holds no widget: its <ui> element has no <widget> (line %1)")
                 .arg(line()));
    // checkExtends runs before checkCustomTables, so a circle of custom widgets is reported as
    // such; isTable would end on a circle anyway, thanks to its set of seen classes.
    if (!failed())
        checkExtends();
    if (!failed())
        checkCustomTables();
    if (!failed())
        checkConnections();
    FCheck.FError = FFailed;
}

void TUiFileCheck::TReader::count(int& counter, int limit, const QString& what) {
    // Acts only on the step from limit to limit + 1, so each counter adds at most one entry;
    // counting goes on, and run() reports the final total.
    if (++counter == limit + 1) {
        for (const TOverCount& over : FOverCounts)
            if (over.What == what)
                return;
        FOverCounts.append({what, limit, line()});
    }
}

void TUiFileCheck::TReader::startElement() {
    const QString name = FXml.name().toString();
    const QXmlStreamAttributes attributes = FXml.attributes();
    // Each start tag clears FText: the text of the element now opening begins here.
    FText.clear();
    // Only the very first element is checked for being <ui>; later elements skip this branch.
    if (!FSeenRoot) {
        FSeenRoot = true;
        if (name != QLatin1String("ui")) {
            fail(QStringLiteral("not a Qt Designer form: the root element is <%1>, not <ui> "
                                "(line %2)")
                     .arg(name)
                     .arg(line()));
            return;
        }
    }
    // The root counts too: a form of only <ui><widget/></ui> has 2 elements.
    count(FElements, MaxElements, QStringLiteral("elements"));
    // FOpen's size plus one is the new element's depth, the root being at 1.
    if (FOpen.size() + 1 > MaxElementDepth) {
        fail(QStringLiteral("elements nested %1 deep at line %2; at most %3")
                 .arg(FOpen.size() + 1)
                 .arg(line())
                 .arg(MaxElementDepth));
        return;
    }
    TOpen open{name, line()};
    const QString parent = parentName(0);

    // FObjectDepth counts only nested widgets and layouts; spacers and actions do not deepen it.
    if (name == QLatin1String("widget") || name == QLatin1String("layout")) {
        open.Object = true;
        if (++FObjectDepth > MaxObjectDepth) {
            fail(QStringLiteral("nested %1 deep at line %2; at most %3 widgets or layouts deep")
                     .arg(FObjectDepth)
                     .arg(line())
                     .arg(MaxObjectDepth));
            return;
        }
    }
    // For a layout directly inside a widget, FOpen.last() is that widget, whose Layout stays 0
    // until its first layout.
    if (name == QLatin1String("layout") && parent == QLatin1String("widget")) {
        // Designer writes one layout a widget. QUiLoader puts a second one into the first if that
        // is a box layout, and leaks it beside a grid, form or stacked layout.
        if (FOpen.last().Layout > 0) {
            fail(QStringLiteral("the widget at line %1 has a second layout at line %2; a widget "
                                "has one")
                     .arg(FOpen.last().Line)
                     .arg(line()));
            return;
        }
        FOpen.last().Layout = line();
    }
    // A layout pushes its TOpen before startLayout, which reads the grid index from FOpen.last();
    // other object elements are pushed at the end of this method.
    if (IsObjectElement(name)) {
        startObject(name, attributes);
        if (name == QLatin1String("layout")) {
            const QString cls = attributes.value(QLatin1String("class")).toString();
            // Only grid and form layouts get a TGrid, which their items and stretch lists size.
            // Box and stacked layouts keep Grid at -1.
            if (cls == QLatin1String("QGridLayout") || cls == QLatin1String("QFormLayout")) {
                open.Grid = static_cast<int>(FGrids.size());
                FGrids.append(TGrid{cls == QLatin1String("QFormLayout"), 0, 0, {}});
            }
            FOpen.append(open);
            startLayout(attributes);
            return;
        }
    } else if (name == QLatin1String("item") && parent == QLatin1String("layout")) {
        // An item directly inside a layout is pushed and its position checked; an item elsewhere
        // falls through to the table or plain branches.
        FOpen.append(open);
        layoutItem(attributes);
        return;
    } else if (name == QLatin1String("property") || name == QLatin1String("attribute")) {
        // Every <property> sets FPropertyName, but only those of a widget, layout or action become
        // a TProperty and set FProperty. A spacer's properties, and properties under other
        // elements, are not recorded, and an <attribute> only sets FAttributeName.
        const QString propertyName = attributes.value(QLatin1String("name")).toString();
        if (name == QLatin1String("property"))
            FPropertyName = propertyName;
        if (name == QLatin1String("attribute")) {
            FAttributeName = propertyName;
        } else if (IsObjectElement(parent) && parent != QLatin1String("spacer")) {
            TProperty property;
            // QList::value gives an empty string when no object is open.
            property.Owner = FOwners.value(FOwners.size() - 1);
            property.OwnerClass = FClasses.value(FClasses.size() - 1);
            property.Name = propertyName;
            // A missing stdset counts as standard: only stdset="0" marks the property as not
            // standard.
            property.Stdset = attributes.value(QLatin1String("stdset")) != QLatin1String("0");
            property.Line = line();
            FProperty = FCheck.FProperties.size();
            FCheck.FProperties.append(property);
        }
    } else if (parent == QLatin1String("property") && FProperty >= 0 &&
               FCheck.FProperties[FProperty].Kind.isEmpty()) {
        // The first element inside a recorded property names its kind: <property
        // name="geometry"><rect> gives "rect". Later siblings leave it alone, since Kind is no
        // longer empty.
        FCheck.FProperties[FProperty].Kind = name;
    } else if (name == QLatin1String("item") && openTable() &&
               attributes.hasAttribute(QLatin1String("row")) &&
               attributes.hasAttribute(QLatin1String("column"))) {
        // Only items with both row and column, directly inside a widget, are table cells; items
        // without them, as in a list widget, are passed over.
        openTable()->Items.append({UiInt(attributes.value(QLatin1String("row"))),
                                   UiInt(attributes.value(QLatin1String("column"))), line()});
    } else if (name == QLatin1String("customwidget")) {
        // A declaration is appended only when it closes, so the count is those already closed plus
        // this one: the (MaxCustomWidgets + 1)th start tag fails.
        FCustom = TCustomWidget{{}, {}, line()};
        int customWidgets = static_cast<int>(FCheck.FCustomWidgets.size()) + 1;
        if (customWidgets > MaxCustomWidgets)
            fail(QStringLiteral("%1 custom widgets by line %2; at most %3")
                     .arg(customWidgets)
                     .arg(line())
                     .arg(MaxCustomWidgets));
    } else if (name == QLatin1String("connection")) {
        // Reset so that fields of the connection before it do not carry over.
        FConnection = TConnection{{}, {}, {}, {}, line()};
    } else if (name == QLatin1String("include") && parent == QLatin1String("resources")) {
        // An <include> under <resources> names a resource file by its location attribute.
        addReference(attributes.value(QLatin1String("location")).toString(),
                     TFileReference::TKind::ResourceFile);
    }
    // Every element not pushed above is pushed here.
    FOpen.append(open);
}

// Records the object with its element, class, name and line, and opens a TTable for a widget.
void TUiFileCheck::TReader::startObject(const QString& name,
                                        const QXmlStreamAttributes& attributes) {
    TObject object{name, attributes.value(QLatin1String("class")).toString(),
                   attributes.value(QLatin1String("name")).toString(), line()};
    if (name == QLatin1String("widget")) {
        count(FWidgets, MaxWidgets, QStringLiteral("widgets"));
        // Set once, for the first widget whose parent is <ui>; the widget is not yet pushed, so
        // parentName(0) is its parent.
        if (FCheck.FRootLine == 0 && parentName(0) == QLatin1String("ui"))
            FCheck.FRootLine = line();
        TTable table;
        table.Class = object.Class;
        table.Line = line();
        table.Depth = FOpen.size() + 1;
        FTables.append(table);
    }
    // Every action is recorded with class QAction, whatever its class attribute says.
    if (name == QLatin1String("action"))
        object.Class = QStringLiteral("QAction");
    FOwners.append(object.Name);
    FClasses.append(object.Class);
    FCheck.FObjects.append(object);
}

// stretch has no extent, so only its values are checked. The row and column lists also size a grid
// or form layout; for any other layout, rows and columns are null and only the values are checked.
void TUiFileCheck::TReader::startLayout(const QXmlStreamAttributes& attributes) {
    const int grid = FOpen.last().Grid;
    qint64* rows = grid >= 0 ? &FGrids[grid].Rows : nullptr;
    qint64* columns = grid >= 0 ? &FGrids[grid].Columns : nullptr;
    checkList(attributes, QStringLiteral("stretch"), nullptr);
    checkList(attributes, QStringLiteral("rowstretch"), rows);
    checkList(attributes, QStringLiteral("rowminimumheight"), rows);
    checkList(attributes, QStringLiteral("columnstretch"), columns);
    checkList(attributes, QStringLiteral("columnminimumwidth"), columns);
}

void TUiFileCheck::TReader::checkList(const QXmlStreamAttributes& attributes, const QString& name,
                                      qint64* extent) {
    // Returns once anything has failed, so only the first bad list in startLayout's chain of calls
    // is named.
    if (failed() || !attributes.hasAttribute(name))
        return;
    // Empty parts are dropped: "1,,2" is two values.
    const QList<QStringView> values =
        attributes.value(name).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The length is limited only for lists that size a grid.
    if (extent && values.size() > MaxGridIndex + 1) {
        fail(QStringLiteral("%1 lists %2 rows or columns at line %3; at most %4")
                 .arg(name)
                 .arg(values.size())
                 .arg(line())
                 .arg(MaxGridIndex + 1));
        return;
    }
    for (const QStringView value : values) {
        // A value that is no number reads as 0 and passes.
        const int number = UiInt(value);
        if (number < 0 || number > MaxNumber) {
            fail(QStringLiteral("%1 value %2 at line %3; values run from 0 to %4")
                     .arg(name)
                     .arg(number)
                     .arg(line())
                     .arg(MaxNumber));
            return;
        }
    }
    // The extent grows to the list's length: rowstretch="1,0,2" makes the grid at least 3 rows.
    if (extent)
        *extent = std::max<qint64>(*extent, values.size());
}

void TUiFileCheck::TReader::layoutItem(const QXmlStreamAttributes& attributes) {
    // An absent attribute takes its default (row and column 0, spans 1); a present one that is no
    // number reads as 0, so rowspan="x" fails the span check below.
    const auto read = [&](const char* attribute, int absent) {
        const QStringView value = attributes.value(QLatin1String(attribute));
        return attributes.hasAttribute(QLatin1String(attribute)) ? UiInt(value) : absent;
    };
    const int row = read("row", 0), column = read("column", 0);
    const int rowSpan = read("rowspan", 1), columnSpan = read("colspan", 1);
    // Never null, since this method is called only for an <item> whose parent is a layout. A box
    // layout gives -1.
    const int grid = enclosing(QStringLiteral("layout"))->Grid;
    const bool form = grid >= 0 && FGrids[grid].Form;
    // A form layout has two columns: 0 for the label and 1 for the field.
    const int lastColumn = form ? 1 : MaxGridIndex;
    // Box layouts are checked against MaxGridIndex too, for both row and column.
    for (const auto& [what, index, last] :
         {std::tuple{"row", row, MaxGridIndex}, std::tuple{"column", column, lastColumn}}) {
        if (index < 0 || index > last) {
            fail(QStringLiteral("%1 %2 %3 at line %4; %5")
                     .arg(form        ? "form"
                          : grid >= 0 ? "grid"
                                      : "layout",
                          what)
                     .arg(index)
                     .arg(line())
                     .arg(form ? QStringLiteral("rows run from 0 to %1 and columns from 0 to 1")
                                     .arg(MaxGridIndex)
                               : QStringLiteral("rows and columns run from 0 to %1")
                                     .arg(MaxGridIndex)));
            return;
        }
    }
    for (const auto& [what, index, span, last] :
         {std::tuple{"row", row, rowSpan, MaxGridIndex},
          std::tuple{"column", column, columnSpan, lastColumn}}) {
        // Computed in 64 bits so that index + span cannot overflow. In a form layout, column 0
        // with colspan 2 ends at 2 and passes; column 1 with colspan 2 ends at 3 and fails.
        if (span < 1 || qint64(index) + span > qint64(last) + 1) {
            fail(QStringLiteral("%1span %2 from %3 %4 at line %5; spans are at least 1 and end "
                                "by %3 %6")
                     .arg(QLatin1String(what == std::string_view("row") ? "row" : "col"))
                     .arg(span)
                     .arg(QLatin1String(what))
                     .arg(index)
                     .arg(line())
                     .arg(last));
            return;
        }
    }
    if (grid >= 0) {
        TGrid& g = FGrids[grid];
        // The grid's extent grows to the last row and column covered: row 2 with rowspan 3 makes
        // it at least 5 rows.
        g.Rows = std::max<qint64>(g.Rows, qint64(row) + rowSpan);
        g.Columns = std::max<qint64>(g.Columns, qint64(column) + columnSpan);
        if (g.Form) {
            // A QFormLayout takes one item a cell (a row's spanning item takes the field's) and
            // QUiLoader leaks the one it refuses.
            const int cell = row * 2 + (columnSpan == 2 ? 1 : column);
            if (g.Taken.contains(cell)) {
                fail(QStringLiteral("form row %1, column %2 at line %3 is taken already (line %4)")
                         .arg(row)
                         .arg(cell % 2)
                         .arg(line())
                         .arg(g.Taken.value(cell)));
                return;
            }
            g.Taken.insert(cell, line());
        }
    }
}

void TUiFileCheck::TReader::endElement() {
    if (FOpen.isEmpty())
        return;
    // A copy, since FOpen no longer holds it.
    const TOpen open = FOpen.takeLast();
    const QString& name = open.Name;
    // Taken and cleared, so an element's text never joins its parent's.
    const QString text = FText;
    FText.clear();
    if (open.Object)
        --FObjectDepth;
    // A grid's cells are added once, when it closes and its extent is final: a 3 × 4 grid adds 12.
    // The line named is where the layout opened.
    if (open.Grid >= 0) {
        const TGrid& grid = FGrids[open.Grid];
        FGridCells += grid.Rows * grid.Columns;
        if (FGridCells > MaxGridCells) {
            fail(QStringLiteral("the grid layouts hold %1 cells by line %2 (rows × columns); at "
                                "most %3 in all")
                     .arg(FGridCells)
                     .arg(open.Line)
                     .arg(MaxGridCells));
            return;
        }
    }
    if (IsObjectElement(name)) {
        FOwners.removeLast();
        FClasses.removeLast();
        // A closing widget takes its TTable. A QTableWidget's cells join the total now (checkTable
        // already weighed them while it was open) and its items are checked. Any other class with
        // rows, columns or items waits for checkCustomTables, since the custom widgets that say
        // what it extends come later.
        if (name == QLatin1String("widget") && !FTables.isEmpty()) {
            const TTable table = FTables.takeLast();
            if (table.Class == QLatin1String("QTableWidget")) {
                FTableCells += table.cells();
                checkTableItems(table);
            } else if (table.cells() > 0 || !table.Items.isEmpty()) {
                FCustomTables.append(table);
            }
        }
    }
    const QString parent = parentName(0);
    if (name == QLatin1String("property")) {
        FProperty = -1;
        FPropertyName.clear();
    } else if (name == QLatin1String("attribute")) {
        FAttributeName.clear();
    } else if (parent == QLatin1String("property") && FProperty >= 0 &&
               FCheck.FProperties[FProperty].Kind == name) {
        // The closing element is the recorded value element, matched by name, and its text becomes
        // the property's Text.
        FCheck.FProperties[FProperty].Text = text;
    }
    // Number elements are checked wherever they are; <string> and <cstring> only as the direct
    // value of a property, so a string inside an <attribute> is not.
    if (NumberElements().contains(name) ||
        ((name == QLatin1String("string") || name == QLatin1String("cstring")) &&
         parent == QLatin1String("property")))
        checkNumber(name, text);
    // <row> and <column> directly in a widget count its header entries; checkTable runs after
    // each, so the limit is met as soon as it is passed.
    if (TTable* table = openTable()) {
        if (name == QLatin1String("row"))
            ++table->Rows;
        if (name == QLatin1String("column"))
            ++table->Columns;
        if (name == QLatin1String("row") || name == QLatin1String("column"))
            checkTable();
    }

    // Every <string> counts, whether in a property, an attribute or elsewhere.
    if (name == QLatin1String("string")) {
        FTextCharacters += text.size();
        if (FTextCharacters > MaxTextCharacters) {
            fail(QStringLiteral("the form's strings hold %1 characters by line %2; at most %3 "
                                "in all")
                     .arg(FTextCharacters)
                     .arg(line())
                     .arg(MaxTextCharacters));
            return;
        }
    }
    // Strings anywhere within a property or attribute are searched for file paths. One inside a
    // <url> is taken whole as a Url. styleSheet is known only for a recorded property, so an
    // attribute's string is treated as rich text.
    if (name == QLatin1String("string") &&
        (enclosing(QStringLiteral("property")) || enclosing(QStringLiteral("attribute")))) {
        const bool styleSheet =
            FProperty >= 0 && FCheck.FProperties[FProperty].Name == QLatin1String("styleSheet");
        if (parent == QLatin1String("url"))
            addReference(text, TFileReference::TKind::Url);
        else
            fileReferencesInText(text, styleSheet);
    } else if (PictureElements().contains(name)) {
        addReference(text.trimmed(), TFileReference::TKind::Picture);
    } else if (parent == QLatin1String("customwidget")) {
        if (name == QLatin1String("class"))
            FCustom.Class = text.trimmed();
        else if (name == QLatin1String("extends"))
            FCustom.Extends = text.trimmed();
    } else if (name == QLatin1String("customwidget")) {
        // Appended on close, even with an empty class or extends.
        FCheck.FCustomWidgets.append(FCustom);
    } else if (parent == QLatin1String("connection")) {
        if (name == QLatin1String("sender"))
            FConnection.Sender = text.trimmed();
        else if (name == QLatin1String("signal"))
            FConnection.Signal = text.trimmed();
        else if (name == QLatin1String("receiver"))
            FConnection.Receiver = text.trimmed();
        else if (name == QLatin1String("slot"))
            FConnection.Slot = text.trimmed();
    } else if (name == QLatin1String("connection")) {
        FCheck.FConnections.append(FConnection);
    }
}

// Only values within a property or attribute reach QUiLoader as numbers; the rest return at once.
void TUiFileCheck::TReader::checkNumber(const QString& element, const QString& text) {
    const TOpen* property = enclosing(QStringLiteral("property"));
    const TOpen* attribute = enclosing(QStringLiteral("attribute"));
    if (!property && !attribute)
        return; // a connection's hint, an editor's note: QUiLoader ignores them
    // The name comes from the recorded property, else from the attribute; a number in an
    // unrecorded property, such as a spacer's, is judged as a sizeHint.
    const QString propertyName = FProperty >= 0
                                     ? FCheck.FProperties[FProperty].Name
                                     : (attribute ? FAttributeName : QStringLiteral("sizeHint"));
    // QUiLoader reads a <number> and the parts of a <size>, <rect> or <point> as an int (0 when
    // that fails), the rest in their own types, and converts each value to the property's type:
    // a string or a double is as large a size as a number.
    const bool part = element == QLatin1String("x") || element == QLatin1String("y") ||
                      element == QLatin1String("width") || element == QLatin1String("height") ||
                      element == QLatin1String("pointsize");
    const bool string = element == QLatin1String("string") || element == QLatin1String("cstring");
    const QString parent = parentName(0);
    // Parts of <sizef>, <rectf> and <pointf> are read as doubles, other parts as ints.
    const bool floating = parent == QLatin1String("sizef") || parent == QLatin1String("rectf") ||
                          parent == QLatin1String("pointf");
    double value = 0;
    QString shown;
    // Both value and shown come from UiInt, so "12.5" in a <number> is shown and judged as 0.
    if (element == QLatin1String("number") || (part && !floating)) {
        value = UiInt(text);
        shown = QString::number(UiInt(text));
    } else {
        bool ok = false;
        // longlong and the unsigned kinds read as integers and then widen to double; everything
        // else, a <string> included, reads as a double.
        value = element == QLatin1String("longlong") ? double(text.trimmed().toLongLong(&ok))
                : element == QLatin1String("uInt") || element == QLatin1String("ulonglong")
                    ? double(text.trimmed().toULongLong(&ok))
                    : text.trimmed().toDouble(&ok);
        // A number element that fails to read is judged as 0, as UiInt would take it; a string
        // that reads as no number is plain text and passes.
        if (!ok) {
            if (string)
                return; // text, converted to no number
            value = 0;
        }
        shown = text.trimmed();
    }
    // A string is judged only as the value of a recorded standard property that is not text:
    // <property name="minimumHeight"><string>99999999999</string> is checked, while a dynamic
    // property (stdset="0") or a text is not.
    if (string && (FProperty < 0 || !FCheck.FProperties[FProperty].Stdset ||
                   TextProperties().contains(propertyName)))
        return;
    // Value properties pass unless the number is a part of a size, rectangle or point.
    if (!part && ValueProperties().contains(propertyName))
        return;
    if (propertyName == QLatin1String("maximumSize"))
        return; // only ever makes a widget smaller; Designer writes 16777215 for "no maximum"
    int low = -MaxNumber, high = MaxNumber;
    // A point size runs from 1: a <pointsize> of 0, or one that reads as no number (0), fails.
    if (element == QLatin1String("pointsize") || propertyName == QLatin1String("pointSize")) {
        low = 1;
        high = MaxFontPointSize;
    }
    // Written negated so that a NaN, for which both comparisons are false, fails too; "inf" fails
    // on the high bound.
    if (!(value >= low && value <= high)) {
        const QString what =
            part ? QStringLiteral("%1 %2").arg(propertyName, element) : propertyName;
        fail(QStringLiteral("%1 %2 at line %3; such numbers run from %4 to %5")
                 .arg(what, shown)
                 .arg(line())
                 .arg(low)
                 .arg(high));
        return;
    }
    // The property is the widget's own when the widget's table is one level up.
    if (!FTables.isEmpty() && FTables.last().Depth + 1 == FOpen.size() && FProperty >= 0 && !part) {
        // FOpen's top is then a direct child of the innermost widget: the property whose number
        // just closed. Counts below 0 clamp to 0. Counts are kept for any widget class, since a
        // custom one may prove to be a table.
        TTable& table = FTables.last();
        if (propertyName == QLatin1String("rowCount"))
            table.RowCount = std::max<qint64>(0, qint64(value));
        if (propertyName == QLatin1String("columnCount"))
            table.ColumnCount = std::max<qint64>(0, qint64(value));
        checkTable();
    }
}

// Header elements win over the count properties when there are any: a rowCount of 10 with two
// <row> elements gives 2 rows, and an item at row 5 fails, although cells() counts the larger and
// weighs 10 rows.
void TUiFileCheck::TReader::checkTableItems(const TTable& table) {
    // QUiLoader makes every item and leaks those the table does not take.
    const qint64 rows = table.Rows > 0 ? table.Rows : table.RowCount;
    const qint64 columns = table.Columns > 0 ? table.Columns : table.ColumnCount;
    for (const auto& [row, column, at] : table.Items) {
        if (row < 0 || row >= rows || column < 0 || column >= columns) {
            fail(QStringLiteral("table item at row %1, column %2 (line %3) lies outside its "
                                "table of %4 rows and %5 columns")
                     .arg(row)
                     .arg(column)
                     .arg(at)
                     .arg(rows)
                     .arg(columns));
            return;
        }
    }
}

void TUiFileCheck::TReader::checkTable() {
    // Only a QTableWidget is known to be a table while it is read.
    if (FTables.isEmpty() || FTables.last().Class != QLatin1String("QTableWidget"))
        return;
    // The open table's cells are not yet in FTableCells (a table joins it when it closes), so the
    // two are added for the running total.
    const qint64 cells = FTables.last().cells() + FTableCells;
    if (cells > MaxTableCells)
        fail(QStringLiteral("table widgets of %1 cells by line %2 (rows × columns); at most %3 "
                            "in all")
                 .arg(cells)
                 .arg(line())
                 .arg(MaxTableCells));
}

void TUiFileCheck::TReader::checkCustomTables() {
    // QUiLoader makes a custom widget as the class it extends, and that one as the class it
    // extends in turn: one that comes to QTableWidget is a table. The circles are refused.
    QHash<QString, QStringList> extends;
    // A class may be declared more than once, so each maps to every class it is said to extend.
    // isTable walks those links depth first from the widget's class, and its seen set ends the
    // walk on a circle. With MyTable extending BaseTable and BaseTable extending QTableWidget, a
    // MyTable widget is a table.
    for (const TCustomWidget& custom : std::as_const(FCheck.FCustomWidgets))
        extends[custom.Class].append(custom.Extends);
    const auto isTable = [&](const QString& cls) {
        QSet<QString> seen{cls};
        QStringList next{cls};
        while (!next.isEmpty()) {
            const QString at = next.takeLast();
            if (at == QLatin1String("QTableWidget"))
                return true;
            for (const QString& base : extends.value(at))
                if (!seen.contains(base)) {
                    seen.insert(base);
                    next.append(base);
                }
        }
        return false;
    };
    // Tables are taken in the order their widgets closed; each one's cells join the limit and its
    // items are checked, stopping at the first failure.
    for (const TTable& table : std::as_const(FCustomTables)) {
        if (!isTable(table.Class))
            continue;
        FTableCells += table.cells();
        if (FTableCells > MaxTableCells) {
            fail(QStringLiteral("table widgets of %1 cells by line %2 (rows × columns); at most "
                                "%3 in all")
                     .arg(FTableCells)
                     .arg(table.Line)
                     .arg(MaxTableCells));
            return;
        }
        checkTableItems(table);
        if (failed())
            return;
    }
}

// Each pattern captures the path in one of three groups: double-quoted, single-quoted or bare;
// url( a.png ) yields "a.png" without its spaces. In a styleSheet property, background:
// url('b.png') gives a StyleSheetImage; in other text, <img src="a.png"> gives a RichTextFile and
// url(...) a RichTextImage.
void TUiFileCheck::TReader::fileReferencesInText(const QString& text, bool styleSheet) {
    // Style sheets name images with url(...); rich text with src=, background= and href= (a
    // <link>ed style sheet). Qt reads each when the widget is painted.
    static const QRegularExpression url(
        QStringLiteral(R"re(url\(\s*(?:"([^"]*)"|'([^']*)'|([^)]*?))\s*\))re"),
        QRegularExpression::CaseInsensitiveOption);
    // A bare attribute value ends at whitespace or '>'.
    static const QRegularExpression attribute(
        QStringLiteral(R"re(\b(?:src|background|href)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const auto collect = [&](const QRegularExpression& pattern, TFileReference::TKind kind) {
        for (auto it = pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // Only one group takes part in a match; empty values such as src="" are skipped.
            for (int group = 1; group <= 3; ++group)
                if (match.capturedLength(group) > 0)
                    addReference(match.captured(group), kind);
        }
    };
    // The contains() tests spare most strings the regular expressions; attributes are looked for
    // only in non-style-sheet text that holds a tag.
    if (text.contains(QLatin1String("url("), Qt::CaseInsensitive))
        collect(url, styleSheet ? TFileReference::TKind::StyleSheetImage
                                : TFileReference::TKind::RichTextImage);
    if (!styleSheet && text.contains(QLatin1Char('<')))
        collect(attribute, TFileReference::TKind::RichTextFile);
}

// Empty and resource paths name no file and are dropped. The line is the reader's current one: the
// start tag's for a resource include, the closing tag's for text.
void TUiFileCheck::TReader::addReference(const QString& path, TFileReference::TKind kind) {
    if (path.isEmpty() || IsResourcePath(path))
        return;
    FCheck.FFileReferences.append({path, kind, line()});
}

// A class that extends itself is refused first. Then a depth-first walk over the declared classes
// marks each OnPath while its bases are followed and Done after; meeting an OnPath class closes a
// circle. A base that is not declared, such as a Qt class, ends the chain.
void TUiFileCheck::TReader::checkExtends() {
    // QUiLoader creates a class it does not know as the class it extends, and that one as the
    // class it extends in turn: a circle never ends.
    QHash<QString, QList<const TCustomWidget*>> declarations;
    for (const TCustomWidget& custom : FCheck.FCustomWidgets) {
        if (custom.Class == custom.Extends) {
            fail(QStringLiteral("custom widget '%1' extends itself (line %2)")
                     .arg(custom.Class)
                     .arg(custom.Line));
            return;
        }
        declarations[custom.Class].append(&custom);
    }
    enum TMark { Unseen, OnPath, Done };
    QHash<QString, TMark> marks;
    QList<const TCustomWidget*> path;
    std::function<bool(const QString&)> visit = [&](const QString& cls) {
        marks[cls] = OnPath;
        for (const TCustomWidget* custom : declarations.value(cls)) {
            path.append(custom);
            const TMark mark = marks.value(custom->Extends, Unseen);
            if (mark == OnPath) {
                QStringList names;
                // path holds the declarations along the current chain, and the circle is named
                // from the declaration of the class met again. With A extends B and B extends A,
                // the walk from A reaches B, whose base A is on the path, so the phrase reads "A,
                // B" at A's line.
                qsizetype start = path.size() - 1;
                while (start > 0 && path[start]->Class != custom->Extends)
                    --start;
                for (qsizetype i = start; i < path.size(); ++i)
                    names.append(path[i]->Class);
                fail(QStringLiteral("custom widgets extend in a circle: %1 (line %2)")
                         .arg(names.join(QLatin1String(", ")))
                         .arg(path[start]->Line));
                return true;
            }
            if (mark == Unseen && declarations.contains(custom->Extends) && visit(custom->Extends))
                return true;
            path.removeLast();
        }
        marks[cls] = Done;
        return false;
    };
    // Starts a walk from each declared class that no earlier walk has finished.
    for (const TCustomWidget& custom : FCheck.FCustomWidgets)
        if (marks.value(custom.Class, Unseen) == Unseen && visit(custom.Class))
            return;
}

// Any connection to deleteLater() is refused outright. Of the others, only those whose slot is
// click(), toggle() or trigger() become edges from sender to receiver, whatever the signal; a
// cycle among them is refused, found by a depth-first walk with marks like the one in
// checkExtends.
void TUiFileCheck::TReader::checkConnections() {
    // A deleted widget would leave its owner (the caller, a layout) holding a dangling pointer.
    // Slots that emit every time they are called (a click() emits clicked(), a toggle()
    // toggled()) recurse without end once connections lead back to where they started.
    static const QSet<QString> alwaysEmit{QStringLiteral("click()"), QStringLiteral("toggle()"),
                                          QStringLiteral("trigger()")};
    QHash<QString, QList<const TConnection*>> from;
    for (const TConnection& connection : FCheck.FConnections) {
        if (connection.Slot == QLatin1String("deleteLater()")) {
            fail(QStringLiteral("the connection at line %1 calls deleteLater() of '%2'; a form "
                                "may not delete its own widgets")
                     .arg(connection.Line)
                     .arg(connection.Receiver));
            return;
        }
        if (alwaysEmit.contains(connection.Slot))
            from[connection.Sender].append(&connection);
    }
    // Objects not yet seen read as 0 through value().
    QHash<QString, int> marks; // 1: on the path, 2: done
    QList<const TConnection*> path;
    std::function<bool(const QString&)> visit = [&](const QString& object) {
        marks[object] = 1;
        for (const TConnection* connection : from.value(object)) {
            path.append(connection);
            const int mark = marks.value(connection->Receiver);
            if (mark == 1) {
                // With a clicked() → b click() and b clicked() → a click(), the walk from a
                // reaches b and then a again; the steps are named from the connection whose sender
                // is a, at its line. A self-connection is a circle of one step.
                qsizetype start = path.size() - 1;
                while (start > 0 && path[start]->Sender != connection->Receiver)
                    --start;
                QStringList steps;
                for (qsizetype i = start; i < path.size(); ++i)
                    steps.append(QStringLiteral("%1 %2 → %3 %4")
                                     .arg(path[i]->Sender, path[i]->Signal, path[i]->Receiver,
                                          path[i]->Slot));
                fail(QStringLiteral("connections call one another without end: %1 (line %2)")
                         .arg(steps.join(QLatin1String(", ")))
                         .arg(path[start]->Line));
                return true;
            }
            if (mark == 0 && visit(connection->Receiver))
                return true;
            path.removeLast();
        }
        marks[object] = 2;
        return false;
    };
    for (const TConnection& connection : FCheck.FConnections)
        if (marks.value(connection.Sender) == 0 && visit(connection.Sender))
            return;
}

// Turns the reader's error into a phrase by matching its exact error text; anything unmatched ends
// in the generic phrase with that text.
QString TUiFileCheck::TReader::xmlError() const {
    const QString qtText = FXml.errorString();
    if (FXml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
        // With nothing open, the stream held no element at all; otherwise the innermost open
        // element is the one left unclosed.
        if (FOpen.isEmpty())
            return QStringLiteral("not a Qt Designer form: the file holds no element (line %1)")
                .arg(line());
        return QStringLiteral("the file ends before its element <%1> at line %2 is closed "
                              "(line %3)")
            .arg(FOpen.last().Name)
            .arg(FOpen.last().Line)
            .arg(line());
    }
    if (qtText == QLatin1String("Opening and ending tag mismatch.") && !FOpen.isEmpty())
        return QStringLiteral("the element <%1> opened at line %2 is closed by </%3> at line %4")
            .arg(FOpen.last().Name)
            .arg(FOpen.last().Line)
            .arg(closingTagAtError())
            .arg(line());
    if (qtText == QLatin1String("Encountered incorrectly encoded content."))
        return QStringLiteral("the file is not text in its encoding (UTF-8 unless it says "
                              "otherwise): bytes that are no character at %1")
            .arg(where());
    if (qtText == QLatin1String("Invalid XML character."))
        return QStringLiteral("the file holds a character XML does not allow at %1").arg(where());
    // An error before any start tag means the bytes are not XML at all.
    if (!FSeenRoot)
        return QStringLiteral("not a Qt Designer form: the file is not XML (%1)").arg(where());
    if (qtText == QLatin1String("Extra content at end of document."))
        return QStringLiteral("more after the form's end at %1").arg(where());
    return QStringLiteral("not well-formed XML at %1: %2").arg(where(), asClause(qtText));
}

// Takes the error's line from the bytes up to the reader's column and returns the name after the
// last "</" that no "<" follows: a line cut as "<a></b" gives "b". A line out of range, or no
// match, gives "?".
QString TUiFileCheck::TReader::closingTagAtError() const {
    // The reader names neither tag; the closing one is the last "</name" before the error.
    const QList<QByteArray> lines = FBytes.split('\n');
    const qint64 index = FXml.lineNumber() - 1;
    if (index < 0 || index >= lines.size())
        return QStringLiteral("?");
    const QString text = QString::fromUtf8(lines[index]).left(FXml.columnNumber());
    static const QRegularExpression closing(QStringLiteral(R"(</\s*([^\s>]*)[^<]*$)"));
    const QRegularExpressionMatch match = closing.match(text);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("?");
}
