// SPDX-License-Identifier: MIT
#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

/// The program's catalog of texts in the user's language, and Qt's own (qtbase: the standard
/// buttons, the command line's help), loaded once and installed into each application object the
/// program makes in turn: the QCoreApplication that reads the command line and the QApplication
/// of the windows. Without a catalog for the language the program speaks English, as written.
class TTranslations final {
public:
    /// The catalogs for `locale` (by default the user's, from LANGUAGE, LC_ALL, LC_MESSAGES and
    /// LANG): velmora_LANGUAGE.qm from `folder`, qtbase_LANGUAGE.qm from Qt's translations folder.
    explicit TTranslations(const QString& folder, const QLocale& locale = QLocale());

    /// Installs the catalogs found into the application object that exists now (one must).
    void install();

    /// Whether the program's own catalog was found for the locale.
    bool hasProgramCatalog() const { return !m_program.isEmpty(); }

    /// The folder of the program's catalogs, found from where the program lies, as it finds its
    /// library: `share/velmora/translations` beside its `bin/`, in an installed prefix as in
    /// the build folder. Needs an application object.
    static QString programFolder();

    /// Loads into `translator` the catalog `name` for the first of `languages` (in the form of
    /// QLocale::uiLanguages(), "it-IT", or "it_IT") it has one for, from `folder`: NAME_it_IT.qm,
    /// else NAME_it.qm. False when there is none, or English comes first: English is the
    /// program's own language, and a user who asks for it first gets it.
    static bool load(QTranslator& translator, const QStringList& languages, const QString& name,
                     const QString& folder);

private:
    QTranslator m_qt;
    QTranslator m_program;
};
