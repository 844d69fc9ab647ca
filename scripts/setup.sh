# Shared by ./play, ./check and CI. Source it from the project's root.

install_missing_packages() {
  local missing=() package as_root=()
  for package in $(sed 's/#.*//' scripts/packages.txt); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  if ! command -v apt-get >/dev/null; then
    echo "This is not Debian, so nothing is installed: see scripts/packages.txt for what the build needs." >&2
    return 0
  fi
  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    # A fresh Debian whose root has a password comes without sudo.
    echo "Some packages are missing, and there is no sudo to install them with. As root, run:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    return 1
  fi
  echo "Installing ${#missing[@]} missing packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1 folder=build
  shift
  [[ $preset == default ]] || folder=build-$preset
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
  cmake --build --preset "$preset" ${1:+--target "$@"}
}
