#pragma once

#include <QString>

// Where a program keeps what its user set: the store of the organisation
// "Tessarin", one application name a program.
namespace UserSettings {

inline constexpr const char *organisation = "Tessarin";

// Takes over what an earlier version kept under oldOrganisation for
// application, once: only while the Tessarin place holds nothing yet, so a
// later change is never overwritten. The old place is left as it was.
void takeOver(const QString &oldOrganisation, const QString &application);

}  // namespace UserSettings
