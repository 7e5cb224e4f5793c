// SPDX-License-Identifier: MIT
#pragma once

#include "TFormChecker.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct QMetaObject;

/// Enum and flag values as newer Qt Designer versions write them, `Class::Enum::Value`
/// ("QDialogButtonBox::StandardButton::Ok|QDialogButtonBox::StandardButton::Cancel"), read as
/// Designer means them. QUiLoader of Qt 6.4 knows only `Class::Value`: it reads a set of the
/// longer keys as every flag set (a button box with all its standard buttons), an item's flags
/// as -1 and a main window's tool bar area as its default.
///
/// Each key of an <enum> or <set> whose Class is one of Qt's (a widget, layout or action class
/// QUiLoader makes, one of their bases, the Qt namespace, or a class whose enum one of their
/// properties holds), whose Enum is an enum or flag of that class and whose Value is a key of
/// it, is rewritten as `Scope::Value`, Scope the class that declares the enum; every other key
/// stays as written, for the loader to read and report. Values in the short form are not
/// touched: a form without the longer keys loads from the very bytes it was read from.
class TQualifiedValues final : public TFormChecker {
public:
    /// One value to rewrite: the text of the element that starts at line `Line`.
    struct TEdit {
        int Line = 0;
        QString Element; ///< "enum" or "set"
        QString From, To;
    };

    /// `reader` and `edits` must outlive the checker; each value to rewrite is appended to
    /// `edits`, in document order.
    TQualifiedValues(const TFormReader& reader, QList<TEdit>& edits)
        : TFormChecker(reader), m_edits(edits) {}

    QString start(const QString& name, const QXmlStreamAttributes& attributes) override;
    QString end(const QString& name, const QString& text) override;

    /// `value`, the text of an <enum> or <set>, with each qualified key as Designer means it.
    static QString designerValue(const QString& value);
    /// `bytes` with each of `edits` made: the element's text replaced where it stands, on or
    /// after its line, right after its start tag and before its end tag. An edit whose text is
    /// not found there as it was read (written with character references, or in an encoding
    /// other than UTF-8's ASCII) is left out.
    static QByteArray rewritten(const QByteArray& bytes, const QList<TEdit>& edits);
    /// The Qt class, gadget or namespace named `name` ("QDialogButtonBox", "Qt"), or null.
    static const QMetaObject* qtClass(const QString& name);

private:
    QList<TEdit>& m_edits;
    int m_startLine = 0; // of the innermost <enum> or <set> open
};
