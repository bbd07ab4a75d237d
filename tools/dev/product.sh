# Starts the simulator for a client: shared by ./dev run and ./dev up.

# read_product_options [--devices N]
read_product_options() {
    devices=12
    (($#)) || return 0
    [[ $# == 2 && $1 == --devices && $2 =~ ^[0-9]{1,4}$ ]] || die "the only option is --devices 0..9999"
    devices=$((10#$2))
}

compile_product() { compile TessarunePlayer TessaruneSim UiDriver; }

# start_simulator FOLDER: installs the programs there, goes there, and returns once the simulator answers.
start_simulator() {
    stage "$1"
    cd "$1"
    rm -f Simulator.address
    setsid wine TessaruneSim.exe --devices "$devices" --cloud-disk </dev/null >"$build/logs/simulator.log" 2>&1 &
    simulator=$!
    await simulator_settled
    [[ -s Simulator.address ]] || die "the simulator did not start; see $build/logs/simulator.log"
    echo "login: account demo, password demo1234; or phone 13800000000, SMS code 123456"
}

simulator_settled() { [[ -s Simulator.address ]] || ! kill -0 "$simulator" 2>/dev/null; }
