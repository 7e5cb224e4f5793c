// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QList>
#include <QString>

/// A directed graph between names (classes, objects), with its edges numbered in the order
/// they were added: what QUiLoader follows from a custom widget to the class it extends, or
/// from a signal to a slot that emits again.
class TNameGraph final {
public:
    /// Makes `name` a node, if it is not one yet. The search for a circle starts from the
    /// nodes in the order they were made.
    void addNode(const QString& name);
    /// Adds the edge `from` → `to`, numbered from 0 in the order added; makes `from`, then
    /// `to`, a node if it is not one yet.
    void addEdge(const QString& from, const QString& to);

    /// The edges of a circle, in their order along it, or none. Searched depth first from
    /// each node not yet reached, in the order the nodes were made, and along each node's
    /// edges in the order they were added; the circle is the first edge that reaches a node on
    /// the way and the way from there, and it starts at that node.
    QList<int> findCycle() const;
    /// Whether `to` can be reached from `from` along the edges (a name reaches itself).
    bool reaches(const QString& from, const QString& to) const;

private:
    int node(const QString& name);

    QHash<QString, int> m_nodes;
    QList<QList<int>> m_edgesFrom; // each node's edges, in the order added
    QList<int> m_from, m_to;       // each edge's ends
};
