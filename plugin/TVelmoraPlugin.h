// SPDX-License-Identifier: MIT
#pragma once

#include <QGenericPlugin>

namespace Velmora {

/// The generic plugin "velmora", which Qt loads into a program named in QT_QPA_GENERIC_PLUGINS
/// (or given -plugin velmora) as its QGuiApplication starts. In a Qt Widgets program (a
/// QApplication) it makes the active window fall at a key (TWindowFalls), with the keys that
/// VELMORA_KEYS sets; a fault there is told on one line on stderr, and the defaults are kept.
/// Elsewhere (Qt Quick, a QGuiApplication alone) it does nothing and says nothing.
class TVelmoraPlugin final : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "velmora.json")
public:
    /// The object Qt keeps for the plugin's run and deletes with the application.
    QObject* create(const QString& key, const QString& parameters) override;
};

} // namespace Velmora
