#pragma once

// The number of files and sockets a program may hold open at once. A master
// holds a socket per player, and the soft limit a Linux desktop session
// starts programs with (1024) would turn players away long before the
// game's own limit of 2000; the hard limit, which an ordinary user may raise
// the soft one to, is far higher. Windows has no such per-process limit.
namespace DescriptorLimit {

// Raises the soft limit to at least wanted where the hard limit allows
// (never lowers it). Returns the soft limit now in force, or -1 where the
// system has no such limit.
long raiseTo(long wanted);

}  // namespace DescriptorLimit
