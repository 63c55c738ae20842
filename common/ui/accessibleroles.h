#pragma once

class QWidget;

// Roles a screen reader needs where the widget's own class gives another:
// a ClickLabel is a push button, and a window marked here is a dialog.
namespace AccessibleRoles {

// Installs the interface factory once; ClickLabel and markDialog call it.
void install();
// A plain window (not a QDialog) that a screen reader presents as a dialog.
void markDialog(QWidget *window);

}  // namespace AccessibleRoles
