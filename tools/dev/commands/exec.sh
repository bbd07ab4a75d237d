# exec PROGRAM [ARG...]    run a built program on this checkout's virtual display, with the UI probe on
(($#)) || die "which program?"
desktop_enter main
stage "$desktops/main/program"
cd "$desktops/main/program"
TESSARUNE_UI_PROBE=1 exec wine "$@"
