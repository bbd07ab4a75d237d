# Lays out what is handed over, a folder of programs for 64-bit Windows, and zips it: shared by ./dev package.

# Programs that are started or loaded by name. The libraries that they import from build/bin come along.
release_roots=(TessarunePlayer.exe PadViewer.exe cefBridge.dll TessaruneSim.exe)

# The third-party code of the package: name|licence|where its texts are|which of them to quote. A recipe keeps its
# texts beside its library; a Debian package, or the one that installed a run-time library, has its copyright file.
release_notices=(
    "libcurl|curl licence (MIT style)|recipe curl|COPYING"
    "OpenSSL|Apache License 2.0|recipe openssl|LICENSE.txt"
    "JsonCpp|MIT licence|recipe jsoncpp|LICENSE"
    "pugixml|MIT licence|recipe pugixml|LICENSE.md"
    "libyuv|BSD 3-clause licence|recipe libyuv|LICENSE PATENTS"
    "libqrencode|GNU LGPL 2.1 or later|recipe qrencode|COPYING"
    "FFmpeg|GNU GPL 2 or later, as built here|recipe ffmpeg|LICENSE.md COPYING.GPLv2"
    "x264|GNU GPL 2 or later|recipe x264|COPYING"
    "cpp-httplib, in TessaruneSim.exe|MIT licence|recipe httplib|LICENSE"
    "stb|MIT licence or public domain|package libstb-dev|copyright"
    "Bootstrap Icons, drawn into Skin|MIT licence|package bootstrap-icons|copyright"
    "Leaflet, in the location window's map page|BSD 2-clause licence|package libjs-leaflet|copyright"
    "GCC run-time: libstdc++-6.dll, libgcc_s_seh-1.dll|GNU GPL 3 with the GCC Runtime Library Exception|runtime libstdc++-6.dll|copyright"
    "winpthreads: libwinpthread-1.dll|MIT and BSD licences|runtime libwinpthread-1.dll|copyright"
)

# compile_release [TARGET...]: the programs of the package, and any others.
compile_release() { compile TessarunePlayer PadViewer cefbridge TessaruneSim skin "$@"; }

release_recipes() { printf '%s\n' "${release_notices[@]}" | sed -n 's/^[^|]*|[^|]*|recipe \([^|]*\)|.*/\1/p'; }

# The time of the last commit, in seconds: the same sources give the same package.
release_stamp() { git -C "$root" log -1 --format=%ct 2>/dev/null || date +%s; }

# The one place that the build keeps the version in.
release_version() { sed -n 's/^inline constexpr char kVersion\[\] = "\(.*\)";$/\1/p' "$root/libs/base/Version.h"; }

# The roots and every library of build/bin that they import, each once.
release_programs() {
    local -A seen=()
    local queue=("${release_roots[@]}") name import built
    while ((${#queue[@]})); do
        name=${queue[0]}
        queue=("${queue[@]:1}")
        [[ -z ${seen[${name,,}]:-} ]] || continue
        seen[${name,,}]=1
        echo "$name"
        for import in $("$triplet-objdump" -p "$build/bin/$name" | sed -n 's/^\s*DLL Name: //p'); do
            built=$(find "$build/bin" -maxdepth 1 -type f -iname "$import" -printf '%f\n')
            [[ -z $built ]] || queue+=("$built")
        done
    done
}

# notice_source KIND SUBJECT: "version|folder of the texts|origin" for a line of the table.
notice_source() {
    local prefix package
    case $1 in
    recipe)
        prefix=$(library_prefix "$2")
        echo "$(<"$prefix/licences/version")|$prefix/licences|Debian source package $(<"$prefix/licences/package")"
        return
        ;;
    runtime)
        package=$(dpkg-query -S "$(realpath "$("$triplet-g++-posix" -print-file-name="$2")")" | sed -n '1s/:.*//p')
        ;;
    package) package=$2 ;;
    esac
    [[ -n $package ]] || die "no Debian package installed $2"
    echo "$(dpkg-query -W -f '${Version}' "$package")|/usr/share/doc/$package|Debian package $package"
}

rule() { printf '=%.0s' {1..100}; }

# write_notices VERSION: the third-party notices, on standard output.
write_notices() {
    local i line name licence source texts kind subject version folder origin text
    local -a names=() licences=() versions=() folders=() origins=() quoted=() referred=()
    for line in "${release_notices[@]}"; do
        IFS='|' read -r name licence source texts <<<"$line"
        read -r kind subject <<<"$source"
        IFS='|' read -r version folder origin <<<"$(notice_source "$kind" "$subject")"
        for text in $texts; do [[ -f $folder/$text ]] || die "$name has no $text in $folder"; done
        names+=("$name") licences+=("$licence") versions+=("$version") folders+=("$folder") origins+=("$origin")
        quoted+=("$texts")
    done
    printf 'Third-party notices for Tessarune %s\n\n' "$1"
    printf '%s\n' "The programs in this folder contain the third-party code below, each built from the Debian package" \
        "named with it, whose archive keeps the sources of every version named here. FFmpeg as built here and x264" \
        "are under the GNU General Public License, version 2 or later, which therefore applies to the programs and" \
        "libraries of this folder as they are handed on." ""
    printf '  %-52s %-30s %s\n' Code Version Licence
    for i in "${!names[@]}"; do printf '  %-52s %-30s %s\n' "${names[$i]}" "${versions[$i]}" "${licences[$i]}"; done
    for i in "${!names[@]}"; do
        printf '\n\n%s\n%s: %s %s\n%s\n' "$(rule)" "${names[$i]}" "${origins[$i]}" "${versions[$i]}" "$(rule)"
        for text in ${quoted[$i]}; do
            printf '\n--- %s ---\n\n' "$text"
            cat "${folders[$i]}/$text"
            mapfile -t -O "${#referred[@]}" referred < <(grep -o '/usr/share/common-licenses/[A-Za-z0-9.+-]*[A-Za-z0-9+]' \
                "${folders[$i]}/$text" || true)
        done
    done
    # Debian's copyright files point to the common licences instead of quoting them.
    for text in $(printf '%s\n' "${referred[@]}" | xargs -r realpath | sort -u); do
        printf '\n\n%s\n%s, which the texts above refer to\n%s\n\n' "$(rule)" "$(basename "$text")" "$(rule)"
        cat "$text"
    done
}

# windows_text SOURCE TARGET: with CR LF, which Notepad and cmd.exe read best.
windows_text() { sed 's/\r*$/\r/' "$1" >"$2"; }

# stage_release FOLDER VERSION STAMP: the package's content, stripped.
stage_release() {
    local folder=$1 name
    rm -rf "$folder"
    mkdir -p "$folder"
    # Strip gives a program the time of its run, or else this one.
    for name in $(release_programs); do
        SOURCE_DATE_EPOCH=$3 "$triplet-strip" -o "$folder/$name" "$build/bin/$name"
    done
    # The gallery shows developers the kit's controls, and no user needs it.
    cp -r "$build/bin/Skin" "$folder/Skin"
    rm -rf "$folder/Skin/Gallery"
    # The location window's map page.
    cp -r "$build/bin/html" "$folder/html"
    [[ -f $folder/html/gpsweb/gpsindex.html ]] || die "the build made no map page"
    ! LC_ALL=C grep -q '[^[:print:][:space:]]' "$root/tools/package/Demo.bat" ||
        die "Demo.bat must hold ASCII only: cmd.exe reads it in the console's code page"
    windows_text "$root/tools/package/Demo.bat" "$folder/Demo.bat"
    sed '/^\s*\/\//d' "$root/tools/package/Settings.example.json" | python3 -m json.tool >/dev/null ||
        die "Settings.example.json is no JSON, apart from its lines of comment"
    windows_text "$root/tools/package/Settings.example.json" "$folder/Settings.example.json"
    windows_text <(sed "s/@VERSION@/$2/" "$root/tools/package/ReadMe.txt") "$folder/ReadMe.txt"
    # UTF-8 with its mark, since some of the texts are not ASCII.
    windows_text <(printf '\xef\xbb\xbf' && write_notices "$2") "$folder/THIRD-PARTY-NOTICES.txt"
}

# zip_release FOLDER ZIP STAMP
zip_release() {
    find "$1" -exec touch -d "@$3" {} +
    rm -f "$2"
    (cd "$1" && find . -mindepth 1 -type f -printf '%P\n' | LC_ALL=C sort | zip -X -D -9 -q "$2" -@)
}
