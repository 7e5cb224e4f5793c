// SPDX-License-Identifier: MIT
#include "TUiFormLoader.h"

#include "Clause.h"
#include "TUiFileCheck.h"
#include "check/TQualifiedValues.h"

#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QSet>
#include <QUiLoader>
#include <QUrl>
#include <QWidget>

#include <algorithm>

#include <sys/stat.h>

namespace {

/// Qt's messages while QUiLoader loads: QUiLoader warns through qWarning, and so does Qt's
/// QObject::connect for a connection it cannot make.
class TMessageCatcher final {
public:
    // Installs handle as Qt's process-wide message handler and keeps the handler it replaced; the
    // destructor puts that one back. The handler and the message list are static, so every catcher
    // shares them.
    TMessageCatcher() { m_previous = qInstallMessageHandler(&TMessageCatcher::handle); }
    ~TMessageCatcher() { qInstallMessageHandler(m_previous); }
    // A copy would put the previous handler back twice.
    TMessageCatcher(const TMessageCatcher&) = delete;
    TMessageCatcher& operator=(const TMessageCatcher&) = delete;

    // Returns the messages caught so far and leaves the list empty.
    QStringList take() { return std::exchange(m_messages, {}); }

private:
    // Warnings and critical messages are kept. Every other type is passed on to the previous
    // handler if there is one, and is dropped if there is none.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtWarningMsg || type == QtCriticalMsg)
            m_messages.append(text);
        else if (m_previous)
            m_previous(type, context, text);
    }

    // Set by the constructor. Because handle is a plain function pointer with no object, this
    // state has to be static.
    static inline QtMessageHandler m_previous = nullptr;
    static inline QStringList m_messages;
};

/// The value's type for each kind of value a form writes, as QUiLoader makes it.
QMetaType KindType(const QString& kind) {
    // Built on the first call. Types looked up by name are invalid unless Qt has registered them.
    static const QHash<QString, QMetaType> types{
        {QStringLiteral("bool"), QMetaType::fromType<bool>()},
        {QStringLiteral("number"), QMetaType::fromType<int>()},
        {QStringLiteral("UInt"), QMetaType::fromType<uint>()},
        {QStringLiteral("longLong"), QMetaType::fromType<qlonglong>()},
        {QStringLiteral("uLongLong"), QMetaType::fromType<qulonglong>()},
        {QStringLiteral("double"), QMetaType::fromType<double>()},
        {QStringLiteral("float"), QMetaType::fromType<float>()},
        {QStringLiteral("string"), QMetaType::fromType<QString>()},
        {QStringLiteral("cstring"), QMetaType::fromType<QByteArray>()},
        {QStringLiteral("stringlist"), QMetaType::fromType<QStringList>()},
        {QStringLiteral("char"), QMetaType::fromType<QChar>()},
        {QStringLiteral("url"), QMetaType::fromType<QUrl>()},
        {QStringLiteral("rect"), QMetaType::fromName("QRect")},
        {QStringLiteral("rectf"), QMetaType::fromName("QRectF")},
        {QStringLiteral("size"), QMetaType::fromName("QSize")},
        {QStringLiteral("sizef"), QMetaType::fromName("QSizeF")},
        {QStringLiteral("point"), QMetaType::fromName("QPoint")},
        {QStringLiteral("pointf"), QMetaType::fromName("QPointF")},
        {QStringLiteral("date"), QMetaType::fromName("QDate")},
        {QStringLiteral("time"), QMetaType::fromName("QTime")},
        {QStringLiteral("datetime"), QMetaType::fromName("QDateTime")},
        {QStringLiteral("locale"), QMetaType::fromName("QLocale")},
        {QStringLiteral("color"), QMetaType::fromName("QColor")},
        {QStringLiteral("brush"), QMetaType::fromName("QBrush")},
        {QStringLiteral("font"), QMetaType::fromName("QFont")},
        {QStringLiteral("palette"), QMetaType::fromName("QPalette")},
        {QStringLiteral("pixmap"), QMetaType::fromName("QPixmap")},
        {QStringLiteral("iconset"), QMetaType::fromName("QIcon")},
        {QStringLiteral("cursor"), QMetaType::fromName("QCursor")},
        {QStringLiteral("cursorShape"), QMetaType::fromName("QCursor")},
        {QStringLiteral("sizepolicy"), QMetaType::fromName("QSizePolicy")},
    };
    // Kinds missing from the table, such as "enum" and "set", give an invalid QMetaType, which
    // Misfit treats as no objection.
    return types.value(kind);
}

/// Properties QUiLoader applies itself rather than through the object's meta-object.
bool AppliedByLoader(const QObject& owner, const QString& property) {
    // QUiLoader applies buddy itself, so the meta-object says nothing about whether it fits.
    if (property == QLatin1String("buddy"))
        return true;
    // Designer's "Line" is a QFrame whose orientation QUiLoader turns into its frame shape.
    return property == QLatin1String("orientation") &&
           qstrcmp(owner.metaObject()->className(), "QFrame") == 0;
}

/// Why a value of `kind` written as `text` does not fit `property`; empty if it does. Keys of
/// enums and flags are read as QUiLoader reads them, once Designer's longer keys are made short:
/// an enum by its last part, a set's keys whole ("Qt::AlignLeft"; a scope other than the one
/// that declares the flag is no key of it).
QString Misfit(const QMetaProperty& property, const QString& kind, const QString& text) {
    // Enum and set values are checked key by key; every other kind is checked by type conversion.
    const bool set = kind == QLatin1String("set");
    if (set || kind == QLatin1String("enum")) {
        // An enum or set value on a property that is not an enum is not reported here.
        if (!property.isEnumType())
            return {};
        const QMetaEnum meta = property.enumerator();
        const QString value = TQualifiedValues::designerValue(text);
        // Keys are split at '|', and empty parts are skipped: "Qt::AlignLeft|Qt::AlignTop" gives
        // two keys.
        for (const QString& key : value.split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            // For an enum only the part after the last "::" is looked up, so "QFrame::Box" becomes
            // "Box". A set's key is looked up whole.
            const QString read =
                set ? key.trimmed() : key.trimmed().section(QLatin1String("::"), -1);
            bool ok = false;
            meta.keyToValue(read.toLatin1().constData(), &ok);
            // The first unknown key names the misfit, with the scope and name of the enum it was
            // looked up in.
            if (!ok)
                return QCoreApplication::translate("TUiFormLoader", "'%1' is no value of %2::%3")
                    .arg(key.trimmed(), QLatin1String(meta.scope()), QLatin1String(meta.name()));
        }
        // Every key is known.
        return {};
    }
    const QMetaType from = KindType(kind);
    const QMetaType to = property.metaType();
    // There is no objection when either type is unknown, when the types are equal, or when Qt can
    // convert one to the other. Otherwise the phrase reads "a <kind> where <type name> is wanted".
    if (!from.isValid() || !to.isValid() || from == to || QMetaType::canConvert(from, to))
        return {};
    return QCoreApplication::translate("TUiFormLoader", "a %1 where %2 is wanted")
        .arg(kind, QLatin1String(to.name()));
}

/// Gives `owner`'s property `index` the value a new object of its class has: QUiLoader sets an
/// enum or set of a key it does not know to -1 (every flag) rather than leave it out.
void RestoreDefault(QUiLoader& loader, QObject& owner, int index) {
    // The fresh object is made as QUiLoader would make it: a widget through the loader by class
    // name, an action as a plain QAction. Any other owner gets no fresh object and keeps its
    // value.
    std::unique_ptr<QObject> fresh;
    if (owner.isWidgetType())
        fresh.reset(loader.createWidget(QLatin1String(owner.metaObject()->className())));
    else if (qobject_cast<QAction*>(&owner))
        fresh = std::make_unique<QAction>();
    const QMetaProperty property = owner.metaObject()->property(index);
    // The value is copied only when the fresh object has exactly the owner's class. If the loader
    // made something else, nothing is copied.
    if (fresh && fresh->metaObject() == owner.metaObject())
        property.write(&owner, property.read(fresh.get()));
}

/// The loaded form's objects by name: the form itself, its widgets, layouts and actions. The
/// first of a name wins, as with findChild(); one look-up each, not a search of the tree.
QHash<QString, QObject*> ObjectsByName(QWidget& form) {
    QHash<QString, QObject*> objects;
    // The form is inserted first, so its own name wins over any child of the same name.
    objects.insert(form.objectName(), &form);
    // findChildren searches the whole tree. Unnamed objects are skipped, and a later object with a
    // name already taken is ignored.
    for (QObject* object : form.findChildren<QObject*>())
        if (!object->objectName().isEmpty() && !objects.contains(object->objectName()))
            objects.insert(object->objectName(), object);
    return objects;
}

/// QUiLoader's load error as a clause: "An error has occurred while reading the UI file at
/// line 6, column 6: Unexpected element foo" becomes "unexpected element foo at line 6,
/// column 6".
QString LoaderError(QString text) {
    // Captures the line, the column and the message. A text without "at line …, column …:" is kept
    // whole.
    static const QRegularExpression at(QStringLiteral(R"(^.*at line (\d+), column (\d+): (.*)$)"));
    const QRegularExpressionMatch match = at.match(text);
    if (match.hasMatch())
        text = QCoreApplication::translate("TUiFormLoader", "%1 at line %2, column %3")
                   .arg(match.captured(3), match.captured(1), match.captured(2));
    // The text, rewritten or as it came, is put through asClause and prefixed with "QUiLoader
    // cannot read it".
    return QCoreApplication::translate("TUiFormLoader", "QUiLoader cannot read it: %1")
        .arg(asClause(text));
}

/// QUiLoader's warning that it cannot create a class; the class is the first capture.
const QRegularExpression& UnknownClassWarning() {
    // Shared by load, for the top-level widget, and by reportMessages, for widgets inside the
    // form.
    static const QRegularExpression warning(
        QStringLiteral("unable to create a widget of the class '([^']*)'"));
    return warning;
}

} // namespace

// The file name gives the folder that relative paths start from, and it prefixes every left-out
// line.
TUiFormLoader::TUiFormLoader(QString fileName) : m_fileName(std::move(fileName)) {}

// Checks the bytes and loads them in one step. The check is kept only for this call.
std::unique_ptr<QWidget> TUiFormLoader::load(const QByteArray& bytes) {
    const TUiFileCheck check(bytes);
    return load(check);
}

std::unique_ptr<QWidget> TUiFormLoader::load(const TUiFileCheck& check) {
    // Every load starts from a clean state, so one loader can load many forms.
    m_error.clear();
    m_leftOut.clear();
    m_lines.clear();
    // A form over the limits never reaches QUiLoader.
    if (!check.passed()) {
        m_error = check.error();
        return nullptr;
    }
    // The files the form names are vetted before loading, because QUiLoader would read them while
    // it loads.
    m_error = refusedFile(check);
    if (!m_error.isEmpty())
        return nullptr;

    QByteArray copy = check.formBytes(); // QBuffer wants a non-const array; shared, not copied
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QUiLoader loader;
    // With no plugin paths QUiLoader finds no widget plugins, so custom classes fall back to the
    // classes they extend. reportMessages tells about those.
    loader.clearPluginPaths();
    // Relative picture paths resolve from the form's folder, as refusedFile and reportFiles
    // assume.
    loader.setWorkingDirectory(QFileInfo(m_fileName).absoluteDir());
    std::unique_ptr<QWidget> form;
    QStringList messages;
    {
        // The catcher covers only the load. Once the block ends, Qt's messages go to the previous
        // handler again.
        TMessageCatcher catcher;
        form.reset(loader.load(&buffer));
        messages = catcher.take();
    }
    // When the load fails, the last warning names the top-level class if it is about that class.
    // With no messages, value() gives an empty string, which does not match, so the loader's
    // errorString is used instead.
    if (!form) {
        const QRegularExpressionMatch match =
            UnknownClassWarning().match(messages.value(messages.size() - 1));
        m_error = match.hasMatch() ? QCoreApplication::translate(
                                         "TUiFormLoader",
                                         "QUiLoader cannot create the form's top-level widget, of "
                                         "class '%1' (line %2)")
                                         .arg(match.captured(1))
                                         .arg(check.rootLine())
                                   : LoaderError(loader.errorString());
        return nullptr;
    }
    // The form needs the largest of its size, its minimum size and, if it has a layout, its
    // minimum size hint, taken per dimension: a size of 400 × 300 with a hint of 500 × 200 gives
    // 500 × 300.
    const QSize shown = form->size()
                            .expandedTo(form->minimumSize())
                            .expandedTo(form->layout() ? form->minimumSizeHint() : QSize());
    // A form that is too large is refused. Returning nullptr destroys it through the unique_ptr.
    if (shown.width() > MaxFormWidth || shown.height() > MaxFormHeight) {
        m_error = QCoreApplication::translate("TUiFormLoader",
                                              "the form needs %1 × %2 pixels; at most %3 × %4")
                      .arg(shown.width())
                      .arg(shown.height())
                      .arg(MaxFormWidth)
                      .arg(MaxFormHeight);
        return nullptr;
    }
    // Each report adds (line, text) pairs to m_lines in any order; they are sorted below.
    reportMessages(check, messages);
    const QHash<QString, QObject*> objects = ObjectsByName(*form);
    reportProperties(check, objects, loader);
    reportFiles(check);
    // Each end that is missing is told separately, so a connection with neither sender nor
    // receiver gives two lines.
    for (const TUiFileCheck::TConnection& connection : check.connections())
        for (const QString& end : {connection.Sender, connection.Receiver})
            if (!objects.value(end))
                add(connection.Line,
                    QCoreApplication::translate(
                        "TUiFormLoader", "connection %1 → %2 left out: the form has no object '%3'")
                        .arg(connection.Signal, connection.Slot, end));
    // The sort is stable, so entries on the same line keep the order in which they were added.
    std::stable_sort(m_lines.begin(), m_lines.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [line, what] : m_lines)
        m_leftOut.append(QCoreApplication::translate("TUiFormLoader", "%1: line %2: %3")
                             .arg(m_fileName)
                             .arg(line)
                             .arg(what));
    return form;
}

QString TUiFormLoader::refusedFile(const TUiFileCheck& check) const {
    const QDir formFolder = QFileInfo(m_fileName).absoluteDir();
    for (const TUiFileCheck::TFileReference& reference : check.fileReferences()) {
        QString path = reference.Path;
        // A file: URL becomes a local path. Any other scheme of two or more characters is skipped.
        // A one-character scheme, such as a drive letter, is still taken as a path.
        const QUrl url(path);
        if (url.isLocalFile())
            path = url.toLocalFile();
        else if (!url.scheme().isEmpty() && url.scheme().size() > 1)
            continue; // http:, data:, ...: Qt reads no such URL from a widget
        // Pictures and resource files resolve from the form's folder; style sheet, rich text and
        // URL paths are used as given.
        if (reference.fromFormFolder())
            path = formFolder.filePath(path);
        struct stat status {};
        // A missing file is not refused here; reportFiles tells about missing pictures.
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        if (S_ISDIR(status.st_mode))
            continue;
        // A FIFO, socket or device is refused, since reading it could block or never end.
        if (!S_ISREG(status.st_mode))
            return QCoreApplication::translate(
                       "TUiFormLoader", "the %1 '%2' at line %3 is not a regular file; a form may "
                                        "name only files")
                .arg(reference.what(), reference.Path)
                .arg(reference.Line);
        // The first reference over MaxNamedFileBytes refuses the whole form.
        if (status.st_size > MaxNamedFileBytes)
            return QCoreApplication::translate(
                       "TUiFormLoader",
                       "the %1 '%2' at line %3 is %4 bytes long; files a form names "
                       "are at most %5 bytes (%6 MiB)")
                .arg(reference.what(), reference.Path)
                .arg(reference.Line)
                .arg(status.st_size)
                .arg(MaxNamedFileBytes)
                .arg(MaxNamedFileBytes >> 20);
    }
    return {};
}

void TUiFormLoader::reportMessages(const TUiFileCheck& check, const QStringList& messages) {
    // Each warning names a class, a layout class or a signal or slot; the n-th warning about a
    // name belongs to the n-th place the form uses it, since QUiLoader works in document order.
    QHash<QString, int> used;
    const auto nthLine = [&](const QString& key, const QList<int>& lines) {
        if (lines.isEmpty())
            return check.rootLine();
        const int n = used[key]++;
        return lines.value(std::min<qsizetype>(n, lines.size() - 1));
    };
    // Lines, in document order, of the objects of this element and class.
    const auto objectLines = [&](const QString& element, const QString& cls) {
        QList<int> lines;
        for (const TUiFileCheck::TObject& object : check.objects())
            if (object.Element == element && object.Class == cls)
                lines.append(object.Line);
        return lines;
    };
    // The name of the object of this element and class at that line, or empty.
    const auto objectName = [&](const QString& element, const QString& cls, int line) {
        for (const TUiFileCheck::TObject& object : check.objects())
            if (object.Element == element && object.Class == cls && object.Line == line)
                return object.Name;
        return QString();
    };
    // These patterns match the warning texts of QUiLoader and of QObject::connect.
    static const QRegularExpression customWidget(QStringLiteral(
        "unable to create a custom widget of the class '([^']*)'; defaulting to base class "
        "'([^']*)'"));
    static const QRegularExpression unknownLayout(
        QStringLiteral("The layout type `([^']*)' is not supported"));
    static const QRegularExpression noSuch(
        QStringLiteral(R"(QObject::connect: No such (signal|slot) \w+::([^\s(]+\([^)]*\)))"));
    static const QRegularExpression incompatible(
        QStringLiteral(R"(\w+::(\S+\([^)]*\)) --> \w+::(\S+\([^)]*\)))"));
    static const QRegularExpression tabStop(
        QStringLiteral("While applying tab stops: The widget '([^']*)' could not be found"));
    static const QRegularExpression fileUnread(
        QStringLiteral("^Cannot (?:open|read) file '([^']*)', because: (.*)$"));

    // A custom widget that extends another is made as the class that one extends, and so on:
    // QUiLoader warns at each step, and the widget is told once, as what it became.
    struct TChain {
        // Index in m_lines of the entry being rewritten, or -1 while no chain is open.
        qsizetype Told = -1; // in m_lines
        // Through lists the classes passed on the way; Next is the class the next warning must
        // name for the chain to go on.
        QString Class, Name, Through, Next;
    } chain;
    // Paths already seen, so that an icon engine's repeated warnings are told once.
    QSet<QString> filesTold;
    for (const QString& message : messages) {
        QRegularExpressionMatch m;
        if ((m = customWidget.match(message)).hasMatch()) {
            const QString cls = m.captured(1), base = m.captured(2);
            // For A extends B extends QWidget, the first warning adds "A 'a' shown as the class it
            // extends, B". The second warning, about B, rewrites that entry as "A 'a' shown as the
            // class it extends through B, QWidget".
            if (chain.Told >= 0 && cls == chain.Next) {
                chain.Through += (chain.Through.isEmpty() ? QString() : QStringLiteral(", ")) + cls;
                m_lines[chain.Told].second =
                    QCoreApplication::translate(
                        "TUiFormLoader", "%1 '%2' shown as the class it extends through %3, %4")
                        .arg(chain.Class, chain.Name, chain.Through, base);
            } else {
                const int line =
                    nthLine(QStringLiteral("widget:") + cls, objectLines("widget", cls));
                // Told is the index of the entry that add is about to append.
                chain = {m_lines.size(), cls, objectName("widget", cls, line), {}, {}};
                add(line, QCoreApplication::translate("TUiFormLoader",
                                                      "%1 '%2' shown as the class it extends, %3")
                              .arg(cls, chain.Name, base));
            }
            // Set in both branches, so the next warning can be matched against the base just
            // named.
            chain.Next = base;
        } else if ((m = UnknownClassWarning().match(message)).hasMatch()) {
            const QString cls = m.captured(1);
            // An unknown class at the end of a chain turns the chain's entry into "left out",
            // naming the unknown class.
            if (chain.Told >= 0 && cls == chain.Next) {
                const QString through =
                    chain.Through.isEmpty()
                        ? QString()
                        : QCoreApplication::translate("TUiFormLoader", " through %1")
                              .arg(chain.Through);
                m_lines[chain.Told].second =
                    QCoreApplication::translate(
                        "TUiFormLoader",
                        "%1 '%2' left out, with all it holds: the class it extends%3, "
                        "%4, is unknown")
                        .arg(chain.Class, chain.Name, through, cls);
            } else {
                const int line =
                    nthLine(QStringLiteral("widget:") + cls, objectLines("widget", cls));
                add(line, QCoreApplication::translate(
                              "TUiFormLoader",
                              "unknown class %1: widget '%2' left out, with all it holds")
                              .arg(cls, objectName("widget", cls, line)));
            }
            // An unknown class closes any chain, whichever branch ran.
            chain = {};
        } else if ((m = unknownLayout.match(message)).hasMatch()) {
            const QString cls = m.captured(1);
            // Layouts are counted under their own key, apart from widgets of the same class.
            const int line = nthLine(QStringLiteral("layout:") + cls, objectLines("layout", cls));
            add(line,
                QCoreApplication::translate(
                    "TUiFormLoader", "unknown layout class %1: layout '%2' left out, with all "
                                     "it holds")
                    .arg(cls, objectName("layout", cls, line)));
        } else if ((m = noSuch.match(message)).hasMatch()) {
            // captured(1) is "signal" or "slot", and captured(2) is the signature without its
            // class. It is matched against the connection's Signal or Slot text.
            const bool signal = m.captured(1) == QLatin1String("signal");
            const QString name = m.captured(2);
            QList<int> lines;
            for (const TUiFileCheck::TConnection& c : check.connections())
                if ((signal ? c.Signal : c.Slot) == name)
                    lines.append(c.Line);
            add(nthLine(m.captured(1) + name, lines),
                QCoreApplication::translate("TUiFormLoader", "connection left out: no %1 %2")
                    .arg(m.captured(1), name));
        } else if ((m = incompatible.match(message)).hasMatch()) {
            // Both signatures must match the same connection for its line to count.
            QList<int> lines;
            for (const TUiFileCheck::TConnection& c : check.connections())
                if (c.Signal == m.captured(1) && c.Slot == m.captured(2))
                    lines.append(c.Line);
            add(nthLine(m.captured(1) + m.captured(2), lines),
                QCoreApplication::translate(
                    "TUiFormLoader", "connection %1 → %2 left out: their arguments do not match")
                    .arg(m.captured(1), m.captured(2)));
        } else if ((m = tabStop.match(message)).hasMatch()) {
            // Warnings about one name go in turn to the tab stops that use that name.
            const QString name = m.captured(1);
            QList<int> lines;
            for (const TUiFileCheck::TTabStop& stop : check.tabStops())
                if (stop.Name == name)
                    lines.append(stop.Line);
            add(nthLine(QStringLiteral("tabstop:") + name, lines),
                QCoreApplication::translate(
                    "TUiFormLoader", "tab stop '%1' left out: the form has no widget of that name")
                    .arg(name));
        } else if ((m = fileUnread.match(message)).hasMatch()) {
            // An SVG icon's engine says so each time it is asked; a missing picture is told
            // from the form itself (reportFiles()).
            const QString path = m.captured(1);
            const TUiFileCheck::TFileReference* picture = pictureAt(check, path);
            // A path that is not a picture is told at the root line. A picture is told only if the
            // file exists, since missing pictures come from reportFiles, and only once per path.
            if (!picture)
                add(check.rootLine(),
                    QCoreApplication::translate("TUiFormLoader", "file '%1' left out: %2")
                        .arg(path, asClause(m.captured(2))));
            else if (QFileInfo::exists(path) && !filesTold.contains(path))
                add(picture->Line,
                    QCoreApplication::translate("TUiFormLoader", "picture '%1' left out: %2")
                        .arg(picture->Path, asClause(m.captured(2))));
            // Recorded in every case, so later warnings about the same path are not told again.
            filesTold.insert(path);
        } else if (message.contains(QLatin1String("(sender name:")) ||
                   message.contains(QLatin1String("(receiver name:")) ||
                   message.contains(QLatin1String("Empty widget item")) ||
                   message.contains(QLatin1String("The creation of a widget of the class"))) {
            // The second half of a warning already told, or the result of one.
        } else {
            // Any other warning is told as it is, at the root line, without surrounding quotes.
            QString text = message;
            if (text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
                text = text.mid(1, text.size() - 2);
            add(check.rootLine(), text);
        }
    }
}

const TUiFileCheck::TFileReference* TUiFormLoader::pictureAt(const TUiFileCheck& check,
                                                             const QString& path) const {
    const QDir formFolder = QFileInfo(m_fileName).absoluteDir();
    // Both paths are cleaned, and the picture's path is made absolute from the form's folder. The
    // first picture that matches wins.
    for (const TUiFileCheck::TFileReference& reference : check.fileReferences())
        if (reference.Kind == TUiFileCheck::TFileReference::TKind::Picture &&
            QDir::cleanPath(formFolder.absoluteFilePath(reference.Path)) == QDir::cleanPath(path))
            return &reference;
    return nullptr;
}

void TUiFormLoader::reportProperties(const TUiFileCheck& check,
                                     const QHash<QString, QObject*>& objects, QUiLoader& loader) {
    for (const TUiFileCheck::TProperty& property : check.properties()) {
        // A property with stdset="0" is the form's own dynamic property and has no declared
        // property to check.
        if (!property.Stdset)
            continue;
        QObject* owner = objects.value(property.Owner);
        if (!owner || qobject_cast<const QLayout*>(owner) || AppliedByLoader(*owner, property.Name))
            continue; // not made (told already), or a layout: QUiLoader sets its own way
        const QMetaObject* meta = owner->metaObject();
        // A name the class does not declare gives -1 and is told as left out.
        const int index = meta->indexOfProperty(property.Name.toLatin1().constData());
        if (index < 0) {
            add(property.Line,
                QCoreApplication::translate("TUiFormLoader",
                                            "property %1 of '%2' left out: %3 has no such "
                                            "property")
                    .arg(property.Name, property.Owner, QLatin1String(meta->className())));
            continue;
        }
        const QString misfit = Misfit(meta->property(index), property.Kind, property.Text);
        if (misfit.isEmpty())
            continue;
        add(property.Line,
            QCoreApplication::translate("TUiFormLoader", "property %1 of '%2' left out: %3")
                .arg(property.Name, property.Owner, misfit));
        // Only enum and set misfits are undone, because for those QUiLoader writes -1 instead of
        // skipping the value.
        if (meta->property(index).isEnumType())
            RestoreDefault(loader, *owner, index);
    }
}

void TUiFormLoader::reportFiles(const TUiFileCheck& check) {
    const QDir formFolder = QFileInfo(m_fileName).absoluteDir();
    for (const TUiFileCheck::TFileReference& reference : check.fileReferences()) {
        // Every resource file is told, because QUiLoader reads none; a picture is told only when
        // it is missing from the form's folder.
        if (reference.Kind == TUiFileCheck::TFileReference::TKind::ResourceFile)
            add(reference.Line, QCoreApplication::translate(
                                    "TUiFormLoader", "resource file '%1' not read (QUiLoader reads "
                                                     "none): its pictures are left out")
                                    .arg(reference.Path));
        else if (reference.Kind == TUiFileCheck::TFileReference::TKind::Picture &&
                 !QFileInfo::exists(formFolder.filePath(reference.Path)))
            add(reference.Line,
                QCoreApplication::translate("TUiFormLoader",
                                            "picture '%1' left out: no such file in %2")
                    .arg(reference.Path, QDir::toNativeSeparators(formFolder.path())));
    }
}

void TUiFormLoader::add(int line, const QString& what) {
    // Entries are appended unsorted; load sorts them by line.
    m_lines.append({line, what});
}
