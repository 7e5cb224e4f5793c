#pragma once

#include <QPointer>
#include <QWidget>

namespace Velmora {

/// Holds a loose widget's place in its layout: an empty, see-through widget that the layout sizes
/// and places exactly as it would the widget itself. It copies the widget's size policy and its
/// minimum and maximum sizes, and answers for its size hints and height for width by asking the
/// widget, so that grid cells and spans, box stretch and form rows keep their shape while the
/// widget is away, also when the window is resized meanwhile.
///
/// It takes no mouse events and paints nothing. The widget is not owned; once it is gone, the
/// placeholder answers with what it last knew.
class TPlaceholder final : public QWidget {
    Q_OBJECT
public:
    /// A placeholder for `widget` (not owned), a child of `parent` (may be null: a splitter takes
    /// its widgets unparented).
    TPlaceholder(QWidget& widget, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    QPointer<QWidget> m_widget;
    QSize m_sizeHint;
    QSize m_minimumSizeHint;
    bool m_hasHeightForWidth;
};

} // namespace Velmora
