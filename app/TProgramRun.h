// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

/// `velmora --run PROGRAM [ARGS...]`: PROGRAM started in velmora's stead, with the plugin that was
/// installed beside this program, wherever that is: Qt's folder of plugins under the same prefix
/// (the build folder lays it out alike).
class TProgramRun final {
public:
    /// The plugin's key in QT_QPA_GENERIC_PLUGINS.
    static constexpr const char* kPluginKey = "velmora";

    /// For the program that lies in `programFolder`.
    explicit TProgramRun(const QString& programFolder);

    /// The folder of plugins that holds the plugin (in its generic/), whether it is there or not.
    QString pluginRoot() const { return m_pluginRoot; }
    /// Whether the plugin is there.
    bool pluginFound() const;

    /// QT_QPA_GENERIC_PLUGINS with the plugin added to what it names (`current`, a comma-separated
    /// list), unless it names it already.
    static QString genericPlugins(const QString& current);
    /// QT_PLUGIN_PATH with `root` first, then what it holds (`current`, separated by ':'); `root`
    /// elsewhere in it moves to the front.
    static QString pluginPath(const QString& current, const QString& root);

    /// Sets both variables and replaces this process with `argv[0]`, found as a shell finds a
    /// command (on PATH unless it names a path), with `argv` (null-terminated) as its arguments:
    /// no shell sees them. Returns only if it cannot, having said why on stderr in one line, with
    /// the status a shell gives then: 127 for a program not found, 126 for one that cannot run.
    int exec(char* const argv[]) const;

private:
    QString m_pluginRoot;
};
