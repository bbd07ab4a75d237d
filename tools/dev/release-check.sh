# Uses the package as its user would: unpacked into a folder whose name has blanks and Chinese, in a new prefix on a
# desktop of its own, started by the demo's double-click, it logs in, plays, uploads a file to the phones and opens
# the cashier. Used by ./dev package --check.

check_desktop=package

# check_ui STEP...: the driver's step, which fails the check with what it saw.
check_ui() { wine "$build/bin/UiDriver.exe" "$@" || die "the step \"$*\" failed; screenshots and logs are in $check_shots"; }

check_shot() {
    check_ui shot "Z:$check_shots/$1-$check_code_page.png"
    echo "$check_shots/$1-$check_code_page.png"
}

# programs_running TEXT...: whether a process of this prefix has one of these texts in its command line.
programs_running() {
    local pid command text
    for pid in $(pgrep -f -- 'Tessarune|PadViewer'); do
        grep -qzxF "WINEPREFIX=$WINEPREFIX" "/proc/$pid/environ" 2>/dev/null || continue
        command=$(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null) || continue
        for text in "$@"; do [[ $command != *"$text"* ]] || return 0; done
    done
    return 1
}

await_not() { await eval "! $*"; }

programs_ended() { ! programs_running TessarunePlayer.exe PadViewer.exe TessaruneSim.exe; }

shows() { check_ui tree | grep -q "\"name\": \"$1\""; }

# video_area: "WIDTHxHEIGHT+LEFT+TOP" of the play window's picture.
video_area() {
    check_ui tree | python3 -c '
import json, sys
for window in (w for w in json.load(sys.stdin) if w["class"] == "PadViewer"):
    for control in window["controls"]:
        if control["name"] == "video":
            left, top, right, bottom = control["rect"]
            print(f"{right - left}x{bottom - top}+{left}+{top}")
            sys.exit()
sys.exit(1)'
}

# picture_moves AREA FIRST: whether the picture differs from the first shot of it. The frame number is drawn into
# each frame, so a picture that plays never shows the same pixels twice.
picture_moves() {
    wine "$build/bin/UiDriver.exe" shot "Z:$check_shots/.later.png" &&
        convert "$check_shots/.later.png" -crop "$1" +repage "$check_shots/.later-video.png" &&
        [[ $(compare -metric AE "$2" "$check_shots/.later-video.png" null: 2>&1 || true) != 0 ]]
}

# sim_get PATH: what the demo's simulator answers about itself (docs/simulator.md).
sim_get() { curl --silent --show-error --fail --noproxy '*' "$(<"$check_folder/Simulator.address")$1"; }

# installed SIZE PAD: whether the upload servers received SIZE bytes of a file and were asked to install it on PAD.
installed() {
    sim_get /sim/requests | python3 -c '
import json, sys
size, pad = int(sys.argv[1]), sys.argv[2]
requests = json.load(sys.stdin)
def params(end):
    return [request["params"] for request in requests if request["path"].endswith(end)]
received = sum(int(part.get("panFileData", 0)) for part in params("/pan/resumeUpload"))
asked = any(pad in install.get("padCodeList", "").split(",") for install in params("/pan/padInstall"))
sys.exit(0 if received == size and asked else 1)' "$1" "$2"
}

# page_made PAGE CALL: whether the shop's page has made that call of the client, as it does once it has loaded.
page_made() {
    sim_get /sim/pages | python3 -c '
import json, sys
page, call = sys.argv[1:3]
sys.exit(0 if any(e["page"] == page and e["event"] == "made" and e["name"] == call for e in json.load(sys.stdin)) else 1)
' "$1" "$2"
}

# check_upload: sends a file whose path has blanks and Chinese to every phone through the upload window, as the user
# picks it in the system's dialog, and waits until the first phone has installed it.
check_upload() {
    local name="演示 文件 $check_code_page.txt" documents="$WINEPREFIX/drive_c/users/Public/Documents"
    mkdir -p "$documents"
    head -c 100000 /dev/urandom >"$documents/$name"
    check_ui click opt_sel_all
    check_ui click btn_batch_upload
    check_ui wait btn_select_file 30
    check_ui click btn_select_file
    check_ui pick "C:\\users\\Public\\Documents\\$name"
    check_ui wait "text=$name"
    check_ui click btn_upload
    check_ui wait "text=上传完成" 90
    check_ui click opt_record
    check_ui wait "text=安装成功" 60
    check_shot upload
    await installed 100000 PAD0001
    check_ui click btn_close1
    await_not shows btn_select_file
}

# check_release ZIP CODE_PAGE: 1252 or 936.
check_release() {
    local folder windows_folder area
    check_shots=$build/shots/package
    check_code_page=$2
    mkdir -p "$check_shots" "$build/logs"
    export TESSARUNE_LOCALE
    TESSARUNE_LOCALE=$( (($2 == 936)) && echo zh_CN.UTF-8 || echo C.UTF-8)
    desktop_stop "$check_desktop"
    trap 'desktop_stop "$check_desktop"' EXIT
    desktop_enter "$check_desktop"
    # The driver sees only windows of processes that were started with this.
    export TESSARUNE_UI_PROBE=1

    folder="$WINEPREFIX/drive_c/users/Public/Desktop/Tessarune 演示 包"
    check_folder=$folder
    windows_folder='C:\users\Public\Desktop\Tessarune 演示 包'
    mkdir -p "$folder"
    unzip -q "$1" -d "$folder"
    say "Starting the demo in $windows_folder, under code page $2"
    # As Explorer does on a double-click, from a folder of its own.
    (cd "$WINEPREFIX/drive_c" && setsid wine start "$windows_folder\\Demo.bat" </dev/null >"$build/logs/package-demo.log" 2>&1)

    check_ui wait tab_login_type 120
    [[ -s $folder/Settings.json && -s $folder/Simulator.address ]] || die "the simulator wrote no settings"
    if check_ui tree | grep -q '"btn_pwd_login"'; then check_ui click btn_pwd_login; fi
    check_ui type edit_account demo
    check_ui type edit_pwd demo1234
    check_shot login
    check_ui key enter

    say "Logged in; playing the first device"
    check_ui wait tile 60
    check_ui click pad_Btn
    check_ui wait video 60
    check_ui tree | grep -q '"class": "PadViewer", "title": "云手机01"' || die "the device plays in no viewer window"
    await programs_running "$windows_folder\\PadViewer.exe"
    # The first picture takes the place of the placeholder.
    await_not shows video_placeholder
    area=$(video_area) || die "the play window shows no picture"
    check_shot play
    convert "$check_shots/play-$2.png" -crop "$area" +repage "$check_shots/.first-video.png"
    await picture_moves "$area" "$check_shots/.first-video.png"
    rm -f "$check_shots"/.*.png

    say "Uploading a file to the phones"
    check_upload
    say "Opening the cashier"
    check_ui click opt_buy
    await page_made cashier cashierOnMounted
    check_shot cashier

    say "Ending the client, which ends the demo"
    check_ui click btn_close
    if check_ui tree | grep -q '"yes_button"'; then check_ui click yes_button; fi
    await programs_ended
    [[ ! -e $folder/Simulator.address ]] || die "the demo left the simulator's address behind"
    desktop_stop "$check_desktop"
}
