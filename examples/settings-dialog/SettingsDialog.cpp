// SPDX-License-Identifier: MIT
#include "SettingsDialog.h"

#include <velmora/Gravity.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Settings"));

    // The form layout belongs to the group box. The line edits and the combo box become the box's
    // children when they are added as rows, so none of these plain news is left without an owner.
    auto* account = new QGroupBox(tr("Account"));
    auto* form = new QFormLayout(account);
    form->addRow(tr("&Name:"), new QLineEdit(tr("Ada Lovelace")));
    form->addRow(tr("&E-mail:"), new QLineEdit(tr("ada@example.org")));
    auto* theme = new QComboBox;
    theme->addItems({tr("Light"), tr("Dark"), tr("System")});
    form->addRow(tr("&Theme:"), theme);

    // addTab reparents each page to the tab widget, and each page's layout takes its checkboxes,
    // line edit and spin box.
    auto* tabs = new QTabWidget;
    auto* general = new QWidget;
    auto* generalLayout = new QVBoxLayout(general);
    generalLayout->addWidget(new QCheckBox(tr("Check for updates")));
    generalLayout->addWidget(new QCheckBox(tr("Send anonymous statistics")));
    generalLayout->addStretch();
    tabs->addTab(general, tr("General"));
    auto* network = new QWidget;
    auto* networkLayout = new QFormLayout(network);
    networkLayout->addRow(tr("Proxy:"), new QLineEdit);
    networkLayout->addRow(tr("Port:"), new QSpinBox);
    tabs->addTab(network, tr("Network"));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Giving `this` makes the grid the dialog's layout. The note spans both columns of row 0, the
    // group box and the tabs share row 1, and row 2 holds the hint and OK/Cancel.
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Settings take effect at once.")), 0, 0, 1, 2);
    grid->addWidget(account, 1, 0);
    grid->addWidget(tabs, 1, 1);
    grid->addWidget(new QLabel(tr("Press F9.")), 2, 0);
    grid->addWidget(buttons, 2, 1);

    // The whole dialog falls; F9 again puts everything back as it was.
    m_gravity = new Velmora::Gravity(this);
    // The shortcut is the dialog's child. Connecting with m_gravity as the context ties the
    // lambda's lifetime to the Gravity object.
    auto* shortcut = new QShortcut(Qt::Key_F9, this);
    connect(shortcut, &QShortcut::activated, m_gravity, [this] {
        // isLoose is true in any state but InPlace. A dialog already flying home therefore calls
        // putBack again, which does nothing while Returning.
        if (m_gravity->isLoose())
            m_gravity->putBack();
        else
            m_gravity->start();
    });
}
