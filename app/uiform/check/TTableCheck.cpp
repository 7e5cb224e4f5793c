// SPDX-License-Identifier: MIT
#include "TTableCheck.h"

#include "TCustomWidgetCheck.h"
#include "TFormReader.h"
#include "TNumberCheck.h"
#include "TUiFileCheck.h"
#include "UiInt.h"

#include <QCoreApplication>
#include <QXmlStreamAttributes>

#include <algorithm>

namespace {

const QLatin1String kTableWidget("QTableWidget");

} // namespace

qint64 TTableCheck::TTable::cells() const {
    return std::max(RowCount, Rows) * std::max(ColumnCount, Columns);
}

bool TTableCheck::TTable::isTableWidget() const {
    return Class == kTableWidget;
}

TTableCheck::TTable* TTableCheck::openTable(int level) {
    return !m_open.isEmpty() && m_open.last().Depth + level == m_reader.depth() ? &m_open.last()
                                                                                : nullptr;
}

QString TTableCheck::start(const QString& name, const QXmlStreamAttributes& attributes) {
    if (name == QLatin1String("widget")) {
        TTable table;
        table.Class = attributes.value(QLatin1String("class")).toString();
        table.Line = m_reader.line();
        table.Depth = m_reader.depth() + 1;
        m_open.append(table);
    } else if (name == QLatin1String("item") && attributes.hasAttribute(QLatin1String("row")) &&
               attributes.hasAttribute(QLatin1String("column"))) {
        if (TTable* table = openTable(0))
            table->Items.append({uiInt(attributes.value(QLatin1String("row"))),
                                 uiInt(attributes.value(QLatin1String("column"))),
                                 m_reader.line()});
    }
    return {};
}

QString TTableCheck::end(const QString& name, const QString& text) {
    if (name == QLatin1String("widget")) {
        const TTable table = m_open.takeLast();
        if (table.isTableWidget()) {
            // Counted into the total while it was read, it may still take it over the limit
            // now: a table inside it closed first and was added before it.
            m_tableCells += table.cells();
            if (QString refusal = checkItems(table); !refusal.isEmpty())
                return refusal;
            return checkCells(m_tableCells, m_reader.line());
        }
        if (table.cells() > 0 || !table.Items.isEmpty())
            m_maybe.append(table);
        return {};
    }
    if (TTable* table = openTable(0);
        table && (name == QLatin1String("row") || name == QLatin1String("column"))) {
        ++(name == QLatin1String("row") ? table->Rows : table->Columns);
        return checkOpenTable();
    }
    // A number of the widget's own properties; rowCount and columnCount size it.
    TTable* table = openTable(1);
    const TUiFileCheck::TProperty* property = m_reader.property();
    if (!table || !property)
        return {};
    const bool rowCount = property->Name == QLatin1String("rowCount");
    const bool columnCount = property->Name == QLatin1String("columnCount");
    if (!table->isTableWidget() && !rowCount && !columnCount)
        return {};
    const std::optional<TNumberCheck::TNumber> number =
        TNumberCheck::numberOf(m_reader, name, text);
    if (!number || number->What != property->Name)
        return {}; // no number, or a part of one (a size's width)
    if (rowCount)
        table->RowCount = std::max<qint64>(0, qint64(number->Value));
    if (columnCount)
        table->ColumnCount = std::max<qint64>(0, qint64(number->Value));
    return checkOpenTable();
}

QString TTableCheck::finish() {
    // QUiLoader makes a custom widget as the class it extends, and that one as the class it
    // extends in turn: one that comes to QTableWidget is a table.
    if (m_maybe.isEmpty())
        return {};
    const TNameGraph extends = TCustomWidgetCheck::extendsGraph(m_reader.record().CustomWidgets);
    for (const TTable& table : std::as_const(m_maybe)) {
        if (!extends.reaches(table.Class, kTableWidget))
            continue;
        m_tableCells += table.cells();
        if (QString refusal = checkCells(m_tableCells, table.Line); !refusal.isEmpty())
            return refusal;
        if (QString refusal = checkItems(table); !refusal.isEmpty())
            return refusal;
    }
    return {};
}

QString TTableCheck::checkCells(qint64 cells, int line) const {
    // QTableWidget keeps a slot for every cell.
    if (cells <= TUiFileCheck::MaxTableCells)
        return {};
    return QCoreApplication::translate(
               "TTableCheck",
               "table widgets of %1 cells by line %2 (rows × columns); at most %3 in "
               "all")
        .arg(cells)
        .arg(line)
        .arg(TUiFileCheck::MaxTableCells);
}

QString TTableCheck::checkOpenTable() const {
    // Only a QTableWidget is known to be a table while it is read.
    const TTable& table = m_open.last();
    return table.isTableWidget() ? checkCells(table.cells() + m_tableCells, m_reader.line())
                                 : QString();
}

QString TTableCheck::checkItems(const TTable& table) {
    // QUiLoader makes every item and leaks those the table does not take.
    const qint64 rows = table.Rows > 0 ? table.Rows : table.RowCount;
    const qint64 columns = table.Columns > 0 ? table.Columns : table.ColumnCount;
    for (const TTable::TItem& item : table.Items)
        if (item.Row < 0 || item.Row >= rows || item.Column < 0 || item.Column >= columns)
            return QCoreApplication::translate(
                       "TTableCheck", "table item at row %1, column %2 (line %3) lies outside its "
                                      "table of %4 rows and %5 columns")
                .arg(item.Row)
                .arg(item.Column)
                .arg(item.Line)
                .arg(rows)
                .arg(columns);
    return {};
}
