# Shared by ./run and ./test, which set $root. All progress goes to standard error.

# install_missing_packages [FURTHER...]
install_missing_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' "$root/packages.txt") "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  echo "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
} >&2 </dev/null

# build PRESET [TARGET...]
build() (
  local preset=$1
  shift
  cd "$root"
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
  cmake --build --preset "$preset" --target "${@:-all}" |
    sed -u '/Re-checking globbed directories/d; /no work to do/d'
) >&2 </dev/null
