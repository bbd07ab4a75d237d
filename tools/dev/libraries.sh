# Cross-builds the third-party libraries from Debian's source packages, once for all checkouts.
#
# A recipe in tools/libraries/ sets `package` (the source package) and `needs` (other recipes), and defines
# `recipe`, which runs in the unpacked sources and installs into $prefix.

recipes=$root/tools/libraries

library_names() { basename -s .sh "$recipes"/*.sh; }

library_needs() { sed -n 's/^needs=(\(.*\))$/\1/p' "$recipes/$1.sh"; }

# The install folder is named after the recipe's text, so a changed recipe is built anew.
library_prefix() {
    local need key
    key=$({
        cat "$recipes/$1.sh"
        for need in $(library_needs "$1"); do basename "$(library_prefix "$need")"; done
    } | sha256sum)
    echo "$cache/libraries/$1-${key:0:12}"
}

source_apt() {
    local tool=$1
    shift
    "$tool" -o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$cache/apt/sources" \
        -o Dir::State::Lists="$cache/apt/lists" -o Dir::Cache="$cache/apt/cache" \
        -o APT::Sandbox::User="$(id -un)" "$@"
}

# Derives a private list of source repositories from the machine's own Debian repositories.
update_source_lists() {
    mkdir -p "$cache"/apt/{sources,lists/partial,cache}
    apt-get indextargets --no-release-info --format 'deb-src $(REPO_URI) $(RELEASE) main' \
        'Identifier: Packages' 'Component: main' | grep -E ' bookworm(-updates|-security)? main$' |
        sort -u >"$cache/apt/sources/debian.list"
    source_apt apt-get update
}

# Mirrors lose single files of a source package: try every version, then the upstream archive alone.
fetch_sources() {
    local package=$1 version archive
    for version in $(source_apt apt-cache showsrc --only-source "$package" | sed -n 's/^Version: //p' | sort -urV); do
        if source_apt apt-get source --only-source --download-only "$package=$version"; then
            dpkg-source --no-check -x "${package}_${version#*:}.dsc" sources
            return
        fi
    done
    source_apt apt-get source --only-source --tar-only --download-only "$package" || true
    archive=$(find . -maxdepth 1 -name "${package}_*.orig.tar.*" ! -name '*.asc' | sort -V | tail -n 1)
    mkdir sources
    tar -xf "$archive" -C sources --strip-components=1
}

cross_cmake() {
    cmake -S . -B out -G Ninja --toolchain "$root/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_INSTALL_LIBDIR=lib -DBUILD_SHARED_LIBS=OFF "$@"
}

build_library() {
    local prefix work package needs
    prefix=$(library_prefix "$1")
    [[ ! -e $prefix/.built ]] || return 0
    work=$prefix.work
    rm -rf "$prefix" "$work"
    mkdir -p "$prefix" "$work"
    source "$recipes/$1.sh"
    cd "$work"
    fetch_sources "$package"
    cd sources
    recipe
    keep_licences "$package"
    cd /
    rm -rf "$work"
    touch "$prefix/.built"
}

# keep_licences PACKAGE: in the unpacked sources, keeps their licence texts and version beside the library, for the
# notices of what is handed on.
keep_licences() {
    local kept=$prefix/licences
    rm -rf "$kept"
    mkdir -p "$kept"
    find . -maxdepth 1 -type f -regextype egrep -iregex '\./(copying|licen[cs]e|copyright|notice|patents)[^/]*' \
        -exec cp -t "$kept" {} +
    # An upstream archive without Debian's changes names its version only in its own name.
    if [[ -f debian/changelog ]]; then
        dpkg-parsechangelog -l debian/changelog -S Version
    else
        find .. -maxdepth 1 -name "${1}_*.orig.tar.*" ! -name '*.asc' -printf '%f\n' | sed 's/^[^_]*_//; s/\.orig\.tar\..*//'
    fi >"$kept/version"
    echo "$1" >"$kept/package"
}

# Libraries built before their licences were kept: their sources are fetched once more, for the texts alone.
fetch_licences() {
    local prefix package work
    prefix=$(library_prefix "$1")
    [[ ! -s $prefix/licences/version ]] || return 0
    source "$recipes/$1.sh"
    work=$prefix.licences
    rm -rf "$work"
    mkdir -p "$work"
    cd "$work"
    fetch_sources "$package"
    cd sources
    keep_licences "$package"
    cd /
    rm -rf "$work"
}

# ensure_licences RECIPE...
ensure_licences() {
    local name missing=()
    for name in "$@"; do
        [[ -s $(library_prefix "$name")/licences/version ]] || missing+=("$name")
    done
    ((${#missing[@]})) || return 0
    step "Reading Debian's source lists" "$cache/logs/sources.log" locked sources update_source_lists
    for name in "${missing[@]}"; do
        step "Reading the licences of $name" "$cache/logs/$name-licences.log" locked "library-$name" fetch_licences "$name"
    done
}

build_with_needs() {
    local need
    for need in $(library_needs "$1"); do locked "library-$need" build_library "$need"; done
    locked "library-$1" build_library "$1"
}

ensure_libraries() {
    local name job missing=() jobs=() failed=0
    for name in $(library_names); do
        [[ -e $(library_prefix "$name")/.built ]] || missing+=("$name")
    done
    ((${#missing[@]})) || return 0
    step "Reading Debian's source lists" "$cache/logs/sources.log" locked sources update_source_lists
    for name in "${missing[@]}"; do
        step "Building $name" "$cache/logs/$name.log" build_with_needs "$name" &
        jobs+=($!)
    done
    for job in "${jobs[@]}"; do wait "$job" || failed=1; done
    ((failed == 0)) || exit 1
}

# Tells CMake where each library is. Rewritten only on a change, which then reconfigures the build.
write_library_paths() {
    local name text
    text=$(for name in $(library_names); do echo "set(${name}_prefix \"$(library_prefix "$name")\")"; done)
    [[ $text == "$(cat "$1" 2>/dev/null)" ]] || echo "$text" >"$1"
}
