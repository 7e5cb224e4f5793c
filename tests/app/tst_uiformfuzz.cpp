// SPDX-License-Identifier: MIT
// Forms that crash QUiLoader, and seeded mutations of the test forms (truncated, bytes flipped,
// elements duplicated or deleted, huge numbers put in, numbers written as strings or doubles),
// each run through the check and, when accepted, through the loader and shown offscreen: never a
// crash, never more than a second of work for one file, and one line for each file refused.
//
//   VELMORA_FUZZ_SEED=N    the mutations' seed (default below; printed at the start)
//   VELMORA_FUZZ_FILES=N   how many mutated files (default below)
//   VELMORA_FUZZ_FIRST=N   runs only files N and on, to find the one that fails (the files
//                          before are made all the same, so that each file stays the same)
//   VELMORA_FUZZ_VERBOSE=1 prints every refused file's mutations and error
#include "TUiFileCheck.h"
#include "TUiFormLoader.h"
#include "TUiForms.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <ctime>

namespace {

constexpr quint32 kDefaultSeed = 20261215;
constexpr int kDefaultFiles = 300;
/// The most CPU time one file may take: check, load, show and delete.
constexpr double kSecondsPerFile = 1.0;

/// CPU seconds this thread has used: the work a file costs, whatever else the machine runs.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

/// Each element of a form, as a range of its text: from '<' of its start tag to past the '>'
/// of its end tag.
QList<std::pair<qsizetype, qsizetype>> ElementRanges(const QString& text) {
    QList<std::pair<qsizetype, qsizetype>> ranges;
    QList<qsizetype> starts;
    QXmlStreamReader xml(text);
    qsizetype before = 0;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // The reader has read one character past the text before a tag: its '<'.
        if (token == QXmlStreamReader::StartElement)
            starts.append(text.lastIndexOf(QLatin1Char('<'), before));
        else if (token == QXmlStreamReader::EndElement && !starts.isEmpty())
            ranges.append({starts.takeLast(), xml.characterOffset()});
        before = xml.characterOffset();
    }
    return ranges;
}

/// One seeded mutation of `form`; `what` says which, to name the file in a failure.
QByteArray Mutate(QByteArray form, QRandomGenerator& random, QString& what) {
    static const char* const hugeNumbers[] = {"2147483647", "-2147483648", "2000000000",
                                              "1000000",    "-5",          "99999999999",
                                              "10000",      "-1",          "30000"};
    if (form.isEmpty())
        return form; // truncated to nothing: QRandomGenerator::bounded(0) would never return
    switch (random.bounded(6)) {
    case 0: {
        const qsizetype at = random.bounded(form.size());
        what += QStringLiteral("truncated at byte %1; ").arg(at);
        return form.left(at);
    }
    case 1: {
        const int flips = 1 + random.bounded(8);
        what += QStringLiteral("%1 bytes flipped; ").arg(flips);
        for (int i = 0; i < flips; ++i)
            form[random.bounded(form.size())] ^= static_cast<char>(1 + random.bounded(255));
        return form;
    }
    case 2:
    case 3: {
        QString text = QString::fromUtf8(form);
        const auto ranges = ElementRanges(text);
        if (ranges.isEmpty())
            return form;
        const auto [start, end] = ranges[random.bounded(ranges.size())];
        const bool duplicate = random.bounded(2) == 0;
        what += QStringLiteral("element at %1..%2 %3; ")
                    .arg(start)
                    .arg(end)
                    .arg(duplicate ? "duplicated" : "deleted");
        if (duplicate)
            text.insert(end, text.mid(start, end - start));
        else
            text.remove(start, end - start);
        return text.toUtf8();
    }
    case 4: {
        // QUiLoader converts a value of one kind to the property's type.
        static const char* const kinds[] = {"string", "cstring", "double", "longlong", "uInt"};
        static const QRegularExpression value(QStringLiteral("<number>([^<]*)</number>"));
        QString text = QString::fromUtf8(form);
        QList<QRegularExpressionMatch> values;
        for (auto it = value.globalMatch(text); it.hasNext();)
            values.append(it.next());
        if (values.isEmpty())
            return form;
        const QRegularExpressionMatch m = values[random.bounded(values.size())];
        const QLatin1String kind(kinds[random.bounded(static_cast<int>(std::size(kinds)))]);
        what += QStringLiteral("number at %1 made a %2; ").arg(m.capturedStart()).arg(kind);
        return text
            .replace(m.capturedStart(), m.capturedLength(),
                     QStringLiteral("<%1>%2</%1>").arg(kind, m.captured(1)))
            .toUtf8();
    }
    default: {
        static const QRegularExpression number(QStringLiteral("-?\\d+"));
        QList<std::pair<qsizetype, qsizetype>> numbers;
        const QString text = QString::fromUtf8(form);
        for (auto it = number.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            numbers.append({m.capturedStart(), m.capturedLength()});
        }
        if (numbers.isEmpty())
            return form;
        const auto [at, length] = numbers[random.bounded(numbers.size())];
        const char* huge = hugeNumbers[random.bounded(static_cast<int>(std::size(hugeNumbers)))];
        what += QStringLiteral("number at %1 set to %2; ").arg(at).arg(huge);
        return QString(text).replace(at, length, QLatin1String(huge)).toUtf8();
    }
    }
}

/// Qt's messages while a form is shown: a damaged form may make widgets warn, which is no
/// failure here; they are counted and kept out of the log.
class TQuietMessages final {
public:
    TQuietMessages() { FPrevious = qInstallMessageHandler(&TQuietMessages::handle); }
    ~TQuietMessages() { qInstallMessageHandler(FPrevious); }
    static int count() { return FCount; }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString&) { ++FCount; }
    static inline QtMessageHandler FPrevious = nullptr;
    static inline int FCount = 0;
};

/// What running one file came to.
struct TOutcome {
    bool refused = false;
    QString error;
    double seconds = 0; // CPU time
};

/// Checks, loads and shows one form, as the program would.
TOutcome Run(const QByteArray& bytes) {
    TOutcome outcome;
    const double start = ThreadSeconds();
    TUiFormLoader loader(QDir(TestFormsFolder()).filePath(QStringLiteral("fuzzed.ui")));
    std::unique_ptr<QWidget> form;
    {
        TQuietMessages quiet;
        form = loader.load(bytes);
        if (form) {
            form->show();
            QCoreApplication::processEvents();
            form.reset();
            QCoreApplication::processEvents();
        }
    }
    outcome.refused = !loader.error().isEmpty();
    outcome.error = loader.error();
    outcome.seconds = ThreadSeconds() - start;
    return outcome;
}

/// A refused file's error is one line of text.
bool OneLine(const QString& error) {
    return !error.trimmed().isEmpty() && !error.contains(QLatin1Char('\n')) &&
           !error.contains(QLatin1Char('\r'));
}

} // namespace

class TstUiFormFuzz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void crashInputsAreRefused_data();
    void crashInputsAreRefused();
    void mutatedFormsNeverCrash();

private:
    quint32 FSeed = kDefaultSeed;
    int FFiles = kDefaultFiles;
    int FFirst = 0;
};

void TstUiFormFuzz::initTestCase() {
    FSeed = static_cast<quint32>(EnvironmentNumber("VELMORA_FUZZ_SEED", kDefaultSeed));
    FFiles = EnvironmentNumber("VELMORA_FUZZ_FILES", kDefaultFiles);
    FFirst = EnvironmentNumber("VELMORA_FUZZ_FIRST", 0);
    qInfo("seed %u, %d mutated files (VELMORA_FUZZ_SEED, VELMORA_FUZZ_FILES)", FSeed, FFiles);
    // QUiLoader's first load loads the style and its plugins: not the cost of any one file.
    Run(ReadTestForm(QStringLiteral("form_layout.ui")));
}

void TstUiFormFuzz::crashInputsAreRefused_data() {
    QTest::addColumn<QByteArray>("form");
    // Each of these made QUiLoader crash or take many seconds, under the offscreen platform.
    QTest::newRow("custom widget extends itself") << UiForm(
        "<widget class=\"Foo\" name=\"f\"/>\n", "QWidget", CustomWidgets({{"Foo", "Foo"}}));
    QTest::newRow("custom widgets extend in a circle")
        << UiForm("<widget class=\"A\" name=\"a\"/>\n", "QWidget",
                  CustomWidgets({{"A", "B"}, {"B", "C"}, {"C", "A"}}));
    QTest::newRow("nested 30000 deep") << NestedWidgets(30000, true);
    QTest::newRow("nested 3000 deep, 7 s") << NestedWidgets(3000, true);
    QTest::newRow("grid row 2e9") << GridItem("2000000000", "0");
    QTest::newRow("grid column 2e9") << GridItem("0", "2000000000");
    QTest::newRow("grid rowspan 2e9") << GridItem("0", "0", "2000000000");
    QTest::newRow("grid colspan 2e9") << GridItem("0", "0", "1", "2000000000");
    QTest::newRow("grid row -5") << GridItem("-5", "0");
    QTest::newRow("grid column -5") << GridItem("0", "-5");
    QTest::newRow("grid row 1e6") << GridItem("1000000", "0");
    QTest::newRow("grid 10000 x 10000, 27 s") << GridItem("10000", "10000");
    QTest::newRow("form layout row 2^31-1") << GridItem("2147483647", "0", "1", "1", "QFormLayout");
    QTest::newRow("20000 labels") << Labels(20000, true);
    const auto label = [](const QByteArray& properties) {
        return UiForm("<widget class=\"QLabel\" name=\"l\">" + properties + "</widget>\n");
    };
    QTest::newRow("minimum height 2^31-1") << label(
        "<property name=\"minimumSize\"><size><width>1</width><height>2147483647</height></size>"
        "</property>");
    QTest::newRow("minimum width 10^6, a hang") << label(
        "<property name=\"minimumSize\"><size><width>1000000</width><height>1</height></size>"
        "</property>");
    QTest::newRow("margin 10^6") << label("<property name=\"margin\"><number>1000000</number>"
                                          "</property>");
    QTest::newRow("frame line width 30000, a hang")
        << label("<property name=\"frameShape\"><enum>QFrame::Box</enum></property>"
                 "<property name=\"lineWidth\"><number>30000</number></property>");
    QTest::newRow("font of 30000 points, a hang")
        << label("<property name=\"font\"><font><pointsize>30000</pointsize></font></property>"
                 "<property name=\"text\"><string>Hi</string></property>");
    QTest::newRow("table of 2^31-1 rows") << UiForm(
        "<widget class=\"QTableWidget\" name=\"t\"><property name=\"rowCount\"><number>2147483647"
        "</number></property></widget>\n");
    QTest::newRow("a custom table of 10^4 x 10^4, 3 s and 0.8 GiB")
        << UiForm("<widget class=\"BigTable\" name=\"t\"><property name=\"rowCount\"><number>"
                  "10000</number></property><property name=\"columnCount\"><number>10000"
                  "</number></property></widget>\n",
                  "QWidget", CustomWidgets({{"BigTable", "QTableWidget"}}));
    QTest::newRow("tree of 10^6 columns, a hang") << UiForm(
        "<widget class=\"QTreeWidget\" name=\"t\"><property name=\"columnCount\"><number>1000000"
        "</number></property></widget>\n");
    QTest::newRow("splitter handle 10^6 wide") << UiForm(
        "<widget class=\"QSplitter\" name=\"s\"><property name=\"handleWidth\"><number>1000000"
        "</number></property><widget class=\"QLabel\" name=\"a\"/><widget class=\"QLabel\" "
        "name=\"b\"/></widget>\n");
    QTest::newRow("splitter handle 2^31-1 wide as a string, a hang") << UiForm(
        "<widget class=\"QSplitter\" name=\"s\"><property name=\"handleWidth\"><string>2147483647"
        "</string></property><widget class=\"QLabel\" name=\"a\"/><widget class=\"QLabel\" "
        "name=\"b\"/></widget>\n");
    QTest::newRow("minimum width 2^31-1 as a string, 3 s")
        << label("<property name=\"minimumWidth\"><string>2147483647</string></property>"
                 "<property name=\"text\"><string>x</string></property>");
    QTest::newRow("minimum height 10^8 as a double, a hang")
        << label("<property name=\"minimumHeight\"><double>100000000</double></property>"
                 "<property name=\"text\"><string>x</string></property>");
    QTest::newRow("calendar's first day 2^31-1") << UiForm(
        "<widget class=\"QCalendarWidget\" name=\"c\"><property name=\"firstDayOfWeek\"><number>"
        "2147483647</number></property></widget>\n");
    QTest::newRow("layout margin 10^6") << UiForm(
        "<layout class=\"QVBoxLayout\" name=\"v\"><property name=\"leftMargin\"><number>1000000"
        "</number></property><item><widget class=\"QLabel\" name=\"a\"/></item></layout>\n");
    QTest::newRow("a word-wrapped label of 10^6 characters, 10 s")
        << label("<property name=\"wordWrap\"><bool>true</bool></property><property "
                 "name=\"text\"><string>" +
                 QByteArray(1000000, 'w').replace("wwwww", "word ") + "</string></property>");
    QTest::newRow("a picture that never ends")
        << label("<property name=\"pixmap\"><pixmap>/dev/zero</pixmap></property>");
}

void TstUiFormFuzz::crashInputsAreRefused() {
    QFETCH(QByteArray, form);
    const TOutcome outcome = Run(form);
    QVERIFY(outcome.refused);
    QVERIFY2(OneLine(outcome.error), qPrintable(outcome.error));
    QVERIFY2(outcome.seconds < kSecondsPerFile, qPrintable(QString::number(outcome.seconds)));
}

void TstUiFormFuzz::mutatedFormsNeverCrash() {
    const QStringList names = TestFormNames();
    QVERIFY(!names.isEmpty());
    QList<QByteArray> forms;
    for (const QString& name : names)
        forms.append(ReadTestForm(name));
    QRandomGenerator random(FSeed);
    int refused = 0;
    double longest = 0;
    QString longestWhat;
    for (int i = 0; i < FFiles; ++i) {
        const int source = i % forms.size();
        QString what =
            QStringLiteral("file %1 (seed %2), from %3: ").arg(i).arg(FSeed).arg(names[source]);
        QByteArray form = forms[source];
        const int mutations = 1 + random.bounded(3);
        for (int m = 0; m < mutations; ++m)
            form = Mutate(form, random, what);
        if (i < FFirst)
            continue;
        const TOutcome outcome = Run(form);
        if (outcome.refused) {
            ++refused;
            if (qEnvironmentVariableIsSet("VELMORA_FUZZ_VERBOSE"))
                qInfo("%s=> %s", qPrintable(what), qPrintable(outcome.error));
            QVERIFY2(OneLine(outcome.error), qPrintable(what + outcome.error));
        }
        QVERIFY2(outcome.seconds < kSecondsPerFile,
                 qPrintable(what + QStringLiteral("took %1 s").arg(outcome.seconds)));
        if (outcome.seconds > longest) {
            longest = outcome.seconds;
            longestWhat = what;
        }
    }
    const int files = FFiles - std::min(FFirst, FFiles);
    qInfo("%d files: %d refused, %d loaded and shown; longest %.0f ms of CPU time: %s", files,
          refused, files - refused, longest * 1000, qPrintable(longestWhat));
}

QTEST_MAIN(TstUiFormFuzz)
#include "tst_uiformfuzz.moc"
