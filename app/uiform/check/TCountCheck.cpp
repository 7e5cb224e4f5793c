#include "TCountCheck.h"

#include "TFormReader.h"
#include "TUiFileCheck.h"

namespace {

QString ordinal(qsizetype n) {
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

/// Whether a property of this name is a text editor's or browser's document.
bool isDocument(const QString& property) {
    return property == QLatin1String("html") || property == QLatin1String("plainText") ||
           property == QLatin1String("markdown");
}

bool isObject(const QString& name) {
    return name == QLatin1String("widget") || name == QLatin1String("layout");
}

} // namespace

QString TCountCheck::start(const QString& name, const QXmlStreamAttributes& /*attributes*/) {
    // The reading goes on past a count over its limit, so that the phrase can give the whole.
    if (++m_elements == TUiFileCheck::MaxElements + 1 && !m_over)
        m_over = TOver{false, m_reader.line()};
    const qsizetype depth = m_reader.depth() + 1;
    if (depth > TUiFileCheck::MaxElementDepth)
        return QStringLiteral("elements nested %1 deep at line %2; at most %3")
            .arg(depth)
            .arg(m_reader.line())
            .arg(TUiFileCheck::MaxElementDepth);
    if (isObject(name) && ++m_objectDepth > TUiFileCheck::MaxObjectDepth)
        return QStringLiteral("nested %1 deep at line %2; at most %3 widgets or layouts deep")
            .arg(m_objectDepth)
            .arg(m_reader.line())
            .arg(TUiFileCheck::MaxObjectDepth);
    if (name == QLatin1String("widget") && ++m_widgets == TUiFileCheck::MaxWidgets + 1 && !m_over)
        m_over = TOver{true, m_reader.line()};
    if (name == QLatin1String("customwidget")) {
        const qsizetype customWidgets = m_reader.record().CustomWidgets.size() + 1;
        if (customWidgets > TUiFileCheck::MaxCustomWidgets)
            return QStringLiteral("%1 custom widgets by line %2; at most %3")
                .arg(customWidgets)
                .arg(m_reader.line())
                .arg(TUiFileCheck::MaxCustomWidgets);
    }
    return {};
}

QString TCountCheck::end(const QString& name, const QString& text) {
    if (isObject(name))
        --m_objectDepth;
    if (name != QLatin1String("string"))
        return {};
    const TUiFileCheck::TProperty* property = m_reader.property();
    if (property && m_reader.parent() == QLatin1String("property") && isDocument(property->Name)) {
        m_documentCharacters += text.size();
        if (m_documentCharacters > TUiFileCheck::MaxDocumentCharacters)
            return QStringLiteral("the documents of the form's text editors and browsers hold %1 "
                                  "characters by line %2; at most %3 in all")
                .arg(m_documentCharacters)
                .arg(m_reader.line())
                .arg(TUiFileCheck::MaxDocumentCharacters);
        return {};
    }
    m_textCharacters += text.size();
    if (m_textCharacters > TUiFileCheck::MaxTextCharacters)
        return QStringLiteral("the form's strings hold %1 characters by line %2; at most %3 in "
                              "all")
            .arg(m_textCharacters)
            .arg(m_reader.line())
            .arg(TUiFileCheck::MaxTextCharacters);
    return {};
}

QString TCountCheck::stopped() {
    if (!m_over)
        return {};
    const int total = m_over->Widgets ? m_widgets : m_elements;
    const int limit = m_over->Widgets ? TUiFileCheck::MaxWidgets : TUiFileCheck::MaxElements;
    return QStringLiteral("%1 %2; at most %3 (the %4 at line %5)")
        .arg(total)
        .arg(m_over->Widgets ? QLatin1String("widgets") : QLatin1String("elements"))
        .arg(limit)
        .arg(ordinal(limit + 1))
        .arg(m_over->Line);
}
