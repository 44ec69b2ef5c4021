# shellcheck shell=bash
# What ./run and ./test share. They source it from the root of the checkout.

# How many jobs to run side by side: as many as the build is given, else one for each core.
jobs_given() {
  echo "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
}

say() {
  printf '==> %s\n' "$*"
}

fail() {
  printf '%s\n' "$*" >&2
  exit 1
}

listed_packages() {
  sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt
}

is_debian_12() {
  grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

missing_packages() {
  local installed
  installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  listed_packages | grep -vxFf <(printf '%s\n' "$installed") || true
}

as_root() {
  if [[ $EUID -eq 0 ]]; then
    "$@"
  else
    command -v sudo >/dev/null || fail "There is no sudo here. Install these packages as root, then try again."
    sudo "$@"
  fi
}

install_missing_packages() {
  local missing
  mapfile -t missing < <(missing_packages)
  ((${#missing[@]})) || return 0
  say "Installing ${missing[*]}"
  as_root apt-get update
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: installs what is missing and builds the targets, or all of them, into build/PRESET.
build() {
  local preset=$1
  shift
  if is_debian_12; then install_missing_packages; fi

  if [[ ! -e build/$preset/build.ninja ]]; then
    if ! is_debian_12; then
      say "This is not Debian 12, so nothing is installed. Tamberlo needs this system's counterparts of:"
      listed_packages | fmt
    fi
    say "Configuring build/$preset"
    cmake --preset "$preset" --log-level=WARNING
  fi

  say "Building"
  cmake --build --preset "$preset" --target "${@:-all}"
}
