# Configures and runs the cross build.

# Paths are hashed relative to the checkout, so that all checkouts share their objects.
export CCACHE_DIR=$cache/ccache CCACHE_MAXSIZE=12G CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 CCACHE_INODECACHE=1
export CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
export TESSARUNE_IMAGE_CACHE=$cache/images

# compile [TARGET...]: everything from the packages up; silent steps are already done.
compile() {
    ensure_packages
    ensure_libraries
    mkdir -p "$build"
    write_library_paths "$build/library-paths.cmake"
    if [[ ! -f $build/build.ninja ]]; then
        step "Configuring" "$build/logs/configure.log" \
            cmake -S "$root" -B "$build" -G Ninja --toolchain "$root/cmake/mingw-w64.cmake"
    fi
    say "Building"
    flock "$build" ninja -C "$build" -j "${TESSARUNE_JOBS:-$(nproc)}" --quiet "$@" >&2
}

# stage FOLDER: lays the built programs out as an installation whose data is its own.
stage() {
    mkdir -p "$1"
    find "$build/bin" -mindepth 1 -maxdepth 1 -type f -exec cp -lf -t "$1" {} +
    find "$build/bin" -mindepth 1 -maxdepth 1 -type d -exec ln -sfn -t "$1" {} +
}

project_sources() { git -C "$root" ls-files -z --cached --others --exclude-standard -- "$@" | existing_files; }

existing_files() {
    local file
    while IFS= read -rd '' file; do [[ ! -f $root/$file ]] || printf '%s\0' "$root/$file"; done
}
