# Shared settings of the tools: where things are, and how Wine is run quietly and reproducibly.
repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# LUMARO_BUILD moves the whole build (both configurations and the machines) elsewhere.
build_root=${LUMARO_BUILD:-$repo/build}
build_win=$build_root/win
build_native=$build_root/native
export WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
# No mono, no gecko, no desktop menu entries.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
