# A desktop is a Wine prefix with a virtual display and a window manager. Mutexes, the clipboard and the
# foreground window belong to one desktop, so programs on different desktops never meet.

desktops=$build/desktops

wine_environment() {
    export WINEPREFIX=$1 WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=" WINEDEBUG=${TESSARUNE_WINEDEBUG:--all}
    # The locale decides the Windows code page: 1252 by default, 936 for zh_CN.UTF-8.
    export LC_ALL=${TESSARUNE_LOCALE:-C.UTF-8} LOCPATH=$cache/locales:/usr/lib/locale
    export FONTCONFIG_FILE=$root/tools/dev/fonts.conf
    export ALSA_CONFIG_PATH=$root/tools/dev/alsa.conf
    # The simulator writes these into the settings. Chromium's sandbox cannot run as root, and stays on for anyone else.
    export TESSARUNE_BROWSER=/usr/bin/chromium
    ((EUID != 0)) || export TESSARUNE_BROWSER_ARGUMENTS=--no-sandbox
}

# end_browsers FOLDER: a browser is no Wine process, so it outlives a client that is killed. Those of a desktop are
# known by their profiles, which lie in its folder.
end_browsers() {
    local pids tries
    for ((tries = 0; tries < 100; tries++)); do
        pids=$(pgrep -f -- "--user-data-dir=$1/") || return 0
        kill -s "$( ((tries < 60)) && echo TERM || echo KILL)" $pids 2>/dev/null || true
        sleep 0.05
    done
}

prefix_template() {
    local key
    key=$({ dpkg-query -W wine64; cat "$root/tools/dev/prefix.reg"; } | sha256sum)
    echo "$cache/prefix-${key:0:12}"
}

make_prefix_template() {
    [[ ! -e $1/.built ]] || return 0
    rm -rf "$1"
    mkdir -p "$cache/locales"
    localedef -i zh_CN -f UTF-8 "$cache/locales/zh_CN.UTF-8"
    wine_environment "$1"
    env -u DISPLAY wineboot --init
    env -u DISPLAY wine regedit /S "$root/tools/dev/prefix.reg"
    wineserver --kill || true
    wineserver --wait
    touch "$1/.built"
}

ensure_prefix_template() {
    local template
    template=$(prefix_template)
    [[ -e $template/.built ]] ||
        step "Making the Wine prefix" "$cache/logs/prefix.log" locked prefix make_prefix_template "$template"
}

# Hard links make the 700 MB of system files free; the registry is copied because Wine writes into it.
new_prefix() {
    local template
    template=$(prefix_template)
    cp -al "$template" "$1" 2>/dev/null || { rm -rf "$1" && cp -a "$template" "$1"; }
    cp --remove-destination "$template"/*.reg "$1/"
    # Wine's launcher opens links with the first of these host programs; the checkout's own stands in for the user's
    # browser. The path is this checkout's, so it joins each prefix rather than the shared template.
    printf '\n[Software\\\\Wine\\\\WineBrowser]\n"Browsers"="%s"\n' "$root/tools/dev/open-link" >>"$1/user.reg"
}

# idle_shell_runs PREFIX: the desktop's idle shell has started as a Windows program.
idle_shell_runs() {
    local pid
    for pid in $(pgrep -f '^C:\\windows\\system32\\cmd\.exe /q /k'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$1" && return 0
    done
    return 1
}

# By its display server, whose number another process may have taken since a desktop of an earlier session ended.
desktop_running() {
    [[ -s $desktops/$1/display && -s $desktops/$1/pids ]] &&
        [[ $(cat "/proc/$(head -n 1 "$desktops/$1/pids")/comm" 2>/dev/null) == Xvfb ]]
}

# await COMMAND...: polls for up to a minute.
await() {
    local tries
    for ((tries = 0; tries < 3000; tries++)); do
        "$@" && return
        sleep 0.02
    done
    die "gave up waiting for: $*"
}

desktop_start() {
    local folder=$desktops/$1
    desktop_stop "$1"
    mkdir -p "$folder"
    new_prefix "$folder/prefix"
    wine_environment "$folder/prefix"
    setsid Xvfb -displayfd 3 -screen 0 "${TESSARUNE_SCREEN:-1920x1080}x24" -nolisten tcp -noreset 3>"$folder/display" &
    echo $! >"$folder/pids"
    await test -s "$folder/display"
    export DISPLAY=:$(<"$folder/display")
    setsid openbox --sm-disable --config-file "$root/tools/dev/openbox.xml" --startup "touch '$folder/managed'" &
    echo $! >>"$folder/pids"
    await test -e "$folder/managed"
    python3 "$root/tools/dev/keep-drags.py"
    # Without a compositor, X shows translucent windows as black.
    setsid xcompmgr &
    echo $! >>"$folder/pids"
    wineserver --persistent
    # Wine's services and desktop process would otherwise start with each program and hold on to its output for
    # a second after it ends. rundll32 makes a window, which starts them; the idle shell keeps them running.
    mkfifo "$folder/idle"
    setsid wine cmd /q /k <>"$folder/idle" &
    # Were the shell not yet running when rundll32 ends, its services and desktop process would end with it, and the
    # next program would start them again: they would then hold on to that program's output as long as the desktop runs.
    await idle_shell_runs "$folder/prefix"
    wine rundll32 || true
}

# desktop_enter NAME: points this shell's Wine at the desktop, starting it when it is not running.
desktop_enter() {
    mkdir -p "$build/logs" "$desktops"
    {
        # A program and the driver that waits for it may both come here at once.
        flock 6
        if ! desktop_running "$1"; then
            ensure_prefix_template
            (desktop_start "$1") </dev/null >"$build/logs/desktop-$1.log" 2>&1 6>&- 9>&-
        fi
    } 6>"$desktops/$1.start"
    wine_environment "$desktops/$1/prefix"
    export DISPLAY=:$(<"$desktops/$1/display")
}

desktop_stop() {
    local folder=$desktops/$1
    [[ -d $folder ]] || return 0
    WINEPREFIX=$folder/prefix wineserver --kill 2>/dev/null || true
    end_browsers "$folder"
    if desktop_running "$1"; then tac "$folder/pids" | xargs kill 2>/dev/null || true; fi
    WINEPREFIX=$folder/prefix wineserver --wait 2>/dev/null || true
    rm -rf "$folder"
}

# desktops_stop PATTERN
desktops_stop() {
    local folder
    for folder in "$desktops"/$1/; do desktop_stop "$(basename "$folder")" & done
    wait
}
