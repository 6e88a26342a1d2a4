# Shared set-up of ./play and ./check: the Debian packages, then configure and build.
# Sourced with the repository root as the current folder.

kh_install_packages() {
  local missing=()
  local pkg
  while read -r pkg; do
    [ -n "$pkg" ] || continue
    dpkg -s "$pkg" >/dev/null 2>&1 || missing+=("$pkg")
  done < tools/packages.txt
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q || true
    apt-get install -y -q --no-install-recommends "${missing[@]}"
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install ${missing[*]}"
    exit 1
  fi
}

# Every build compiles each target in batches of source files (unity builds: measured fastest at
# about 12 files a batch): most of a file's compile time is the standard headers it parses, and a
# batch parses them once. A file that misses an include can still compile while a file before it in
# its batch has the header; it shows when the batches change.
KH_UNITY=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=12)
# kh_configure <build dir> [cmake options...]; kh_compile <build dir> [targets...]
kh_configure() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
}
kh_compile() {
  local dir=$1; shift
  if [ $# -gt 0 ]; then
    cmake --build "$dir" --target "$@"
  else
    cmake --build "$dir"
  fi
}
# kh_build <build dir> [cmake options...]: configure, then build everything.
kh_build() {
  kh_configure "$@"
  kh_compile "$1"
}

# Phase timing: kh_phase <name> <command...> runs the command and remembers its wall time;
# kh_phase_table prints every phase run so far (also when a phase fails). A function run as the
# command does not stop at its first failing line (errexit is off inside it), so such functions end
# with the command whose status counts or return early themselves.
KH_PHASES=()
kh_phase() {
  local name=$1; shift
  local start=$SECONDS
  local rc=0
  "$@" || rc=$?
  KH_PHASES+=("$name:$((SECONDS - start))")
  return $rc
}
kh_phase_table() {
  [ ${#KH_PHASES[@]} -gt 0 ] || return 0
  local entry total=0
  echo
  echo "Phase                 wall time"
  echo "--------------------  ---------"
  for entry in "${KH_PHASES[@]}"; do
    printf '%-20s  %6d s\n' "${entry%%:*}" "${entry##*:}"
    total=$((total + ${entry##*:}))
  done
  printf '%-20s  %6d s\n' "total" "$total"
}
