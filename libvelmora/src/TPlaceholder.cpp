// SPDX-License-Identifier: MIT
#include "TPlaceholder.h"

namespace Velmora {

TPlaceholder::TPlaceholder(QWidget& widget, QWidget* parent) : QWidget(parent), TStandIn(widget) {
    setObjectName(QStringLiteral("velmora_placeholder"));
    // The widget's size policy and minimum and maximum sizes are copied once, as they are now.
    copyConstraints(*this);
    // Mouse events go to whatever lies under it, and NoFocus keeps it out of the Tab chain.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace Velmora
