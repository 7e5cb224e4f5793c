// SPDX-License-Identifier: MIT
#include "TCustomWidgetCheck.h"

#include "TFormReader.h"

#include <QCoreApplication>
#include <QStringList>

// One edge per custom widget, added in declaration order, so the number of an edge is the position
// of its widget in customWidgets.
TNameGraph
TCustomWidgetCheck::extendsGraph(const QList<TUiFileCheck::TCustomWidget>& customWidgets) {
    TNameGraph graph;
    for (const TUiFileCheck::TCustomWidget& custom : customWidgets)
        graph.addEdge(custom.Class, custom.Extends);
    return graph;
}

QString TCustomWidgetCheck::finish() {
    const QList<TUiFileCheck::TCustomWidget>& customWidgets = m_reader.record().CustomWidgets;
    // A widget that names itself in <extends> is told on its own, with its line, before the graph
    // is searched for longer circles.
    for (const TUiFileCheck::TCustomWidget& custom : customWidgets)
        if (custom.Class == custom.Extends)
            return QCoreApplication::translate("TCustomWidgetCheck",
                                               "custom widget '%1' extends itself (line %2)")
                .arg(custom.Class)
                .arg(custom.Line);
    const QList<int> circle = extendsGraph(customWidgets).findCycle();
    if (circle.isEmpty())
        return {};
    QStringList classes;
    // Each number that findCycle gives is used as a position in customWidgets. The line told is
    // the line of the circle's first widget.
    for (const int edge : circle)
        classes.append(customWidgets[edge].Class);
    return QCoreApplication::translate("TCustomWidgetCheck",
                                       "custom widgets extend in a circle: %1 (line %2)")
        .arg(classes.join(QLatin1String(", ")))
        .arg(customWidgets[circle.first()].Line);
}
