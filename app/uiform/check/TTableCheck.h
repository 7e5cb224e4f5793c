// SPDX-License-Identifier: MIT
#pragma once

#include "TFormChecker.h"

#include <QList>
#include <QString>

/// The table widgets of a form: all their cells (rows × columns) together within
/// TUiFileCheck::MaxTableCells, every item inside its table. A custom widget is a table if it
/// extends QTableWidget, directly or through other custom widgets; that is known only at the
/// form's end, where its custom widgets are declared.
class TTableCheck final : public TFormChecker {
public:
    using TFormChecker::TFormChecker;

    QString start(const QString& name, const QXmlStreamAttributes& attributes) override;
    QString end(const QString& name, const QString& text) override;
    QString finish() override;

private:
    /// A widget's rows, columns and items as a table widget's: its row and column counts as
    /// properties and as header elements (QUiLoader takes the elements' count if there are
    /// any), and its items.
    struct TTable {
        struct TItem {
            int Row, Column, Line;
        };
        QString Class;
        int Line = 0;
        qsizetype Depth = 0; // the reader's depth with the widget open
        qint64 RowCount = 0, ColumnCount = 0, Rows = 0, Columns = 0;
        QList<TItem> Items;
        qint64 cells() const;
        bool isTableWidget() const;
    };

    /// The open widget, if the current element is its child (`level` 0) or grandchild (1).
    TTable* openTable(int level);
    QString checkCells(qint64 cells, int line) const;
    QString checkOpenTable() const;
    static QString checkItems(const TTable& table);

    QList<TTable> m_open;    // one for each open widget
    QList<TTable> m_maybe;   // closed widgets of other classes with rows, columns or items
    qint64 m_tableCells = 0; // of the closed table widgets
};
