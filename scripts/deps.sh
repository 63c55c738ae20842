# Installs the Debian packages that building and testing Tessarin need,
# only those that are missing. Sourced by scripts/run and scripts/test.
tessarin_install_deps() {
    local packages="cmake g++ make ccache pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev poppler-utils acl lintian
        qt6-httpserver-dev qt6-websockets-dev libqrencode-dev chromium chromium-driver python3-selenium"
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
