// SPDX-License-Identifier: MIT
#include "TLayoutCheck.h"

#include "TFormReader.h"
#include "TUiFileCheck.h"
#include "UiInt.h"

#include <QCoreApplication>
#include <QXmlStreamAttributes>

#include <string_view>
#include <tuple>

namespace {

/// "form row", "grid column", "layout row": the place a layout item names, in words.
QString cellPlace(std::string_view layout, std::string_view what) {
    // Any what other than "row" counts as a column, and any layout other than form or grid is
    // called a layout.
    const bool row = what == "row";
    if (layout == "form")
        return row ? QCoreApplication::translate("TLayoutCheck", "form row")
                   : QCoreApplication::translate("TLayoutCheck", "form column");
    if (layout == "grid")
        return row ? QCoreApplication::translate("TLayoutCheck", "grid row")
                   : QCoreApplication::translate("TLayoutCheck", "grid column");
    return row ? QCoreApplication::translate("TLayoutCheck", "layout row")
               : QCoreApplication::translate("TLayoutCheck", "layout column");
}

} // namespace

QString TLayoutCheck::start(const QString& name, const QXmlStreamAttributes& attributes) {
    if (name == QLatin1String("widget")) {
        // One entry per open widget: its line, and the line of the layout directly inside it,
        // which stays 0 until one is met.
        m_widgets.append({m_reader.line(), 0});
    } else if (name == QLatin1String("layout")) {
        // Only a layout directly inside a widget counts toward the one-layout rule; layouts nested
        // in layouts are not limited here.
        if (m_reader.parent() == QLatin1String("widget")) {
            // Designer writes one layout a widget. QUiLoader puts a second one into the first if
            // that is a box layout, and leaks it beside a grid, form or stacked layout.
            TWidget& widget = m_widgets.last();
            if (widget.LayoutLine > 0)
                return QCoreApplication::translate(
                           "TLayoutCheck",
                           "the widget at line %1 has a second layout at line %2; a "
                           "widget has one")
                    .arg(widget.Line)
                    .arg(m_reader.line());
            widget.LayoutLine = m_reader.line();
        }
        // Every layout, wherever it sits, goes through startLayout, so m_layouts keeps one entry
        // per open layout.
        return startLayout(attributes);
    } else if (name == QLatin1String("item") && m_reader.parent() == QLatin1String("layout")) {
        return layoutItem(attributes);
    }
    return {};
}

QString TLayoutCheck::end(const QString& name, const QString& /*text*/) {
    if (name == QLatin1String("widget")) {
        m_widgets.removeLast();
    } else if (name == QLatin1String("layout") && m_layouts.takeLast() >= 0) {
        // Showing a grid costs time and memory for every cell, filled or not.
        const TGrid grid = m_grids.takeLast();
        // Cells add up over every grid and form layout in the form: a 3 × 4 grid followed by a 2 ×
        // 2 form makes 16.
        m_gridCells += grid.Rows * grid.Columns;
        if (m_gridCells > TUiFileCheck::MaxGridCells)
            return QCoreApplication::translate(
                       "TLayoutCheck",
                       "the grid layouts hold %1 cells by line %2 (rows × columns); "
                       "at most %3 in all")
                .arg(m_gridCells)
                .arg(grid.Line)
                .arg(TUiFileCheck::MaxGridCells);
    }
    return {};
}

QString TLayoutCheck::startLayout(const QXmlStreamAttributes& attributes) {
    const QStringView cls = attributes.value(QLatin1String("class"));
    TGrid* grid = nullptr;
    if (cls == QLatin1String("QGridLayout") || cls == QLatin1String("QFormLayout")) {
        // The entry is the TGrid's position in m_grids. Other layouts get -1, which layoutItem and
        // end() use to tell them apart.
        m_layouts.append(m_grids.size());
        m_grids.append(TGrid{m_reader.line(), cls == QLatin1String("QFormLayout"), 0, 0, {}});
        grid = &m_grids.last();
    } else {
        m_layouts.append(-1);
    }
    qint64* rows = grid ? &grid->Rows : nullptr;
    qint64* columns = grid ? &grid->Columns : nullptr;
    // stretch is checked for its values only. The row lists raise the grid's row count and the
    // column lists its column count. For a layout that is not a grid or form, every extent is
    // null, so only the values are checked.
    for (const auto& [list, extent] :
         {std::pair{"stretch", static_cast<qint64*>(nullptr)}, std::pair{"rowstretch", rows},
          std::pair{"rowminimumheight", rows}, std::pair{"columnstretch", columns},
          std::pair{"columnminimumwidth", columns}})
        if (QString refusal = checkList(attributes, QLatin1String(list), extent);
            !refusal.isEmpty())
            return refusal;
    return {};
}

QString TLayoutCheck::checkList(const QXmlStreamAttributes& attributes, const QString& name,
                                qint64* extent) const {
    if (!attributes.hasAttribute(name))
        return {};
    const QList<QStringView> values =
        attributes.value(name).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // The count limit applies only to lists that give an extent, which are the row and column
    // lists of a grid or form.
    if (extent && values.size() > TUiFileCheck::MaxGridIndex + 1)
        return QCoreApplication::translate("TLayoutCheck",
                                           "%1 lists %2 rows or columns at line %3; at most %4")
            .arg(name)
            .arg(values.size())
            .arg(m_reader.line())
            .arg(TUiFileCheck::MaxGridIndex + 1);
    for (const QStringView value : values) {
        const int number = uiInt(value);
        // Each value passes through uiInt and must lie from 0 to MaxNumber; the message shows
        // uiInt's result.
        if (number < 0 || number > TUiFileCheck::MaxNumber)
            return QCoreApplication::translate("TLayoutCheck",
                                               "%1 value %2 at line %3; values run from 0 to %4")
                .arg(name)
                .arg(number)
                .arg(m_reader.line())
                .arg(TUiFileCheck::MaxNumber);
    }
    if (extent)
        *extent = std::max<qint64>(*extent, values.size());
    return {};
}

QString TLayoutCheck::layoutItem(const QXmlStreamAttributes& attributes) {
    const auto read = [&](const char* attribute, int absent) {
        const QLatin1String name(attribute);
        // An absent row or column defaults to 0, and an absent span to 1.
        return attributes.hasAttribute(name) ? uiInt(attributes.value(name)) : absent;
    };
    const int row = read("row", 0), column = read("column", 0);
    const int rowSpan = read("rowspan", 1), columnSpan = read("colspan", 1);
    const qsizetype gridIndex = m_layouts.last();
    TGrid* grid = gridIndex >= 0 ? &m_grids[gridIndex] : nullptr;
    const bool form = grid && grid->Form;
    // A form layout has two columns, the label's 0 and the field's 1. Any other layout allows up
    // to MaxGridIndex.
    const int lastColumn = form ? 1 : TUiFileCheck::MaxGridIndex;
    for (const auto& [what, index, last] : {std::tuple{"row", row, TUiFileCheck::MaxGridIndex},
                                            std::tuple{"column", column, lastColumn}}) {
        // Row and column are both checked before any span, so a bad index is named before a bad
        // span.
        if (index < 0 || index > last)
            //: %1 is a place such as "grid row", %2 its number, %4 the range allowed.
            return QCoreApplication::translate("TLayoutCheck", "%1 %2 at line %3; %4")
                .arg(cellPlace(form   ? "form"
                               : grid ? "grid"
                                      : "layout",
                               what))
                .arg(index)
                .arg(m_reader.line())
                .arg(form ? QCoreApplication::translate(
                                "TLayoutCheck", "rows run from 0 to %1 and columns from 0 to 1")
                                .arg(TUiFileCheck::MaxGridIndex)
                          : QCoreApplication::translate("TLayoutCheck",
                                                        "rows and columns run from 0 to %1")
                                .arg(TUiFileCheck::MaxGridIndex));
    }
    for (const auto& [what, index, span, last] :
         {std::tuple{"row", row, rowSpan, TUiFileCheck::MaxGridIndex},
          std::tuple{"column", column, columnSpan, lastColumn}}) {
        // Widened to qint64 so that index plus span cannot overflow int. The span must end by the
        // last index: in a form, column 1 with colspan 2 reaches 3, which is more than 2, so it is
        // refused.
        if (span < 1 || qint64(index) + span > qint64(last) + 1)
            return (what == std::string_view("row")
                        ? QCoreApplication::translate("TLayoutCheck",
                                                      "rowspan %1 from row %2 at line %3; spans "
                                                      "are at least 1 and end by row %4")
                        : QCoreApplication::translate("TLayoutCheck",
                                                      "colspan %1 from column %2 at line %3; spans "
                                                      "are at least 1 and end by column %4"))
                .arg(span)
                .arg(index)
                .arg(m_reader.line())
                .arg(last);
    }
    // Items of box and other layouts are checked but not measured.
    if (!grid)
        return {};
    // The grid grows to cover the item: row 2 with rowspan 3 makes Rows at least 5.
    grid->Rows = std::max<qint64>(grid->Rows, qint64(row) + rowSpan);
    grid->Columns = std::max<qint64>(grid->Columns, qint64(column) + columnSpan);
    if (!grid->Form)
        return {};
    // A QFormLayout takes one item a cell (a row's spanning item takes the field's) and QUiLoader
    // leaks the one it refuses.
    const int cell = row * 2 + (columnSpan == 2 ? 1 : column);
    // cell % 2 gives back the column. Taken maps each cell to the line of the item that took it
    // first.
    if (grid->Taken.contains(cell))
        return QCoreApplication::translate(
                   "TLayoutCheck", "form row %1, column %2 at line %3 is taken already (line %4)")
            .arg(row)
            .arg(cell % 2)
            .arg(m_reader.line())
            .arg(grid->Taken.value(cell));
    grid->Taken.insert(cell, m_reader.line());
    return {};
}
