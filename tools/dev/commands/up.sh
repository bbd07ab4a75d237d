# up [--devices N]         start simulator and client afresh on the virtual display, for ./dev ui; ./dev down ends them
source "$steps/product.sh"
read_product_options "$@"
compile_product

desktop_stop main
desktop_enter main
start_simulator "$desktops/main/program"
TESSARUNE_UI_PROBE=1 setsid wine TessarunePlayer.exe </dev/null >"$build/logs/client.log" 2>&1 &
# The login page is the first window with a field to type in.
wine UiDriver.exe wait kind=Edit 60 >/dev/null || die "the login page did not appear"
echo "data: $PWD/tessarunedata"
