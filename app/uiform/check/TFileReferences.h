#pragma once

#include "TFormChecker.h"
#include "TUiFileCheck.h"

/// Collects the files a form names, for the loader to look at before QUiLoader reads them:
/// pictures, resource files, URL properties, and the images and links of style sheets and rich
/// text. Paths in Qt's resource system (":/a.png", "qrc:/a.png") name no file and are left
/// out. Refuses nothing itself.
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

    void add(const QString& path, TKind kind);
    void addFromText(const QString& text, bool styleSheet);

    QList<TUiFileCheck::TFileReference>& m_references;
};
