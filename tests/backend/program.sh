#!/bin/bash
# The stand-alone server: its arguments, its greeting, its hold on its port and its stop.
set -euo pipefail
program=$1
data=$(mktemp -d)
trap 'rm -rf "$data"; [[ -z ${server:-} ]] || kill "$server"' EXIT

expect_status() {
  local expected=$1 status=0
  shift
  timeout 20 "$program" "$@" >/dev/null 2>&1 || status=$?
  [[ $status == "$expected" ]] || { echo "status $status, not $expected, for: $*"; exit 1; }
}

expect_status 0 --help
expect_status 2 --port 0
expect_status 2 --port 70000 --data "$data"
expect_status 2 --port 0 --data "$data" --edition mars
expect_status 2 --port 0 --data "$data" --app-id alone
expect_status 2 --port 0 --data "$data" --connections-per-address 0

coproc SERVER { exec "$program" --port 0 --data "$data/first"; }
server=$SERVER_PID
read -r -t 20 greeting <&"${SERVER[0]}"
[[ $greeting == *"listening on http://127.0.0.1:"* ]]
expect_status 1 --port "${greeting##*:}" --data "$data/second"
# A second server on the same folder says so and ends.
message=$(timeout 20 "$program" --port 0 --data "$data/first" 2>&1) && exit 1
[[ $message == *"another server is already using $data/first"* ]] || { echo "$message"; exit 1; }

kill -TERM "$server"
wait "$server"
server=

# On PostgreSQL it tells at its stop how many of its transactions collided with other servers' and ran again.
if [[ -n ${PGHOST:-} ]] && command -v psql >/dev/null; then
  schema=program_$$
  psql -qX -c "CREATE SCHEMA $schema"
  coproc SERVER { exec "$program" --port 0 --database "postgresql://?options=-csearch_path%3D$schema" 2>"$data/log"; }
  server=$SERVER_PID
  read -r -t 20 greeting <&"${SERVER[0]}"
  kill -TERM "$server"
  wait "$server"
  server=
  # A log that cannot be written, as on a full disk, leaves its stop a clean one.
  coproc SERVER { exec "$program" --port 0 --database "postgresql://?options=-csearch_path%3D$schema" 2>/dev/full; }
  server=$SERVER_PID
  read -r -t 20 greeting <&"${SERVER[0]}"
  kill -TERM "$server"
  status=0
  wait "$server" || status=$?
  server=
  [[ $status == 0 ]] || { echo "status $status at a stop with a full log"; exit 1; }
  psql -qX -c "DROP SCHEMA $schema CASCADE"
  grep -q "transactions that collided with another server's and ran again: 0 since the last report, 0 since the start" \
    "$data/log" || { cat "$data/log"; exit 1; }
fi
