// SPDX-License-Identifier: MIT
#pragma once

#include "TFormChecker.h"
#include "TUiFileCheck.h"

/// Collects the files a form names, for the loader to look at before QUiLoader reads them:
/// pictures, resource files, URL properties, and the images and links of style sheets and rich
/// text. Each is told at the line where the element that names it starts, a picture once for
/// each icon state. Paths in Qt's resource system (":/a.png", "qrc:/a.png") name no file and are
/// left out. Refuses nothing itself.
class TFileReferences final : public TFormChecker {
public:
    /// `reader` and `references` must outlive the collector; each file is appended to
    /// `references` in document order.
    TFileReferences(const TFormReader& reader, QList<TUiFileCheck::TFileReference>& references)
        : TFormChecker(reader), m_references(references) {}

    QString start(const QString& name, const QXmlStreamAttributes& attributes) override;
    QString end(const QString& name, const QString& text) override;

private:
    using TKind = TUiFileCheck::TFileReference::TKind;

    /// Adds `path`, named at `line` (by default the reader's).
    void add(const QString& path, TKind kind, int line = 0);
    void addFromText(const QString& text, bool styleSheet);

    QList<TUiFileCheck::TFileReference>& m_references;
    QList<int> m_pictureLines;    // where each open picture element starts
    qsizetype m_iconsetFirst = 0; // the first reference of the innermost <iconset>
};
