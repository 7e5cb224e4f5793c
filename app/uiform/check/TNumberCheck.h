// SPDX-License-Identifier: MIT
#pragma once

#include "TFormChecker.h"

#include <QString>

#include <optional>

/// The numbers of a form's properties and attributes that size, count or index something:
/// within ±TUiFileCheck::MaxNumber, a font's point size from 1 to MaxFontPointSize, and those Qt
/// takes at any value of their own range (a combo box's maxVisibleItems) within it. Values a
/// user picks (a spin box's maximum, a slider's value), text, properties of the form's own
/// making (stdset="0") and maximumSize may be any number.
class TNumberCheck final : public TFormChecker {
public:
    /// A number that sizes, counts or indexes, as QUiLoader makes it, and the range it keeps to.
    struct TNumber {
        double Value = 0;
        QString Shown; ///< as the form writes it
        QString What;  ///< the property, and the part of its value: "minimumSize width"
        int Low = 0, High = 0;
    };

    using TFormChecker::TFormChecker;

    QString end(const QString& name, const QString& text) override;

    /// The number that the element `name`, ending with `text`, gives a property or attribute
    /// of the form's objects; none if it gives none, or one that may be of any size (text, a
    /// value a user picks, ...). Asked while the element ends.
    static std::optional<TNumber> numberOf(const TFormReader& reader, const QString& name,
                                           const QString& text);
};
