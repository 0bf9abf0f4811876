# Sourced by the browser build's scripts: what Debian's emscripten 3.1.6 needs
# to run on this machine.
# Its JavaScript tools look for acorn among Debian's node modules.
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3
# Node 20's own fetch makes the emscripten-built helpers that CMake runs try
# to fetch their .wasm instead of reading it.
export PG_WEB_NODE="/usr/bin/node;--no-experimental-fetch"
