# sim GET|POST PATH [JSON]  look into the running simulator or steer it (docs/simulator.md)
[[ $# -ge 2 && $1 =~ ^(GET|POST)$ ]] || die "usage: ./dev sim GET|POST PATH [JSON]"
# The newest, should there be a simulator on more than one of this checkout's desktops.
address_file=$(ls -t "$desktops"/*/program/Simulator.address 2>/dev/null | grep -v '/test[0-9]*/program/' | head -n 1) ||
    die "no simulator is running"
body=()
[[ $1 == GET ]] || body=(--header 'Content-Type: application/json' --data-binary "${3:-"{}"}")
curl --silent --show-error --fail-with-body --noproxy '*' "${body[@]}" "$(<"$address_file")$2"
