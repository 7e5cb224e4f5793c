// SPDX-License-Identifier: MIT
#include "TProgramRun.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

TProgramRun::TProgramRun(const QString& programFolder)
    : m_pluginRoot(QDir::cleanPath(programFolder + QLatin1Char('/') +
                                   QLatin1String(VELMORA_PLUGIN_ROOT_FROM_PROGRAM))) {}

bool TProgramRun::pluginFound() const {
    return QFileInfo(m_pluginRoot + QLatin1String("/generic/" VELMORA_PLUGIN_FILE)).isFile();
}

// An entry such as "velmora:arg=1" counts as present, because only its trimmed part before ':' is
// compared with the key.
QString TProgramRun::genericPlugins(const QString& current) {
    QStringList plugins = current.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& plugin : plugins)
        if (plugin.section(QLatin1Char(':'), 0, 0).trimmed() == QLatin1String(kPluginKey))
            return current;
    // Adding drops empty entries, so "a,,b" gives "a,b,velmora" and an empty value gives
    // "velmora".
    plugins << QLatin1String(kPluginKey);
    return plugins.join(QLatin1Char(','));
}

// Every copy of root is removed and one is put first: "/x:/r:/y" with root "/r" gives "/r:/x:/y".
QString TProgramRun::pluginPath(const QString& current, const QString& root) {
    QStringList folders = current.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    folders.removeAll(root);
    folders.prepend(root);
    return folders.join(QLatin1Char(':'));
}

int TProgramRun::exec(char* const argv[]) const {
    const QByteArray plugins =
        genericPlugins(qEnvironmentVariable("QT_QPA_GENERIC_PLUGINS")).toLocal8Bit();
    const QByteArray path =
        pluginPath(qEnvironmentVariable("QT_PLUGIN_PATH"), m_pluginRoot).toLocal8Bit();
    setenv("QT_QPA_GENERIC_PLUGINS", plugins.constData(), 1);
    setenv("QT_PLUGIN_PATH", path.constData(), 1);
    // Returns only on failure; the variables set above are inherited by the new program when it
    // succeeds.
    execvp(argv[0], argv);
    // errno is saved at once, before the fprintf below can change it.
    const int error = errno;
    // As a shell says it: a name looked up on PATH is "not found", a path names the fault.
    const bool lookedUp = std::strchr(argv[0], '/') == nullptr;
    const bool missing = error == ENOENT || error == ENOTDIR;
    std::fprintf(stderr, "velmora: %s: %s\n", argv[0],
                 missing && lookedUp ? "command not found" : std::strerror(error));
    // ENOENT or ENOTDIR give 127 even for a name containing '/', which prints the system's
    // message; other failures, such as EACCES, give 126.
    return missing ? 127 : 126;
}
