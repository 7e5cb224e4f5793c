// SPDX-License-Identifier: MIT
#include "TFileReferences.h"

#include "TFormReader.h"

#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamAttributes>

#include <algorithm>

namespace {

/// The elements of a picture that name its file: a <pixmap>'s text, an <iconset>'s own text
/// (the old form) and each of its states.
const QSet<QString>& pictureElements() {
    // Built once, on first use. start() and end() both test every element name against this set.
    static const QSet<QString> names{QStringLiteral("pixmap"),      QStringLiteral("iconset"),
                                     QStringLiteral("normaloff"),   QStringLiteral("normalon"),
                                     QStringLiteral("disabledoff"), QStringLiteral("disabledon"),
                                     QStringLiteral("activeoff"),   QStringLiteral("activeon"),
                                     QStringLiteral("selectedoff"), QStringLiteral("selectedon")};
    return names;
}

bool isResourcePath(const QString& path) {
    // A path that starts with ':' or 'qrc:' names an entry in Qt's resource system, not a file on
    // disk.
    return path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"));
}

} // namespace

QString TFileReferences::start(const QString& name, const QXmlStreamAttributes& attributes) {
    // Only an <include> directly inside <resources> names a resource file, and its path is the
    // location attribute.
    if (name == QLatin1String("include") && m_reader.parent() == QLatin1String("resources"))
        add(attributes.value(QLatin1String("location")).toString(), TKind::ResourceFile);
    if (pictureElements().contains(name)) {
        // Pushed here and popped in end(). Since elements nest, the innermost open picture's line
        // is always the last one.
        m_pictureLines.append(m_reader.line());
        // Marks where this iconset's references begin, so end() compares the iconset's own text
        // only with the states read inside it.
        if (name == QLatin1String("iconset"))
            m_iconsetFirst = m_references.size();
    }
    return {};
}

QString TFileReferences::end(const QString& name, const QString& text) {
    // The <string> may sit anywhere inside a property or attribute. One directly under <url> is a
    // URL; any other is scanned, as a style sheet only when the open property is named styleSheet.
    if (name == QLatin1String("string") && (m_reader.isInside(QLatin1String("property")) ||
                                            m_reader.isInside(QLatin1String("attribute")))) {
        if (m_reader.parent() == QLatin1String("url")) {
            add(text, TKind::Url);
        } else {
            const TUiFileCheck::TProperty* property = m_reader.property();
            addFromText(text, property && property->Name == QLatin1String("styleSheet"));
        }
    } else if (pictureElements().contains(name)) {
        const int line = m_pictureLines.takeLast();
        const QString path = text.trimmed();
        // Designer names an icon's normal picture twice: in <normaloff> and again as the
        // <iconset>'s own text, the form of Qt 4.
        const bool again =
            name == QLatin1String("iconset") &&
            std::any_of(m_references.cbegin() + m_iconsetFirst, m_references.cend(),
                        [&](const TUiFileCheck::TFileReference& r) { return r.Path == path; });
        // again is true when the iconset's own text repeats a path that one of its states already
        // added, as with <normaloff>a.png</normaloff> followed by a.png as the iconset's text;
        // that path is not added twice.
        if (!again)
            add(path, TKind::Picture, line);
    }
    return {};
}

void TFileReferences::addFromText(const QString& text, bool styleSheet) {
    // Style sheets name images with url(...); rich text with src=, background= and href= (a
    // <link>ed style sheet). Qt reads each when the widget is painted.
    static const QRegularExpression url(
        QStringLiteral(R"re(url\(\s*(?:"([^"]*)"|'([^']*)'|([^)]*?))\s*\))re"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression attribute(
        QStringLiteral(R"re(\b(?:src|background|href)\s*=\s*(?:"([^"]*)"|'([^']*)'|([^\s>]+)))re"),
        QRegularExpression::CaseInsensitiveOption);
    const auto collect = [&](const QRegularExpression& pattern, TKind kind) {
        for (auto it = pattern.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            // Of the three groups (double-quoted, single-quoted, bare), only those captured with
            // some length are added: url( 'a.png' ) gives a.png from the second, and src=b.png
            // gives b.png from the third.
            for (int group = 1; group <= 3; ++group)
                if (match.capturedLength(group) > 0)
                    add(match.captured(group), kind);
        }
    };
    // The contains() tests skip the expressions for text that cannot match. A url(...) in a style
    // sheet gives a style sheet image; in any other text it gives a rich text image.
    if (text.contains(QLatin1String("url("), Qt::CaseInsensitive))
        collect(url, styleSheet ? TKind::StyleSheetImage : TKind::RichTextImage);
    // Attributes are sought only outside style sheets, and only in text that holds a tag.
    if (!styleSheet && text.contains(QLatin1Char('<')))
        collect(attribute, TKind::RichTextFile);
}

void TFileReferences::add(const QString& path, TKind kind, int line) {
    if (path.isEmpty() || isResourcePath(path))
        return;
    // A line of 0 or less means the reader's current line; picture elements pass the line where
    // they started.
    m_references.append({path, kind, line > 0 ? line : m_reader.line()});
}
