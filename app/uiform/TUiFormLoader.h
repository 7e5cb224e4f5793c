// SPDX-License-Identifier: MIT
#pragma once

#include "TUiFileCheck.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class QObject;
class QUiLoader;
class QWidget;

/// Loads a Qt Designer form with QUiLoader, in this process, after TUiFileCheck passed it, and
/// says what the loader left out.
///
/// A form whose top-level widget is a QMainWindow, a QDialog or a plain widget loads alike.
/// Promoted and custom widgets become the class they extend (QUiLoader's own way); QUiLoader
/// loads no widget plugins here, so a form runs none of a plugin's code. What QUiLoader leaves
/// out is told as one line each, "FILE: line N: what", FILE the name given to the constructor:
/// a class it cannot create (and so the widget, with what it holds), a custom widget shown as
/// its base class, a layout class it does not know, a property the object has not or whose
/// value is of the wrong type or an enum key it does not know (the property keeps its class's
/// default, where QUiLoader would set every flag), a connection Qt cannot make, a
/// picture not found, a resource file (QUiLoader reads none). QUiLoader warns without lines;
/// each warning is matched to the line of the class, object, property or connection it names.
///
/// Refused, with one phrase in error(): a form the check refuses; one that names a file which
/// is not a regular file (a pipe, a device) or is larger than MaxNamedFileBytes (Qt would read
/// such a picture, style sheet image or URL when loading or painting, and hang or fill the
/// memory); one QUiLoader cannot read; and one that would be larger than MaxFormWidth ×
/// MaxFormHeight pixels once shown (its backing store alone: 4 bytes a pixel).
///
/// Pictures named by a relative path are looked up in the form's folder, as Qt Designer does;
/// style sheets' and rich text's files are looked up by Qt from the current folder.
/// Connections go between the form's own objects only (QUiLoader finds both ends by name in
/// the form); the check refuses those that would delete a widget or call one another in a
/// circle. UI thread only, one load at a time: while it loads, the loader takes Qt's messages.
class TUiFormLoader final {
public:
    /// Largest form, in pixels, as it would be shown: its size, or the least its layout needs.
    static constexpr int MaxFormWidth = 4096;
    static constexpr int MaxFormHeight = 4096;
    /// Largest file a form may name, in bytes.
    static constexpr qint64 MaxNamedFileBytes = 64 << 20;

    /// `fileName` is the form's path as the user gave it: it names the form in leftOut()'s
    /// lines, and its folder is where relative pictures are looked up.
    explicit TUiFormLoader(QString fileName);

    /// Checks `bytes` (the whole file, read once by the caller) and loads them: a new top-level
    /// widget, hidden, owned by the caller; null if the form was refused (see error()).
    std::unique_ptr<QWidget> load(const QByteArray& bytes);
    /// Loads the form `check` was made of, as load() does, from check.formBytes().
    std::unique_ptr<QWidget> load(const TUiFileCheck& check);

    /// Why the last load() was refused, one phrase without a final period; empty if it was not.
    QString error() const { return m_error; }
    /// What the last load() left out, one line each, "FILE: line N: what", in the order of the
    /// form's lines.
    QStringList leftOut() const { return m_leftOut; }

private:
    QString refusedFile(const TUiFileCheck& check) const;
    void reportMessages(const TUiFileCheck& check, const QStringList& messages);
    void reportProperties(const TUiFileCheck& check, const QHash<QString, QObject*>& objects,
                          QUiLoader& loader);
    void reportFiles(const TUiFileCheck& check);
    /// The picture the form names whose file is at `path`, relative paths taken from the form's
    /// folder; or null.
    const TUiFileCheck::TFileReference* pictureAt(const TUiFileCheck& check,
                                                  const QString& path) const;
    void add(int line, const QString& what);

    QString m_fileName;
    QString m_error;
    QStringList m_leftOut;
    QList<std::pair<int, QString>> m_lines; // line, what: sorted into m_leftOut
};
