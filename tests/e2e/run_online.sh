#!/usr/bin/env bash
# run_online.sh MODE BINARY SERVER SCRIPT OUTDIR: one launch of the game
# against a content server on 127.0.0.1, in a window under Xvfb so that its
# frames (and so its clock) keep pace with the network.
#   MODE serve  the content server tool with two published card files,
#               trusted through a CA made for this run;
#   MODE stall  a listener that takes the connection and never answers.
# OUTDIR keeps the log, stderr, the certificates and the data folder.
set -uo pipefail
mode=$1 bin=$2 server=$3 script=$4 out=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$out"
mkdir -p "$out/data" "$out/pki" "$out/content"
cd "$out"
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing: run scripts/install-deps.sh" >&2
  exit 1
fi

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')

# A CA of our own and a server certificate for 127.0.0.1 signed by it.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Party game test CA" \
  -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=keyCertSign,cRLSign" \
  -keyout pki/ca.key -out pki/ca.pem 2>/dev/null || exit 1
openssl req -newkey rsa:2048 -nodes -subj "/CN=127.0.0.1" \
  -keyout pki/server.key -out pki/server.csr 2>/dev/null || exit 1
printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n' >pki/ext.cnf
openssl x509 -req -in pki/server.csr -CA pki/ca.pem -CAkey pki/ca.key -CAcreateserial \
  -days 2 -extfile pki/ext.cnf -out pki/server.pem 2>/dev/null || exit 1

if [ "$mode" = serve ]; then
  # Two published files: one at two folder levels, one replacing nothing.
  cards=$here/../../assets/language_files
  mkdir -p content/beach/truth content/classic/go
  cp "$cards/beach/truth/truth-en.json" content/beach/truth/truth-en.txt
  cp "$cards/classic/go/go-en.json" content/classic/go/go-en.txt
  "$server" --dir content --cert pki/server.pem --key pki/server.key --port "$port" \
    >server.txt 2>&1 &
else
  python3 -c '
import socket, sys
s = socket.socket()
s.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
s.bind(("127.0.0.1", int(sys.argv[1])))
s.listen(8)
held = []
while True:
    held.append(s.accept()[0])
' "$port" >server.txt 2>&1 &
fi
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null' EXIT
# Wait (at most 10 s) until it listens.
for _ in $(seq 100); do
  python3 -c 'import socket, sys; socket.create_connection(("127.0.0.1", int(sys.argv[1])), 0.1)' \
    "$port" 2>/dev/null && break
  sleep 0.1
done

base=https://127.0.0.1:$port
xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --script "$script" --data-dir "$out/data" \
  --content-endpoint "$base/Prod/api/" --content-bucket "$base/quorvel" --ca-file pki/ca.pem \
  >log.txt 2>stderr.txt
status=$?
tail -n 20 log.txt
grep -v '^ALSA lib' stderr.txt >&2
exit $status
