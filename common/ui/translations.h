#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

// The language a program speaks to the person in front of it. English is the
// source text, so English needs no catalogue; any other language loads the
// program's catalogue (translations/tessarin_<lang>.qm beside the programs)
// and Qt's own (message box buttons, file and print dialogs).
//
// The language is, in this order: the TESSARIN_LANGUAGE environment variable
// (tests, and a quick trial), the per-user setting "language" of
// QSettings("Tessarin", "Tessarin") (for example "de", "es" or "en"), then the
// system's UI languages. What programs exchange never goes through it.
namespace Translations {

// Languages in the order to try, from the override or the system.
QStringList preferredLanguages();

// Loads and installs the catalogues for the first preferred language that has
// one, stopping at English. Returns that language ("de"), or "en" when the
// program speaks its source texts. Call once, after the application object.
QString install(QCoreApplication &app);

// Where the program looks for its catalogues.
QString catalogueFolder();

}  // namespace Translations
