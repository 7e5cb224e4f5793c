#include "TPlaceholder.h"

namespace Velmora {

TPlaceholder::TPlaceholder(QWidget& widget, QWidget* parent)
    : QWidget(parent), m_widget(&widget), m_sizeHint(widget.sizeHint()),
      m_minimumSizeHint(widget.minimumSizeHint()),
      m_hasHeightForWidth(widget.hasHeightForWidth()) {
    setObjectName(QStringLiteral("velmora_placeholder"));
    setSizePolicy(widget.sizePolicy());
    setMinimumSize(widget.minimumSize());
    setMaximumSize(widget.maximumSize());
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

// While loose, the widget's own minimum size is lowered so that it can be turned in a proxy of
// any size: its hints are asked, the sizes were copied before.
QSize TPlaceholder::sizeHint() const {
    return m_widget ? m_widget->sizeHint() : m_sizeHint;
}

QSize TPlaceholder::minimumSizeHint() const {
    return m_widget ? m_widget->minimumSizeHint() : m_minimumSizeHint;
}

bool TPlaceholder::hasHeightForWidth() const {
    return m_widget ? m_widget->hasHeightForWidth() : m_hasHeightForWidth;
}

int TPlaceholder::heightForWidth(int width) const {
    return m_widget ? m_widget->heightForWidth(width) : -1;
}

} // namespace Velmora
