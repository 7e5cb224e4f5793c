// SPDX-License-Identifier: MIT
#pragma once

#include "TStageView.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QGraphicsScene;
class QWidget;

namespace Velmora {

/// Where loose widgets are shown, moved and turned: a graphics scene over a container, shown by a
/// see-through view that covers the container, stacked under the container's other children (or,
/// where the widgets fall from a child of the container or from a widget inside it, right above
/// that child). The container's own background shows through; what stays in place (a toolbar, a
/// placeholder of the layout, a widget that does not fall) lies over the scene; the scene's
/// coordinates are the container's pixels.
///
/// The view is a child of the container and dies with it; the scene, with every proxy in it and
/// every widget those embed, is owned by the stage. A splitter takes every child widget for a
/// pane of its own: over a splitter, the stage keeps the view out of its panes. UI thread only.
class TStage final : public QObject {
    Q_OBJECT
public:
    /// A stage over `container` (not owned), shown at once, right above `holder` (a child of the
    /// container that holds what falls) or, where that is null, under all its children.
    TStage(QWidget& container, QWidget* holder);
    /// Deletes the view, if the container has not, and the scene with everything in it.
    ~TStage();

    TStage(const TStage&) = delete;
    TStage& operator=(const TStage&) = delete;

    QGraphicsScene& scene() const { return *m_scene; }
    /// The view; null once the container has deleted it.
    TStageView* view() const { return m_view; }

    /// Covers the container again, after it changed its size.
    void fitToContainer();

protected:
    /// Keeps a splitter from taking the view for a pane.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_container;
    std::unique_ptr<QGraphicsScene> m_scene;
    QPointer<TStageView> m_view; // child of the container
};

} // namespace Velmora
