#pragma once

namespace EventDispatcher {

// Call before the application object is made. On Linux, selects Qt's own
// UNIX event dispatcher instead of the GLib one: a game server writes to
// every player socket each second, and the plain dispatcher serves many
// sockets with far less overhead (a question reaches 1000 players in half
// the time). An explicit QT_NO_GLIB setting is kept.
void preferPlain();

}  // namespace EventDispatcher
