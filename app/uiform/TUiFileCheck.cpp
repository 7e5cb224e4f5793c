// SPDX-License-Identifier: MIT
#include "TUiFileCheck.h"

#include "check/TConnectionCheck.h"
#include "check/TCountCheck.h"
#include "check/TCustomWidgetCheck.h"
#include "check/TFileReferences.h"
#include "check/TFormReader.h"
#include "check/TLayoutCheck.h"
#include "check/TNumberCheck.h"
#include "check/TQualifiedValues.h"
#include "check/TTableCheck.h"

#include <QCoreApplication>

QString TUiFileCheck::TFileReference::what() const {
    switch (Kind) {
    case TKind::Picture:
        return QCoreApplication::translate("TUiFileCheck", "picture");
    case TKind::ResourceFile:
        return QCoreApplication::translate("TUiFileCheck", "resource file");
    case TKind::StyleSheetImage:
        return QCoreApplication::translate("TUiFileCheck", "style sheet image");
    case TKind::RichTextImage:
        return QCoreApplication::translate("TUiFileCheck", "rich text image");
    case TKind::RichTextFile:
        return QCoreApplication::translate("TUiFileCheck", "rich text file");
    case TKind::Url:
        return QStringLiteral("URL");
    }
    return {};
}

TUiFileCheck::TUiFileCheck(const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        m_error = QCoreApplication::translate("TUiFileCheck", "the file is empty");
        return;
    }
    if (bytes.size() > MaxFileBytes) {
        m_error =
            QCoreApplication::translate(
                "TUiFileCheck", "the file is %1 bytes long; forms are at most %2 bytes (%3 KiB)")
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
    QList<TQualifiedValues::TEdit> edits;
    TQualifiedValues values(reader, edits);
    // Where one element is wrong in two ways, the checker first in this list names it: a number
    // before the table it sizes and before the count of its characters, a layout nested too
    // deep before a widget's second layout; once all is read, custom widgets in a circle before
    // custom tables, and those before connections in a circle.
    m_error = reader.read(
        {&numbers, &customWidgets, &tables, &counts, &layouts, &files, &connections, &values});
    if (m_error.isEmpty())
        m_formBytes = TQualifiedValues::rewritten(bytes, edits);
}
