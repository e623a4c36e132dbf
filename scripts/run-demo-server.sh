#!/usr/bin/env bash
# Starts the development update server for the demo: 127.0.0.1:8765, the demo
# product's UpdateUrl, answering from the answer file beside the built demo (edit it
# while the demo runs; it is read again for every request).
#
#   bash scripts/run-demo-server.sh [BUILD_DIR]                in the foreground (Ctrl+C stops it)
#   bash scripts/run-demo-server.sh --background [BUILD_DIR]   in the background, log in BUILD_DIR/update-server.log
#
# BUILD_DIR defaults to build/ beside this folder. PORT=NNNN overrides the port (the
# demo's product then needs the same port in its UpdateUrl).
set -euo pipefail

background=0
if [[ "${1:-}" == "--background" ]]; then
    background=1
    shift
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$(cd "${1:-$here/build}" && pwd)"
port="${PORT:-8765}"
server="$build/tools/framework-update-server/framework-update-server"
answer="$build/examples/demo/update/answer.xml"
# Answers are signed with the demo maker's key (made by the build) and the installer
# comes from the files folder beside the answer.
signing=(--signing-key "$build/examples/demo/update/maker.key" --files "$build/examples/demo/update/files")

for file in "$server" "$answer" "$build/examples/demo/update/maker.key"; do
    if [[ ! -e "$file" ]]; then
        echo "$file is missing: build the project in $build first" >&2
        exit 1
    fi
done

listening() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }

if [[ $background -eq 0 ]]; then
    exec "$server" --port "$port" --answer "$answer" "${signing[@]}"
fi

if listening; then
    echo "something already listens on 127.0.0.1:$port; leaving it running" >&2
    exit 0
fi
log="$build/update-server.log"
nohup "$server" --port "$port" --answer "$answer" "${signing[@]}" >>"$log" 2>&1 &
pid=$!
for _ in $(seq 50); do
    if listening; then
        echo "update server running on http://127.0.0.1:$port/ (pid $pid, log $log)"
        exit 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
echo "the update server did not start; see $log" >&2
exit 1
