// SPDX-License-Identifier: MIT
#include "TVelmoraPlugin.h"

#include "TKeyBindings.h"
#include "TWindowFalls.h"

#include <QApplication>

#include <cstdio>

namespace Velmora {

QObject* TVelmoraPlugin::create(const QString&, const QString&) {
    // Qt warns of a plugin that gives no object: one that stays out still gives one.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return new QObject;
    QString error;
    const TKeyBindings keys =
        TKeyBindings::parse(qEnvironmentVariable(TKeyBindings::kVariable), &error);
    if (!error.isEmpty())
        std::fprintf(stderr, "velmora: %s: %s; the keys stay Ctrl+Alt+G and Ctrl+Alt+Z\n",
                     TKeyBindings::kVariable, qPrintable(error));
    return new TWindowFalls(keys);
}

} // namespace Velmora
