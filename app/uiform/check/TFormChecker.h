// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QXmlStreamAttributes;
class TFormReader;

/// One concern of the form check (counts, layout cells, tables, ...), fed every element of the
/// form by TFormReader in document order. Each call returns a refusal, one phrase that says what
/// is wrong and where, or an empty string; the first refusal stops the reading, and the checkers
/// after it in the reader's list are not asked about that element.
///
/// A checker keeps what it needs of the form itself, and asks the reader for the line, the
/// enclosing elements and the record.
class TFormChecker {
public:
    /// `reader` must outlive the checker.
    explicit TFormChecker(const TFormReader& reader) : m_reader(reader) {}
    virtual ~TFormChecker() = default;

    /// The element `name` starts; the reader's stack holds the elements around it.
    virtual QString start(const QString& /*name*/, const QXmlStreamAttributes& /*attributes*/) {
        return {};
    }
    /// The element `name` ends with `text`, the characters since it or its last child ended.
    virtual QString end(const QString& /*name*/, const QString& /*text*/) { return {}; }
    /// The reading stopped, at the form's end or at the first refusal. A refusal met before any
    /// other whose phrase waited for the stop (a count over its limit names the whole count);
    /// it takes the place of every other refusal.
    virtual QString stopped() { return {}; }
    /// The whole form was read, well-formed, and nothing refused it: what can be known only
    /// once all is read (circles, custom widgets that turn out to be tables).
    virtual QString finish() { return {}; }

protected:
    const TFormReader& m_reader;
};
