// SPDX-License-Identifier: MIT
#include "TQualifiedValues.h"

#include "TFormReader.h"

#include <QAction>
#include <QActionGroup>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QColumnView>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QDateTimeEdit>
#include <QDial>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequenceEdit>
#include <QLCDNumber>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMetaEnum>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolBox>
#include <QToolButton>
#include <QTreeWidget>
#include <QUndoView>
#include <QVBoxLayout>
#include <QWizard>

namespace {

// Only these elements' text holds enum or flag keys, which may be written in the long qualified
// form.
bool isValueElement(const QString& name) {
    return name == QLatin1String("enum") || name == QLatin1String("set");
}

/// The classes whose enums a form may name: every class QUiLoader makes, its bases, and the
/// classes that declare the enums of their properties (QPainter for a view's render hints).
QHash<QString, const QMetaObject*> QtClasses() {
    const QList<const QMetaObject*> made{&QAbstractScrollArea::staticMetaObject,
                                         &QCalendarWidget::staticMetaObject,
                                         &QCheckBox::staticMetaObject,
                                         &QColumnView::staticMetaObject,
                                         &QComboBox::staticMetaObject,
                                         &QCommandLinkButton::staticMetaObject,
                                         &QDateEdit::staticMetaObject,
                                         &QDateTimeEdit::staticMetaObject,
                                         &QDial::staticMetaObject,
                                         &QDialog::staticMetaObject,
                                         &QDialogButtonBox::staticMetaObject,
                                         &QDockWidget::staticMetaObject,
                                         &QDoubleSpinBox::staticMetaObject,
                                         &QFontComboBox::staticMetaObject,
                                         &QFrame::staticMetaObject,
                                         &QGraphicsView::staticMetaObject,
                                         &QGroupBox::staticMetaObject,
                                         &QKeySequenceEdit::staticMetaObject,
                                         &QLCDNumber::staticMetaObject,
                                         &QLabel::staticMetaObject,
                                         &QLineEdit::staticMetaObject,
                                         &QListView::staticMetaObject,
                                         &QListWidget::staticMetaObject,
                                         &QMainWindow::staticMetaObject,
                                         &QMdiArea::staticMetaObject,
                                         &QMenu::staticMetaObject,
                                         &QMenuBar::staticMetaObject,
                                         &QPlainTextEdit::staticMetaObject,
                                         &QProgressBar::staticMetaObject,
                                         &QPushButton::staticMetaObject,
                                         &QRadioButton::staticMetaObject,
                                         &QScrollArea::staticMetaObject,
                                         &QScrollBar::staticMetaObject,
                                         &QSlider::staticMetaObject,
                                         &QSpinBox::staticMetaObject,
                                         &QSplitter::staticMetaObject,
                                         &QStackedWidget::staticMetaObject,
                                         &QStatusBar::staticMetaObject,
                                         &QTabWidget::staticMetaObject,
                                         &QTableView::staticMetaObject,
                                         &QTableWidget::staticMetaObject,
                                         &QTextBrowser::staticMetaObject,
                                         &QTextEdit::staticMetaObject,
                                         &QTimeEdit::staticMetaObject,
                                         &QToolBar::staticMetaObject,
                                         &QToolBox::staticMetaObject,
                                         &QToolButton::staticMetaObject,
                                         &QTreeView::staticMetaObject,
                                         &QTreeWidget::staticMetaObject,
                                         &QUndoView::staticMetaObject,
                                         &QWidget::staticMetaObject,
                                         &QWizard::staticMetaObject,
                                         &QWizardPage::staticMetaObject,
                                         &QHeaderView::staticMetaObject,
                                         &QTabBar::staticMetaObject,
                                         &QHBoxLayout::staticMetaObject,
                                         &QVBoxLayout::staticMetaObject,
                                         &QGridLayout::staticMetaObject,
                                         &QFormLayout::staticMetaObject,
                                         &QStackedLayout::staticMetaObject,
                                         &QAction::staticMetaObject,
                                         &QActionGroup::staticMetaObject,
                                         &QSizePolicy::staticMetaObject,
                                         &Qt::staticMetaObject};
    QHash<QString, const QMetaObject*> classes;
    // Adds a class and its bases, stopping at a null base or at the first class already present,
    // whose own bases went in when it did.
    const auto add = [&](const QMetaObject* meta) {
        for (; meta && !classes.contains(QLatin1String(meta->className()));
             meta = meta->superClass())
            classes.insert(QLatin1String(meta->className()), meta);
    };
    // Properties are read from index 0, so inherited ones count too; an enum property's enclosing
    // meta object brings in a class that declares enums without being made by QUiLoader.
    for (const QMetaObject* meta : made) {
        add(meta);
        for (int i = 0; i < meta->propertyCount(); ++i)
            if (meta->property(i).isEnumType())
                add(meta->property(i).enumerator().enclosingMetaObject());
    }
    return classes;
}

/// One key of a value, without the spaces around it, as Designer means it; as written where it
/// is no qualified key of a Qt enum.
QString DesignerKey(const QString& key) {
    // Only a key of exactly three parts, "QDialogButtonBox::StandardButton::Ok" giving
    // QDialogButtonBox, StandardButton and Ok, is a long key; a short "Qt::AlignLeft" is returned
    // as it came.
    const QStringList parts = key.split(QLatin1String("::"));
    if (parts.size() != 3)
        return key;
    const QMetaObject* scope = TQualifiedValues::qtClass(parts[0]);
    if (!scope)
        return key;
    const int index = scope->indexOfEnumerator(parts[1].toLatin1().constData());
    if (index < 0)
        return key;
    const QMetaEnum meta = scope->enumerator(index);
    bool known = false;
    // `known` is set only when parts[2] is a key of that enum; an unknown key keeps its written
    // form for the loader to report.
    meta.keyToValue(parts[2].toLatin1().constData(), &known);
    // The key is rebuilt from meta.scope(), not from parts[0], so
    // "QDialogButtonBox::StandardButton::Ok" becomes "QDialogButtonBox::Ok".
    return known ? QLatin1String(meta.scope()) + QLatin1String("::") + parts[2] : key;
}

} // namespace

// Recorded at the start tag, because the edit must name the line where the element opens, while
// the text is only known at its end.
QString TQualifiedValues::start(const QString& name, const QXmlStreamAttributes& /*attributes*/) {
    if (isValueElement(name))
        m_startLine = m_reader.line();
    return {};
}

QString TQualifiedValues::end(const QString& name, const QString& text) {
    // Only an <enum> or <set> that is directly a property's or attribute's value is rewritten; one
    // found anywhere else is left alone.
    if (!isValueElement(name) || !(m_reader.parent() == QLatin1String("property") ||
                                   m_reader.parent() == QLatin1String("attribute")))
        return {};
    // An edit is recorded only when the value changes, so a form written with short keys only
    // yields no edits and rewritten hands back its bytes untouched.
    QString value = designerValue(text);
    if (value != text)
        m_edits.append({m_startLine, name, text, std::move(value)});
    return {};
}

QString TQualifiedValues::designerValue(const QString& value) {
    if (!value.contains(QLatin1String("::")))
        return value;
    // Each '|' separates one flag key. In "QDialogButtonBox::StandardButton::Ok | Qt::AlignLeft",
    // the first key has two "::" and is rewritten, while " Qt::AlignLeft" has one and stays.
    QStringList keys = value.split(QLatin1Char('|'));
    for (QString& key : keys) {
        // The spaces around a key stay as they were.
        const QString bare = key.trimmed();
        if (bare.count(QLatin1String("::")) == 2)
            key.replace(key.indexOf(bare), bare.size(), DesignerKey(bare));
    }
    return keys.join(QLatin1Char('|'));
}

// The edits must be in document order: lines are counted forward once, and `done` only ever grows.
QByteArray TQualifiedValues::rewritten(const QByteArray& bytes, const QList<TEdit>& edits) {
    if (edits.isEmpty())
        return bytes;
    QByteArray result;
    qsizetype done = 0;   // bytes of `bytes` copied to `result` so far
    qsizetype lineAt = 0; // where the line `line` starts
    int line = 1;
    for (const TEdit& edit : edits) {
        // Moves lineAt to the start of the edit's line; if the bytes end first, lineAt becomes -1
        // and every later edit, on the same or a later line, is dropped too.
        for (; line < edit.Line && lineAt >= 0; ++line) {
            const qsizetype newline = bytes.indexOf('\n', lineAt);
            lineAt = newline < 0 ? -1 : newline + 1;
        }
        if (lineAt < 0)
            break;
        const QByteArray from = edit.From.toUtf8();
        // Looks for the old text enclosed by the '>' of the start tag and the opening of the end
        // tag, from no earlier than both the line and the end of the last replacement. For From
        // "A::B::C" and Element "enum", that is ">A::B::C</enum".
        const qsizetype at =
            bytes.indexOf('>' + from + "</" + edit.Element.toUtf8(), std::max(lineAt, done));
        if (at < 0)
            continue;
        // Copies up to and including the '>', then writes the new text; `done` then points past
        // the old text, at "</", which is copied with the next stretch.
        result.append(QByteArrayView(bytes).sliced(done, at + 1 - done));
        result.append(edit.To.toUtf8());
        done = at + 1 + from.size();
    }
    // `done` stays 0 only when no edit was found, since any applied edit moves it past a '>'; the
    // original bytes are then returned.
    if (done == 0)
        return bytes;
    return result.append(QByteArrayView(bytes).sliced(done));
}

const QMetaObject* TQualifiedValues::qtClass(const QString& name) {
    // Built once, on the first call, and shared by DesignerKey and every later lookup; a name not
    // in the table gives null.
    static const QHash<QString, const QMetaObject*> classes = QtClasses();
    return classes.value(name);
}
