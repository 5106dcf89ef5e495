#!/usr/bin/env bash
# Drives the real programs with real mouse and keyboard input, on a 1366 x 768 X display:
# from start-up through an array to its scene, the viewer's snapshot and the JPEG, and a file that
# is read meanwhile under the snapshot's name.
#
#     end_to_end.sh PROGRAM_FOLDER
set -euo pipefail

work=$(mktemp -d -t 'Lumeno end to end.XXXXXX')
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export TEMP=$work XDG_CONFIG_HOME=$work/.config LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS XDG_CURRENT_DESKTOP

# In a sanitized build: the D-Bus library, which Qt loads on a desktop, keeps a buffer for ever.
echo 'leak:libdbus-1' >"$work/.leaks"
export LSAN_OPTIONS="suppressions='$work/.leaks'"

# await COMMAND...: repeats the command until it succeeds.
await() {
    for _ in {1..300}; do
        "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    echo "Waited in vain for: $*" >&2
    exit 1
}

has_focus() { [[ $(xdotool getactivewindow getwindowname) == $1 ]]; }
has_ended() { ! kill -0 "$1"; }

# Input is queued for the focused window, so only a change of window needs waiting for.
focus_on() {
    await has_focus "$1"
    sleep 0.5
}
press() { xdotool key --delay 150 "$@"; }
# click X Y [BUTTON], from the top left corner of the focused window
click() { xdotool getactivewindow mousemove --window %1 "$1" "$2" sleep 0.2 click "${3:-1}" sleep 0.3; }
replace_text() { press ctrl+a && xdotool type -- "$1" && press Return; }

openbox --startup "touch '$work/.desktop'" >/dev/null 2>&1 &
await test -e "$work/.desktop"
"$1/lumeno" &
lumeno=$!

focus_on 'Radiation Patterns'
press Return Return          # About, and the working directory
press alt+r Down Return      # Radiation Patterns > Array
click 798 286 && replace_text 4 # N
click 540 486                # Show Graphics
click 1020 264               # E-3D

focus_on 'Save As'
replace_text 'four dipoles'
focus_on 'Before Exit GL Viewer'
press Return

focus_on 'tsd.ts - mathview3d'
viewer=$(xdotool getactivewindow getwindowpid)

# A file that Lumeno reads while the viewer is open is no snapshot's, until it is renamed away.
structure=$'1\n1, 0.1, 1, 0, 0, 0, 0, 0, 0, 1\n'
printf %s "$structure" >"$work/mview3d.png"
xdotool search --onlyvisible --name '^Radiation Patterns$' windowactivate
focus_on 'Radiation Patterns'
press alt+r Up Return        # Radiation Patterns > Short Dipole Structures
click 452 300                # Clear
click 358 242                # Antenna
focus_on 'Open'
replace_text "$work/mview3d.png"
focus_on 'Radiation Patterns'
xdotool search --onlyvisible --name '^tsd.ts - mathview3d$' windowactivate
focus_on 'tsd.ts - mathview3d'
click 300 300 3
press Down Right Return      # Files... > Save PNG Bitmap
focus_on 'mathview3d'        # which says why not
press Return
[[ $(<"$work/mview3d.png") == "${structure%$'\n'}" ]]
mv "$work/mview3d.png" "$work/structure.txt"

focus_on 'tsd.ts - mathview3d'
click 300 300 3
press Down Right Return
await test -s "$work/lua.jpg"

# Four collinear half-wave dipoles give 0 at theta = 60 degrees, where two would give 0.577.
zcat "$work/four dipoles.wrl" | sed -n "$((145 + 12 * 73))p" | grep -E '^ 0 +0 +0 '
grep -F 'src="four dipoles.wrl"' "$work/four dipoles.htm"
[[ ! -e $work/tsd.ts ]]
[[ $(identify -format '%m %[fx:standard_deviation > 0.1]' "$work/lua.jpg") == 'JPEG 1' ]]

# Lumeno ends in order while the viewer is open, and leaves it open.
xdotool search --onlyvisible --name '^Radiation Patterns$' windowactivate
focus_on 'Radiation Patterns'
press alt+f x
await has_ended "$lumeno"
wait "$lumeno"
kill "$viewer"
echo 'From start-up to the JPEG: passed'
