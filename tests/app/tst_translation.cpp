// SPDX-License-Identifier: MIT
// The program's texts in the user's language: the window and its band in Italian from the built
// catalog, the design's fixed texts kept; English, as written, for the C locale and for languages
// without a catalog, and for a user who asks for English first. The locale comes from the
// environment (this test runs under LANG=it_IT.UTF-8, a locale the system need not have).
#include "TTranslations.h"
#include "uFormFmxPhysics.h"

#include "FailOnAnyWarning.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPushButton>
#include <QtTest>

namespace {

/// The catalogs of this build, where the program finds them beside its bin/.
QString BuiltCatalogs() {
    return QStringLiteral(VELMORA_QM_FOLDER);
}

/// The texts of the window's band and a few of its fixed widgets, in one list to compare.
QStringList WindowTexts(const TFormFmxPhysics& window) {
    const auto widget = [&window](const char* name) {
        QWidget* found = window.FindComponent(QLatin1String(name));
        [&] { QVERIFY2(found, name); }();
        return found;
    };
    const auto text = [&widget](const char* name) {
        return widget(name)->property("text").toString();
    };
    return {text("ButtonPhysics"),
            text("ResetBtn"),
            text("PutBackBtn"),
            widget("ButtonPhysics")->toolTip(),
            widget("PutBackBtn")->toolTip(),
            text("CheckBox1"),
            text("Text2"),
            qobject_cast<QComboBox*>(widget("StringComboBox1"))->itemText(2)};
}

const QStringList kEnglish = {
    QStringLiteral("Oops ....."),
    QStringLiteral("Ripristina"),
    QStringLiteral("Put back"),
    QStringLiteral("Start or freeze the fall; while the widgets fall, drag one with the right "
                   "button (or Ctrl + left) to pick it up and throw it."),
    QStringLiteral("Fly every widget back to its place (Ctrl+Z)"),
    QStringLiteral("CheckBox"),
    QStringLiteral("I'm a label"),
    QStringLiteral("ListBoxItem3")};

const QStringList kItalian = {
    QStringLiteral("Oops ....."),
    QStringLiteral("Ripristina"),
    QStringLiteral("Ricomponi"),
    QStringLiteral("Avvia o blocca la caduta; mentre i widget cadono, trascinane uno con il tasto "
                   "destro (o Ctrl + tasto sinistro) per afferrarlo e lanciarlo."),
    QStringLiteral("Riporta in volo ogni widget al suo posto (Ctrl+Z)"),
    QStringLiteral("CheckBox"),
    QStringLiteral("I'm a label"),
    QStringLiteral("ListBoxItem3")};

} // namespace

class TstTranslation : public QObject {
    Q_OBJECT

private slots:
    void init() { FailOnAnyWarning(); }

    void userLocaleFromEnvironment() {
        // No generated locale needed: Qt reads the language from LANG itself.
        QCOMPARE(qgetenv("LANG"), QByteArray("it_IT.UTF-8"));
        QVERIFY(qEnvironmentVariableIsEmpty("LC_ALL"));
        QCOMPARE(QLocale().language(), QLocale::Italian);
        TTranslations translations(BuiltCatalogs());
        QVERIFY(translations.hasProgramCatalog());
        translations.install();
        const TFormFmxPhysics window;
        QCOMPARE(WindowTexts(window), kItalian);
    }

    void windowByLocale_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<bool>("italian");
        QTest::newRow("it-IT") << QStringList{"it-IT"} << true;
        QTest::newRow("it: a language alone") << QStringList{"it"} << true;
        QTest::newRow("it-CH: the language's catalog") << QStringList{"it-CH"} << true;
        QTest::newRow("de, then it") << QStringList{"de-DE", "de", "it-IT"} << true;
        QTest::newRow("C") << QStringList{"C"} << false;
        QTest::newRow("en-US") << QStringList{"en-US", "en"} << false;
        QTest::newRow("de-DE: no catalog") << QStringList{"de-DE", "de"} << false;
        QTest::newRow("en first, then it") << QStringList{"en-GB", "it-IT"} << false;
        QTest::newRow("nothing asked") << QStringList{} << false;
    }
    void windowByLocale() {
        QFETCH(QStringList, languages);
        QFETCH(bool, italian);
        // The languages a user asks for, in order, as LANGUAGE=de:it gives them.
        QTranslator translator;
        const bool loaded =
            TTranslations::load(translator, languages, QStringLiteral("velmora"), BuiltCatalogs());
        QCOMPARE(loaded, italian);
        if (loaded)
            QCoreApplication::installTranslator(&translator);
        const TFormFmxPhysics window;
        QCOMPARE(WindowTexts(window), italian ? kItalian : kEnglish);
    }

    void bandButtonsFitTheirTexts_data() {
        QTest::addColumn<QString>("catalog");
        QTest::newRow("English") << QString();
        for (const QFileInfo& catalog :
             QDir(BuiltCatalogs()).entryInfoList({QStringLiteral("velmora_*.qm")}, QDir::Files))
            QTest::newRow(qPrintable(catalog.completeBaseName())) << catalog.filePath();
    }
    void bandButtonsFitTheirTexts() {
        // The band's buttons have the size the window's design gives them, 97 px: every language's
        // texts fit in, with the style's margins.
        QFETCH(QString, catalog);
        QTranslator translator;
        QVERIFY(catalog.isEmpty() || translator.load(catalog));
        QCoreApplication::installTranslator(&translator);
        const TFormFmxPhysics window;
        for (const char* name : {"ButtonPhysics", "ResetBtn", "PutBackBtn"}) {
            auto* button = qobject_cast<QPushButton*>(window.FindComponent(QLatin1String(name)));
            QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
        }
    }

    void noCatalogWithoutItsFolder() {
        QTranslator translator;
        QVERIFY(!TTranslations::load(translator, {QStringLiteral("it-IT")},
                                     QStringLiteral("velmora"), QStringLiteral("/nonexistent")));
        QVERIFY(translator.isEmpty());
    }

    void qtsOwnButtons() {
        // Qt's catalog, when installed (Debian's qt6-translations-l10n), speaks for its buttons.
        TTranslations translations(BuiltCatalogs(), QLocale(QStringLiteral("it_IT")));
        translations.install();
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_it.qm")))
            QSKIP("Qt's Italian catalog is not installed (qt6-translations-l10n)");
        QCOMPARE(cancel, QStringLiteral("Annulla"));
    }
};

QTEST_MAIN(TstTranslation)
#include "tst_translation.moc"
