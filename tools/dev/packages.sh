# Installs the Debian packages that building and testing need.

# wine32 must stay out: the "wine" wrapper prefers it, and not every kernel runs 32-bit programs.
packages=(
    g++-mingw-w64-x86-64-posix cmake ninja-build make nasm ccache pkg-config perl python3
    dpkg-dev xz-utils libstb-dev clang-format clang-tidy
    wine wine64 xvfb xauth openbox xcompmgr locales fonts-noto-cjk
    librsvg2-bin bootstrap-icons imagemagick curl openssl chromium procps zip unzip libjs-leaflet
    clang libclang-rt-14-dev libjsoncpp-dev libssl-dev
    aapt android-framework-res
    ffmpeg  # ffplay, the bare player that the bench measures the viewer against
)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

missing_packages() {
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
    printf '%s\n' "${packages[@]}" | grep -vxFf <(sed -n 's/^installed //p' <<<"$installed") || true
}

install_packages() {
    # One unreachable third-party source must not stop us; the install reports what is really lacking.
    as_root apt-get update || true
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
}

ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo -v
    step "Installing ${#missing[@]} packages" "$cache/logs/packages.log" \
        locked packages install_packages "${missing[@]}"
}
