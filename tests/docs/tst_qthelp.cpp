// SPDX-License-Identifier: MIT
// The library's Qt help file as Qt Assistant and Qt Creator meet it: Assistant registers it into a
// collection of the test's own (`assistant -collectionFile TMP.qhc -register velmora.qch`), and
// Qt's help engine, reading that collection, finds its namespace, the main page, and the page and
// place of each public name by the identifier Qt Creator's context help asks for.
#include "FailOnAnyWarning.h"

#include <QCompressedHelpInfo>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

class TestQtHelp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { FailOnAnyWarning(); }
    void namespaceRegistered();
    void identifierLeadsToItsPlace_data();
    void identifierLeadsToItsPlace();
    void mainPageTellsHowToBuild_data();
    void mainPageTellsHowToBuild();
    void exampleIsInIt();

private:
    QUrl pageUrl(const QString& page) const;

    QTemporaryDir m_home;
    std::unique_ptr<QHelpEngineCore> m_engine;
};

static const QString kNamespace = QStringLiteral(VELMORA_DOCS_NAMESPACE);

void TestQtHelp::initTestCase() {
    QVERIFY(m_home.isValid());
    const QString collection = m_home.filePath(QStringLiteral("velmora.qhc"));
    {
        // An empty collection, as Assistant wants one that exists.
        QHelpEngineCore empty(collection);
        empty.setReadOnly(false);
        QVERIFY2(empty.setupData(), qPrintable(empty.error()));
    }
    QProcess assistant;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Assistant keeps its settings and caches in the user's folders: the test's own.
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        env.insert(QString::fromLatin1(name), m_home.path());
    const QString runtime = m_home.filePath(QStringLiteral("run"));
    QVERIFY(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    assistant.setProcessEnvironment(env);
    assistant.setProcessChannelMode(QProcess::MergedChannels);
    assistant.start(QStringLiteral(VELMORA_ASSISTANT),
                    {QStringLiteral("-collectionFile"), collection, QStringLiteral("-register"),
                     QStringLiteral(VELMORA_QCH)});
    QVERIFY2(assistant.waitForFinished(60000), "assistant did not finish within 60 s");
    const QByteArray said = assistant.readAll();
    QVERIFY2(assistant.exitStatus() == QProcess::NormalExit && assistant.exitCode() == 0,
             qPrintable(QStringLiteral("assistant -register: status %1: %2")
                            .arg(assistant.exitCode())
                            .arg(QString::fromLocal8Bit(said))));

    m_engine = std::make_unique<QHelpEngineCore>(collection);
    QVERIFY2(m_engine->setupData(), qPrintable(m_engine->error()));
}

QUrl TestQtHelp::pageUrl(const QString& page) const {
    return QUrl(QStringLiteral("qthelp://%1/velmora/%2").arg(kNamespace, page));
}

void TestQtHelp::namespaceRegistered() {
    const QCompressedHelpInfo info =
        QCompressedHelpInfo::fromCompressedHelpFile(QStringLiteral(VELMORA_QCH));
    QCOMPARE(info.namespaceName(), kNamespace);
    QCOMPARE(m_engine->registeredDocumentations(), QStringList{kNamespace});
    QCOMPARE(QFileInfo(m_engine->documentationFileName(kNamespace)).canonicalFilePath(),
             QFileInfo(QStringLiteral(VELMORA_QCH)).canonicalFilePath());
}

// Qt Creator's F1 asks for the name under the cursor, qualified; doxygen's own ids would not match.
void TestQtHelp::identifierLeadsToItsPlace_data() {
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("heading");

    QTest::newRow("class") << "Velmora::Gravity"
                           << "Velmora::Gravity Class Reference";
    QTest::newRow("slot") << "Velmora::Gravity::putBack"
                          << "putBack";
    QTest::newRow("signal") << "Velmora::Gravity::stateChanged"
                            << "stateChanged";
    QTest::newRow("getter") << "Velmora::Gravity::isGrabEnabled"
                            << "isGrabEnabled";
    QTest::newRow("enum value") << "Velmora::Gravity::Frozen"
                                << "Frozen";
    QTest::newRow("property") << "Velmora::Gravity::grabEnabled"
                              << "grabEnabled";
    QTest::newRow("function") << "Velmora::version"
                              << "version";
    QTest::newRow("macro") << "VELMORA_VERSION_CHECK"
                           << "VELMORA_VERSION_CHECK";
    QTest::newRow("export macro") << "VELMORA_EXPORT"
                                  << "VELMORA_EXPORT";
}

void TestQtHelp::identifierLeadsToItsPlace() {
    QFETCH(QString, identifier);
    QFETCH(QString, heading);
    const QList<QHelpLink> links = m_engine->documentsForIdentifier(identifier);
    QVERIFY2(!links.isEmpty(), qPrintable(identifier + QStringLiteral(" leads nowhere")));
    const QUrl url = links.first().url;
    QCOMPARE(url.host(), kNamespace);
    const QString page = QString::fromUtf8(m_engine->fileData(url));
    QVERIFY2(!page.isEmpty(), qPrintable(url.toString() + QStringLiteral(" is not in the file")));
    // The place: the anchor of the member's entry, and its heading soon after; or the page's
    // title anywhere on it.
    int place = 0;
    int within = page.size();
    if (url.hasFragment()) {
        within = 1000;
        place = page.indexOf(QStringLiteral("id=\"%1\"").arg(url.fragment()));
        QVERIFY2(place >= 0, qPrintable(url.toString() + QStringLiteral(": no such anchor")));
    }
    // The name as an element's whole text: "putBack", "putBack()" or "version&#160;" (doxygen
    // writes a slot's heading without its parentheses, a function's with them).
    const QRegularExpression shown(
        QStringLiteral(">\\s*%1(\\(\\))?(&#160;)?\\s*<").arg(QRegularExpression::escape(heading)));
    const int at = page.indexOf(shown, place);
    QVERIFY2(at >= 0 && at - place < within,
             qPrintable(url.toString() + QStringLiteral(" does not show ") + heading));
}

void TestQtHelp::mainPageTellsHowToBuild_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("CMake") << "find_package(Velmora 0.2 REQUIRED)";
    QTest::newRow("CMake target") << "Velmora::Velmora";
    QTest::newRow("pkg-config") << "pkg-config --cflags --libs velmora";
    QTest::newRow("qmake") << "QT += velmora";
    QTest::newRow("the example") << "settings-dialog";
}

void TestQtHelp::mainPageTellsHowToBuild() {
    QFETCH(QString, text);
    const QString page =
        QString::fromUtf8(m_engine->fileData(pageUrl(QStringLiteral("index.html"))));
    QVERIFY2(!page.isEmpty(), "no main page index.html");
    QVERIFY2(page.contains(text.toHtmlEscaped()), qPrintable(text));
}

void TestQtHelp::exampleIsInIt() {
    const QList<QUrl> pages = m_engine->files(kNamespace, QStringList{}, QStringLiteral("html"));
    const auto example = std::find_if(pages.begin(), pages.end(), [](const QUrl& url) {
        return url.path().contains(QStringLiteral("SettingsDialog_8cpp-example"));
    });
    QVERIFY2(example != pages.end(), "no page of the example's SettingsDialog.cpp");
    const QString page = QString::fromUtf8(m_engine->fileData(*example));
    // Its code, linked to the class it uses.
    QVERIFY(page.contains(QStringLiteral("classVelmora_1_1Gravity.html")));
}

QTEST_GUILESS_MAIN(TestQtHelp)
#include "tst_qthelp.moc"
