# A PostgreSQL server of a benchmark's own, for bench/*.sh to source after
# making its folder `work` (readable by all) with the extension staged in
# `stage`:
#
#   start_pg_server [-c NAME=VALUE ...]
#
# initializes a cluster in $work/data and starts it on a private socket in
# $work (no TCP), reading the extension from $stage, with the given server
# options; sets `bin` (the server's programs) and `server` (the command
# prefix that runs them: as the user postgres when run as root); stops the
# server and removes $work at exit.
start_pg_server() {
  bin=$(pg_config --bindir)
  server=()
  if ((EUID == 0)); then
    chown postgres "$work"
    server=(runuser -u postgres --)
  fi
  trap stop_pg_server EXIT
  "${server[@]}" "$bin/initdb" -D "$work/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 \
    >/dev/null
  "${server[@]}" "$bin/pg_ctl" -D "$work/data" -l "$work/data/server.log" -w -s \
    -o "-c listen_addresses='' -k $work -c extension_destdir=$stage $*" start
}

stop_pg_server() {
  "${server[@]}" "$bin/pg_ctl" -D "$work/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$work"
}
