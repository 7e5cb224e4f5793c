#include "TUiFileCheck.h"

#include "check/TConnectionCheck.h"
#include "check/TCountCheck.h"
#include "check/TCustomWidgetCheck.h"
#include "check/TFileReferences.h"
#include "check/TFormReader.h"
#include "check/TLayoutCheck.h"
#include "check/TNumberCheck.h"
#include "check/TTableCheck.h"

QString TUiFileCheck::TFileReference::what() const {
    switch (Kind) {
    case TKind::Picture:
        return QStringLiteral("picture");
    case TKind::ResourceFile:
        return QStringLiteral("resource file");
    case TKind::StyleSheetImage:
        return QStringLiteral("style sheet image");
    case TKind::RichTextImage:
        return QStringLiteral("rich text image");
    case TKind::RichTextFile:
        return QStringLiteral("rich text file");
    case TKind::Url:
        return QStringLiteral("URL");
    }
    return {};
}

TUiFileCheck::TUiFileCheck(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        m_error = QStringLiteral("the file is empty");
        return;
    }
    if (bytes.size() > MaxFileBytes) {
        m_error = QStringLiteral("the file is %1 bytes long; forms are at most %2 bytes (%3 KiB)")
                      .arg(bytes.size())
                      .arg(MaxFileBytes)
                      .arg(MaxFileBytes / 1024);
        return;
    }
    TFormReader reader(bytes, m_record);
    TNumberCheck numbers(reader);
    TCustomWidgetCheck customWidgets(reader);
    TTableCheck tables(reader);
    TCountCheck counts(reader);
    TLayoutCheck layouts(reader);
    TFileReferences files(reader, m_record.FileReferences);
    TConnectionCheck connections(reader);
    // Where one element is wrong in two ways, the first checker names it: a number before the
    // table it sizes and before the characters of its text, the depth of a layout before its
    // being a widget's second; once all is read, a circle of custom widgets before a custom
    // table, and that before a circle of connections.
    m_error =
        reader.read({&numbers, &customWidgets, &tables, &counts, &layouts, &files, &connections});
}
