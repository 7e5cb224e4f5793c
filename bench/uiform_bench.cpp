// SPDX-License-Identifier: MIT
// What does loading a Qt Designer form cost? Each test form of tests/forms/, a generated form of
// 500 widgets, and forms at each of TUiFileCheck's limits (the largest forms it accepts) are
// checked and loaded with TUiFormLoader, then shown and processed once, as the program will,
// and deleted; load and show are timed apart, in milliseconds, the median of a few rounds, and
// the check alone (part of the load) the median of ten times as many. Each
// accepted form is then opened as the program opens it, read from a file, checked, loaded and
// shown in its window under the toolbar band (TFormOpener, TFormShell): "window ms", the median
// of as many rounds.
// Peak memory is the process's VmHWM: every case runs in a fresh process of its own (this
// program again, with --case), which first loads one small form so that Qt's style and
// plugins are loaded before anything is measured; that first load is a case of its own.
//
// Runs:
//   QT_QPA_PLATFORM=offscreen build/bench/uiform_bench            every case, 5 rounds
//   build/bench/uiform_bench --rounds 20                           more rounds
//   build/bench/uiform_bench --case widgets500                    one case, raw result line
//   build/bench/uiform_bench --over                               also forms just over each
//       limit and some far over, loaded with QUiLoader alone (the check refuses them): slow

#include "SelfProcess.h"
#include "TFormOpener.h"
#include "TFormShell.h"
#include "TUiFileCheck.h"
#include "TUiFormLoader.h"
#include "TUiForms.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QUiLoader>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kDefaultRounds = 5;

/// The process's peak resident memory so far, in MiB.
double PeakMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return -1;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

/// Labels holding `characters` of word-wrapped text in all, at most `perLabel` each.
QByteArray WrappedText(int characters, int perLabel = 60000) {
    QByteArray body = "<layout class=\"QVBoxLayout\" name=\"v\">\n";
    for (int i = 0; characters > 0; ++i) {
        const int here = std::min(characters, perLabel);
        characters -= here;
        body += "<item><widget class=\"QLabel\" name=\"l" + QByteArray::number(i) +
                "\"><property name=\"wordWrap\"><bool>true</bool></property><property "
                "name=\"text\"><string>" +
                QByteArray(here, 'w').replace("wwwww", "word ") +
                "</string></property></widget></item>\n";
    }
    return UiForm(body + "</layout>\n");
}

/// Text browsers in a column showing `characters` of text in all, at most 60000 each, in
/// paragraphs of about 500, as an About dialog shows a licence: plain text, or rich text where
/// `html` (each paragraph a <p>, its markup counted).
QByteArray BrowserText(int characters, bool html = false) {
    QByteArray body = "<layout class=\"QVBoxLayout\" name=\"v\">\n";
    for (int i = 0; characters > 0; ++i) {
        const int here = std::min(characters, 60000);
        characters -= here;
        QByteArray text;
        while (text.size() < here) {
            const QByteArray paragraph = QByteArray(493, 'w').replace("wwwww", "word ");
            text += html ? "<p>" + paragraph + "</p>" : paragraph + '\n';
        }
        text.truncate(here);
        body += "<item><widget class=\"QTextBrowser\" name=\"b" + QByteArray::number(i) +
                "\"><property name=\"" + (html ? "html" : "plainText") + "\"><string>" +
                QString::fromLatin1(text).toHtmlEscaped().toLatin1() +
                "</string></property></widget></item>\n";
    }
    return UiForm(body + "</layout>\n");
}

/// A combo box of 30 items that shows at most `count` of them at once.
QByteArray ComboShowing(qint64 count) {
    QByteArray items;
    for (int i = 0; i < 30; ++i)
        items += "<item><property name=\"text\"><string>Item " + QByteArray::number(i) +
                 "</string></property></item>";
    return UiForm("<widget class=\"QComboBox\" name=\"c\"><property name=\"maxVisibleItems\">"
                  "<number>" +
                  QByteArray::number(count) + "</number></property>" + items + "</widget>\n");
}

/// A table widget of `rows` × `columns` cells.
QByteArray Table(int rows, int columns) {
    return UiForm("<widget class=\"QTableWidget\" name=\"t\"><property name=\"rowCount\"><number>" +
                  QByteArray::number(rows) +
                  "</number></property><property name=\"columnCount\"><number>" +
                  QByteArray::number(columns) + "</number></property></widget>\n");
}

/// A form of exactly `size` bytes: the 500-widget form, padded with a comment.
QByteArray Padded(qint64 size) {
    const QByteArray form = WidgetGrid(500);
    return form + "<!--" + QByteArray(size - form.size() - 8, 'x') + "-->\n";
}

struct TCase {
    QString Name;
    QString Label; // for the table
    std::function<QByteArray()> Form;
    bool Over = false; // just over a limit: loaded with QUiLoader alone, since the check refuses
};

/// A frame of 100 × 100 pixels drawn with lines `width` pixels wide.
QByteArray WideLines(int width) {
    return UiForm("<widget class=\"QFrame\" name=\"f\"><property name=\"maximumSize\"><size>"
                  "<width>100</width><height>100</height></size></property><property "
                  "name=\"frameShape\"><enum>QFrame::Box</enum></property><property "
                  "name=\"lineWidth\"><number>" +
                  QByteArray::number(width) + "</number></property></widget>\n");
}

QList<TCase> Cases() {
    QList<TCase> cases;
    for (const QString& name : TestFormNames())
        cases.append({name, name, [name] { return ReadTestForm(name); }});
    cases.append({"widgets500", "500 widgets, grid of 20 columns", [] { return WidgetGrid(500); }});
    const int widgets = TUiFileCheck::MaxWidgets;
    cases.append({"widgets2000", "2000 widgets (the limit), 50 columns",
                  [widgets] { return WidgetGrid(widgets, 50); }});
    const int depth = TUiFileCheck::MaxObjectDepth;
    cases.append({"nested64", "widgets nested 64 deep (the limit)",
                  [depth] { return NestedWidgets(depth); }});
    cases.append({"gridcells", "grid of 100 x 1000 cells (the limit)",
                  [] { return GridItem("99", "999"); }});
    cases.append(
        {"table", "table of 1000 x 1000 cells (the limit)", [] { return Table(1000, 1000); }});
    cases.append({"text", "64 KiB of word-wrapped text (the limit)",
                  [] { return WrappedText(TUiFileCheck::MaxTextCharacters); }});
    cases.append({"size", "1 MiB file: 500 widgets and a comment (the limit)",
                  [] { return Padded(TUiFileCheck::MaxFileBytes); }});
    const int documents = TUiFileCheck::MaxDocumentCharacters;
    cases.append({"documents", "512 Ki characters of plain text in text browsers (the limit)",
                  [documents] { return BrowserText(documents); }});
    cases.append({"documentshtml", "512 Ki characters of rich text in text browsers (the limit)",
                  [documents] { return BrowserText(documents, true); }});
    cases.append({"combo", "combo box showing up to 2^31 - 1 items (its own range)",
                  [] { return ComboShowing(2147483647); }});
    const int number = TUiFileCheck::MaxNumber;
    cases.append({"number", "frame lines 10000 px wide (the limit)",
                  [number] { return WideLines(number); }});

    cases.append({"widgets2001", "2001 widgets, 50 columns",
                  [widgets] { return WidgetGrid(widgets + 1, 50); }, true});
    cases.append(
        {"nested65", "widgets nested 65 deep", [depth] { return NestedWidgets(depth + 1); }, true});
    cases.append(
        {"nested1000", "widgets nested 1000 deep", [] { return NestedWidgets(1000); }, true});
    cases.append(
        {"gridcells+", "grid of 101 x 1000 cells", [] { return GridItem("100", "999"); }, true});
    cases.append({"gridrow1000", "grid row 1000", [] { return GridItem("1000", "0"); }, true});
    cases.append(
        {"grid2000", "grid of 2000 x 2000 cells", [] { return GridItem("1999", "1999"); }, true});
    cases.append({"table+", "table of 1001 x 1000 cells", [] { return Table(1001, 1000); }, true});
    cases.append({"text+", "64 KiB + 1 of word-wrapped text",
                  [] { return WrappedText(TUiFileCheck::MaxTextCharacters + 1); }, true});
    cases.append(
        {"text1M", "1 MiB of word-wrapped text", [] { return WrappedText(1 << 20); }, true});
    cases.append(
        {"size+", "1 MiB + 1 file", [] { return Padded(TUiFileCheck::MaxFileBytes + 1); }, true});
    cases.append(
        {"number+", "frame lines 10001 px wide", [number] { return WideLines(number + 1); }, true});
    cases.append(
        {"number30000", "frame lines 30000 px wide", [] { return WideLines(30000); }, true});
    cases.append(
        {"labels20000", "20000 labels in a column", [] { return Labels(20000, true); }, true});
    cases.append(
        {"text256k", "256 KiB of word-wrapped text", [] { return WrappedText(1 << 18); }, true});
    cases.append(
        {"text512k", "512 KiB of word-wrapped text", [] { return WrappedText(1 << 19); }, true});
    for (const int kib : {64, 128, 256, 512})
        cases.append({QStringLiteral("label%1k").arg(kib),
                      QStringLiteral("one label of %1 KiB of word-wrapped text").arg(kib),
                      [kib] { return WrappedText(kib << 10, kib << 10); }, true});
    cases.append({"browser1M", "1 MiB of plain text in text browsers",
                  [] { return BrowserText(1 << 20); }, true});

    return cases;
}

/// Runs one case in this process and prints its result line.
int RunCase(const TCase& c, int rounds) {
    const QByteArray warmUp = ReadTestForm(QStringLiteral("form_layout.ui"));
    QElapsedTimer clock;
    clock.start();
    {
        TUiFormLoader loader(QStringLiteral("warmup.ui"));
        std::unique_ptr<QWidget> form = loader.load(warmUp);
        form->show();
        QCoreApplication::processEvents();
    }
    const double firstMs = clock.nsecsElapsed() / 1e6;
    const double baseMiB = PeakMiB();

    const QByteArray bytes = c.Form();
    // The check alone, on the bytes in memory: microseconds for the small forms, so more rounds.
    std::vector<double> checks;
    for (int round = 0; round < rounds * 10; ++round) {
        clock.restart();
        const TUiFileCheck check(bytes);
        checks.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::vector<double> loads, shows;
    QString error;
    int leftOut = 0, widgets = 0;
    for (int round = 0; round < rounds; ++round) {
        TUiFormLoader loader(QDir(TestFormsFolder()).filePath(c.Name));
        clock.restart();
        std::unique_ptr<QWidget> form;
        if (c.Over) {
            QByteArray copy = bytes;
            QBuffer buffer(&copy);
            buffer.open(QIODevice::ReadOnly);
            QUiLoader raw;
            form.reset(raw.load(&buffer));
            if (!form)
                error = raw.errorString();
        } else {
            form = loader.load(bytes);
            error = loader.error();
            leftOut = static_cast<int>(loader.leftOut().size());
        }
        loads.push_back(clock.nsecsElapsed() / 1e6);
        if (!form)
            break;
        widgets = static_cast<int>(form->findChildren<QWidget*>().size()) + 1;
        clock.restart();
        form->show();
        QCoreApplication::processEvents();
        shows.push_back(clock.nsecsElapsed() / 1e6);
        form.reset();
        QCoreApplication::processEvents();
    }
    // As the program opens it: from a file, into its window, shown.
    std::vector<double> windows;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("form.ui"));
    if (error.isEmpty() && !c.Over) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }
    for (int round = 0; round < rounds && error.isEmpty() && !c.Over; ++round) {
        clock.restart();
        TFormOpener opener(path);
        std::unique_ptr<QWidget> form = opener.load();
        if (!form) {
            error = opener.error();
            break;
        }
        TFormShell shell;
        shell.setForm(std::move(form), path);
        shell.show();
        QCoreApplication::processEvents();
        windows.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::printf("RESULT case=%s bytes=%lld widgets=%d leftout=%d check_ms=%.3f load_ms=%.2f "
                "show_ms=%.2f window_ms=%.2f first_ms=%.1f base_mib=%.1f peak_mib=%.1f "
                "refused=%d\n",
                qPrintable(c.Name), static_cast<long long>(bytes.size()), widgets, leftOut,
                Median(checks), Median(loads), Median(shows), Median(windows), firstMs, baseMiB,
                PeakMiB(), !error.isEmpty());
    if (!error.isEmpty())
        std::fprintf(stderr, "uiform_bench: %s: %s\n", qPrintable(c.Name), qPrintable(error));
    return error.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const auto option = [&](const QString& name) {
        const qsizetype i = arguments.indexOf(name);
        return i >= 0 && i + 1 < arguments.size() ? arguments[i + 1] : QString();
    };
    const int rounds = option(QStringLiteral("--rounds")).isEmpty()
                           ? kDefaultRounds
                           : option(QStringLiteral("--rounds")).toInt();
    const QString only = option(QStringLiteral("--case"));
    const bool over = arguments.contains(QStringLiteral("--over"));
    const QList<TCase> cases = Cases();
    if (!only.isEmpty()) {
        for (const TCase& c : cases)
            if (c.Name == only)
                return RunCase(c, rounds);
        std::fprintf(stderr, "uiform_bench: no case %s\n", qPrintable(only));
        return 2;
    }

    std::printf("Loading forms (platform %s, %d rounds, medians; peak = VmHWM of a process that "
                "loaded one small form first)\n\n",
                qPrintable(QGuiApplication::platformName()), rounds);
    std::printf("| %-62s | %7s | %7s | %8s | %8s | %8s | %9s | %8s |\n", "form", "KiB", "widgets",
                "check ms", "load ms", "show ms", "window ms", "peak MiB");
    std::printf("|%s|%s|%s|%s|%s|%s|%s|%s|\n", QByteArray(64, '-').constData(), "--------:",
                "--------:", "---------:", "---------:", "---------:", "----------:", "---------:");
    int failures = 0;
    double firstMs = 0, baseMiB = 0;
    for (const TCase& c : cases) {
        if (c.Over && !over)
            continue;
        const QList<TResult> results =
            RunSelf({QStringLiteral("--case"), c.Name, QStringLiteral("--rounds"),
                     QString::number(rounds)});
        if (results.isEmpty() ||
            results[0].value(QStringLiteral("refused")) == QLatin1String("1")) {
            ++failures;
            std::printf("| %-62s | failed or crashed |\n", qPrintable(c.Label));
            continue;
        }
        const TResult& r = results[0];
        firstMs = std::max(firstMs, r.value(QStringLiteral("first_ms")).toDouble());
        baseMiB = r.value(QStringLiteral("base_mib")).toDouble();
        std::printf("| %-62s | %7.1f | %7d | %8.3f | %8.2f | %8.2f | %9.2f | %8.1f |\n",
                    qPrintable(c.Over ? c.Label + QStringLiteral(" (QUiLoader)") : c.Label),
                    r.value(QStringLiteral("bytes")).toDouble() / 1024,
                    r.value(QStringLiteral("widgets")).toInt(),
                    r.value(QStringLiteral("check_ms")).toDouble(),
                    r.value(QStringLiteral("load_ms")).toDouble(),
                    r.value(QStringLiteral("show_ms")).toDouble(),
                    r.value(QStringLiteral("window_ms")).toDouble(),
                    r.value(QStringLiteral("peak_mib")).toDouble());
    }
    std::printf("\nBefore any case: the first form a process loads and shows takes up to %.0f ms "
                "(style, plugins, fonts); the process then peaks at %.1f MiB.\n",
                firstMs, baseMiB);
    return failures == 0 ? 0 : 1;
}
