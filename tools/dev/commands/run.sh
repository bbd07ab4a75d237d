# run [--devices N]        build, and try the client against the simulator on your display
source "$steps/product.sh"
read_product_options "$@"
compile_product

if [[ -n ${DISPLAY:-} ]]; then
    # The prefix and the client's data stay from one run to the next, as an installation's would.
    folder=$desktops/user
    ensure_prefix_template
    mkdir -p "$folder"
    exec 7>"$folder.lock"
    flock -n 7 || die "the client is running already"
    [[ -d $folder/prefix ]] || new_prefix "$folder/prefix"
    wine_environment "$folder/prefix"
    trap 'wineserver --kill 2>/dev/null || true; end_browsers "$folder"; rm -f "$folder/program/Simulator.address"' EXIT
else
    say "There is no display, so the client runs on a virtual one: ./dev ui looks at it, and Ctrl+C ends it"
    folder=$desktops/main
    desktop_stop main
    trap 'desktop_stop main' EXIT
    desktop_enter main
    export TESSARUNE_UI_PROBE=1
fi

start_simulator "$folder/program" 7>&-
# In the background, so that a signal is acted on while the client runs.
wine TessarunePlayer.exe 7>&- &
wait $!
