// SPDX-License-Identifier: MIT
#include "TTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>

TTranslations::TTranslations(const QString& folder, const QLocale& locale) {
    load(m_qt, locale.uiLanguages(), QStringLiteral("qtbase"),
         QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    load(m_program, locale.uiLanguages(), QStringLiteral("velmora"), folder);
}

void TTranslations::install() {
    for (QTranslator* translator : {&m_qt, &m_program}) {
        if (!translator->isEmpty())
            QCoreApplication::installTranslator(translator);
    }
}

QString TTranslations::programFolder() {
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                           QStringLiteral(VELMORA_TRANSLATIONS_FROM_BIN));
}

bool TTranslations::load(QTranslator& translator, const QStringList& languages, const QString& name,
                         const QString& folder) {
    // QTranslator::load(locale, ...) would take the first language it has a catalog for: Italian
    // for a user who asks for English first and Italian after (LANGUAGE=en:it).
    for (QString language : languages) {
        if (language == QLatin1String("C") || language == QLatin1String("en") ||
            language.startsWith(QLatin1String("en-")) || language.startsWith(QLatin1String("en_")))
            return false;
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // velmora_it_IT.qm, else velmora_it.qm; never a bare velmora.qm, which QTranslator
        // would fall back to.
        for (QString candidate = language; !candidate.isEmpty();
             candidate.truncate(qMax(0, int(candidate.lastIndexOf(QLatin1Char('_')))))) {
            const QString file =
                QDir(folder).filePath(name + QLatin1Char('_') + candidate + QStringLiteral(".qm"));
            if (QFileInfo::exists(file) && translator.load(file))
                return true;
        }
    }
    return false;
}
