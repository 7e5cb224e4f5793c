// SPDX-License-Identifier: MIT
#pragma once

#include "TUiFileCheck.h"

#include <QList>
#include <QString>
#include <QXmlStreamReader>

#include <initializer_list>

class TFormChecker;

/// One pass of a streaming XML reader over a form's bytes. It keeps the stack of open
/// elements and the record the loader needs, tells what makes the file no well-formed form,
/// and feeds every element to the checkers, in their order, until the first refusal.
///
/// While a checker is fed, the reader's stack holds the elements around the current one: at
/// start() those that enclose the element starting, at end() those that enclosed the one
/// ending. Not copyable; the checkers hold it by reference.
class TFormReader final {
public:
    /// `bytes` and `record` must outlive the reader; the record is filled as the form is read.
    TFormReader(const QByteArray& bytes, TUiFileCheck::TRecord& record);
    TFormReader(const TFormReader&) = delete;
    TFormReader& operator=(const TFormReader&) = delete;

    /// Reads the whole form once, feeding `checkers` in this order (none is owned): the
    /// refusal phrase, or empty if the form passed.
    QString read(std::initializer_list<TFormChecker*> checkers);

    /// The line the reader is at.
    int line() const { return static_cast<int>(m_xml.lineNumber()); }
    /// The name of the element `up` levels above the current one's parent (0: the parent), or
    /// empty.
    QString parent(qsizetype up = 0) const {
        const qsizetype i = m_open.size() - 1 - up;
        return i >= 0 ? m_open[i].Name : QString();
    }
    /// How many open elements are around the current one.
    qsizetype depth() const { return m_open.size(); }
    /// Whether an element named `name` is around the current one.
    bool isInside(QLatin1String name) const;
    /// The innermost open <property> of a widget, layout or action, as recorded; or null.
    const TUiFileCheck::TProperty* property() const {
        return m_property >= 0 ? &m_record.Properties[m_property] : nullptr;
    }
    /// The innermost open <attribute>'s name, or empty.
    const QString& attributeName() const { return m_attributeName; }
    const TUiFileCheck::TRecord& record() const { return m_record; }

private:
    struct TOpen {
        QString Name;
        int Line = 0;
    };

    QString startElement(std::initializer_list<TFormChecker*> checkers);
    QString endElement(std::initializer_list<TFormChecker*> checkers);
    void recordStart(const QString& name, const QXmlStreamAttributes& attributes);
    void recordEnd(const QString& name, const QString& text);
    QString xmlError() const;
    QString closingTagAtError() const;
    QString where() const;

    const QByteArray& m_bytes;
    QXmlStreamReader m_xml;
    TUiFileCheck::TRecord& m_record;
    QList<TOpen> m_open;
    QString m_text; // of the innermost open element so far
    bool m_seenRoot = false;
    // What the record is being given: the objects around the current element (their names and
    // classes), the open property and attribute, the open custom widget and connection.
    QList<qsizetype> m_objects; // into the record's objects
    qsizetype m_property = -1;  // into the record's properties
    QString m_attributeName;
    TUiFileCheck::TCustomWidget m_customWidget;
    TUiFileCheck::TConnection m_connection;
};
