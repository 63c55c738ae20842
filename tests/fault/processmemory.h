#pragma once

#include <QtGlobal>

// The resident memory of this process in kilobytes (VmRSS), or -1 where the
// system does not tell (the memory checks are then skipped).
qint64 residentKb();
