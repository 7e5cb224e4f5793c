// SPDX-License-Identifier: MIT
#include "TConnectionCheck.h"

#include "TFormReader.h"
#include "TNameGraph.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// Only these three exact slot signatures count as emitting again; a slot with any other name or
// argument list adds no edge, so the circle search never sees it.
bool emitsAgain(const QString& slot) {
    return slot == QLatin1String("click()") || slot == QLatin1String("toggle()") ||
           slot == QLatin1String("trigger()");
}

} // namespace

// Connections are taken in the form's order, so the first deleteLater() found is the one refused,
// before any circle is looked for; `edges` keeps each emitting connection in the order its edge
// was added, which lets an edge index from findCycle() pick its connection.
QString TConnectionCheck::finish() {
    TNameGraph calls; // sender → receiver, for each connection to a slot that emits again
    QList<const TUiFileCheck::TConnection*> edges;
    for (const TUiFileCheck::TConnection& connection : m_reader.record().Connections) {
        if (connection.Slot == QLatin1String("deleteLater()"))
            return QCoreApplication::translate(
                       "TConnectionCheck",
                       "the connection at line %1 calls deleteLater() of '%2'; a "
                       "form may not delete its own widgets")
                .arg(connection.Line)
                .arg(connection.Receiver);
        // Each sender becomes a node even when its slot does not emit again, so a widget with no
        // emitting connection still sits in the graph.
        calls.addNode(connection.Sender);
        if (emitsAgain(connection.Slot)) {
            calls.addEdge(connection.Sender, connection.Receiver);
            edges.append(&connection);
        }
    }
    const QList<int> circle = calls.findCycle();
    if (circle.isEmpty())
        return {};
    QStringList steps;
    for (const int edge : circle) {
        const TUiFileCheck::TConnection& c = *edges[edge];
        steps.append(QStringLiteral("%1 %2 → %3 %4").arg(c.Sender, c.Signal, c.Receiver, c.Slot));
    }
    // Each step reads "sender signal → receiver slot", e.g. "a clicked() → b click(), b clicked()
    // → a click()", and the line given is that of the circle's first edge.
    return QCoreApplication::translate("TConnectionCheck",
                                       "connections call one another without end: %1 (line %2)")
        .arg(steps.join(QLatin1String(", ")))
        .arg(edges[circle.first()]->Line);
}
