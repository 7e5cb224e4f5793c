// SPDX-License-Identifier: MIT
#include "TFormReader.h"

#include "Clause.h"
#include "TFormChecker.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <utility>

namespace {

/// The elements that make an object of the form: the record keeps each, and its properties.
bool isObjectElement(const QString& name) {
    // Only these four elements become entries of the record's objects; recordStart pushes their
    // positions on m_objects and recordEnd pops them.
    return name == QLatin1String("widget") || name == QLatin1String("layout") ||
           name == QLatin1String("spacer") || name == QLatin1String("action");
}

/// One of QXmlStreamReader's error texts as it gives it: translated by Qt's catalog, when the
/// program loaded one for the user's language. (Passed as a variable, so that lupdate leaves Qt's
/// texts to Qt's catalog.)
QString xmlStreamText(const char* english) {
    // Because the English text is passed as a variable, xmlError can compare errorString() with
    // the text as Qt translates it, and so recognise Qt's messages in any language.
    return QCoreApplication::translate("QXmlStream", english);
}

} // namespace

TFormReader::TFormReader(const QByteArray& bytes, TUiFileCheck::TRecord& record)
    : m_bytes(bytes), m_xml(bytes), m_record(record) {}

QString TFormReader::read(std::initializer_list<TFormChecker*> checkers) {
    QString refusal;
    // The loop ends at the first refusal, at the end of input, or at an XML error, after which
    // atEnd() is true.
    while (!m_xml.atEnd() && refusal.isEmpty()) {
        switch (m_xml.readNext()) {
        case QXmlStreamReader::DTD:
            refusal = QCoreApplication::translate(
                          "TFormReader", "the file holds a document type declaration (line %1); "
                                         "forms have none")
                          .arg(line());
            break;
        case QXmlStreamReader::EntityReference:
            refusal =
                QCoreApplication::translate(
                    "TFormReader", "the file refers to the entity &%1; (line %2); forms use none")
                    .arg(m_xml.name())
                    .arg(line());
            break;
        case QXmlStreamReader::StartElement:
            refusal = startElement(checkers);
            break;
        case QXmlStreamReader::EndElement:
            refusal = endElement(checkers);
            break;
        case QXmlStreamReader::Characters:
            // Character data may arrive in several pieces. They are joined until the element ends
            // or a child starts, which clears them.
            m_text += m_xml.text();
            break;
        default:
            break;
        }
    }
    // What waited for the stop was met before whatever stopped the reading.
    for (TFormChecker* checker : checkers)
        if (QString first = checker->stopped(); !first.isEmpty())
            return first;
    // After that the order is: the refusal, then an XML error, then a form with no top-level
    // widget, and last finish(), which runs only on a fully read, well-formed form.
    if (!refusal.isEmpty())
        return refusal;
    if (m_xml.hasError())
        return xmlError();
    // RootLine stays 0 unless recordStart saw a <widget> directly under <ui>.
    if (m_record.RootLine == 0)
        return QCoreApplication::translate(
                   "TFormReader", "the form holds no widget: its <ui> element has no <widget> "
                                  "(line %1)")
            .arg(line());
    for (TFormChecker* checker : checkers)
        if (QString last = checker->finish(); !last.isEmpty())
            return last;
    return {};
}

bool TFormReader::isInside(QLatin1String name) const {
    // Searched from the innermost element outwards. The element being started or ended is not on
    // the stack.
    for (auto it = m_open.crbegin(); it != m_open.crend(); ++it)
        if (it->Name == name)
            return true;
    return false;
}

QString TFormReader::startElement(std::initializer_list<TFormChecker*> checkers) {
    const QString name = m_xml.name().toString();
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // Clearing here makes a parent's text only the characters after its last child ended.
    m_text.clear();
    if (!m_seenRoot) {
        m_seenRoot = true;
        // Only the first element is tested for being <ui>; m_seenRoot also tells xmlError whether
        // any element was read.
        if (name != QLatin1String("ui"))
            return QCoreApplication::translate(
                       "TFormReader", "not a Qt Designer form: the root element is <%1>, not <ui> "
                                      "(line %2)")
                .arg(name)
                .arg(line());
    }
    // The record is filled before the checkers run, so their start() already finds the element's
    // object or property. The element is pushed only after them, so parent() names the enclosing
    // element.
    recordStart(name, attributes);
    for (TFormChecker* checker : checkers)
        if (QString refusal = checker->start(name, attributes); !refusal.isEmpty())
            return refusal;
    m_open.append({name, line()});
    return {};
}

QString TFormReader::endElement(std::initializer_list<TFormChecker*> checkers) {
    if (m_open.isEmpty())
        return {};
    const QString name = m_open.takeLast().Name;
    // Taking the text leaves m_text empty, so the parent gathers only the characters that come
    // after this child.
    const QString text = std::exchange(m_text, {});
    // The element has already been popped, so recordEnd and the checkers see its enclosing element
    // as parent().
    recordEnd(name, text);
    for (TFormChecker* checker : checkers)
        if (QString refusal = checker->end(name, text); !refusal.isEmpty())
            return refusal;
    return {};
}

void TFormReader::recordStart(const QString& name, const QXmlStreamAttributes& attributes) {
    // Read before the element is pushed, so this is the element that encloses this one.
    const QString parent = this->parent();
    if (isObjectElement(name)) {
        TUiFileCheck::TObject object{name, attributes.value(QLatin1String("class")).toString(),
                                     attributes.value(QLatin1String("name")).toString(), line()};
        // Only the first <widget> directly inside <ui> sets RootLine; nested widgets leave it as
        // it is.
        if (name == QLatin1String("widget") && m_record.RootLine == 0 &&
            parent == QLatin1String("ui"))
            m_record.RootLine = line();
        if (name == QLatin1String("action"))
            object.Class = QStringLiteral("QAction");
        // m_objects holds the record positions of the open objects, so the innermost open object
        // is m_objects.last().
        m_objects.append(m_record.Objects.size());
        m_record.Objects.append(object);
    } else if (name == QLatin1String("attribute")) {
        m_attributeName = attributes.value(QLatin1String("name")).toString();
    } else if (name == QLatin1String("property")) {
        // A spacer is no QObject: the loader has no meta-object to check its properties by.
        if (isObjectElement(parent) && parent != QLatin1String("spacer")) {
            const TUiFileCheck::TObject& owner = m_record.Objects[m_objects.last()];
            TUiFileCheck::TProperty property;
            property.Owner = owner.Name;
            property.OwnerClass = owner.Class;
            property.Name = attributes.value(QLatin1String("name")).toString();
            // stdset counts as true unless it reads exactly "0", and that includes the case where
            // the attribute is absent.
            property.Stdset = attributes.value(QLatin1String("stdset")) != QLatin1String("0");
            property.Line = line();
            m_property = m_record.Properties.size();
            m_record.Properties.append(property);
        }
    } else if (parent == QLatin1String("property") && m_property >= 0 &&
               m_record.Properties[m_property].Kind.isEmpty()) {
        m_record.Properties[m_property].Kind = name;
    } else if (name == QLatin1String("customwidget")) {
        // Reset at each start so that the class and extends of an earlier custom widget do not
        // carry over; the line is where this one starts.
        m_customWidget = TUiFileCheck::TCustomWidget{{}, {}, line()};
    } else if (name == QLatin1String("connection")) {
        m_connection = TUiFileCheck::TConnection{{}, {}, {}, {}, line()};
    }
}

void TFormReader::recordEnd(const QString& name, const QString& text) {
    if (isObjectElement(name))
        m_objects.removeLast();
    const QString parent = this->parent();
    if (name == QLatin1String("property"))
        m_property = -1;
    else if (name == QLatin1String("attribute"))
        m_attributeName.clear();
    else if (parent == QLatin1String("property") && m_property >= 0 &&
             m_record.Properties[m_property].Kind == name)
        m_record.Properties[m_property].Text = text;

    // Class and extends are taken only from direct children of <customwidget>, trimmed. The entry
    // is appended when the <customwidget> itself ends.
    if (parent == QLatin1String("customwidget")) {
        if (name == QLatin1String("class"))
            m_customWidget.Class = text.trimmed();
        else if (name == QLatin1String("extends"))
            m_customWidget.Extends = text.trimmed();
    } else if (name == QLatin1String("customwidget")) {
        m_record.CustomWidgets.append(m_customWidget);
    } else if (parent == QLatin1String("connection")) {
        if (name == QLatin1String("sender"))
            m_connection.Sender = text.trimmed();
        else if (name == QLatin1String("signal"))
            m_connection.Signal = text.trimmed();
        else if (name == QLatin1String("receiver"))
            m_connection.Receiver = text.trimmed();
        else if (name == QLatin1String("slot"))
            m_connection.Slot = text.trimmed();
    } else if (name == QLatin1String("connection")) {
        m_record.Connections.append(m_connection);
    } else if (name == QLatin1String("tabstop") && parent == QLatin1String("tabstops")) {
        m_record.TabStops.append({text.trimmed(), line()});
    }
}

QString TFormReader::where() const {
    return QCoreApplication::translate("TFormReader", "line %1, column %2")
        .arg(m_xml.lineNumber())
        .arg(m_xml.columnNumber());
}

QString TFormReader::xmlError() const {
    const QString qtText = m_xml.errorString();
    // A premature end means the file stopped with elements still open, or before any element was
    // read.
    if (m_xml.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
        if (m_open.isEmpty())
            return QCoreApplication::translate(
                       "TFormReader", "not a Qt Designer form: the file holds no element (line %1)")
                .arg(line());
        return QCoreApplication::translate(
                   "TFormReader", "the file ends before its element <%1> at line %2 is closed "
                                  "(line %3)")
            .arg(m_open.last().Name)
            .arg(m_open.last().Line)
            .arg(line());
    }
    // A tag mismatch is told with both tag names and the line where the open element started.
    if (qtText == xmlStreamText("Opening and ending tag mismatch.") && !m_open.isEmpty())
        return QCoreApplication::translate(
                   "TFormReader",
                   "the element <%1> opened at line %2 is closed by </%3> at line %4")
            .arg(m_open.last().Name)
            .arg(m_open.last().Line)
            .arg(closingTagAtError())
            .arg(line());
    if (qtText == xmlStreamText("Encountered incorrectly encoded content."))
        return QCoreApplication::translate(
                   "TFormReader", "the file is not text in its encoding (UTF-8 unless it says "
                                  "otherwise): bytes that are no character at %1")
            .arg(where());
    if (qtText == xmlStreamText("Invalid XML character."))
        return QCoreApplication::translate("TFormReader",
                                           "the file holds a character XML does not allow at %1")
            .arg(where());
    // This test comes after the encoding and character tests, so those keep their own phrase even
    // before any element. Any other error before the first element means the file is not XML.
    if (!m_seenRoot)
        return QCoreApplication::translate("TFormReader",
                                           "not a Qt Designer form: the file is not XML (%1)")
            .arg(where());
    if (qtText == xmlStreamText("Extra content at end of document."))
        return QCoreApplication::translate("TFormReader", "more after the form's end at %1")
            .arg(where());
    return QCoreApplication::translate("TFormReader", "not well-formed XML at %1: %2")
        .arg(where(), asClause(qtText));
}

QString TFormReader::closingTagAtError() const {
    // The reader names neither tag; the closing one is the last "</name" before the error.
    const QList<QByteArray> lines = m_bytes.split('\n');
    // lineNumber() counts from 1 and the lines come from splitting on '\n', hence the minus one. A
    // line out of range gives "?".
    const qint64 index = m_xml.lineNumber() - 1;
    if (index < 0 || index >= lines.size())
        return QStringLiteral("?");
    const QString text = QString::fromUtf8(lines[index]).left(m_xml.columnNumber());
    // The line is cut at the error's column, and the last "</" with no "<" after it gives the
    // name. For example, "<a></b" yields "b".
    static const QRegularExpression closing(QStringLiteral(R"(</\s*([^\s>]*)[^<]*$)"));
    const QRegularExpressionMatch match = closing.match(text);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("?");
}
