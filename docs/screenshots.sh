#!/usr/bin/env bash
# Makes the screenshot page docs/screenshots.md: plays an already built game under Xvfb as a new
# player would and takes the title, help, quest window, map, HUD hint and shop pictures into
# docs/screenshots/. Builds nothing; a developer's tool, not part of ./check.
# usage: docs/screenshots.sh [BUILD_FOLDER]     (default: build; needs BUILD/kinhold and BUILD/run)
# Needs xvfb, xdotool, x11-apps (xwd) and imagemagick (convert).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(dirname "$here")
build=$(cd "${1:-$repo/build}" && pwd)
bin=$build/kinhold
run=$build/run
[ -x "$bin" ] || { echo "no game at $bin: build it first" >&2; exit 1; }
[ -f "$run/data/translation.ini" ] || { echo "no demo data in $run: build it first" >&2; exit 1; }
for tool in Xvfb xdotool xwd convert; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (apt-get install xvfb xdotool x11-apps imagemagick)" >&2; exit 1; }
done
play=$repo/tools/screenshots/play-xvfb.sh
out=$repo/docs/screenshots
raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT
mkdir -p "$out"

# Window pixels of the 1024 x 768 window; the pointer is moved aside before a shot it would cover. A new player first names a profile (Create), then
# reaches the title screen.
create='wait 10
click 512 660
wait 4'

# The title screen, then the first help page.
printf '%s\nshot title\nclick 512 641\nwait 4\nshot help\n' "$create" | bash "$play" "$bin" "$run" "$raw"

# Play: the opening comic (any key), the first quest's window, the village once the window is
# closed with "To work!", a resource's hint on the HUD (the wood slot), then the building shop
# from the build button the tutorial points at, its first tip clicked on to the one on the cards.
printf '%s\n%s\n' "$create" 'click 512 474
wait 10
key space
wait 6
move 1010 400
wait 1
shot quest
click 512 600
wait 4
shot map
move 572 712
wait 3
shot hud_hints
click 58 683
wait 4
click 522 170
wait 2
move 1010 300
wait 1
shot shop' | bash "$play" "$bin" "$run" "$raw"

missing=0
for name in title help quest map hud_hints shop; do
  if [ ! -f "$raw/$name.png" ]; then echo "no $name picture was taken" >&2; missing=1; continue; fi
  # 1024 x 768 as taken; a picture over 200 KB is kept in 256 colours, and if that is not
  # enough, also scaled down to 768 x 576.
  convert "$raw/$name.png" -strip "$out/$name.png"
  if [ "$(stat -c %s "$out/$name.png")" -gt 204800 ]; then
    convert "$raw/$name.png" -strip -dither None -colors 256 "$out/$name.png"
  fi
  if [ "$(stat -c %s "$out/$name.png")" -gt 204800 ]; then
    convert "$raw/$name.png" -strip -resize 768x576 -dither None -colors 256 "$out/$name.png"
  fi
done
[ "$missing" = 0 ] || exit 1

cat > "$repo/docs/screenshots.md" <<'PAGE'
# Kinhold in pictures

The demo as a new player sees it, taken by `docs/screenshots.sh` from a built game under Xvfb.

![Title screen](screenshots/title.png)
The title screen after a new player has named a profile.

![Help](screenshots/help.png)
The first page of the help, "How to play".

![Quest window](screenshots/quest.png)
The first quest: the council asks for wood; the title says why, the goal line what, the reward below.

![Village](screenshots/map.png)
The village at the start, with the tutorial's first tip pointing at the build button.

![HUD hint](screenshots/hud_hints.png)
The pointer over a resource on the HUD shows its name.

![Building shop](screenshots/shop.png)
The building shop's first tab: each card shows a building's name and what it costs.
PAGE
echo "wrote $repo/docs/screenshots.md and $(ls "$out" | wc -l) pictures in $out"
