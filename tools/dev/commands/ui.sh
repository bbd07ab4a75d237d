# ui STEP [ARG...]         look at and drive the windows on the virtual display; ./dev ui lists the steps
[[ -f $build/bin/UiDriver.exe ]] || compile UiDriver
desktop_enter main
[[ ${1:-} != shot || $# != 2 ]] || set -- shot "Z:$(realpath -m "$2")"
exec wine "$build/bin/UiDriver.exe" "$@"
