// SPDX-License-Identifier: MIT
#include "TNumberCheck.h"

#include "TFormReader.h"
#include "TUiFileCheck.h"
#include "UiInt.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <limits>
#include <tuple>
#include <utility>

namespace {

/// Properties whose numbers are values a user picks (a spin box's maximum, a line edit's
/// length): any int is fine there. Every other number is a size, a count or an index.
const QSet<QString>& valueProperties() {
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

/// Properties whose numbers Qt takes at any value of their own range at no cost: a combo box
/// shows as many items as fit on the screen (2³¹ - 1, a common "show all", opens in 29 ms).
const QHash<QString, std::pair<int, int>>& ownRanges() {
    static const QHash<QString, std::pair<int, int>> ranges{
        {QStringLiteral("maxVisibleItems"), {0, std::numeric_limits<int>::max()}}};
    return ranges;
}

/// Properties whose strings are text for the user or names, never a number for Qt to convert.
const QSet<QString>& textProperties() {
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
const QSet<QString>& numberElements() {
    static const QSet<QString> names{
        QStringLiteral("number"),   QStringLiteral("double"),   QStringLiteral("float"),
        QStringLiteral("longlong"), QStringLiteral("uInt"),     QStringLiteral("ulonglong"),
        QStringLiteral("x"),        QStringLiteral("y"),        QStringLiteral("width"),
        QStringLiteral("height"),   QStringLiteral("pointsize")};
    return names;
}

} // namespace

QString TNumberCheck::end(const QString& name, const QString& text) {
    const std::optional<TNumber> number = numberOf(m_reader, name, text);
    if (!number || (number->Value >= number->Low && number->Value <= number->High))
        return {};
    //: %1 is the property (and the part of its value, "minimumSize width"), %2 its number.
    return QCoreApplication::translate("TNumberCheck",
                                       "%1 %2 at line %3; such numbers run from %4 to %5")
        .arg(number->What, number->Shown)
        .arg(m_reader.line())
        .arg(number->Low)
        .arg(number->High);
}

std::optional<TNumberCheck::TNumber>
TNumberCheck::numberOf(const TFormReader& reader, const QString& name, const QString& text) {
    const QString parent = reader.parent();
    const bool string = name == QLatin1String("string") || name == QLatin1String("cstring");
    if (!numberElements().contains(name) && !(string && parent == QLatin1String("property")))
        return std::nullopt;
    const bool inAttribute = reader.isInside(QLatin1String("attribute"));
    if (!inAttribute && !reader.isInside(QLatin1String("property")))
        return std::nullopt; // a connection's hint, an editor's note: QUiLoader ignores them
    const TUiFileCheck::TProperty* property = reader.property();
    const QString propertyName = property      ? property->Name
                                 : inAttribute ? reader.attributeName()
                                               : QStringLiteral("sizeHint");
    // QUiLoader reads a <number> and the parts of a <size>, <rect> or <point> as an int (0 when
    // that fails), the rest in their own types, and converts each value to the property's type:
    // a string or a double is as large a size as a number.
    const bool part = name == QLatin1String("x") || name == QLatin1String("y") ||
                      name == QLatin1String("width") || name == QLatin1String("height") ||
                      name == QLatin1String("pointsize");
    const bool floating = parent == QLatin1String("sizef") || parent == QLatin1String("rectf") ||
                          parent == QLatin1String("pointf");
    TNumber number;
    if (name == QLatin1String("number") || (part && !floating)) {
        number.Value = uiInt(text);
        number.Shown = QString::number(uiInt(text));
    } else {
        bool ok = false;
        number.Value = name == QLatin1String("longlong") ? double(text.trimmed().toLongLong(&ok))
                       : name == QLatin1String("uInt") || name == QLatin1String("ulonglong")
                           ? double(text.trimmed().toULongLong(&ok))
                           : text.trimmed().toDouble(&ok);
        if (!ok) {
            if (string)
                return std::nullopt; // text, converted to no number
            number.Value = 0;
        }
        number.Shown = text.trimmed();
    }
    if (string && (!property || !property->Stdset || textProperties().contains(propertyName)))
        return std::nullopt;
    if (!part && valueProperties().contains(propertyName))
        return std::nullopt;
    if (propertyName == QLatin1String("maximumSize"))
        return std::nullopt; // only ever makes a widget smaller; Designer writes 16777215 for
                             // "no maximum"
    number.What = part ? QStringLiteral("%1 %2").arg(propertyName, name) : propertyName;
    const bool font =
        name == QLatin1String("pointsize") || propertyName == QLatin1String("pointSize");
    number.Low = font ? 1 : -TUiFileCheck::MaxNumber;
    number.High = font ? TUiFileCheck::MaxFontPointSize : TUiFileCheck::MaxNumber;
    if (!part && ownRanges().contains(propertyName))
        std::tie(number.Low, number.High) = ownRanges().value(propertyName);
    return number;
}
