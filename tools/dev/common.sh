# Folders and progress output shared by every step of ./dev.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build
cache=${TESSARUNE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessarune}
triplet=x86_64-w64-mingw32

say() { printf '==> %s\n' "$*" >&2; }

die() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# step TITLE LOG COMMAND...: runs the command quietly and shows the end of its log when it fails.
step() {
    local title=$1 log=$2 status=0
    shift 2
    say "$title"
    mkdir -p "$(dirname "$log")"
    # A background job, because "set -e" has no effect inside a command whose result is tested.
    ("$@") >"$log" 2>&1 &
    wait $! || status=$?
    ((status == 0)) && return
    tail -n 40 "$log" >&2
    die "$title failed; the whole log is $log"
}

# locked NAME COMMAND...: runs the command while no other checkout of this user runs one under that name.
locked() {
    local name=$1
    shift
    mkdir -p "$cache/locks"
    (
        flock 8
        "$@" 8>&-
    ) 8>"$cache/locks/$name"
}
