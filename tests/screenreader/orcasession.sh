#!/bin/sh
# A blind player's desktop on an X display that already runs: a D-Bus
# session, the accessibility bus and the Orca screen reader, whose speech
# goes to FOLDER/speech.log through speechlog.py instead of a sound card.
#   orcasession.sh start FOLDER   (DISPLAY set; writes FOLDER/env to source)
#   orcasession.sh stop FOLDER
set -eu
here=$(cd "$(dirname "$0")" && pwd)
cmd=${1:?start or stop}
dir=${2:?folder}

case $cmd in
start)
    : "${DISPLAY:?DISPLAY must name the X display}"
    mkdir -p "$dir/home/.local/share/orca" "$dir/xdg"
    chmod 700 "$dir/xdg"
    dir=$(cd "$dir" && pwd)
    cat > "$dir/home/.local/share/orca/user-settings.conf" <<CONF
{"general": {"enableSpeech": true, "speechServerFactory": "speechlog", "speechServerInfo": null,
             "speechFactoryModules": ["speechlog"], "enableBraille": false,
             "enableTutorialMessages": false},
 "profiles": {"default": {"profile": ["Default", "default"], "pronunciations": {}, "keybindings": {}}},
 "pronunciations": {}, "keybindings": {}}
CONF
    : > "$dir/speech.log"
    address=$(XDG_RUNTIME_DIR="$dir/xdg" dbus-daemon --session --fork --print-address=1 --print-pid=3 3>"$dir/dbus.pid")
    export XDG_RUNTIME_DIR="$dir/xdg" DBUS_SESSION_BUS_ADDRESS="$address"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    echo $! > "$dir/atspi.pid"
    HOME="$dir/home" PYTHONPATH="$here" SPEECH_LOG="$dir/speech.log" orca --replace > "$dir/orca.out" 2>&1 &
    echo $! > "$dir/orca.pid"
    cat > "$dir/env" <<ENV
export DISPLAY=$DISPLAY XDG_RUNTIME_DIR=$dir/xdg DBUS_SESSION_BUS_ADDRESS=$address
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
ENV
    # Orca says "Screen reader on." once it listens.
    i=0
    while [ $i -lt 60 ]; do
        grep -q "Screen reader on" "$dir/speech.log" && exit 0
        sleep 0.5; i=$((i + 1))
    done
    echo "Orca did not start (see $dir/orca.out)" >&2
    exit 1
    ;;
stop)
    for f in orca atspi dbus; do
        [ -f "$dir/$f.pid" ] && kill "$(cat "$dir/$f.pid")" 2>/dev/null || true
    done
    ;;
esac
