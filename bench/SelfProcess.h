// SPDX-License-Identifier: MIT
#pragma once

// What the window benchmarks share: each measures its cases in fresh processes of itself, which
// print one line per result, "RESULT key=value key=value ...", and the parent reads them back.

#include <QCoreApplication>
#include <QEventLoop>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QTimer>

/// The fields of one result line, by key.
using TResult = QMap<QString, QString>;

/// Runs this program again with `arguments` in `environment`, its error output passed through,
/// and returns the fields of its result lines in the order printed; none if it printed none.
inline QList<TResult>
RunSelf(const QStringList& arguments,
        const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    process.waitForFinished(-1);
    QList<TResult> results;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (!line.startsWith("RESULT "))
            continue;
        TResult result;
        for (const QByteArray& field : line.mid(7).split(' ')) {
            const int equals = field.indexOf('=');
            if (equals > 0)
                result.insert(field.left(equals), field.mid(equals + 1));
        }
        results.append(result);
    }
    return results;
}

/// Runs the event loop for `milliseconds` of real time.
inline void RunFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
