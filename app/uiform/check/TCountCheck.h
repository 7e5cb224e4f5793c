// SPDX-License-Identifier: MIT
#pragma once

#include "TFormChecker.h"

#include <QtGlobal>

#include <optional>

/// How much a form holds and how deep: elements, widgets, custom widgets and the characters of
/// its strings (of its text editors' and browsers' documents apart), each up to its limit in
/// TUiFileCheck, and elements, widgets and layouts nested
/// no deeper than theirs.
///
/// Too many elements or widgets are told with their whole count once the reading stops, and
/// before anything else that went wrong (stopped()): the count went over first.
class TCountCheck final : public TFormChecker {
public:
    using TFormChecker::TFormChecker;

    QString start(const QString& name, const QXmlStreamAttributes& attributes) override;
    QString end(const QString& name, const QString& text) override;
    QString stopped() override;

private:
    /// Where a count first went over its limit.
    struct TOver {
        bool Widgets = false; // else elements
        int Line = 0;
    };

    int m_elements = 0;
    int m_widgets = 0;
    int m_objectDepth = 0; // widgets and layouts
    qint64 m_textCharacters = 0;
    qint64 m_documentCharacters = 0; // of text editors and browsers
    std::optional<TOver> m_over;
};
