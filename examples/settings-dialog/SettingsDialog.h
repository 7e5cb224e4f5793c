// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

namespace Velmora {
class Gravity;
}

// An ordinary application's settings: a grid of fields, a group box, a tab widget, OK and Cancel.
// F9 makes its widgets fall; F9 again flies them back.
class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit SettingsDialog(QWidget* parent = nullptr);

    Velmora::Gravity* gravity() const { return m_gravity; }

private:
    Velmora::Gravity* m_gravity;
};
