#!/usr/bin/env bash
# Plays the built game as a person would, under Xvfb, from a script of actions on standard input.
# usage: play-xvfb.sh BINARY RUN_FOLDER OUT_FOLDER < actions
# actions, one a line:  wait SECONDS | shot NAME | click X Y | rclick X Y | move X Y | drag X1 Y1 X2 Y2
#                       key KEYSYM (xdotool names: Return, Escape, a, F2, alt+Return) | type TEXT
# X, Y are window pixels of the 1024x768 window. A click holds the button down for a moment, so that
# a slow frame (software GL under Xvfb on a busy machine) still sees the press and the release.
# Needs xvfb, xdotool, x11-apps (xwd) and imagemagick (convert). The run folder is copied first, so
# the game's profile and saves go to a scratch folder and the run folder stays as it was.
set -u
bin=$1; run=$2; out=$3; mkdir -p "$out"
hold=${KH_CLICK_HOLD:-0.2}
work=$(mktemp -d); cp -r "$run"/. "$work"/
disp=:$((90 + RANDOM % 100))
Xvfb "$disp" -screen 0 1280x1024x24 >/dev/null 2>&1 & xv=$!
sleep 1.5
( cd "$work" && DISPLAY=$disp SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/xdg" XDG_RUNTIME_DIR="$work" \
  exec "$bin" >"$out/stdout.txt" 2>&1 ) & game=$!
win=""
for _ in $(seq 1 50); do win=$(DISPLAY=$disp xdotool search --name . 2>/dev/null | tail -n 1); [ -n "$win" ] && break; sleep 0.2; done
[ -n "$win" ] || { echo "no window appeared"; kill "$game" "$xv" 2>/dev/null; rm -rf "$work"; exit 1; }
geo=$(DISPLAY=$disp xdotool getwindowgeometry "$win" | awk '/Position/{print $2}'); wx=${geo%,*}; wy=${geo#*,}
x() { DISPLAY=$disp xdotool "$@"; }
press() { x mousemove $((wx + $2)) $((wy + $3)); sleep 0.1; x mousedown "$1"; sleep "$hold"; x mouseup "$1"; }
while read -r verb a b c d; do
  case "$verb" in
    wait) sleep "$a" ;;
    shot) DISPLAY=$disp xwd -root -silent | convert xwd:- -crop "1024x768+$wx+$wy" +repage "$out/$a.png" ;;
    click) press 1 "$a" "$b" ;;
    rclick) press 3 "$a" "$b" ;;
    move) x mousemove $((wx + a)) $((wy + b)) ;;
    drag) x mousemove $((wx + a)) $((wy + b)); sleep 0.1; x mousedown 1; sleep "$hold"
          x mousemove $((wx + c)) $((wy + d)); sleep "$hold"; x mouseup 1 ;;
    key) x key --window "$win" "$a" ;;
    type) x type --window "$win" "$a $b $c $d" ;;
    ""|\#*) ;;
    *) echo "unknown action: $verb" ;;
  esac
done
kill -TERM "$game" 2>/dev/null; for _ in $(seq 1 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.2; done
kill -KILL "$game" 2>/dev/null; wait "$game" 2>/dev/null
kill "$xv" 2>/dev/null; wait "$xv" 2>/dev/null
rm -rf "$work"
