// SPDX-License-Identifier: MIT
#include "TNameGraph.h"

#include <vector>

// Returns the node's number, making one if the name is new; numbers run densely from 0 in the
// order the nodes were made, so each is also an index into m_edgesFrom and into the per-node
// vectors of findCycle and reaches.
int TNameGraph::node(const QString& name) {
    const auto found = m_nodes.constFind(name);
    if (found != m_nodes.cend())
        return *found;
    const int added = static_cast<int>(m_edgesFrom.size());
    m_nodes.insert(name, added);
    m_edgesFrom.append(QList<int>());
    return added;
}

void TNameGraph::addNode(const QString& name) {
    node(name);
}

void TNameGraph::addEdge(const QString& from, const QString& to) {
    // The edge's number is the count of edges so far; making nodes below does not change m_from,
    // so it stays right when `from` or `to` is new.
    const int edge = static_cast<int>(m_from.size());
    const int a = node(from);
    const int b = node(to);
    m_from.append(a);
    m_to.append(b);
    m_edgesFrom[a].append(edge);
}

QList<int> TNameGraph::findCycle() const {
    // Depth first with a stack of its own, not by recursion: a form may chain thousands of
    // connections.
    enum TMark : char { Unseen, OnWay, Done };
    std::vector<TMark> marks(m_edgesFrom.size(), Unseen);
    struct TStep {
        int Node;
        qsizetype NextEdge;
    };
    std::vector<TStep> way;
    QList<int> edges; // the edges along the way, one fewer than its nodes
    for (int root = 0; root < m_edgesFrom.size(); ++root) {
        if (marks[root] != Unseen)
            continue;
        marks[root] = OnWay;
        way.push_back({root, 0});
        while (!way.empty()) {
            TStep& step = way.back();
            // All of this node's edges are tried: it is Done, and the edge that led to it leaves
            // the way; the root was reached by no edge, so nothing is left to remove when it pops.
            if (step.NextEdge == m_edgesFrom[step.Node].size()) {
                marks[step.Node] = Done;
                way.pop_back();
                if (!edges.isEmpty())
                    edges.removeLast();
                continue;
            }
            const int edge = m_edgesFrom[step.Node][step.NextEdge++];
            const int to = m_to[edge];
            // An edge back to a node still on the way closes a circle; walking back finds the edge
            // that leaves `to`. With edges e0 A→B, e1 B→C and e2 C→B, edges is [e0, e1, e2], the
            // walk stops at e1 and [e1, e2] is returned; a self-loop on the root gives just [e0].
            if (marks[to] == OnWay) {
                edges.append(edge);
                qsizetype start = edges.size() - 1;
                while (start > 0 && m_from[edges[start]] != to)
                    --start;
                return edges.mid(start);
            }
            // A Done node is not entered again: every edge from it has already been followed.
            if (marks[to] == Unseen) {
                edges.append(edge);
                marks[to] = OnWay;
                way.push_back({to, 0});
            }
        }
    }
    return {};
}

bool TNameGraph::reaches(const QString& from, const QString& to) const {
    if (from == to)
        return true;
    const auto start = m_nodes.constFind(from);
    const auto goal = m_nodes.constFind(to);
    if (start == m_nodes.cend() || goal == m_nodes.cend())
        return false;
    // A node is marked when it is pushed, so each is pushed at most once and the search ends even
    // on a graph with circles.
    std::vector<bool> seen(m_edgesFrom.size(), false);
    std::vector<int> next{*start};
    seen[*start] = true;
    while (!next.empty()) {
        const int at = next.back();
        next.pop_back();
        if (at == *goal)
            return true;
        for (const int edge : m_edgesFrom[at])
            if (!seen[m_to[edge]]) {
                seen[m_to[edge]] = true;
                next.push_back(m_to[edge]);
            }
    }
    return false;
}
