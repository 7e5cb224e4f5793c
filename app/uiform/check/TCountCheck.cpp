// SPDX-License-Identifier: MIT
#include "TCountCheck.h"

#include "TFormReader.h"
#include "TUiFileCheck.h"

#include <QCoreApplication>

namespace {

// The suffix follows English rules: when the last two digits are 11 to 13 it is always "th" (112 →
// "112th"); otherwise the last digit picks it (2001 → last two 1, last digit 1 → "2001st"; 23 →
// "23rd").
QString ordinal(qsizetype n) {
    const qsizetype lastTwo = n % 100;
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1:
            return QCoreApplication::translate("TCountCheck", "%1st", "ordinal: 1st, 21st").arg(n);
        case 2:
            return QCoreApplication::translate("TCountCheck", "%1nd", "ordinal: 2nd, 22nd").arg(n);
        case 3:
            return QCoreApplication::translate("TCountCheck", "%1rd", "ordinal: 3rd, 23rd").arg(n);
        default:
            break;
        }
    }
    return QCoreApplication::translate("TCountCheck", "%1th", "ordinal: 4th, 11th, 2000th").arg(n);
}

/// Whether a property of this name is a text editor's or browser's document.
bool isDocument(const QString& property) {
    return property == QLatin1String("html") || property == QLatin1String("plainText") ||
           property == QLatin1String("markdown");
}

// Only these two elements count toward the object depth; start() raises it and end() lowers it, so
// the two must see the same names.
bool isObject(const QString& name) {
    return name == QLatin1String("widget") || name == QLatin1String("layout");
}

} // namespace

// Every element counts; m_over is set just once, at the element that first makes the count one
// past the limit, and only if widgets had not gone over before it. The depth adds one for the
// element now being started.
QString TCountCheck::start(const QString& name, const QXmlStreamAttributes& /*attributes*/) {
    // The reading goes on past a count over its limit, so that the phrase can give the whole.
    if (++m_elements == TUiFileCheck::MaxElements + 1 && !m_over)
        m_over = TOver{false, m_reader.line()};
    const qsizetype depth = m_reader.depth() + 1;
    if (depth > TUiFileCheck::MaxElementDepth)
        return QCoreApplication::translate("TCountCheck",
                                           "elements nested %1 deep at line %2; at most %3")
            .arg(depth)
            .arg(m_reader.line())
            .arg(TUiFileCheck::MaxElementDepth);
    if (isObject(name) && ++m_objectDepth > TUiFileCheck::MaxObjectDepth)
        return QCoreApplication::translate(
                   "TCountCheck", "nested %1 deep at line %2; at most %3 widgets or layouts deep")
            .arg(m_objectDepth)
            .arg(m_reader.line())
            .arg(TUiFileCheck::MaxObjectDepth);
    // The && means only widget elements raise m_widgets; the exact match to limit + 1 records the
    // first widget over, never a later one.
    if (name == QLatin1String("widget") && ++m_widgets == TUiFileCheck::MaxWidgets + 1 && !m_over)
        m_over = TOver{true, m_reader.line()};
    if (name == QLatin1String("customwidget")) {
        // The list does not yet hold this custom widget, hence the + 1: with MaxCustomWidgets
        // already listed, the next one is refused at its own line.
        const qsizetype customWidgets = m_reader.record().CustomWidgets.size() + 1;
        if (customWidgets > TUiFileCheck::MaxCustomWidgets)
            return QCoreApplication::translate("TCountCheck",
                                               "%1 custom widgets by line %2; at most %3")
                .arg(customWidgets)
                .arg(m_reader.line())
                .arg(TUiFileCheck::MaxCustomWidgets);
    }
    return {};
}

QString TCountCheck::end(const QString& name, const QString& text) {
    if (isObject(name))
        --m_objectDepth;
    // Only the text of string elements is counted; the object depth above is closed for every
    // element, whatever it is.
    if (name != QLatin1String("string"))
        return {};
    const TUiFileCheck::TProperty* property = m_reader.property();
    // A string directly inside an html, plainText or markdown property draws on the document
    // budget instead of the general one, so one large document does not use up the form's other
    // strings.
    if (property && m_reader.parent() == QLatin1String("property") && isDocument(property->Name)) {
        m_documentCharacters += text.size();
        if (m_documentCharacters > TUiFileCheck::MaxDocumentCharacters)
            return QCoreApplication::translate("TCountCheck",
                                               "the documents of the form's text editors and "
                                               "browsers hold %1 characters by line %2; at most "
                                               "%3 in all")
                .arg(m_documentCharacters)
                .arg(m_reader.line())
                .arg(TUiFileCheck::MaxDocumentCharacters);
        return {};
    }
    m_textCharacters += text.size();
    if (m_textCharacters > TUiFileCheck::MaxTextCharacters)
        return QCoreApplication::translate(
                   "TCountCheck", "the form's strings hold %1 characters by line %2; at most %3 in "
                                  "all")
            .arg(m_textCharacters)
            .arg(m_reader.line())
            .arg(TUiFileCheck::MaxTextCharacters);
    return {};
}

QString TCountCheck::stopped() {
    if (!m_over)
        return {};
    // The total is the count when reading stopped, so it is larger than the limit by every element
    // or widget read past it.
    const int total = m_over->Widgets ? m_widgets : m_elements;
    const int limit = m_over->Widgets ? TUiFileCheck::MaxWidgets : TUiFileCheck::MaxElements;
    const QString phrase =
        m_over->Widgets
            //: %3 is an ordinal number: "the 2001st", the first widget over the limit.
            ? QCoreApplication::translate("TCountCheck",
                                          "%1 widgets; at most %2 (the %3 at line %4)")
            //: %3 is an ordinal number: "the 100001st", the first element over the limit.
            : QCoreApplication::translate("TCountCheck",
                                          "%1 elements; at most %2 (the %3 at line %4)");
    // The first one over is always number limit + 1. Say the limit is 2000 and 2150 widgets were
    // read: "2150 widgets; at most 2000 (the 2001st at line L)".
    return phrase.arg(total).arg(limit).arg(ordinal(limit + 1)).arg(m_over->Line);
}
