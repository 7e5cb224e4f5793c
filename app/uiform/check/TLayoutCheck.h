// SPDX-License-Identifier: MIT
#pragma once

#include "TFormChecker.h"

#include <QHash>
#include <QList>
#include <QtGlobal>

/// The cells of a form's layouts: one layout a widget; rows, columns and spans of grid and form
/// layout items within TUiFileCheck::MaxGridIndex (a form layout has two columns, one item a
/// cell); all grid and form layouts together within TUiFileCheck::MaxGridCells; stretch and
/// minimum-size lists of sane length and values.
class TLayoutCheck final : public TFormChecker {
public:
    using TFormChecker::TFormChecker;

    QString start(const QString& name, const QXmlStreamAttributes& attributes) override;
    QString end(const QString& name, const QString& text) override;

private:
    /// A grid or form layout's extent so far.
    struct TGrid {
        int Line = 0;
        bool Form = false; // a QFormLayout: two columns
        qint64 Rows = 0, Columns = 0;
        QHash<int, int> Taken; // a form layout's cells (row × 2 + column) and their lines
    };

    struct TWidget {
        int Line = 0;
        int LayoutLine = 0; // of its layout, once it has one
    };

    QString startLayout(const QXmlStreamAttributes& attributes);
    QString checkList(const QXmlStreamAttributes& attributes, const QString& name,
                      qint64* extent) const;
    QString layoutItem(const QXmlStreamAttributes& attributes);

    QList<TWidget> m_widgets;   // the open ones
    QList<qsizetype> m_layouts; // for each open layout, its grid, or -1
    QList<TGrid> m_grids;       // of the open grid and form layouts
    qint64 m_gridCells = 0;     // of the closed ones
};
