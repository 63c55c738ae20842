# Installs the Debian packages that Tessarin needs, only those that are
# missing. Sourced by scripts/run (building and running) and scripts/test
# (which passes "test" for what only the tests need: the PDF reader, ACLs
# for the accounts test, lintian for the package check, node for the page's
# logic, Chromium with its driver for the browser game, and Xvfb, a D-Bus session and the AT-SPI
# bus with its Python client for reading the student as a screen reader does;
# the browser test fetches axe-core with the machine's own npm).
tessarin_install_deps() {
    local packages="cmake g++ make ccache pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev
        qt6-httpserver-dev qt6-websockets-dev libqrencode-dev qt6-l10n-tools qt6-translations-l10n"
    if [ "${1:-}" = test ]; then
        packages="$packages poppler-utils acl lintian chromium chromium-driver python3-selenium nodejs
            xvfb dbus-daemon at-spi2-core python3-pyatspi"
    fi
    local missing=""
    for p in $packages; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -q || return 1
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing || return 1
}
