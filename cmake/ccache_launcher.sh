#!/bin/sh
# Compiler launcher: runs the compile through the compiler cache ($1 is the cache program).
# With precompiled headers the cache needs these sloppiness settings, or it declines every file that
# includes one: the header's own macro definitions and __TIME__-like macros cannot be seen through the
# .gch, and the .gch is always newer than the compile that follows it. The checksum of the .gch itself is
# part of every file's key, so a changed header still misses.
#
# A precompiled header itself is looked up by its preprocessed text, never by the cache's list of the
# headers it read last time: a .gch taken from the cache once held another version of the driver's
# strategy header than the checkout's, and every file that included that header failed with
# redefinitions. The preprocessed text is the whole of what goes into the .gch, so a hit is exact.
cache=$1
shift
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
for arg; do
  case $arg in
    *.gch) export CCACHE_NODIRECT=1 ;;
  esac
done
exec "$cache" "$@"
