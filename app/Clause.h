// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

/// A sentence as a clause of the program's one-line messages: without its final period and
/// with its first letter in lower case ("Unknown option 'x'." becomes "unknown option 'x'").
inline QString asClause(QString sentence) {
    if (sentence.endsWith(QLatin1Char('.')))
        sentence.chop(1);
    if (!sentence.isEmpty())
        sentence[0] = sentence[0].toLower();
    return sentence;
}
