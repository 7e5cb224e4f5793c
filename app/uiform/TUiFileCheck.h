// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

/// A Qt Designer form (a .ui file), checked before QUiLoader sees it.
///
/// QUiLoader (Qt 6.4) crashes, hangs or eats gigabytes on forms that are easy to write by
/// hand or to get by damage: a custom widget that extends itself, a grid row of 2·10⁹, tens of
/// thousands of nested widgets. The check reads the form's bytes once with a streaming XML
/// reader, keeps to the limits below and refuses the whole form at the first thing over them,
/// with one phrase that says what is wrong and where ("grid row 2000000000 at line 40; rows and
/// columns run from 0 to 999"). It never opens a file: the caller reads the form once and gives
/// the loader the very bytes that were checked.
///
/// Values of enums and flags that newer Qt Designer versions write, `Class::Enum::Value`, are
/// given to the loader as `Class::Value`, as Designer means them (formBytes()).
///
/// What it records on the way (every object, property, connection and file the form names,
/// with its line) is for TUiFormLoader, which maps QUiLoader's warnings back to lines.
///
/// The limits were measured by loading and showing forms at and just over each with QUiLoader
/// under the offscreen platform (bench/uiform_bench.cpp measures them again).
class TUiFileCheck final {
public:
    /// Largest form file, in bytes. The largest real forms are a few hundred KiB.
    static constexpr qint64 MaxFileBytes = 1 << 20;
    /// Most <widget> elements in a form. 2000 widgets of ten kinds in a grid load and show in
    /// 0.4 s and 62 MiB (uiform_bench); QUiLoader's cost grows with the count (20 000 labels
    /// with text in a column: 7 s and 0.7 GiB).
    static constexpr int MaxWidgets = 2000;
    /// Most elements of any kind (properties, items, actions, ...).
    static constexpr int MaxElements = 100000;
    /// Most widgets and layouts nested in one another. QUiLoader's cost grows with the square
    /// of the depth (64 deep: 2 ms; 1000 deep: 0.2 s; 3000 deep: seconds) and it overflows its
    /// stack 10 000 deep.
    static constexpr int MaxObjectDepth = 64;
    /// Most elements of any kind nested in one another (tree widget items nest too).
    static constexpr int MaxElementDepth = 256;
    /// Rows and columns of grid and form layouts run from 0 to this; a span ends at most one
    /// past it. QUiLoader crashes on negative rows and on rows near 2³¹.
    static constexpr int MaxGridIndex = 999;
    /// Most cells (rows × columns) of all grid layouts together: showing a grid costs time and
    /// memory for every cell, filled or not (2000 × 2000: 0.2 s and 30 MiB; 10 000 × 10 000:
    /// 27 s and 0.8 GiB).
    static constexpr int MaxGridCells = 100000;
    /// Most cells (rows × columns) of all table widgets together: QTableWidget keeps a slot for
    /// every cell (1000 × 1000: 35 ms and 8 MiB; 2³¹ - 1 rows: a crash).
    static constexpr int MaxTableCells = 1000000;
    /// Most <customwidget> declarations.
    static constexpr int MaxCustomWidgets = 500;
    /// Numbers in properties and attributes run from -MaxNumber to MaxNumber, save those that
    /// are values rather than sizes or counts (minimum, maximum, value, maximumSize, ...),
    /// whatever their kind: QUiLoader converts a <string>, <double>, <longlong> or <uInt> to
    /// the property's int as it does a <number> (strings of text properties are text).
    /// Qt adds sizes, margins and spacings of every widget in plain ints, and many of them cost
    /// time or memory in proportion: a label's margin or minimum size of 10⁶, a splitter's handle
    /// or a tree's column count of 10⁶ crash or hang QUiLoader. Sizes that make the form itself
    /// too large are TUiFormLoader's to refuse.
    static constexpr int MaxNumber = 10000;
    /// Largest font size in points, in a <font> or a number property of that name (a label in
    /// 30 000 points hangs).
    static constexpr int MaxFontPointSize = 1000;
    /// Most characters in all the form's strings together, save the documents of text editors
    /// and browsers. Laying out a label's text costs time in proportion, more with word wrap,
    /// and more again in the program's window, which sizes the form from it (word-wrapped
    /// labels of 64 KiB: 0.2 s to open; of 256 KiB: 2.6 s and 136 MiB; one of 10⁶ characters:
    /// 10 s).
    static constexpr int MaxTextCharacters = 65536;
    /// Most characters in the documents of the form's text editors and browsers together (their
    /// html, plainText and markdown), which lay out only what is seen: a licence of 89 000
    /// characters in an About dialog is common, and 1 MiB of text in text browsers shows in
    /// 58 ms. The file's own limit comes first for all but plain text; at 512 Ki a form of
    /// rich text is still fast to show (uiform_bench).
    static constexpr int MaxDocumentCharacters = 1 << 19;

    /// One widget, layout, spacer or action of the form.
    struct TObject {
        QString Element; ///< "widget", "layout", "spacer" or "action"
        QString Class;   ///< as the form names it; empty for spacers and actions
        QString Name;    ///< objectName
        int Line = 0;
    };
    /// One <property> of a widget, layout or action.
    struct TProperty {
        QString Owner;      ///< the objectName of the object that has it
        QString OwnerClass; ///< the class the form names for the owner ("QAction" for actions)
        QString Name;
        QString Kind;       ///< the value's element: "string", "number", "enum", "rect", ...
        QString Text;       ///< the value's text for enum, set, number, bool and string values
        bool Stdset = true; ///< false for stdset="0", a property of the form's own making
        int Line = 0;
    };
    /// One <connection>.
    struct TConnection {
        QString Sender, Signal, Receiver, Slot;
        int Line = 0;
    };
    /// One <tabstop>: a widget named in the form's Tab order.
    struct TTabStop {
        QString Name;
        int Line = 0;
    };
    /// One <customwidget> declaration.
    struct TCustomWidget {
        QString Class, Extends;
        int Line = 0;
    };
    /// A file the form names: a picture, a style sheet's image, rich text's image or link, a
    /// URL property, a resource file. Nothing is opened here.
    struct TFileReference {
        enum class TKind {
            Picture,
            ResourceFile,
            StyleSheetImage,
            RichTextImage,
            RichTextFile,
            Url
        };
        QString Path;
        TKind Kind = TKind::Picture;
        int Line = 0;

        /// What the file is to the form, for a phrase: "picture", "resource file", "URL", ...
        QString what() const;
        /// Whether a relative Path starts from the form's folder (pictures, resource files), as
        /// Qt Designer reads it, rather than from the current folder (style sheets, rich text,
        /// URLs), as Qt reads it when it paints.
        bool fromFormFolder() const {
            return Kind == TKind::Picture || Kind == TKind::ResourceFile;
        }
    };
    /// All the check records, as it fills it while reading; the accessors below give its parts.
    struct TRecord {
        QList<TObject> Objects;
        QList<TProperty> Properties;
        QList<TConnection> Connections;
        QList<TTabStop> TabStops;
        QList<TCustomWidget> CustomWidgets;
        QList<TFileReference> FileReferences;
        int RootLine = 0; ///< the line of the form's top-level <widget>, or 0
    };

    /// Checks `bytes`, the whole form as read from its file.
    explicit TUiFileCheck(const QByteArray& bytes);

    /// Whether the form is within the limits; false sets error().
    bool passed() const { return m_error.isEmpty(); }
    /// What is wrong and where, one phrase without a final period ("custom widget 'Foo'
    /// extends itself (line 12)"); empty if the form passed.
    QString error() const { return m_error; }

    /// The form as QUiLoader is to read it, once it passed: the bytes checked, with enum and
    /// flag values written as newer Designer versions write them read as Designer means them
    /// (TQualifiedValues); the very bytes checked, shared, where the form has none. Empty if the
    /// form did not pass.
    const QByteArray& formBytes() const { return m_formBytes; }

    /// What the form holds, in document order, as written; complete only when it passed.
    const QList<TObject>& objects() const { return m_record.Objects; }
    const QList<TProperty>& properties() const { return m_record.Properties; }
    const QList<TConnection>& connections() const { return m_record.Connections; }
    const QList<TTabStop>& tabStops() const { return m_record.TabStops; }
    const QList<TCustomWidget>& customWidgets() const { return m_record.CustomWidgets; }
    const QList<TFileReference>& fileReferences() const { return m_record.FileReferences; }
    /// The line of the form's top-level <widget>, or 0.
    int rootLine() const { return m_record.RootLine; }

private:
    QString m_error;
    TRecord m_record;
    QByteArray m_formBytes;
};
